#include "games/lineup/jeskel/jeskel_window.h"

#include "games/lineup/common/white_black_menu_view.h"
#include "games/lineup/jeskel/jeskel_player.h"
#include "games/lineup/jeskel/jeskel_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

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

constexpr QPoint kPanelAt{1, frmJeskel::kSize.height() - lineup::kScorePanelSize.height() - 2};

}  // namespace

frmJeskel::frmJeskel(QWidget* parent)
    : GameWindow(parent), discs_(lineup::MakeStockDiscs(kFieldPixels)), picBlack_(BlackFieldPicture()) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setBackColor(QColor(40, 30, 22));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            clickField(lineup::DiscGridCellAt(game_.board().BoardSize(), picBoard_->size(), QPointF(x, y)));
          });
  panel_ = lineup::BuildScorePanel(picForm_, QStringLiteral("picZeroTxt"), kPanelAt, QStringLiteral("0"));
  connect(panel_.cmdCont, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
  buildMenu();
  hooks_ = lineup::WindowSearchHooks(searchStop_);
}

void frmJeskel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* sizes = menu.submenu(QStringLiteral("mnuDimensions"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int size = kSmallestBoard; size <= kLargestBoard; ++size)
    items.push_back({size, QStringLiteral("%1x%1").arg(size), QStringLiteral("sz%1").arg(size - kSmallestBoard)});
  menu.choice(sizes, items, [this](int size) { play([this, size] { return game_.SetBoardSize(size); }); }, {},
              game_.board().BoardSize());
  lineup::AddWhiteBlackOptions(
      menu, options, [this](lineup::BlackPlayer who) { game_.opponent = who; },
      [this](lineup::FirstPlayer who) { game_.first = who; });
}

void frmJeskel::formLoad() {
  if (SkipGameLoad()) return;
  lineup::PaintScorePanel(*panel_.panel);
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(); });
}

void frmJeskel::exitGame() { searchStop_ = true; }

void frmJeskel::play(const std::function<shell::Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmJeskel::redraw() {
  const int side = game_.board().BoardSize();
  const QRect place = lineup::DiscGridPlace(kSize.width(), side, kFieldPitch);
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());  // a hidden window hears of its resize only when shown
  }
  lineup::DrawDiscGrid(
      *picBoard_, side, kFieldPitch,
      [this](int cell) {
        const int field = game_.board().At(cell);
        return field == kBlackField ? picBlack_ : discs_[field == kWhiteSide ? 0 : field == kBlackSide ? 1 : 2];
      },
      game_.lastMove() >= 0 && game_.board().At(game_.lastMove()) != kNoSide ? game_.lastMove() : -1);
  panel_.lblWScore->setText(QString::number(game_.Score(kWhiteSide)));
  panel_.lblBScore->setText(QString::number(game_.Score(kBlackSide)));
  panel_.lblStatus->setText(QString::fromStdString(game_.status()));
  panel_.cmdCont->setVisible(game_.continueShown());
}

void frmJeskel::clickField(int cell) {
  play([this, cell] {
    if (!game_.Accepting()) return shell::Effects{};
    const shell::Effects effects = game_.PlayerPiece(cell);
    if (!game_.ComputerToMove()) return effects;
    showMove(effects);
    return JeskelComputerTurn();
  });
}

void frmJeskel::clickContinue() {
  play([this] {
    const shell::Effects effects = game_.Continue(shell::SharedRandom());
    if (!game_.ComputerToMove()) return effects;
    showMove(effects);
    return JeskelComputerTurn();
  });
}

void frmJeskel::showMove(const shell::Effects& effects) {
  redraw();
  gameMenu().refresh();
  playEffects(effects);
}

shell::Effects frmJeskel::JeskelComputerTurn() {
  if (isRetired() || searchStop_ || !game_.ComputerToMove()) return {};
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  shell::WaitMs(computerPauseMs_);
  JeskelChoice choice;
  if (!isRetired() && !searchStop_) choice = ChooseJeskelField(game_.board(), shell::SharedRandom(), hooks_);
  setCursor(pointer);
  if (isRetired() || choice.stopped) return {};
  return game_.ComputerPiece(choice.cell);
}

}  // namespace jeskel
