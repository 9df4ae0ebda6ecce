#include "games/logic/logic_windows.h"

#include "games/logic/minesweeper/minesweeper_window.h"
#include "games/logic/trenwyk/trenwyk_window.h"
#include "games/logic/treskel/treskel_window.h"
#include "games/logic/velquist/velquist_window.h"
#include "shell/window/game_registry.h"

namespace logic {

void RegisterLogicWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<minesweeper::frmMineSweeper>();
  shell::RegisterGameWindows<trenwyk::frmTrenwyk>();
  shell::RegisterGameWindows<treskel::frmTreskel>();
  shell::RegisterGameWindows<velquist::frmVelquist>();
}

}  // namespace logic
