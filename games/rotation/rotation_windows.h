#pragma once

namespace rotation {

// Registers the windows of the rotation, swap, take-away and peg puzzles with the shell.
void RegisterRotationWindows();

}  // namespace rotation
