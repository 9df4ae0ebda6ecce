/*
 * Hands the sixteen window classes to the shell's registry in a single call. They are passed as
 * template arguments, so no window is created by this code itself; what follows from the
 * registration is left to the shell.
 */
#include "games/lineup/lineup_windows.h"

#include "games/lineup/abalone/abalone_window.h"
#include "games/lineup/connect4/connect4_window.h"
#include "games/lineup/gomoku/gomoku_window.h"
#include "games/lineup/hemrol3d/hemrol3d_window.h"
#include "games/lineup/jeskel/jeskel_window.h"
#include "games/lineup/kimbrel/kimbrel_window.h"
#include "games/lineup/medwyn/medwyn_window.h"
#include "games/lineup/mondrav/mondrav_window.h"
#include "games/lineup/morris/morris_window.h"
#include "games/lineup/pindrel/pindrel_window.h"
#include "games/lineup/quorrin/quorrin_window.h"
#include "games/lineup/reversi/reversi_window.h"
#include "games/lineup/shisima/shisima_window.h"
#include "games/lineup/tindrel/tindrel_window.h"
#include "games/lineup/vormund/vormund_window.h"
#include "games/lineup/welmor/welmor_window.h"
#include "shell/window/game_registry.h"

namespace lineup {

void RegisterLineupWindows() {
  // A name in this list has to be declared before it can be used, so a further game needs its
  // header among the includes above as well as an entry here.
  shell::RegisterGameWindows<
      connect4::frmConnect4,
      gomoku::frmGomoku,
      jeskel::frmJeskel,
      abalone::frmAbalone,
      reversi::frmReversi,
      pindrel::frmPindrel,
      medwyn::frmMedwyn,
      welmor::frmWelmor,
      kimbrel::frmKimbrel,
      hemrol3d::frmHemrol3D,
      morris::frmThreeMM,
      shisima::frmShisima,
      vormund::frmVormund,
      quorrin::frmQuorrin,
      tindrel::frmTindrel,
      mondrav::frmMondrav>();
}

}  // namespace lineup
