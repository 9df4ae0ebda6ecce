#pragma once
// How the memory games draw a card's cell: a 36 x 36 box in a single dark border round a grey
// inside, the 32 x 32 picture in its middle, and on a covered card its white number 8 pixels
// in from the box's top-left corner. Neighbouring boxes lie 34 pixels apart, so that their
// borders overlap.
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

namespace tiles {

inline constexpr int kCardCellSize = 36;
inline constexpr int kCardCellPitch = 34;

// The number a covered card shows: two digits, "00" to "99".
QString CardNumber(int number);

// Draws the cell with its top-left corner at `at`; an empty label shows no number.
void DrawCardCell(QPainter& p, QPoint at, const QImage& picture, const QString& label = {});

}  // namespace tiles
