#include "games/yamb/yamb_windows.h"

#include "games/netplay_windows.h"
#include "games/yamb/micromm/micromm_window.h"
#include "games/yamb/ulvenn/ulvenn_window.h"
#include "shell/window/game_registry.h"

namespace yamb {

void RegisterYambWindows() {
  // One window a line, so that a new game adds a line of its own.
  RegisterNetPlayWindows();  // Druvo Yamb
  shell::RegisterGameWindows<
      micromm::frmMicroMM,
      ulvenn::frmMicroUlvenn>();
}

}  // namespace yamb
