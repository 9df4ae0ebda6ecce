#include "games/tiles/tiles_windows.h"

#include "games/tiles/drop/drop_window.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/mirrat/mirrat_window.h"
#include "games/tiles/ostravel/ostravel_window.h"
#include "games/tiles/quillan/quillan_window.h"
#include "games/tiles/teshu/teshu_window.h"
#include "shell/window/game_registry.h"

namespace tiles {

void RegisterTilesWindows() {
  shell::RegisterGameWindows<drop::frmTandry, mahjong::frmMahjong, mirrat::frmMirrat, ostravel::frmOstravel,
                             quillan::frmQuillan, teshu::frmTeshu>();
}

}  // namespace tiles
