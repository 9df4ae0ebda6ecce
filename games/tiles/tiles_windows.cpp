#include "games/tiles/tiles_windows.h"

#include "games/tiles/drop/drop_window.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/ostravel/ostravel_window.h"
#include "games/tiles/teshu/teshu_window.h"
#include "games/tiles/vintora/vintora_window.h"
#include "shell/window/game_registry.h"

namespace tiles {

void RegisterTilesWindows() {
  shell::RegisterGameWindows<drop::frmTandry, mahjong::frmMahjong, ostravel::frmOstravel,
                             teshu::frmTeshu, vintora::frmVintora>();
}

}  // namespace tiles
