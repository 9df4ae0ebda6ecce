#include "games/board/board_windows.h"

#include "games/board/checkers/checkers_window.h"
#include "games/board/chinese/chinese_window.h"
#include "shell/window/game_registry.h"

namespace board {

void RegisterBoardWindows() {
  shell::RegisterGameWindows<checkers::frmCheckers,
                             chinese::frmChinese>();
}

}  // namespace board
