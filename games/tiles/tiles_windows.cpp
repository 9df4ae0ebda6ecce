#include "games/tiles/tiles_windows.h"

namespace tiles {

void RegisterTilesWindows() {}

}  // namespace tiles
