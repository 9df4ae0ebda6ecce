/*
 * Ties the Jeskel rules to the placing window: menu items and moves become calls on game_, and the
 * effects they return go back to the base class. The overrides supply what the base needs to know,
 * while redraw copies scores and status from the game, so the labels hold no state of their own.
 * The computer's move is a pause, a search and then an ordinary call to the rules.
 */
#include "games/lineup/jeskel/jeskel_window.h"

#include "games/lineup/common/white_black_menu_view.h"
#include "games/lineup/jeskel/jeskel_player.h"
#include "games/lineup/jeskel/jeskel_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/waits.h"

#include <QLabel>
#include <QMenu>

namespace jeskel {
namespace {

const char* const kHelp =
    "Win by scoring. Players can insert a piece only to an empty field. Opponent's pieces in the row and column that "
    "belong to inserted piece become player's. Player's pieces in the row or column that belong to inserted piece "
    "become the black fields. Players can't insert a piece on a black field. Every time the opponent's piece becomes "
    "yours, you score one point. The winner is a player who has more points, not the one who has more pieces on a "
    "board. The game is over when no other pieces can be inserted.";

// Measured up from the bottom of kSize, so the panel keeps two pixels beneath it if either height
// changes.
constexpr QPoint kPanelAt{1, frmJeskel::kSize.height() - lineup::kScorePanelSize.height() - 2};

}  // namespace

frmJeskel::frmJeskel(QWidget* parent)
    : PlacingWindow(parent, kSize, kFieldPitch),
      discs_(lineup::MakeStockDiscs(kFieldPixels)),
      picBlack_(BlackFieldPicture()) {
  // The panel has to be built first, because it creates the Continue button that is handed to the
  // base class next.
  panel_ = lineup::BuildScorePanel(picForm(), QStringLiteral("picZeroTxt"), kPanelAt, QStringLiteral("0"));
  setContinueButton(panel_.cmdCont);
  buildMenu();
}

void frmJeskel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  // Continue turns the options off and New Game turns them on again, so the opponent cannot change
  // in the middle of a game.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* sizes = menu.submenu(QStringLiteral("mnuDimensions"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // Sizes 3 to 6 become the items "3x3" to "6x6", named sz0 to sz3; the size itself is the value
  // passed to the choice handler.
  for (int size = kSmallestBoard; size <= kLargestBoard; ++size)
    items.push_back({size, QStringLiteral("%1x%1").arg(size), QStringLiteral("sz%1").arg(size - kSmallestBoard)});
  // A new size goes through play because it empties the board at once. The two options below only
  // store a value for later and need no command.
  menu.choice(sizes, items, [this](int size) { play([this, size] { return game_.SetBoardSize(size); }); }, {},
              game_.board().BoardSize());
  lineup::AddWhiteBlackOptions(
      menu, options, [this](lineup::BlackPlayer who) { game_.opponent = who; },
      [this](lineup::FirstPlayer who) { game_.first = who; });
}

void frmJeskel::formLoad() {
  if (SkipGameLoad()) return;
  lineup::PaintScorePanel(*panel_.panel);
  loadGame(kHelp, [this] { return game_.NewGame(); });
}

void frmJeskel::redraw() {
  PlacingWindow::redraw();
  panel_.lblWScore->setText(QString::number(game_.Score(kWhiteSide)));
  panel_.lblBScore->setText(QString::number(game_.Score(kBlackSide)));
  panel_.lblStatus->setText(QString::fromStdString(game_.status()));
}

QImage frmJeskel::FieldPicture(int cell) const {
  const int field = game_.board().At(cell);
  // The discs are indexed 0 for White, 1 for Black and 2 for an empty field; the black field has
  // its own picture.
  return field == kBlackField ? picBlack_ : discs_[field == kWhiteSide ? 0 : field == kBlackSide ? 1 : 2];
}

shell::Effects frmJeskel::ContinuePlay() { return game_.Continue(shell::SharedRandom()); }

shell::Effects frmJeskel::ComputerMove() {
  shell::WaitMs(computerPauseMs_);
  // The window may have begun to close during the pause, so this is asked before any search
  // starts.
  if (closing()) return {};
  const JeskelChoice choice = ChooseJeskelField(game_.board(), shell::SharedRandom(), searchHooks());
  // A stopped search plays nothing. A choice of kNoField needs no test here, since ComputerPiece
  // refuses negative cells.
  return choice.stopped ? shell::Effects{} : game_.ComputerPiece(choice.cell);
}

}  // namespace jeskel
