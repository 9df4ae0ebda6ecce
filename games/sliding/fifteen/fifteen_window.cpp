/*
 * Draws the board of numbered tiles and turns clicks, menu choices and the Continue button into
 * calls on game_. The window keeps no copy of the position: commands go through play() to the base
 * window's run(), and redraw() reads the side, the cells and the button and board states back from
 * game_. What one mouse event must hand to the next is kept in pressed_. formLoad() sets the help
 * text and starts the first game.
 */
#include "games/sliding/fifteen/fifteen_window.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace fifteen {
namespace {

// One pixel less than kTilePitch, so a line of the board's grey stays between neighbouring tiles.
constexpr int kTileSide = 34;
constexpr QColor kBoardGrey(128, 128, 128);
constexpr QColor kRedTile(255, 0, 0);
constexpr QColor kWhiteTile(255, 255, 255);

constexpr const char* kHelpText =
    "Arrange the numbers in numerical order back to the starting positions by sliding them. Left to the right, top "
    "to the bottom, with the empty space at the bottom right. Click on number and it it will move towards the empty "
    "space. You can move the several numbers at once if they are in same line as empty space.";

// The colour of a tile follows its home cell: a checkerboard of red and white, the blank black.
QColor HomeColour(int value, int side) {
  if (value == side * side - 1) return Qt::black;
  // With side 4, value 14 belongs at row 3, column 2, and the odd sum 5 makes it red; value 0
  // gives 0 and is white. The colour hangs on the value, not on the cell it is in now, so a tile
  // keeps it while it slides.
  return (value / side + value % side) % 2 == 1 ? kRedTile : kWhiteTile;
}

}  // namespace

frmFifteen::frmFifteen(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  shell::PaintHoleForm(*back);
  back->clear();
  // The 1 x 1 size is a placeholder; LayoutBoard() sets the real one from the side.
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setBackColor(kBoardGrey);
  // The click handler below receives no position, so the press is remembered here for it.
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            pressed_ = QPoint(static_cast<int>(x), static_cast<int>(y));
          });
  connect(picBoard_, &shell::PictureSurface::clicked, this, [this] {
    const int side = game_.boardSize();
    const int col = (pressed_.x() - 1) / kTilePitch;
    const int row = (pressed_.y() - 1) / kTilePitch;
    // The low edge is tested in pixels because integer division rounds towards zero: x = 0 gives
    // -1 / 35 = 0 and would pass for column 0. With four columns, x = 141 gives column 4 and is
    // dropped. The grey line after a tile counts as part of it: x = 35 still gives column 0.
    if (pressed_.x() < 1 || pressed_.y() < 1 || col >= side || row >= side) return;
    play([this, row, col, side] { return game_.click(row * side + col); });
  });
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(151, 184, 89, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QAction* hint = menu.standard(shell::GameMenu::Standard::Hint, [this] { play([this] { return game_.hint(); }); });
  menu.enableWhen(hint, [this] { return game_.hintEnabled(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  shell::AddDimensionMenu(
      menu, options, {kSmallestSide, kLargestSide, QStringLiteral("nu"), QStringLiteral("sp")},
      [this](int side) {
        // setBoardSize() returns nothing, so an empty list is handed back to fit the signature
        // play() takes.
        play([this, side] {
          game_.setBoardSize(side);
          return Effects{};
        });
      },
      [this] { return game_.boardSize(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmFifteen::formLoad() {
  if (SkipGameLoad()) return;
  cmdCont_->Refresh();
  cmdCont_->raise();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmFifteen::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmFifteen::redraw() {
  LayoutBoard();
  for (int cell = 0; cell < game_.boardSize() * game_.boardSize(); ++cell) PaintTile(cell);
  picBoard_->refresh();
  // Both conditions must hold: while Continue is shown the board takes no clicks, even if the game
  // has it enabled.
  picBoard_->setEnabled(game_.boardEnabled() && !game_.continueShown());
  cmdCont_->setVisible(game_.continueShown());
}

void frmFifteen::LayoutBoard() {
  // Four tiles a side make 143 pixels; ten, the most allowed, make 353, which leaves 18 free at
  // the left and top of the window.
  const int pixels = game_.boardSize() * kTilePitch + 3;
  const QRect place((kSize.width() - pixels) / 2, (kSize.height() - pixels) / 2, pixels, pixels);
  // The surface is resized only when its place changes, but it is cleared on every redraw, before
  // the tiles are painted over it.
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  picBoard_->clear();
}

void frmFifteen::PaintTile(int cell) {
  const int side = game_.boardSize();
  const int value = game_.cellValue(cell);
  const QColor colour = HomeColour(value, side);
  const QRect place((cell % side) * kTilePitch + 1, (cell / side) * kTilePitch + 1, kTileSide, kTileSide);
  picBoard_->paintWith(
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        if (value == game_.blankValue()) {
          p.fillRect(place, Qt::black);
          return;
        }
        // Lit from the upper left: a lighter face towards the top left, a darker rim below and right.
        QLinearGradient face(place.topLeft(), place.bottomRight());
        // A factor of 100 leaves white unchanged, so a white tile gets its shading from the darker
        // end alone.
        face.setColorAt(0, colour.lighter(colour == kWhiteTile ? 100 : 135));
        face.setColorAt(1, colour.darker(colour == kWhiteTile ? 118 : 125));
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(face);
        // Half a pixel inwards puts the one-pixel outline on pixel centres and keeps it inside
        // place.
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawLine(QPointF(place.left() + 3, place.top() + 1.5), QPointF(place.right() - 3, place.top() + 1.5));
        QFont font(QStringLiteral("Tahoma"), 9, QFont::Bold);
        p.setFont(font);
        p.setPen(colour == kRedTile ? Qt::white : kRedTile);
        p.drawText(place, Qt::AlignCenter, QString::number(value + 1));
      },
      place);
}

}  // namespace fifteen
