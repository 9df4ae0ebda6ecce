#pragma once

namespace logic {

// Registers the windows of the number, word and deduction puzzles with the shell.
void RegisterLogicWindows();

}  // namespace logic
