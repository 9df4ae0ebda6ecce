#include "games/lineup/lineup_windows.h"

#include "games/lineup/abalone/abalone_window.h"
#include "games/lineup/connect4/connect4_window.h"
#include "games/lineup/morris/morris_window.h"
#include "games/lineup/reversi/reversi_window.h"
#include "games/lineup/shisima/shisima_window.h"
#include "games/lineup/vormund/vormund_window.h"
#include "shell/window/game_registry.h"

namespace lineup {

void RegisterLineupWindows() {
  shell::RegisterGameWindows<
      connect4::frmConnect4,
      abalone::frmAbalone,
      reversi::frmReversi,
      morris::frmThreeMM,
      shisima::frmShisima,
      vormund::frmVormund>();
}

}  // namespace lineup
