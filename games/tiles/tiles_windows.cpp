#include "games/tiles/tiles_windows.h"

#include "games/tiles/belvrin/belvrin_window.h"
#include "games/tiles/clarvenn/clarvenn_window.h"
#include "games/tiles/dreffik/dreffik_window.h"
#include "games/tiles/drop/drop_window.h"
#include "games/tiles/gondral/gondral_window.h"
#include "games/tiles/kolvash/kolvash_window.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/ortella/ortella_window.h"
#include "games/tiles/ostravel/ostravel_window.h"
#include "games/tiles/pormak/pormak_window.h"
#include "games/tiles/teshu/teshu_window.h"
#include "shell/window/game_registry.h"

namespace tiles {

void RegisterTilesWindows() {
  shell::RegisterGameWindows<drop::frmTandry, mahjong::frmMahjong, ostravel::frmOstravel, teshu::frmTeshu,
                             pormak::frmPormak, kolvash::frmKolvash, ortella::frmOrtella, belvrin::frmBelvrin,
                             dreffik::frmDreffik, gondral::frmGondral, clarvenn::frmClarvenn>();
}

}  // namespace tiles
