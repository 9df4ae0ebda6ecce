#include "games/ballpath/ballpath_windows.h"

#include "games/ballpath/noxwell/noxwell_window.h"
#include "shell/window/game_registry.h"

namespace ballpath {

void RegisterBallpathWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<noxwell::frmNoxwell>();
}

}  // namespace ballpath
