#include "games/lineup/lineup_windows.h"

#include "shell/window/game_registry.h"

namespace lineup {

void RegisterLineupWindows() { shell::RegisterGameWindows<>(); }

}  // namespace lineup
