#include "games/levels/levels_windows.h"

#include "shell/window/game_registry.h"

namespace levels {

void RegisterLevelsWindows() {
  // One window a line, so that a new game adds a line of its own. Falvrin joins once its
  // level table is complete; until then only its tests register it.
  shell::RegisterGameWindows<>();
}

}  // namespace levels
