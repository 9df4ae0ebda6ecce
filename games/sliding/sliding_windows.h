#pragma once

namespace sliding {

// Registers the windows of the sliding-block and maze puzzles with the shell.
void RegisterSlidingWindows();

}  // namespace sliding
