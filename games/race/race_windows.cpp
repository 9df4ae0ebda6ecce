#include "games/race/race_windows.h"

#include "games/race/backgammon/backgammon_window.h"
#include "games/race/ludo/ludo_window.h"
#include "games/race/mancala/mancala_window.h"
#include "games/race/monopoly/monopoly_window.h"
#include "games/race/senet/senet_window.h"
#include "games/race/snakes/snakes_window.h"
#include "shell/window/game_registry.h"

namespace race {

void RegisterRaceWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<
      senet::frmSenet,
      mancala::frmMancala,
      ludo::frmLudo,
      snakes::frmSnakes,
      backgammon::frmBackgammon,
      monopoly::frmMonopoly>();
}

}  // namespace race
