#pragma once
// The drop games' pictures, which about thirty windows borrow: ten image sets of five
// pictures, the joker, the effect and helper pictures, the turn buttons, pipes, junctions
// and the disappearing-way marks.
#include "shell/art/art_painters.h"

#include <QImage>
#include <QString>

namespace shell {

inline constexpr int kDropImageSetCount = 10;

// "tandry/set<set>/<index>": set 0..9 in the order of the "Images" menu, index 0..4.
QString DropSetPictureName(int set, int index);

namespace art {
// Adds every drop-games picture to the art catalogue.
void AddDropArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
