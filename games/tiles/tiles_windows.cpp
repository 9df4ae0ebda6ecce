#include "games/tiles/tiles_windows.h"

#include "games/tiles/drop/drop_window.h"
#include "games/tiles/mahjong/mahjong_window.h"

namespace tiles {

void RegisterTilesWindows() {
  drop::RegisterDropWindow();
  mahjong::RegisterMahjongWindow();
}

}  // namespace tiles
