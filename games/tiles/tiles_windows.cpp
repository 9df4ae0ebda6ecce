#include "games/tiles/tiles_windows.h"

#include "games/tiles/mahjong/mahjong_window.h"

namespace tiles {

void RegisterTilesWindows() {
  mahjong::RegisterMahjongWindow();
}

}  // namespace tiles
