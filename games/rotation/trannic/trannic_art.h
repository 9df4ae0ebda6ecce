#pragma once
// Trannic's own pictures: the dark board with its frame round the row and its title, and the
// seven apple cards, from a whole apple to the bare core, 74 x 87 with see-through corners.
#include <QImage>

namespace trannic {

inline constexpr QSize kBoardSize{552, 130};
inline constexpr QSize kCardSize{74, 87};

QImage BoardPicture();
const QImage& CardPicture(int stage);

}  // namespace trannic
