// The entry of quendara_netplay.so, the module of the games played over the network: their
// windows and the network code. The program opens it when either title first opens
// (netplay_loader.cpp).
//
// The module holds no copy of the shell, the core or the games' rules: it is linked without them,
// and each symbol of theirs it uses is bound, when it loads, to the program's definition, which
// the program exports. Where both hold a definition of one symbol (an inline function or a
// template that both compiled, with its static data), the program's comes first in the lookup
// and every reference of the module binds to it, so that no state of the program's exists twice.
#include "games/cards/corvane/corvane_window.h"
#include "games/yamb/yamb/yamb_window.h"
#include "net/card_direct_port.h"
#include "net/yamb_network.h"
#include "shell/window/game_registry.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void quendara_RegisterNetPlayWindows() {
  // Not through cards::RegisterNetPlayWindows and yamb::RegisterNetPlayWindows: the program
  // holds its own routines of those names, the loader's, and they are the ones a call would reach.
  shell::RegisterGameWindows<corvane::frmCorvane, yamb::frmYamb>();
  net::InstallCardDirectPorts();
  net::InstallYambNetwork();
}
