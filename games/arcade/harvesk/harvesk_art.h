#pragma once
// Harvesk's own pictures, 16 x 16 on transparency: the squares above the court (unpainted and
// half yellow), the grey and the blue ball, the two paddle halves and the bumper.
#include <QImage>

namespace harvesk {

const QImage& SquarePicture(int state);  // 0 unpainted, 1 half; 2 is the shared yellow square
const QImage& BallPicture(int owner);    // 0 grey, 1 blue
const QImage& PaddleHalf(bool computer, bool right);  // the right half mirrors the left
const QImage& BumperPicture();

}  // namespace harvesk
