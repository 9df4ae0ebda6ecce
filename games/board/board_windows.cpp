#include "games/board/board_windows.h"

#include "games/board/ruvik/ruvik_window.h"
#include "shell/window/game_registry.h"

namespace board {

void RegisterBoardWindows() { shell::RegisterGameWindows<ruvik::frmRuvikChess>(); }

}  // namespace board
