#pragma once
// Minesweeper's number pictures, which Mallovik paints on its digit blocks:
// "minesweeper/imgNumbers/<n>", 16 x 16 pixels, the opened cell: a silver (192, 192, 192)
// ground with a dotted black right column and bottom row, and for n from 1 to 8 a bold digit
// in rows 3 to 11, blue, green, red, navy, maroon, teal, purple and black; 0 is the bare cell.
#include "shell/art/art_adder.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace shell {

inline constexpr int kMineNumberCount = 9;
inline constexpr int kMineNumberSize = 16;

QString MineNumberName(int n);
QColor MineNumberColour(int n);
// Digit n in its colour, its ink filling the box's height and centred across it.
void PaintMineDigit(QPainter& p, int n, const QRectF& box);
// Any text in the digits' heavy face, drawn the same way.
void PaintMineGlyph(QPainter& p, const QString& text, const QRectF& box, QColor colour);

namespace art {
void AddMineNumberArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
