#include "shell/art/art_chess_board.h"

#include "shell/art/art_chess.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr QRectF kButtonBar(25, 345, 111, 16);

QColor LightSquare() { return {255, 255, 192}; }
QColor DarkSquare() { return {192, 64, 0}; }
QColor Margin() { return {89, 0, 0}; }

QColor Shade(QColor c, int percent) { return percent >= 0 ? c.lighter(100 + percent) : c.darker(100 - percent); }

void PaintMargin(QPainter& p, int side) {
  QLinearGradient wood(0, 0, side, side);
  wood.setColorAt(0, Shade(Margin(), 32));
  wood.setColorAt(0.5, Margin());
  wood.setColorAt(1, Shade(Margin(), -28));
  p.fillRect(QRect(0, 0, side, side), wood);
}

void PaintSquares(QPainter& p, double scale) {
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) {
      const QRect r = ChessSquareRect(col, row, scale);
      const QColor base = (col + row) % 2 == 0 ? LightSquare() : DarkSquare();
      QLinearGradient lit(r.topLeft(), r.bottomRight());
      lit.setColorAt(0, Shade(base, 5));
      lit.setColorAt(1, Shade(base, -7));
      p.fillRect(r, lit);
    }
  // One soft light over the whole board, from the upper left.
  const QRect all = ChessSquareRect(1, 1, scale).united(ChessSquareRect(8, 8, scale));
  QLinearGradient light(all.topLeft(), all.bottomRight());
  light.setColorAt(0, QColor(255, 255, 255, 34));
  light.setColorAt(0.55, QColor(255, 255, 255, 0));
  light.setColorAt(1, QColor(0, 0, 0, 40));
  p.fillRect(all, light);
  // A bevel around the squares: shadow above and left, light below and right.
  const QRectF frame = QRectF(all).adjusted(-0.5, -0.5, 0.5, 0.5);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 0, 0, 220), std::max(1.0, 1.2 * scale)));
  p.drawLine(frame.topLeft(), frame.topRight());
  p.drawLine(frame.topLeft(), frame.bottomLeft());
  p.setPen(QPen(QColor(200, 110, 80, 150), std::max(1.0, scale)));
  p.drawLine(frame.bottomLeft(), frame.bottomRight());
  p.drawLine(frame.topRight(), frame.bottomRight());
}

void PaintCoordinates(QPainter& p, bool turned, double scale) {
  p.setFont(ChessBoardFont(8, scale));
  const QString ranks = turned ? QStringLiteral("87654321") : QStringLiteral("12345678");
  const QString files = turned ? QStringLiteral("HGFEDCBA") : QStringLiteral("ABCDEFGH");
  const QColor ink(255, 214, 160);
  for (int i = 1; i <= 8; ++i) {
    const QRect rankRow = ChessSquareRect(1, 9 - i, scale);
    PaintChessBoardText(p, QRectF(0, rankRow.top(), kChessBoardOrigin * scale, rankRow.height()), Qt::AlignCenter,
                        ranks.mid(i - 1, 1), ink, scale);
    const QRect fileColumn = ChessSquareRect(i, 1, scale);
    PaintChessBoardText(p, QRectF(fileColumn.left(), 0, fileColumn.width(), kChessBoardOrigin * scale),
                        Qt::AlignCenter, files.mid(i - 1, 1), ink, scale);
  }
}

void PaintButtonBar(QPainter& p, double scale) {
  const QRectF bar(kButtonBar.x() * scale, kButtonBar.y() * scale, kButtonBar.width() * scale,
                   kButtonBar.height() * scale);
  QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
  fill.setColorAt(0, Shade(DarkSquare(), 18));
  fill.setColorAt(1, Shade(DarkSquare(), -18));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, std::max(1.0, scale)));
  p.setBrush(fill);
  p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 3 * scale, 3 * scale);
  const int icon = ChessBoardEdge(12, scale);
  for (int i = 0; i < kChessButtonCount; ++i)
    p.drawImage(QPointF(ChessBoardEdge(kChessButtonX[i] + 26, scale), ChessBoardEdge(347, scale)),
                ChessIconPicture(i, icon));
}

}  // namespace

int ChessBoardEdge(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

QRect ChessSquareRect(int screenCol, int screenRow, double scale) {
  const int x0 = ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * (screenCol - 1), scale);
  const int y0 = ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * (screenRow - 1), scale);
  return QRect(QPoint(x0, y0), QPoint(ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * screenCol, scale) - 1,
                                      ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * screenRow, scale) - 1));
}

QImage ChessBoardPicture(double scale, bool turned) {
  const int side = ChessBoardEdge(kChessBoardPixels, scale);
  QImage board(side, side, kSurfaceFormat);
  QPainter p(&board);
  PaintMargin(p, side);
  PaintSquares(p, scale);
  PaintCoordinates(p, turned, scale);
  PaintButtonBar(p, scale);
  return board;
}

QFont ChessBoardFont(double points, double scale) {
  QFont font = PackFont(points, true);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

void PaintChessBoardText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor colour, double scale) {
  p.setPen(QColor(24, 0, 0, 200));
  p.drawText(box.translated(scale, scale), flags, text);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

void PaintChessSideMarker(QPainter& p, QPointF at, double scale) {
  const QRectF box(at.x() * scale, at.y() * scale, 7 * scale, 7 * scale);
  QRadialGradient gem(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.3), box.width());
  gem.setColorAt(0, QColor(255, 250, 210));
  gem.setColorAt(0.5, QColor(250, 200, 70));
  gem.setColorAt(1, QColor(170, 110, 10));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 10, 0), std::max(0.8, 0.8 * scale)));
  p.setBrush(gem);
  p.drawRoundedRect(box, 1.5 * scale, 1.5 * scale);
}

void PaintChessMoveMark(QPainter& p, const QRect& square, double scale) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(square, QColor(255, 220, 60, 70));
  const double inset = 1.6 * scale;
  p.setPen(QPen(QColor(50, 20, 0, 210), std::max(1.0, 1.6 * scale)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(square).adjusted(inset, inset, 1 - inset, 1 - inset), 2 * scale, 2 * scale);
}

void PaintChessKingMark(QPainter& p, const QRect& square, bool mate) {
  const QColor glow = mate ? QColor(255, 0, 255) : QColor(0, 255, 255);
  QRadialGradient g(QRectF(square).center(), square.width() * 0.75);
  g.setColorAt(0, glow);
  g.setColorAt(0.55, QColor(glow.red(), glow.green(), glow.blue(), 200));
  g.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 90));
  p.fillRect(square, g);
}

}  // namespace shell
