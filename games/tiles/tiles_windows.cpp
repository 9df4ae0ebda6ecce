#include "games/tiles/tiles_windows.h"

#include "games/tiles/drop/drop_window.h"
#include "games/tiles/kolvash/kolvash_window.h"
#include "games/tiles/koppel/koppel_window.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/ostravel/ostravel_window.h"
#include "games/tiles/pormak/pormak_window.h"
#include "games/tiles/sarrevi/sarrevi_window.h"
#include "games/tiles/teshu/teshu_window.h"
#include "games/tiles/wendrik/wendrik_window.h"
#include "shell/window/game_registry.h"

namespace tiles {

void RegisterTilesWindows() {
  shell::RegisterGameWindows<drop::frmTandry, mahjong::frmMahjong, ostravel::frmOstravel, teshu::frmTeshu,
                             pormak::frmPormak, kolvash::frmKolvash, sarrevi::frmSarrevi, wendrik::frmWendrik,
                             koppel::frmKoppel>();
}

}  // namespace tiles
