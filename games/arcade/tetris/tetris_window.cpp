#include "games/arcade/tetris/tetris_window.h"

#include <QPainter>

#include <array>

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

// A block is laid in as ANDing the mask and XORing the square would lay it: the square's face
// where the mask is black, the picture below where it is white (the square is black there). The
// pictures are made once, so that a frame draws each cell in one go.
const QImage& BlockPicture(int sprite) {
  static const std::array<QImage, shell::kBlockCount> pictures = [] {
    std::array<QImage, shell::kBlockCount> made;
    const QImage mask = shell::ArtPicture(shell::kBlockMaskArt).convertToFormat(QImage::Format_RGB32);
    const QImage strip = shell::ArtPicture(shell::kBlockStripArt).convertToFormat(QImage::Format_RGB32);
    for (int b = 0; b < shell::kBlockCount; ++b) {
      QImage block(shell::kBlockSide, shell::kBlockSide, QImage::Format_ARGB32);
      const QPoint corner = shell::BlockCorner(b);
      for (int y = 0; y < shell::kBlockSide; ++y)
        for (int x = 0; x < shell::kBlockSide; ++x) {
          const QRgb face = strip.pixel(corner.x() + x, corner.y() + y);
          block.setPixel(x, y, qRgba(qRed(face), qGreen(face), qBlue(face), 255 - qGray(mask.pixel(x, y))));
        }
      made[static_cast<std::size_t>(b)] = block.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return made;
  }();
  return pictures[static_cast<std::size_t>(sprite)];
}

void LayBlock(QPainter& p, QPoint at, int sprite) { p.drawImage(at, BlockPicture(sprite)); }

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
  box.paintWith([this](QPainter& p) {
    if (game_.pieceFalling())
      for (Cell c : game_.piece())
        if (c.row >= 0) LayBlock(p, CellCorner(c), game_.pieceType());
    for (int row = 0; row <= kBottomRow; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (game_.occupied(column, row)) LayBlock(p, CellCorner({column, row}), game_.colour(column, row));
  });
  box.refresh();
}

void frmTetris::drawPreview() {
  shell::PictureSurface& box = *preview();
  box.clear();
  if (game_.hasNext()) {
    box.paintWith([this](QPainter& p) {
      for (Cell c : SpawnCells(game_.nextType())) LayBlock(p, CellCorner(c) - QPoint(kPreviewShift, 0), game_.nextType());
    });
  }
  box.refresh();
}

}  // namespace tetris
