/*
 * Makes the level puzzles' windows known to the shell, one registration call for each window
 * class. Nothing here runs at program start by itself: the windows are registered when
 * RegisterLevelsWindows is called.
 */
#include "games/levels/levels_windows.h"

#include "games/levels/bruzzel/bruzzel_window.h"
#include "games/levels/corlith/corlith_window.h"
#include "games/levels/emberlin/emberlin_window.h"
#include "games/levels/falvrin/falvrin_window.h"
#include "games/levels/hurlane/hurlane_window.h"
#include "games/levels/pellwick/pellwick_window.h"
#include "games/levels/mabbren/mabbren_window.h"
#include "games/levels/sokoban/sokoban_window.h"
#include "games/levels/tomsvell/tomsvell_window.h"
#include "games/levels/varnisk/varnisk_window.h"
#include "games/levels/vessaro/vessaro_window.h"
#include "shell/window/game_registry.h"

namespace levels {

// The class is passed as a template argument, so a game needs its window header included above as
// well as its line here. The calls run in the order written.
void RegisterLevelsWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<sokoban::frmSokoban>();
  shell::RegisterGameWindows<falvrin::frmFalvrin>();
  shell::RegisterGameWindows<bruzzel::frmBruzzel>();
  shell::RegisterGameWindows<emberlin::frmEmberlin>();
  shell::RegisterGameWindows<hurlane::frmHurlane>();
  shell::RegisterGameWindows<tomsvell::frmTomsvell>();
  shell::RegisterGameWindows<varnisk::frmVarnisk>();
  shell::RegisterGameWindows<pellwick::frmPellwick>();
  shell::RegisterGameWindows<vessaro::frmVessaro>();
  shell::RegisterGameWindows<corlith::frmCorlith>();
  shell::RegisterGameWindows<mabbren::frmMabbren>();
}

}  // namespace levels
