#pragma once
// Where the star lies in the Chinese Checkers window and how it is drawn: the felt, the star's
// plate, the points tinted and outlined in the colour of the player who makes for them, the
// lines between neighbouring holes, the holes, and the marbles.
#include <QImage>
#include <QPointF>
#include <array>
#include <optional>

#include "games/board/chinese/chinese_board.h"

class QPainter;

namespace chinese {

// A regular hexagonal lattice: rows kRowPitch apart, holes kColumnPitch apart along a row.
inline constexpr int kColumnPitch = 30;
inline constexpr int kRowPitch = 26;
inline constexpr QPointF kStarCentre{320, 240};  // hole (9, 8)

// The centre of a hole in window pixels.
QPointF HoleCentre(Cell c);
// The hole whose centre lies nearest, when within half a column pitch.
std::optional<Cell> HoleNear(QPointF point);

// The board without marbles over the felt already on `felt`. pointColours[s] is the colour of
// the player who makes for seat s's point, -1 for none (element 0 unused).
QImage PaintStarBoard(const QImage& felt, const std::array<int, kSeats + 1>& pointColours);

// A marble of that colour centred on the point; a lifted one (being dragged) throws a wider shadow.
void DrawMarble(QPainter& p, QPointF centre, int colour, bool lifted = false);

}  // namespace chinese
