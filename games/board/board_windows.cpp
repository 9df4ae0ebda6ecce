/*
 * Passes the board games' window classes to the shell's registry as template arguments of a single
 * call.
 */
#include "games/board/board_windows.h"

#include "games/board/brandel/brandel_window.h"
#include "games/board/checkers/checkers_window.h"
#include "games/board/chinese/chinese_window.h"
#include "games/board/kestrin/kestrin_window.h"
#include "games/board/kono/kono_window.h"
#include "games/board/mulvenn/mulvenn_window.h"
#include "games/board/nqueens/nqueens_window.h"
#include "games/board/nrooks/nrooks_window.h"
#include "games/board/omble/omble_window.h"
#include "games/board/quirkat/quirkat_window.h"
#include "games/board/ravonel/ravonel_window.h"
#include "games/board/ruvik/ruvik_window.h"
#include "games/board/silbrak/silbrak_window.h"
#include "games/board/tavrolin/tavrolin_window.h"
#include "games/board/trosk/trosk_window.h"
#include "shell/window/game_registry.h"

namespace board {

// The list is fixed at compile time, so a new game needs both its header included above and its
// class named here.
void RegisterBoardWindows() {
  // Namespace and class do not always follow the folder's name: the omble folder gives
  // omblechess::frmOmbleChess, quirkat gives quirkat::frmMurrow and ruvik gives
  // ruvik::frmRuvikChess. Take the names from the window's header when changing an entry.
  shell::RegisterGameWindows<brandel::frmBrandel,
                             checkers::frmCheckers,
                             chinese::frmChinese,
                             kestrin::frmKestrin,
                             kono::frmKono,
                             mulvenn::frmMulvenn,
                             nqueens::frmNQueens,
                             nrooks::frmNRooks,
                             omblechess::frmOmbleChess,
                             quirkat::frmMurrow,
                             ravonel::frmRavonel,
                             ruvik::frmRuvikChess,
                             silbrak::frmSilbrak,
                             tavrolin::frmTavrolin,
                             trosk::frmTrosk>();
}

}  // namespace board
