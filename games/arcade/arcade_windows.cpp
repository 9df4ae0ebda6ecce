#include "games/arcade/arcade_windows.h"

#include "games/arcade/bekkaro/bekkaro_window.h"
#include "games/arcade/grevin/grevin_window.h"
#include "games/arcade/jorvalt/jorvalt_window.h"
#include "games/arcade/tetris/tetris_window.h"
#include "games/arcade/ulmarsk/ulmarsk_window.h"
#include "shell/window/game_registry.h"

namespace arcade {

void RegisterArcadeWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<
      grevin::frmGrevin,
      tetris::frmTetris,
      jorvalt::frmJorvalt,
      ulmarsk::frmUlmarsk,
      bekkaro::frmBekkaro>();
}

}  // namespace arcade
