#pragma once
// Monopoly INT's small pictures: the owner marks (the bank's grey square, the players' discs in
// cyan, yellow, green and grey), the mortgage marks, the players' icons, and the colour of each
// country group.
#include <QColor>
#include <QImage>

namespace monopoly {

inline constexpr int kMarkSide = 16;
inline constexpr int kIconSide = 20;

// owner 0 the bank, 1 to 4 a player.
QImage OwnerMark(int owner);
// 0 a plain grey square, 1 the square with an "H": mortgaged.
QImage MortgageMark(int mortgaged);
QImage PlayerIcon(int player);
QColor PlayerColour(int player);
// The band colour of country group 1 to 8.
QColor GroupColour(int group);

}  // namespace monopoly
