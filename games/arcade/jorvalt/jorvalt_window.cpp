/*
 * Paints the staggered grid and the next piece from the state of the rules object, keeping no game
 * state here. Loading builds the well and then redraws it once. Both draw methods clear their
 * picture box, paint through a callback and refresh the box at the end. Grid cells become pixel
 * corners only at the moment of painting.
 */
#include "games/arcade/jorvalt/jorvalt_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_ring_balls.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"

namespace jorvalt {
namespace {

constexpr int kPitch = 12;  // a cell and the line between cells
constexpr int kBall = 11;
constexpr int kStagger = 6; // even columns sit half a cell lower
constexpr QColor kBoardColour(64, 64, 64);

// The board's width is 15 columns of 12 pixels less the line after the last one, 179. An odd
// column's 29th ball ends at 28 * 12 + 11 = 347, within the height of 348.
constexpr arcade::WellLayout kLayout{
    .window = frmJorvalt::kSize,
    .board = {kColumns * kPitch - 1, 348},
    .rightGap = 1,
    .nextCaption = {224, 16},
    .previewHolder = {},
    .preview = {232, 32, 97, 65},
    .levelFrame = {224, 126},
    .levelName = "lblLevel",
    .tallyName = "lblLines",
    .continuePlace = {arcade::kWellStripWidth + 45, 152, 89, 25},
    .pausedPlace = {0, 16, kColumns * kPitch - 1, 17},
};

constexpr const char* kHelpText =
    "Control the pieces with arrow keys. Move left, right, down key for dropping down, up key for rotation.";

// The balls of the colours 1..4, shrunk once.
const QImage& Ball(int colour) {
  static const std::array<QImage, kColours> balls = [] {
    std::array<QImage, kColours> made;
    for (int i = 0; i < kColours; ++i)
      made[static_cast<std::size_t>(i)] = shell::ArtPicture(shell::RingBallName(i))
                                              .scaled(kBall, kBall, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return made;
  }();
  // Colours count from 1, so 0 (empty) and kOccupied must not get here; DrawCell passes on only
  // positive ones.
  return balls[static_cast<std::size_t>(colour - 1)];
}

// An empty cell shows in the colour of the card back's frame, white.
QColor EmptyColour() { return QColor(shell::ArtPicture(QString::fromLatin1(shell::kCardBackArt)).pixel(1, 1)); }

// Cell (2, 3) lands at (24, 42), its odd neighbour (3, 3) at (36, 36).
QPoint CellCorner(int column, int row) { return {column * kPitch, row * kPitch + (column % 2 == 0 ? kStagger : 0)}; }

void DrawCell(QPainter& p, QPoint at, int colour, QColor empty) {
  if (colour > 0) p.drawImage(at, Ball(colour));
  else p.fillRect(QRect(at, QSize(kBall, kBall)), empty);
}

}  // namespace

frmJorvalt::frmJorvalt(QWidget* parent) : WellGameWindow(parent, kLayout, kHelpText) {
  board()->setBackColor(kBoardColour);
}

void frmJorvalt::formLoad() {
  if (SkipGameLoad()) return;
  loadWell();
  redraw();
}

void frmJorvalt::drawBoard() {
  shell::PictureSurface& box = *board();
  box.clear();
  box.paintWith([this](QPainter& p) {
    const QColor empty = EmptyColour();
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < ColumnHeight(column); ++row)
        DrawCell(p, CellCorner(column, row), game_.cellAt(column, row), empty);
    // The board holds locked cells only, so the piece is laid over them in a second pass.
    if (!game_.pieceFalling() && !game_.pieceShownOver()) return;
    for (Cell c : game_.piece()) DrawCell(p, CellCorner(c.column, c.row), PieceColour(game_.pieceType()), empty);
  });
  box.refresh();
}

void frmJorvalt::drawPreview() {
  shell::PictureSurface& box = *preview();
  box.clear();
  if (game_.hasNext()) {
    box.paintWith([this](QPainter& p) {
      const int type = game_.nextType();
      // Balls stand 11 pixels apart here, not 12, so no line shows between them.
      for (Cell c : PieceOffsets(type))
        p.drawImage(QPoint(kBall * c.column, kBall * c.row + (c.column % 2 == 0 ? kStagger : 0)), Ball(PieceColour(type)));
    });
  }
  box.refresh();
}

}  // namespace jorvalt
