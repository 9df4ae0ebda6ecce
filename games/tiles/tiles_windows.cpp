/*
 * Gathers the windows of all the tile games in one place and hands their types to the shell's game
 * registry. The window headers are included because the registration template is given the classes
 * themselves, so a wrong or missing name stops the build instead of failing at run time. Nothing
 * here registers itself when the program loads: the windows become known only once the function is
 * called.
 */
#include "games/tiles/tiles_windows.h"

#include "games/tiles/belvrin/belvrin_window.h"
#include "games/tiles/clarvenn/clarvenn_window.h"
#include "games/tiles/dalvern/dalvern_window.h"
#include "games/tiles/dreffik/dreffik_window.h"
#include "games/tiles/drop/drop_window.h"
#include "games/tiles/fennavo/fennavo_window.h"
#include "games/tiles/gondral/gondral_window.h"
#include "games/tiles/hudrel/hudrel_window.h"
#include "games/tiles/kinnoa/kinnoa_window.h"
#include "games/tiles/kolvash/kolvash_window.h"
#include "games/tiles/koppel/koppel_window.h"
#include "games/tiles/mahjong/mahjong_window.h"
#include "games/tiles/memory/memory_window.h"
#include "games/tiles/mirrat/mirrat_window.h"
#include "games/tiles/namsel/namsel_window.h"
#include "games/tiles/ortella/ortella_window.h"
#include "games/tiles/ostravel/ostravel_window.h"
#include "games/tiles/pormak/pormak_window.h"
#include "games/tiles/quillan/quillan_window.h"
#include "games/tiles/sarrevi/sarrevi_window.h"
#include "games/tiles/selvik/selvik_window.h"
#include "games/tiles/teshu/teshu_window.h"
#include "games/tiles/trembik/trembik_window.h"
#include "games/tiles/ustrim/ustrim_window.h"
#include "games/tiles/valdrum/valdrum_window.h"
#include "games/tiles/vintora/vintora_window.h"
#include "games/tiles/wendrik/wendrik_window.h"
#include "shell/window/game_registry.h"

namespace tiles {

// A new game needs two entries: its header among the includes above and its window class in this
// list. Each class is named with its game's namespace, which need not match the class name, as
// drop::frmTandry shows. The includes are sorted by name but this list is not; its order is passed
// on to the registry as it stands, so sorting it would change what the registry receives. The last
// entry carries the closing bracket and the call, so a line added at the end has to take them
// over.
void RegisterTilesWindows() {
  // One window a line, so that a new game adds a line of its own.
  shell::RegisterGameWindows<drop::frmTandry,
                             mahjong::frmMahjong,
                             ostravel::frmOstravel,
                             teshu::frmTeshu,
                             pormak::frmPormak,
                             kolvash::frmKolvash,
                             ortella::frmOrtella,
                             belvrin::frmBelvrin,
                             dreffik::frmDreffik,
                             vintora::frmVintora,
                             mirrat::frmMirrat,
                             quillan::frmQuillan,
                             valdrum::frmValdrum,
                             namsel::frmNamsel,
                             sarrevi::frmSarrevi,
                             wendrik::frmWendrik,
                             koppel::frmKoppel,
                             gondral::frmGondral,
                             clarvenn::frmClarvenn,
                             hudrel::frmHudrel,
                             fennavo::frmFennavo,
                             ustrim::frmUstrim,
                             trembik::frmTrembik,
                             kinnoa::frmKinnoa,
                             dalvern::frmDalvern,
                             memory::frmMemory,
                             selvik::frmSelvik>();
}

}  // namespace tiles
