#pragma once
// Ludo's pictures, drawn by code: the cross-shaped board with its ring, home runs, prison
// yards and centre, and the seed stacks of one to four seeds in each player's colour.
#include <QColor>
#include <QImage>
#include <QRect>

namespace ludo {

inline constexpr int kWindowPixels = 575;
inline constexpr int kFieldPixels = 25;

// The top left of grid cell (column, row), in the window's pixels.
QPoint CellCorner(int column, int row);
// Where field 0 to 71 is shown.
QRect FieldPlace(int field);
// Where the home stack, the prison seeds and the name of player 1 to 4 are shown.
QRect HomePlace(int player);
QRect PrisonPlace(int player, int index);
QRect NamePlace(int player);

QColor PlayerColour(int player);
// The board under the fields: 575 x 575.
QImage BoardPicture();
// A 25 x 25 picture of seeds (1 to 4) of player.
const QImage& StackPicture(int player, int seeds);

}  // namespace ludo
