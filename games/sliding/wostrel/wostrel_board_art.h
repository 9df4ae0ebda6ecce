#pragma once
// Wostrel's two boards, on a transparent ground: the "8 balls" board, a green square with its
// ring and centre groove and the two bars that keep the centre from the middle row's sides
// (141 x 141), and the "9 balls" board, a green oval carrying the dark track of the ring, its
// V at the bottom and the channel down the middle (223 x 201).
#include <QImage>
#include <QPoint>

namespace wostrel {

inline constexpr QPoint kEightBoardAt{56, 45};
inline constexpr QPoint kNineBoardAt{16, 16};

QImage EightBoardPicture();
QImage NineBoardPicture();

}  // namespace wostrel
