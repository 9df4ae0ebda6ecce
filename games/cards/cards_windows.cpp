#include "games/cards/cards_windows.h"

#include "games/cards/solitaire/solitaire_window.h"
#include "games/netplay_windows.h"
#include "shell/window/game_registry.h"

namespace cards {

void RegisterCardsWindows() {
  // One window a line, so that a new game adds a line of its own.
  RegisterNetPlayWindows();  // Corvane Pro
  shell::RegisterGameWindows<solitaire::frmSolitaire>();
}

}  // namespace cards
