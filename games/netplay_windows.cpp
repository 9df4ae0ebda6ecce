/*
 * Each routine hands its window class straight to the shell's registry, so opening either title
 * loads no separate module.
 */
#include "games/netplay_windows.h"

#include "games/cards/corvane/corvane_window.h"
#include "games/yamb/yamb/yamb_window.h"
#include "shell/window/game_registry.h"

namespace cards {

void RegisterNetPlayWindows() { shell::RegisterGameWindows<corvane::frmCorvane>(); }

}  // namespace cards

namespace yamb {

void RegisterNetPlayWindows() { shell::RegisterGameWindows<frmYamb>(); }

}  // namespace yamb
