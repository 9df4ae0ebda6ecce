#include "games/yamb/yamb_windows.h"

namespace yamb {

void RegisterYambWindows() {
  // The group's rules come first; its windows are registered here as they are built, one a line.
}

}  // namespace yamb
