/*
 * Gathers the window classes of this group of games and hands them to the shell's registry in a
 * single call. The classes are passed as template arguments, so the list is fixed when the program
 * is built and no window object is made here.
 */
#include "games/rotation/rotation_windows.h"

#include "games/rotation/bellowin/bellowin_window.h"
#include "games/rotation/bolvash/bolvash_window.h"
#include "games/rotation/chomp/chomp_window.h"
#include "games/rotation/dravolin/dravolin_window.h"
#include "games/rotation/fellmar/fellmar_window.h"
#include "games/rotation/gimbrel/gimbrel_window.h"
#include "games/rotation/hanoi/hanoi_window.h"
#include "games/rotation/kettrin/kettrin_window.h"
#include "games/rotation/korvith/korvith_window.h"
#include "games/rotation/lightup/lightup_window.h"
#include "games/rotation/lurvane/lurvane_window.h"
#include "games/rotation/nim/nim_window.h"
#include "games/rotation/osmerk/osmerk_window.h"
#include "games/rotation/pegs/pegs_window.h"
#include "games/rotation/ramblor/ramblor_window.h"
#include "games/rotation/skorrel/skorrel_window.h"
#include "games/rotation/tarvenn/tarvenn_window.h"
#include "games/rotation/thrannel/thrannel_window.h"
#include "games/rotation/trannic/trannic_window.h"
#include "games/rotation/vinnolt/vinnolt_window.h"
#include "shell/window/game_registry.h"

namespace rotation {

// A new game needs two changes: its window header among the includes and its class in this list.
// The includes are alphabetical and the list is not, so match the two by name. The last class is
// followed by the closing bracket instead of a comma.
void RegisterRotationWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<
      lightup::frmLightUp,
      nim::frmNim,
      kettrin::frmKettrin,
      chomp::frmChomp,
      osmerk::frmOsmerk,
      bellowin::frmBellowin,
      bolvash::frmBolvash,
      tarvenn::frmTarvenn,
      gimbrel::frmGimbrel,
      dravolin::frmDravolin,
      trannic::frmTrannic,
      ramblor::frmRamblor,
      hanoi::frmHanoi,
      lurvane::frmLurvane,
      korvith::frmKorvith,
      fellmar::frmFellmar,
      vinnolt::frmVinnolt,
      pegs::frmPegs,
      skorrel::frmSkorrel,
      thrannel::frmThrannel>();
}

}  // namespace rotation
