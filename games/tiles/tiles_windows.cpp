#include "games/tiles/tiles_windows.h"

#include "games/tiles/drop/drop_window.h"

namespace tiles {

void RegisterTilesWindows() {
  drop::RegisterDropWindow();
}

}  // namespace tiles
