#include "games/board/board_windows.h"

#include "games/board/kestrin/kestrin_window.h"
#include "games/board/kono/kono_window.h"
#include "games/board/ravonel/ravonel_window.h"
#include "games/board/silbrak/silbrak_window.h"
#include "shell/window/game_registry.h"

namespace board {

void RegisterBoardWindows() {
  shell::RegisterGameWindows<kestrin::frmKestrin, ravonel::frmRavonel, silbrak::frmSilbrak, kono::frmKono>();
}

}  // namespace board
