#include "games/cards/cards_windows.h"

namespace cards {

void RegisterCardsWindows() {
  // The group's parts come first; its windows are registered here as they are built, one a line.
}

}  // namespace cards
