#pragma once

namespace levels {

// Registers the windows of the level puzzles with the shell.
void RegisterLevelsWindows();

}  // namespace levels
