#pragma once
// Tozzard's own items, 16 x 16 on transparency: a wrapped present and a money bag.
#include <QImage>

namespace tozzard {

const QImage& PresentPicture();
const QImage& BagPicture();

}  // namespace tozzard
