/*
 * Shows the quarter-turn game as a silver board with small buttons where four cells meet. The base
 * window draws the cells over the background from BoardBackground, and drawSquares then puts the
 * buttons on top. A mouse press goes through SquareAt to find a button and then to the game with
 * the mouse button used. The static place functions hold the geometry for both drawing and hit
 * testing, so the two stay in step.
 */
#include "games/tiles/valdrum/valdrum_window.h"

#include <QMenu>
#include <QPainter>

#include <cmath>

#include "shell/art/art_lighting.h"
#include "shell/art/picture_surface.h"

namespace valdrum {
namespace {

constexpr const char* kHelpText =
    "Group all the same images connecting them, horizontally or vertically, in any shape, by rotating a group of 4 "
    "images.\r\n"
    "You can rotate the group of 4 images internally by clicking the small square. If the square is black left "
    "click rotates to the left, and right button rotates to the right. If the square is red it rotates to the right. "
    "If the square is blue it rotates to the left.\r\n"
    "In the beginning you have 500$. When you rotate the images you lose 1$. If you lose all the cash you can't "
    "rotate the images and the game is over. The quality of playing is measured by the remaining cash.";

constexpr QColor kSilver(192, 192, 192);
constexpr int kPitch = 38;
constexpr int kSquareSize = 8;
// A press this far outside a square still turns it: the square itself is small to hit.
constexpr int kSquareReach = 2;

// Frames are 30 pixels wide at a pitch of 38, which leaves 8 between them: cell 0 covers 1 to 30
// and cell 1 starts at 39.
QRect FramePlace(int cell) { return {1 + kPitch * (cell % tiles::kPurseSide), 1 + kPitch * (cell / tiles::kPurseSide), 30, 30}; }

// The silver board, each cell's single border sunk into it.
QImage BoardBackground(QSize size) {
  // A new QImage starts with undefined pixels, so the whole rectangle is lit before the borders go
  // on.
  QImage back(size, shell::kSurfaceFormat);
  QPainter p(&back);
  shell::art::LightTile(p, back.rect(), kSilver);
  for (int cell = 0; cell < tiles::kPurseCells; ++cell) {
    const QRect frame = FramePlace(cell);
    p.setPen(QColor(150, 150, 156));
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's size, so this ring lies
    // just outside the frame. The two light lines then cover its bottom and right sides, which
    // makes the cell look sunken.
    p.drawRect(frame.adjusted(-1, -1, 0, 0));
    p.setPen(QColor(236, 236, 240));
    p.drawLine(frame.bottomLeft() + QPoint(0, 1), frame.bottomRight() + QPoint(1, 1));
    p.drawLine(frame.topRight() + QPoint(1, 0), frame.bottomRight() + QPoint(1, 0));
    p.setPen(QColor(56, 56, 62));
    // One pixel is taken off for the same reason, so the dark border lies on the frame's own
    // outermost pixels.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
  }
  return back;
}

const tiles::PurseWindow::Grid kValdrumGrid{&frmValdrum::CellPlace, &BoardBackground};

QColor Paint(SquareColor color) {
  switch (color) {
    case SquareColor::Blue: return {0, 0, 255};
    case SquareColor::DarkRed: return {192, 0, 0};
    case SquareColor::Black: break;
  }
  return {0, 0, 0};
}

// A square as a small lit button on the corner of four cells: a dark rim, its colour washed
// from a lit upper left, a glint there. Every pixel is opaque, so drawing it again over itself
// changes nothing.
void DrawSquare(QPainter& p, const QRect& place, QColor color) {
  // Black has its own greys because lighter() multiplies the brightness, and zero stays zero.
  const bool black = color.value() < 40;
  p.fillRect(place, black ? QColor(0, 0, 0) : color.darker(190));
  const QRect inside = place.adjusted(1, 1, -1, -1);
  // bottomRight() is the last pixel inside the rectangle, so one more pixel carries the wash to
  // the real edge.
  QLinearGradient wash(inside.topLeft(), inside.bottomRight() + QPoint(1, 1));
  wash.setColorAt(0, black ? QColor(110, 110, 120) : color.lighter(160));
  wash.setColorAt(0.5, black ? QColor(34, 34, 38) : color);
  wash.setColorAt(1, black ? QColor(12, 12, 14) : color.darker(130));
  p.fillRect(inside, wash);
  // Two short strokes share the corner pixel and form a glint of three pixels.
  p.fillRect(QRect(inside.topLeft(), QSize(2, 1)), black ? QColor(170, 170, 180) : color.lighter(200));
  p.fillRect(QRect(inside.topLeft(), QSize(1, 2)), black ? QColor(170, 170, 180) : color.lighter(200));
}

}  // namespace

// Leaves out the dark border, so a 28 by 28 picture fits inside the 30 by 30 frame.
QRect frmValdrum::CellPlace(int cell) { return FramePlace(cell).adjusted(1, 1, -1, -1); }

QRect frmValdrum::SquarePlace(int square) {
  // Square 0 covers 33 to 40 both ways and so overlaps the frame of the cell at its lower right,
  // which starts at 39.
  return {33 + kPitch * (square % kSquareSide), 33 + kPitch * (square / kSquareSide), kSquareSize, kSquareSize};
}

int frmValdrum::SquareAt(QPointF pixel) {
  const QPoint at(static_cast<int>(std::floor(pixel.x())), static_cast<int>(std::floor(pixel.y())));
  // With the reach added, square 0 takes presses from 31 to 42 and the next one starts at 69. The
  // areas do not overlap, so the first hit is the only one.
  for (int square = 0; square < kSquares; ++square)
    if (SquarePlace(square).adjusted(-kSquareReach, -kSquareReach, kSquareReach, kSquareReach).contains(at)) return square;
  return -1;
}

frmValdrum::frmValdrum(QWidget* parent)
    : PurseWindow(game_,
                  {.board = {380, 380}, .continueAt = {144, 176}, .defaultOption = kDefaultOption, .purses = nullptr,
                   .grid = &kValdrumGrid},
                  parent) {
  resize(kSize);
  QMenu* options = addOptionsMenu();
  QAction* allBlack = gameMenu().toggle(
      QStringLiteral("sm"), QStringLiteral("All the small squares are black"),
      [this](bool on) {
        // The game colours the squares anew at once, so the board has to be redrawn here to show
        // it.
        game_.setAllBlack(on);
        redraw();
      },
      {}, options);
  gameMenu().enableWhen(allBlack, [this] { return game_.optionsEnabled(); });
  connect(picBoard(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int square = SquareAt(QPointF(x, y));
            // Presses between the squares stop here. What a mouse button means on a given colour
            // is left to the game.
            if (square >= 0) play([this, square, button] { return game_.press(square, ButtonOf(button)); });
          });
}

void frmValdrum::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

frmValdrum::CellLook frmValdrum::lookOf(int cell) const {
  CellLook look = PurseWindow::lookOf(cell);
  look.back = Qt::white;
  return look;
}

void frmValdrum::redraw() {
  // The order matters: drawn first, the buttons would lose the parts that lie over cells.
  PurseWindow::redraw();
  drawSquares();
}

// The squares lie over the corners of the cells, so they are drawn again after the cells.
void frmValdrum::drawSquares() {
  QPainter p(&picBoard()->imageForDrawing());
  for (int square = 0; square < kSquares; ++square) {
    const QRect place = SquarePlace(square);
    DrawSquare(p, place, Paint(game_.color(square)));
    // Painting straight into the surface's image goes past its own drawing calls, so each changed
    // place is reported.
    picBoard()->markDirty(place);
  }
  // The painter is closed before the refresh, so the image is no longer being painted on when it
  // is shown.
  p.end();
  picBoard()->refresh();
}

}  // namespace valdrum
