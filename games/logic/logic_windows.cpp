/*
 * Tells the shell which logic puzzle windows exist, by naming each window class as the template
 * argument of a RegisterGameWindows call. No state is kept here, and the one function does its
 * work only when a caller invokes it. The includes supply the classes and the body lists them, so
 * a game needs an entry in both.
 */
#include "games/logic/logic_windows.h"

#include "games/logic/battleships/battleships_window.h"
#include "games/logic/brindock/brindock_window.h"
#include "games/logic/dorvane/dorvane_window.h"
#include "games/logic/gorvenna/gorvenna_window.h"
#include "games/logic/hangman/hangman_window.h"
#include "games/logic/hasprel/hasprel_window.h"
#include "games/logic/kakuro/kakuro_window.h"
#include "games/logic/kalvost/kalvost_window.h"
#include "games/logic/minesweeper/minesweeper_window.h"
#include "games/logic/orvenna/orvenna_window.h"
#include "games/logic/nordavel/nordavel_window.h"
#include "games/logic/quennick/quennick_window.h"
#include "games/logic/safrane/safrane_window.h"
#include "games/logic/sallowen/sallowen_window.h"
#include "games/logic/simon/simon_window.h"
#include "games/logic/sudoku/sudoku_window.h"
#include "games/logic/tangram/tangram_window.h"
#include "games/logic/teskavo/teskavo_window.h"
#include "games/logic/trenwyk/trenwyk_window.h"
#include "games/logic/treskel/treskel_window.h"
#include "games/logic/velquist/velquist_window.h"
#include "games/logic/zarrow/zarrow_window.h"
#include "shell/window/game_registry.h"

namespace logic {

// The calls run from top to bottom, so the classes are registered in the order written, which
// differs from the order of the includes. Including a game's header without adding its line still
// compiles, but the window is then not registered here.
void RegisterLogicWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<minesweeper::frmMineSweeper>();
  shell::RegisterGameWindows<trenwyk::frmTrenwyk>();
  shell::RegisterGameWindows<treskel::frmTreskel>();
  shell::RegisterGameWindows<velquist::frmVelquist>();
  shell::RegisterGameWindows<sudoku::frmSudoku>();
  shell::RegisterGameWindows<hangman::frmHangman>();
  shell::RegisterGameWindows<simon::frmSimon>();
  shell::RegisterGameWindows<battleships::frmBattleShips>();
  shell::RegisterGameWindows<quennick::frmQuennick>();
  shell::RegisterGameWindows<hasprel::frmHasprel>();
  shell::RegisterGameWindows<teskavo::frmTeskavo>();
  shell::RegisterGameWindows<kakuro::frmKakuro>();
  shell::RegisterGameWindows<dorvane::frmDorvane>();
  shell::RegisterGameWindows<kalvost::frmKalvost>();
  shell::RegisterGameWindows<sallowen::frmSallowen>();
  shell::RegisterGameWindows<gorvenna::frmGorvenna>();
  shell::RegisterGameWindows<brindock::frmBrindock>();
  shell::RegisterGameWindows<orvenna::frmOrvenna>();
  shell::RegisterGameWindows<safrane::frmSafrane>();
  shell::RegisterGameWindows<zarrow::frmZarrow>();
  shell::RegisterGameWindows<tangram::frmTangram>();
  shell::RegisterGameWindows<nordavel::frmNordavel>();
  // A second class from the same nordavel header. Registration goes by class, so it needs a line
  // of its own beside frmNordavel.
  shell::RegisterGameWindows<nordavel::frmNordavelTwisted>();
}

}  // namespace logic
