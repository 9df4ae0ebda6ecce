#include "games/board/board_windows.h"

#include "shell/window/game_registry.h"

namespace board {

void RegisterBoardWindows() { shell::RegisterGameWindows<>(); }

}  // namespace board
