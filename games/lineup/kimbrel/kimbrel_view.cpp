/*
 * Draws the Kimbrel grids and turns mouse pixels back into cell numbers. CellPlace is where the
 * layout is computed: the recesses of the ground, the pieces and the hit test in CellAt take their
 * rectangles from it, so the three stay aligned if the pitch changes. The functions keep no state
 * of their own; each Show function repaints its whole surface from the board or game it is given.
 */
#include "games/lineup/kimbrel/kimbrel_view.h"

#include "shell/art/art.h"
#include "shell/art/art_kimbrel.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>

namespace kimbrel {
namespace {

void ShowPieces(shell::PictureSurface& surface, int columns, int cells, const int* pieces) {
  surface.clear();
  surface.paintWith([&](QPainter& p) {
    for (int index = 0; index < cells; ++index)
      if (pieces[index] != kEmpty)
        p.drawImage(CellPlace(index, columns).topLeft(), shell::ArtPicture(shell::KimbrelPieceName(pieces[index])));
  });
  surface.markAllDirty();
  surface.refresh();
}

}  // namespace

// Cells count row by row from 0, and the added 1 leaves a one-pixel border: with 4 columns, index
// 6 is column 2, row 1, at (83, 42).
QRect CellPlace(int index, int columns) {
  return {kFieldPitch * (index % columns) + 1, kFieldPitch * (index / columns) + 1, kFieldPixels, kFieldPixels};
}

// Divides by the pitch, then asks CellPlace whether the pixel is in the cell or in the gap after
// it. With 4 columns, (83, 42) gives index 6, while (82, 42) gives index 5, whose last pixel is at
// x 81, and so returns -1.
int CellAt(QPoint pixel, int columns, int cells) {
  if (pixel.x() < 1 || pixel.y() < 1) return -1;
  const int column = (pixel.x() - 1) / kFieldPitch, row = (pixel.y() - 1) / kFieldPitch;
  const int index = row * columns + column;
  if (column >= columns || index >= cells) return -1;
  return CellPlace(index, columns).contains(pixel) ? index : -1;
}

QImage CellGround(QSize size, int columns, int cells) {
  QImage ground(size, shell::kSurfaceFormat);
  QPainter p(&ground);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, size.width(), size.height());
  wood.setColorAt(0, QColor(120, 84, 52));
  wood.setColorAt(1, QColor(62, 40, 22));
  // A new QImage holds uninitialised pixels, so the wood has to cover the whole image before
  // anything else.
  p.fillRect(ground.rect(), wood);
  for (int index = 0; index < cells; ++index) {
    // Half a pixel inwards on each side keeps the smoothed edge within the cell's 40 pixels.
    const QRectF cell = QRectF(CellPlace(index, columns)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient inside(cell.topLeft(), cell.bottomRight());
    inside.setColorAt(0, QColor(196, 160, 112));
    inside.setColorAt(1, QColor(226, 196, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRoundedRect(cell, 4, 4);
    // The recess: shade along its upper-left edges, light along its lower-right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 44, 22, 170), 1.2));
    p.drawLine(cell.topLeft() + QPointF(3, 0.6), cell.topRight() + QPointF(-3, 0.6));
    p.drawLine(cell.topLeft() + QPointF(0.6, 3), cell.bottomLeft() + QPointF(0.6, -3));
    p.setPen(QPen(QColor(255, 240, 210, 150), 1.0));
    p.drawLine(cell.bottomLeft() + QPointF(3, -0.6), cell.bottomRight() + QPointF(-3, -0.6));
    p.drawLine(cell.topRight() + QPointF(-0.6, 3), cell.bottomRight() + QPointF(-0.6, -3));
  }
  return ground;
}

void ShowKimbrelBoard(shell::PictureSurface& board, const KimbrelBoard& state) {
  ShowPieces(board, kSide, kFields, state.Board.data());
}

void ShowKimbrelPile(shell::PictureSurface& pile, const KimbrelBoard& state) {
  ShowPieces(pile, kPileColumns, kPileSlots, state.Pile.data());
}

void ShowNextBox(shell::PictureSurface& next, const KimbrelGame& game) {
  next.clear();
  const QRect all(0, 0, next.pixelWidth(), next.pixelHeight());
  const int piece = game.board().Next();
  // With no Next piece and the game over, neither branch draws and the box stays cleared.
  if (piece != kEmpty)
    next.paintWith([&](QPainter& p) { p.drawImage(QPoint(0, 0), shell::ArtPicture(shell::KimbrelPieceName(piece))); });
  else if (!game.gameOver()) next.stretch(all, shell::ArtPicture(QString::fromLatin1(shell::kBlueQuestionArt)));
  next.markAllDirty();
  next.refresh();
}

}  // namespace kimbrel
