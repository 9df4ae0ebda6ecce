/*
 * Places, hit-tests and draws the square letter cells. LetterCellRect fixes the grid's geometry,
 * and LetterCellAt inverts it by checking its result against that same rectangle. Both drawing
 * functions fill the cell through FillCell and restore the painter afterwards.
 */
#include "games/logic/common/letter_cell_art.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "shell/art/pack_fonts.h"

namespace logic {
namespace {

const QColor kPaper(255, 255, 255);
const QColor kPaperShade(226, 230, 238);
const QColor kEdge(120, 124, 136);
const QColor kInk(20, 24, 40);
const QColor kCoal(58, 60, 70);
const QColor kCoalShade(8, 8, 12);

// The cell's face lit from the upper left, with a fine edge so that neighbouring cells part.
void FillCell(QPainter& p, QRect cell, QColor lit, QColor shaded) {
  QLinearGradient face(cell.topLeft(), cell.bottomRight());
  face.setColorAt(0, lit);
  face.setColorAt(1, shaded);
  p.fillRect(cell, face);
  p.setPen(kEdge);
  // A one-pixel outline covers one pixel more than the rectangle's width and height, so it is
  // shrunk by one to stay inside the cell.
  p.drawRect(cell.adjusted(0, 0, -1, -1));
}

}  // namespace

QRect LetterCellRect(int x, int y) {
  return {kLetterCellPitch * x + 1, kLetterCellPitch * y + 1, kLetterCellSide, kLetterCellSide};
}

bool LetterCellAt(QPoint at, int columns, int rows, int* x, int* y) {
  // Tested first because integer division rounds towards zero: x = 0 would give -1 / 27 = 0 and
  // pass for column 0.
  if (at.x() < 1 || at.y() < 1) return false;
  const int column = (at.x() - 1) / kLetterCellPitch, row = (at.y() - 1) / kLetterCellPitch;
  // x = 27 gives column 0, whose box covers 1 to 26, so the point is in the gap and is refused. *x
  // and *y are written only on success.
  if (column >= columns || row >= rows || !LetterCellRect(column, row).contains(at)) return false;
  *x = column;
  *y = row;
  return true;
}

QFont LetterCellFont() {
  QFont font = shell::InstalledFontOfKind(QStringLiteral("Times New Roman"),
                                          {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                           QStringLiteral("DejaVu Serif"), QStringLiteral("FreeSerif")},
                                          QFont::Serif, 12);
  // A size in pixels keeps the letter in proportion to the 26-pixel cell whatever the screen's
  // resolution.
  font.setPixelSize(17);
  font.setBold(true);
  return font;
}

void DrawLetterCell(QPainter& p, QRect cell, const QString& text, const QFont& font) {
  if (text == QLatin1String("0")) return;
  p.save();
  FillCell(p, cell, kPaper, kPaperShade);
  if (text != QLatin1String("_")) {
    const QString letter = text.toUpper();
    const QFontMetrics metrics(font);
    const int x = cell.left() + (cell.width() - metrics.horizontalAdvance(letter)) / 2;
    // drawText expects the baseline, hence the added ascent. With a line height of 20 and an
    // ascent of 15, the baseline is 3 + 15 = 18 pixels below the cell's top.
    const int y = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    p.setFont(font);
    p.setPen(kInk);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(QPoint(x, y), letter);
  }
  p.restore();
}

void DrawDarkLetterCell(QPainter& p, QRect cell) {
  p.save();
  FillCell(p, cell, kCoal, kCoalShade);
  p.restore();
}

}  // namespace logic
