/*
 * Shows the Ramblor board and feeds the game from a timer, the mouse, the Continue button and the
 * menu. Presses, ticks and commands go through run or play to RamblorGame, and redraw then brings
 * the board, the timer and the button in line with the game's flags. The caught effect comes back
 * through playOwnEffect, which empties the cell. The timer keeps its own interval, so a change of
 * speed must reach both the game and the timer.
 */
#include "games/rotation/ramblor/ramblor_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace ramblor {
namespace {

constexpr QColor kBoardBack(192, 255, 255);

constexpr const char* kHelpText =
    "Catch the yellow or green pieces as much as you can. You have to left click on yellow piece or right click on "
    "green piece to make them disappear, otherwise they become red. You don't click on a white piece. Also if you "
    "fail to click the pieces in time they become red too. When all the fields are populated with pieces, the game "
    "is over.";

// The tile of the main window's piece strip for a cell; its top edge.
int TileTop(int state) {
  switch (state) {
    case kGreen: return 1;
    case kYellow: return 40;
    case kRed: return 80;
    // White lands here; DrawField skips empty cells and draws caught ones from another picture, so
    // neither asks for a tile.
    default: return 119;
  }
}

}  // namespace

frmRamblor::frmRamblor(QWidget* parent) : ContinueWindow(parent, kSize, QRect(134, 167, 91, 25)) {
  picBoard_->setObjectName(QStringLiteral("picBack"));
  // The one-pixel size is only a placeholder; DrawField gives the board its real place and size.
  board_ = shell::PictureBox(picBoard_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  board_->setBackColor(kBoardBack);
  Timer1_.setInterval(kTickMs);
  connect(&Timer1_, &QTimer::timeout, this, [this] {
    // A tick never waits on a command: it is skipped, as a paused tick is.
    if (commandRunning()) return;
    run([this] { return game_.timerTick(); });
  });
  connect(board_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            down_ = QPoint(static_cast<int>(x), static_cast<int>(y));
            downButton_ = rotation::ButtonCode(button);
          });
  // Either button makes a click here: the release over the board after the press on it.
  connect(board_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The release must come from the button pressed last and lie on the board; otherwise
            // nothing is clicked.
            if (rotation::ButtonCode(button) != downButton_ || x < 0 || y < 0 || x >= board_->scaleWidth() ||
                y >= board_->scaleHeight())
              return;
            // Forgetting the button lets one press make one click at most.
            downButton_ = 0;
            const int s = game_.side();
            // The cell comes from where the press was, not the release. On the 7x7 board, 260
            // pixels wide, a press at x = 100 gives 100 * 7 / 260 = 2, the third column.
            const int row = down_.y() * s / board_->scaleHeight();
            const int column = down_.x() * s / board_->scaleWidth();
            const int pressed = rotation::ButtonCode(button);
            play([this, row, column, pressed] { return game_.click(row, column, pressed); });
          });
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu();
}

void frmRamblor::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  addNewGame([this] { return game_.newGame(); });
  menu.separator();
  // Pausing only sets the game's flag. The timer runs on, and its ticks do nothing until the flag
  // is cleared.
  QAction* pause = menu.toggle(QStringLiteral("paga"), QStringLiteral("Pause Game"),
                               [this](bool on) { game_.setPaused(on); });
  pause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  QMenu* options = addOptions([this] { return game_.continueShown(); });
  std::vector<shell::GameMenu::ChoiceItem> pieces;
  for (int k = 0; k < 3; ++k)
    pieces.push_back({k + 1, k == 0 ? QStringLiteral("1 piece") : QStringLiteral("%1 pieces").arg(k + 1),
                      QStringLiteral("pie%1").arg(k)});
  // The number is read at each tick, so a new choice counts from the next tick without restarting
  // the game.
  menu.choice(menu.submenu(QStringLiteral("edededed12"), QStringLiteral("Pieces to generate"), options), pieces,
              [this](int n) { game_.setPiecesPerTick(n); }, {}, game_.piecesPerTick());
  std::vector<shell::GameMenu::ChoiceItem> sizes;
  // The value passed on is the highest index and the caption shows the side: k = 0 gives value 2
  // and "3x3", k = 9 gives 11 and "12x12".
  for (int k = 0; k <= kLargestMax - kSmallestMax; ++k)
    sizes.push_back({k + kSmallestMax, QStringLiteral("%1x%1").arg(k + kSmallestMax + 1), QStringLiteral("dime%1").arg(k)});
  menu.choice(menu.submenu(QStringLiteral("adkkkkl3"), QStringLiteral("Dimensions to solve"), options), sizes,
              [this](int boardMax) { play([this, boardMax] { return game_.chooseDimension(boardMax); }); }, {},
              game_.boardMax());
  menu.toggle(QStringLiteral("skill"), QStringLiteral("Longer time for generating pieces (3.5 sec instead of 2.5)"),
              [this](bool on) {
                game_.setLongerTime(on);
                Timer1_.setInterval(game_.interval());
              },
              {}, options);
}

void frmRamblor::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picBoard_);
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmRamblor::exitGame() { Timer1_.stop(); }

void frmRamblor::playOwnEffect(const shell::Effect& effect) {
  if (effect.value != kCaughtShown) return;
  // The cell has to be emptied before the drawing, or the caught mark would stay on screen.
  game_.finishCatch();
  DrawField();
}

void frmRamblor::redraw() {
  DrawField();
  board_->setEnabled(game_.boardEnabled());
  // Starting a running QTimer begins its interval anew, so without the isActive test each redraw
  // after a click would put off the next tick.
  if (game_.timerEnabled() && !Timer1_.isActive()) Timer1_.start();
  if (!game_.timerEnabled()) Timer1_.stop();
  showContinue(game_.continueShown());
}

void frmRamblor::DrawField() {
  const int s = game_.side();
  // A larger board gets smaller cells. With boardMax 6 a cell is 49 - 12 = 37 pixels, the board 37
  // * 7 + 1 = 260, and the corner (358 - 260 - 2) / 2 = 48.
  const int a = cellSize();
  const int width = a * s + 1;
  const int corner = (kSize.width() - width - 2) / 2;
  const QRect place(corner, corner, width, width);
  // The place changes only with the board's dimensions, so ordinary redraws leave the geometry and
  // surface size alone.
  if (board_->geometry() != place) {
    board_->setGeometry(place);
    board_->setSurfaceSize(place.size());
  }
  board_->clear();
  const QImage& pieces = shell::ArtPicture(QStringLiteral("main/PicPieces"));
  const QImage& caught = shell::ArtPicture(QStringLiteral("main/iconSelect"));
  board_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::black);
    // One line more than there are cells closes the grid; the last falls on a * s = width - 1, the
    // pixel that the + 1 in width provides.
    for (int k = 0; k <= s; ++k) {
      p.drawLine(k * a, 0, k * a, width - 1);
      p.drawLine(0, k * a, width - 1, k * a);
    }
    for (int row = 0; row < s; ++row)
      for (int column = 0; column < s; ++column) {
        const int state = game_.cell(row, column);
        if (state == kEmpty) continue;
        // The extra pixel takes in the lines on both sides, so a piece covers its cell's border
        // and neighbouring pieces overlap by one pixel.
        const QRect cell(a * column, a * row, a + 1, a + 1);
        if (state == kCaught) p.drawImage(cell, caught);
        else p.drawImage(cell, pieces, QRect(0, TileTop(state), 39, 39));
      }
  });
  board_->refresh();
}

}  // namespace ramblor
