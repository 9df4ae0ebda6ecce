/*
 * Builds the 10 x 10 board with its arrows and Continue button, and paints its cells on demand.
 * The owner says what a cell shows through drawCell(), which skips unchanged cells and otherwise
 * paints into picBoard's image; refresh() then shows the result, so many cells can be drawn before
 * one refresh. Presses travel the other way: CellAt() turns the point into a cell, and the owner's
 * callback gets its index.
 */
#include "games/tiles/common/shift_board10_view.h"

#include <QPainter>
#include <QWidget>

#include "games/tiles/common/board_rim_view.h"
#include "shell/art/art.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

namespace tiles {
namespace {

constexpr QColor kBoardSilver(192, 192, 192);
constexpr QColor kBoardGrey(128, 128, 128);
// The cells sit in the middle of the board: the grid is 336 pixels of its 358.
constexpr int kGridAt = 11;

QImage BoardBackground() {
  constexpr int size = ShiftBoard10::kBoardSize;
  QImage back(size, size, shell::kSurfaceFormat);
  QPainter p(&back);
  shell::art::LightTile(p, back.rect(), kBoardSilver);
  DrawBoardRim(p, size, Rim::Raised);
  return back;
}

// An empty cell: a grey hollow, shaded from its upper left edge.
void DrawHollow(QPainter& p, const QRect& inside) {
  QLinearGradient hollow(inside.topLeft(), inside.bottomRight());
  hollow.setColorAt(0, kBoardGrey.darker(125));
  hollow.setColorAt(0.35, kBoardGrey);
  hollow.setColorAt(1, kBoardGrey.lighter(108));
  p.fillRect(inside, hollow);
}

}  // namespace

ShiftBoard10::ShiftBoard10(QWidget* window, const Board10Design& design, ShiftArrows::Clicked arrowClicked,
                           std::function<void(int cell)> cellClicked)
    : picBoard_(shell::PictureBox(window, QStringLiteral("picBoard"), QRect(design.boardAt, QSize(kBoardSize, kBoardSize)))),
      arrows_(std::make_unique<ShiftArrows>(window, design.back, std::move(arrowClicked))),
      cmdCont_(shell::SkinButton(window, QStringLiteral("cmdCont"), QStringLiteral("Continue"), design.continuePlace)) {
  window->setAutoFillBackground(true);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, design.back);
  window->setPalette(palette);
  picBoard_->setBackColor(kBoardSilver);
  picBoard_->setPicture(BoardBackground());
  picBoard_->clear();
  QObject::connect(picBoard_, &shell::PictureSurface::mouseDown, picBoard_,
                   [cellClicked = std::move(cellClicked)](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
                     const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
                     // Presses with other buttons, and presses on the rim or between cells, are
                     // dropped here, so cellClicked gets indexes from 0 to 99 only.
                     if (button == Qt::LeftButton && cell >= 0) cellClicked(cell);
                   });
  for (int i = 0; i < kSide; ++i) {
    // Arrow i lines up with column or row i because both advance by kPitch: the arrow above column
    // 3 starts at x = 47 + 102 = 149. Placing does not show the boxes; they remain hidden.
    arrows_->place(ShiftDirection::Up, i, QPoint(47 + kPitch * i, 0));
    arrows_->place(ShiftDirection::Down, i, QPoint(47 + kPitch * i, 37 + kBoardSize));
    arrows_->place(ShiftDirection::Left, i, QPoint(0, 46 + kPitch * i));
    arrows_->place(ShiftDirection::Right, i, design.rightArrowAt + QPoint(0, kPitch * i));
  }
  cmdCont_->raise();
}

ShiftBoard10::~ShiftBoard10() = default;

QRect ShiftBoard10::CellPlace(int cell) {
  // Cell 23 is column 3 of row 2 and starts at (11 + 102, 11 + 68) = (113, 79). The last column
  // ends at pixel 346, which leaves the same 11-pixel margin on the right.
  return {kGridAt + kPitch * (cell % kSide), kGridAt + kPitch * (cell / kSide), 30, 30};
}

int ShiftBoard10::CellAt(QPoint pixel) {
  // The 4 pixels between neighbours belong to no cell: cell 0 covers x from 11 to 40, and cell 1
  // starts at 45.
  for (int cell = 0; cell < kCells; ++cell)
    if (CellPlace(cell).contains(pixel)) return cell;
  return -1;
}

void ShiftBoard10::drawCell(int cell, const QString& picture, bool marked) {
  Shown& shown = shown_[cell];
  // An untouched entry looks just like an empty, unmarked cell. Without the drawn flag, such a
  // cell would be skipped and its hollow never painted.
  if (shown.drawn && shown.picture == picture && shown.marked == marked) return;
  shown = {picture, marked, true};
  const QRect place = CellPlace(cell);
  const QRect inside = place.adjusted(1, 1, -1, -1);
  QPainter p(&picBoard_->imageForDrawing());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(QColor(40, 40, 44));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
  // rectangle is made 29 x 29 to fill the 30 x 30 place.
  p.drawRect(place.adjusted(0, 0, -1, -1));
  if (picture.isEmpty()) {
    DrawHollow(p, inside);
  } else {
    p.drawImage(inside, shell::ArtPicture(picture));
  }
  if (marked) p.drawImage(inside, shell::ArtPicture(shell::kRedCrossArt));
  p.end();
  picBoard_->markDirty(place);
}

void ShiftBoard10::refresh() { picBoard_->refresh(); }

}  // namespace tiles
