#include "games/levels/levels_windows.h"

#include "shell/window/game_registry.h"

namespace levels {

void RegisterLevelsWindows() {
  // One window a line, so that a new game adds a line of its own. Drenvik Sokoban joins once
  // its level table is full; until then its tests register it.
}

}  // namespace levels
