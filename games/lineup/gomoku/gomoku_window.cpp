#include "games/lineup/gomoku/gomoku_window.h"

#include "games/lineup/common/white_black_menu_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace gomoku {
namespace {

const char* const kHelp = "Line up the pieces (default 5+) horizontally, vertically or diagonally.";

constexpr QRect kContinue{(frmGomoku::kSize.width() - 88) / 2, frmGomoku::kSize.height() - 32, 88, 24};

}  // namespace

frmGomoku::frmGomoku(QWidget* parent) : GameWindow(parent), discs_(lineup::MakeStockDiscs(kPointPitch - 1)) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(picForm_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setBackColor(QColor(40, 30, 22));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            clickPoint(lineup::DiscGridCellAt(game_.board().BoardSize(), picBoard_->size(), QPointF(x, y)));
          });
  cmdCont_ = shell::SkinButton(picForm_, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
  buildMenu();
  hooks_ = lineup::WindowSearchHooks(searchStop_);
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
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(); });
}

void frmGomoku::exitGame() { searchStop_ = true; }

void frmGomoku::play(const std::function<shell::Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmGomoku::redraw() {
  const int side = game_.board().BoardSize();
  const QRect place = lineup::DiscGridPlace(kSize.width(), side, kPointPitch);
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());  // a hidden window hears of its resize only when shown
  }
  lineup::DrawDiscGrid(
      *picBoard_, side, kPointPitch,
      [this](int cell) {
        const int stone = game_.board().AtCell(cell);
        return discs_[stone == kWhiteSide ? 0 : stone == kBlackSide ? 1 : 2];
      },
      game_.lastMove() >= 0 && game_.board().AtCell(game_.lastMove()) != kNoSide ? game_.lastMove() : -1);
  cmdCont_->setVisible(game_.continueShown());
}

void frmGomoku::clickPoint(int cell) {
  play([this, cell] {
    if (!game_.Accepting()) return shell::Effects{};
    const shell::Effects effects = game_.PlayerStone(cell);
    if (!game_.ComputerToMove()) return effects;
    showMove(effects);
    return GoComputerTurn();
  });
}

void frmGomoku::clickContinue() {
  play([this] {
    const shell::Effects effects = game_.Continue(shell::SharedRandom());
    if (!game_.ComputerToMove()) return effects;
    showMove(effects);
    return GoComputerTurn();
  });
}

void frmGomoku::showMove(const shell::Effects& effects) {
  redraw();
  gameMenu().refresh();
  playEffects(effects);
}

shell::Effects frmGomoku::GoComputerTurn() {
  if (isRetired() || searchStop_ || !game_.ComputerToMove()) return {};
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  GomokuBoard board = game_.board();
  const GoChoice choice = player_.ChooseMove(board, kBlackSide, shell::SharedRandom(), hooks_);
  setCursor(pointer);
  if (isRetired() || choice.stopped || choice.cell == kNoPoint) return {};
  return game_.ComputerStone(choice.cell);
}

}  // namespace gomoku
