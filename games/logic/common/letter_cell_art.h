#pragma once
// The letter cell of the word-grid games: a 26-pixel white box at a 27-pixel pitch, holding
// one upper-case letter centred, or nothing. Box column x, row y stands at (27x + 1, 27y + 1).
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace logic {

inline constexpr int kLetterCellSide = 26;
inline constexpr int kLetterCellPitch = 27;

QRect LetterCellRect(int x, int y);
// The box under a point of a grid of columns x rows boxes: its column and row in *x and *y;
// false in the gaps between boxes and outside the grid.
bool LetterCellAt(QPoint at, int columns, int rows, int* x, int* y);

// The cell's font: Times New Roman, or the nearest serif face installed.
QFont LetterCellFont();

// Draws the cell for text: "0" draws nothing (the background shows through), "_" an empty
// white cell, anything else its upper case centred in the white cell, in whole pixels.
void DrawLetterCell(QPainter& p, QRect cell, const QString& text, const QFont& font);
// Draws the cell as a plain black box: a letter used up.
void DrawDarkLetterCell(QPainter& p, QRect cell);

}  // namespace logic
