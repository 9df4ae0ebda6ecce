#pragma once

namespace board {

// Registers the windows of the chess, draughts and capture games with the shell.
void RegisterBoardWindows();

}  // namespace board
