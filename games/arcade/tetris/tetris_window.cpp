#include "games/arcade/tetris/tetris_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_falling_blocks.h"
#include "shell/art/art_well_frame.h"
#include "shell/art/picture_surface.h"

namespace tetris {
namespace {

constexpr int kBoardWidth = kColumns * shell::kBlockSide;
constexpr arcade::WellLayout kLayout{
    .window = frmTetris::kSize,
    .board = {kBoardWidth, 357},
    .nextCaption = {216, 24},
    .previewHolder = {},
    .preview = {224, 40, 97, 65},
    .levelFrame = {216, 136},
    .levelName = "lblLevel",
    .tallyName = "lblLines",
    .continuePlace = {arcade::kWellStripWidth + 40, 152, 89, 25},
    .pausedPlace = {0, 16, kBoardWidth, 17},
};

// The part of Grevin's board picture the well shows, and how tall it is stretched: its lowest
// 150 pixels fall below the well.
constexpr QRect kBackPart{0, 180, 224, 238};
constexpr QSize kBackStretched{kBoardWidth, 507};
// The preview shows the next piece's spawn cells moved left by this much.
constexpr int kPreviewShift = 46;

constexpr const char* kHelpText =
    "Control the pieces with arrow keys. Move left, right, down key for speeding down, up key for rotation.";

QImage BoardPicture() {
  QImage back(kLayout.board, shell::ArtPicture(shell::kWellBackName).format());
  back.fill(QColor(192, 255, 255));
  QPainter p(&back);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), kBackStretched), shell::ArtPicture(shell::kWellBackName), kBackPart);
  return back;
}

// A block is laid in by ANDing the mask and XORing the square, so that only its rounded face
// shows and the square's black surround leaves the picture as it was.
void LayBlock(shell::PictureSurface& box, QPoint at, int sprite) {
  const QImage& mask = shell::ArtPicture(shell::kBlockMaskArt);
  box.blit(at, mask, mask.rect(), shell::RasterOp::And);
  box.blit(at, shell::ArtPicture(shell::kBlockStripArt),
           QRect(shell::BlockCorner(sprite), QSize(shell::kBlockSide, shell::kBlockSide)), shell::RasterOp::Xor);
}

QPoint CellCorner(Cell c) { return {c.column * shell::kBlockSide, c.row * shell::kBlockSide}; }

}  // namespace

frmTetris::frmTetris(QWidget* parent) : WellGameWindow(parent, kLayout, kHelpText) {
  board()->setBackColor(QColor(192, 255, 255));
}

void frmTetris::formLoad() {
  if (SkipGameLoad()) return;
  loadWell();
  board()->setPicture(BoardPicture());
  redraw();
}

void frmTetris::drawBoard() {
  shell::PictureSurface& box = *board();
  box.clear();
  if (game_.pieceFalling())
    for (Cell c : game_.piece())
      if (c.row >= 0) LayBlock(box, CellCorner(c), game_.pieceType());
  for (int row = 0; row <= kBottomRow; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (game_.occupied(column, row)) LayBlock(box, CellCorner({column, row}), game_.colour(column, row));
  box.refresh();
}

void frmTetris::drawPreview() {
  shell::PictureSurface& box = *preview();
  box.clear();
  if (game_.hasNext())
    for (Cell c : SpawnCells(game_.nextType())) LayBlock(box, CellCorner(c) - QPoint(kPreviewShift, 0), game_.nextType());
  box.refresh();
}

}  // namespace tetris
