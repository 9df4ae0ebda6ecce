/*
 * Draws the opened Minesweeper cells and offers their digit painter for use in other pictures.
 * MineNumber sets the ground and dots pixel by pixel, then passes the digit through
 * PaintMineDigit, which picks the colour, to PaintMineGlyph, which fits the text's outline to a
 * box.
 */
#include "shell/art/art_mine_numbers.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "shell/art/art_painters.h"

namespace shell {
namespace {

constexpr QColor kGround(192, 192, 192);

QImage MineNumber(int n) {
  QImage image = art::Blank(kMineNumberSize, kMineNumberSize, kGround);
  // The dotted edge the cells share with their right and lower neighbours.
  for (int i = 0; i < kMineNumberSize; i += 2) {
    // Only even pixels are set, 0 to 14, so the corner at (15, 15) keeps the ground colour.
    image.setPixelColor(kMineNumberSize - 1, i, Qt::black);
    image.setPixelColor(i, kMineNumberSize - 1, Qt::black);
  }
  if (n > 0) {
    QPainter p(&image);
    PaintMineDigit(p, n, QRectF(0, 3, kMineNumberSize - 1, 9));
  }
  return image;
}

}  // namespace

QString MineNumberName(int n) { return QStringLiteral("minesweeper/imgNumbers/%1").arg(n); }

QColor MineNumberColour(int n) {
  static const QColor colours[kMineNumberCount] = {kGround,           QColor(0, 0, 255),   QColor(0, 128, 0),
                                                   QColor(255, 0, 0),   QColor(0, 0, 128),   QColor(128, 0, 0),
                                                   QColor(0, 128, 128), QColor(128, 0, 128), QColor(0, 0, 0)};
  // A number outside 0 to 8 takes the ground colour, so its digit would not show on a cell.
  return colours[n < 0 || n >= kMineNumberCount ? 0 : n];
}

void PaintMineDigit(QPainter& p, int n, const QRectF& box) {
  PaintMineGlyph(p, QString::number(n), box, MineNumberColour(n));
}

void PaintMineGlyph(QPainter& p, const QString& text, const QRectF& box, QColor colour) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(40);
  font.setWeight(QFont::Black);
  QPainterPath glyph;
  glyph.addText(0, 0, font, text);
  // Measures the ink itself, not the font's line height. Only the height sets the scale, so wide
  // text can pass the box's sides, and the text must have ink because its height is the divisor.
  const QRectF ink = glyph.boundingRect();
  const double scale = box.height() / ink.height();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The transforms act on the glyph in reverse order: its ink centre goes to the origin, is scaled
  // there, then moves to the box's centre.
  p.translate(box.center());
  p.scale(scale, scale);
  p.translate(-ink.center());
  p.fillPath(glyph, colour);
  p.restore();
}

namespace art {

void AddMineNumberArt(const ArtAdder& add) {
  for (int n = 0; n < kMineNumberCount; ++n) add(MineNumberName(n), [n] { return MineNumber(n); });
}

}  // namespace art

}  // namespace shell
