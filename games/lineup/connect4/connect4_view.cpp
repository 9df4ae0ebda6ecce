/*
 * Paints the Connect Four pictures from the game's current state, which it reads and leaves
 * unchanged. Cells are squares copied from one strip of pieces, and RedrawSlots lays them down in
 * layers, so a later layer covers an earlier one. The status panel cuts its disc out of the same
 * strip, and the window's ground is painted once into an image of its own.
 */
#include "games/lineup/connect4/connect4_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace connect4 {
namespace {

// Where each picture lies in the pack's strip of pieces.
int StripRow(int value) {
  if (value == kYellow) return 40;
  if (value == kRed) return 80;
  return 119;
}

}  // namespace

void DrawSlot(shell::PictureSurface& board, int column, int row, int value) {
  const QImage& strip = shell::ArtPicture(QStringLiteral("main/PicPieces"));
  // Rows count upward while pixels count downward: row 1 lands at y 200 and row 6 at y 0.
  board.blit(SlotOrigin(column, row), strip, QRect(0, StripRow(value), kCellPixels, kCellPixels));
}

void RedrawSlots(shell::PictureSurface& board, const Connect4Game& game) {
  board.clear();
  const Connect4Board& cells = game.board();
  for (int column = 1; column <= kColumns; ++column)
    for (int row = 1; row <= kRows; ++row) DrawSlot(board, column, row, cells.At(column, row));
  // The loop above has painted every square, the empty ones too, so the falling disc has to come
  // after it to be seen.
  if (const auto& falling = game.falling()) DrawSlot(board, falling->column, falling->row, falling->side);
  // The line's discs stay on the board while they flash; in the dark phases empty holes are
  // painted over them.
  if (game.flashing() && !game.flashLit())
    for (const Cell& cell : game.flashCells()) DrawSlot(board, cell.column, cell.row, kEmpty);
  board.refresh();
}

void DrawStatusPanel(shell::PictureSurface& panel, int side) {
  panel.clear();
  if (side != kEmpty) {
    // The disc alone, cut out of its square of the strip.
    const QRectF disc(8, (panel.pixelHeight() - 24) / 2.0, 24, 24);
    // The 36-pixel source square starts a little inside the 40-pixel cell, at y 41.5 for Yellow
    // and 81 for Red, and is scaled down to 24.
    const QRectF source(3, StripRow(side) + (side == kYellow ? 1.5 : 1.0), 36, 36);
    panel.paintWith([&](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 30, 60, 45));
      p.drawEllipse(disc.translated(1, 1.5));
      QPainterPath round;
      round.addEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
      // The clip is set after the shadow is drawn, because the shadow reaches past the disc's edge
      // and would be cut off.
      p.setClipPath(round);
      p.drawImage(disc, shell::ArtPicture(QStringLiteral("main/PicPieces")), source);
    });
  }
  panel.refresh();
}

QImage WindowGround(QSize size, QRect board) {
  QImage ground(size, shell::kSurfaceFormat);
  QPainter p(&ground);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, size.width() * 0.4, size.height());
  back.setColorAt(0, QColor(46, 64, 108));
  back.setColorAt(1, QColor(16, 24, 48));
  p.fillRect(ground.rect(), back);

  // The frame stands out of the ground: a shadow below and to the right, a lit upper-left edge.
  const QRectF frame = QRectF(board).adjusted(-6, -6, 6, 6);
  // Six faint shapes overlap, the widest first, so the shadow is darkest next to the frame and
  // fades outward.
  for (int i = 6; i >= 1; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 16));
    p.drawRoundedRect(frame.translated(2, 3).adjusted(-i, -i, i, i), 9 + i, 9 + i);
  }
  QLinearGradient rim(frame.topLeft(), frame.bottomRight());
  rim.setColorAt(0, QColor(92, 140, 226));
  rim.setColorAt(0.5, QColor(36, 82, 176));
  rim.setColorAt(1, QColor(18, 46, 116));
  p.setBrush(rim);
  p.setPen(QPen(QColor(10, 26, 70), 1));
  p.drawRoundedRect(frame, 9, 9);
  p.setPen(QPen(QColor(170, 200, 255, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), 7.5, 7.5);
  p.setPen(QPen(QColor(8, 20, 60), 1));
  // The half pixel puts the one-pixel line just outside the board's rectangle, where the board's
  // picture does not cover it.
  p.drawRect(QRectF(board).adjusted(-0.5, -0.5, 0.5, 0.5));
  return ground;
}

}  // namespace connect4
