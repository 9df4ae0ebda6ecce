/*
 * Joins the GoMoku rules and the computer player to the shared placing window. The overrides
 * answer the base class from game_ and hand back the effects of each move. New Game and a change
 * of variant go through play(), while the opponent and first-player options are written straight
 * into game_.
 */
#include "games/lineup/gomoku/gomoku_window.h"

#include "games/lineup/common/white_black_menu_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace gomoku {
namespace {

const char* const kHelp = "Line up the pieces (default 5+) horizontally, vertically or diagonally.";

// Centred under the board: (405 - 88) / 2 = 158 from the left and 437 - 32 = 405 from the top,
// which leaves 8 pixels below the button.
constexpr QRect kContinue{(frmGomoku::kSize.width() - 88) / 2, frmGomoku::kSize.height() - 32, 88, 24};

}  // namespace

frmGomoku::frmGomoku(QWidget* parent)
    : PlacingWindow(parent, kSize, kPointPitch), discs_(lineup::MakeStockDiscs(kPointPitch - 1)) {
  setContinueButton(shell::SkinButton(picForm(), QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue));
  buildMenu();
}

void frmGomoku::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* variant = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  menu.choice(variant,
              {{0, QStringLiteral("Tic Tac Toe (3x3, 3 to connect)"), QStringLiteral("tic0")},
               {1, QStringLiteral("8x8, 4 to connect"), QStringLiteral("tic1")},
               {2, QStringLiteral("12x12, 5 to connect"), QStringLiteral("tic2")}},
              [this](int index) { play([this, index] { return game_.SetVariant(index); }); }, {},
              game_.variantIndex());
  lineup::AddWhiteBlackOptions(
      menu, options, [this](lineup::BlackPlayer who) { game_.opponent = who; },
      [this](lineup::FirstPlayer who) { game_.first = who; });
}

void frmGomoku::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelp, [this] { return game_.NewGame(); });
}

QImage frmGomoku::FieldPicture(int cell) const {
  const int stone = game_.board().AtCell(cell);
  // Any value other than the two sides gets picture 2, so an empty cell is painted as well.
  return discs_[stone == kWhiteSide ? 0 : stone == kBlackSide ? 1 : 2];
}

shell::Effects frmGomoku::ContinuePlay() { return game_.Continue(shell::SharedRandom()); }

shell::Effects frmGomoku::ComputerMove() {
  // The search gets its own copy, so whatever it does to the board stays out of game_.
  GomokuBoard board = game_.board();
  const GoChoice choice = player_.ChooseMove(board, kBlackSide, shell::SharedRandom(), searchHooks());
  // A stopped search, or one that finds no cell, places nothing and leaves the game as it was.
  if (choice.stopped || choice.cell == kNoPoint) return {};
  return game_.ComputerStone(choice.cell);
}

}  // namespace gomoku
