#include "games/rotation/rotation_windows.h"

#include "games/rotation/bellowin/bellowin_window.h"
#include "games/rotation/bolvash/bolvash_window.h"
#include "games/rotation/lightup/lightup_window.h"
#include "shell/window/game_registry.h"

namespace rotation {

void RegisterRotationWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<lightup::frmLightUp>();
  shell::RegisterGameWindows<bellowin::frmBellowin>();
  shell::RegisterGameWindows<bolvash::frmBolvash>();
}

}  // namespace rotation
