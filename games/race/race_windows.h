#pragma once

namespace race {

// Registers the windows of the race and sowing games with the shell.
void RegisterRaceWindows();

}  // namespace race
