#pragma once
// Grevin's block pictures, 32 x 32, one for each block code 1..14: the toy blocks A to F, and
// the joker, pumpkin, ladders, heart, bomb, flames and money bag.
#include <QImage>

namespace grevin {

const QImage& BlockIcon(int code);

}  // namespace grevin
