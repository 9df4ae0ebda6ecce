/*
 * Passes each sliding or maze window class to the shell's registry, one template call per class.
 * The class is the template argument, which is why the window headers are included here.
 */
#include "games/sliding/sliding_windows.h"

#include "games/sliding/dessick/dessick_window.h"
#include "games/sliding/fifteen/fifteen_window.h"
#include "games/sliding/gulvane/gulvane_window.h"
#include "games/sliding/harrowin/harrowin_window.h"
#include "games/sliding/inertia/inertia_window.h"
#include "games/sliding/klotski/klotski_window.h"
#include "games/sliding/mallovik/mallovik_window.h"
#include "games/sliding/maze/maze_window.h"
#include "games/sliding/murnath/murnath_window.h"
#include "games/sliding/varikon/varikon_window.h"
#include "games/sliding/vendrosk/vendrosk_window.h"
#include "games/sliding/wostrel/wostrel_window.h"
#include "shell/window/game_registry.h"

namespace sliding {

// Adding a window takes two edits in step: its header among the includes above, so that the class
// can be named, and a call in this function. The calls run in the order written.
void RegisterSlidingWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<inertia::frmInertia>();
  shell::RegisterGameWindows<fifteen::frmFifteen>();
  shell::RegisterGameWindows<maze::frmMaze>();
  shell::RegisterGameWindows<harrowin::frmHarrowin>();
  shell::RegisterGameWindows<wostrel::frmWostrel>();
  shell::RegisterGameWindows<vendrosk::frmVendrosk>();
  shell::RegisterGameWindows<gulvane::frmGulvane>();
  shell::RegisterGameWindows<dessick::frmDessick>();
  shell::RegisterGameWindows<klotski::frmKlotski>();
  shell::RegisterGameWindows<murnath::frmMurnath>();
  shell::RegisterGameWindows<varikon::frmVarikon>();
  shell::RegisterGameWindows<mallovik::frmMallovik>();
}

}  // namespace sliding
