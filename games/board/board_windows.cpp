#include "games/board/board_windows.h"

#include "games/board/checkers/checkers_window.h"
#include "games/board/quirkat/quirkat_window.h"
#include "shell/window/game_registry.h"

namespace board {

void RegisterBoardWindows() { shell::RegisterGameWindows<checkers::frmCheckers, quirkat::frmMurrow>(); }

}  // namespace board
