/*
 * Hands the arcade window classes to the shell's registry in a single call, as a list of template
 * arguments. The list is fixed when the program is built, so a new window needs its header
 * included above as well as its line in the list.
 */
#include "games/arcade/arcade_windows.h"

#include "games/arcade/bekkaro/bekkaro_window.h"
#include "games/arcade/cambrosk/cambrosk_window.h"
#include "games/arcade/depon/depon_window.h"
#include "games/arcade/drmario/drmario_window.h"
#include "games/arcade/grevin/grevin_window.h"
#include "games/arcade/harvesk/harvesk_window.h"
#include "games/arcade/jorvalt/jorvalt_window.h"
#include "games/arcade/tetris/tetris_window.h"
#include "games/arcade/tozzard/tozzard_window.h"
#include "games/arcade/ulmarsk/ulmarsk_window.h"
#include "games/arcade/zuma/zuma_window.h"
#include "shell/window/game_registry.h"

namespace arcade {

// Nothing here runs by itself at program start; a caller has to invoke it.
void RegisterArcadeWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<
      depon::frmDePon,
      grevin::frmGrevin,
      tetris::frmTetris,
      drmario::frmMario,
      jorvalt::frmJorvalt,
      ulmarsk::frmUlmarsk,
      bekkaro::frmBekkaro,
      tozzard::frmTozzard,
      harvesk::frmHarvesk,
      zuma::frmZuma,
      cambrosk::frmCambrosk>();
}

}  // namespace arcade
