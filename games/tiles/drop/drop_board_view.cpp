/*
 * Maps cell values and overlays to art pictures and paints them on a grid with a 34-pixel pitch,
 * where a cell's index is its row times 10 plus its column. DrawBoard reads the game without
 * changing it. BoardSnapshot copies cells out of the painted surface, so DrawBoard has to have run
 * on the same state first.
 */
#include "games/tiles/drop/drop_board_view.h"

#include "shell/art/art.h"
#include "shell/art/art_drop.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

namespace drop {
namespace {

QPoint CellOrigin(int cell) { return {(cell % kSide) * kCellPitch, (cell / kSide) * kCellPitch}; }

void DrawCell(QPainter& p, QPoint at, const QImage& picture) {
  // A dark frame with a light inner edge, so neighbouring equal pictures still read as cells.
  p.setPen(QColor(18, 30, 36));
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen makes the outline one pixel larger than its rectangle, so a size of 33 frames
  // pixels 0 to 33 and leaves 1 to 32 for the picture.
  p.drawRect(QRect(at, QSize(kCellPitch - 1, kCellPitch - 1)));
  p.drawImage(at + QPoint(1, 1), picture);
  p.setPen(QColor(255, 255, 255, 70));
  p.drawLine(at + QPoint(1, 1), at + QPoint(32, 1));
  p.drawLine(at + QPoint(1, 1), at + QPoint(1, 32));
}

}  // namespace

QString HolderPictureName(Title title, int imageSet, int value) {
  switch (title) {
    case Title::Tandry:
      return value == kJoker ? QStringLiteral("tandry/joker") : shell::DropSetPictureName(imageSet, value);
    case Title::Gallendo: return QStringLiteral("tandry/pipica/%1").arg(value);
    default: return QStringLiteral("main/kuglica32/%1").arg(value);
  }
}

QString EffectPictureName(int holder) { return QStringLiteral("tandry/Uzorak/%1").arg(holder); }

QImage BoardBackground() {
  QImage back(kBoardPixels, kBoardPixels, shell::kSurfaceFormat);
  QPainter p(&back);
  p.drawImage(QPoint(-25, -25), shell::ArtPicture("main/picHole"));
  return back;
}

int CellAt(QPoint pixel) {
  const int column = pixel.x() / kCellPitch, row = pixel.y() / kCellPitch;
  // Division rounds toward zero, so -5 / 34 gives column 0; the sign has to be tested on the pixel
  // itself. Pixels 340 to 343 give column or row 10 and belong to no cell.
  if (pixel.x() < 0 || pixel.y() < 0 || column >= kSide || row >= kSide) return -1;
  return row * kSide + column;
}

void DrawBoard(shell::PictureSurface& board, const DropGame& game) {
  board.clear();
  board.paintWith([&game](QPainter& p) {
    for (int i = 0; i < 100; ++i) {
      const int value = game.cells()[i];
      if (value == kEmpty) continue;
      const int overlay = game.overlay(i);
      const QString name = overlay != kNoOverlay ? EffectPictureName(overlay)
                                                 : HolderPictureName(game.title(), game.imageSet(), value);
      DrawCell(p, CellOrigin(i), shell::ArtPicture(name));
      if (game.title() == Title::Vossel && game.selection().selected[i])
        p.drawImage(CellOrigin(i) + QPoint(1, 1), shell::ArtPicture("main/iconSelect"));
    }
  });
  board.refresh();
}

QImage BoardSnapshot(const shell::PictureSurface& board, const DropGame& game) {
  QImage snapshot(342, 342, shell::kSurfaceFormat);
  // Magenta stays wherever a cell is empty and in the two-pixel margin beyond the 340-pixel grid.
  snapshot.fill(QColor(255, 0, 255));
  QPainter p(&snapshot);
  for (int i = 0; i < 100; ++i) {
    if (game.cells()[i] == kEmpty) continue;
    const QRect cell(CellOrigin(i), QSize(kCellPitch, kCellPitch));
    p.drawImage(cell.topLeft(), board.image(), cell);
  }
  return snapshot;
}

}  // namespace drop
