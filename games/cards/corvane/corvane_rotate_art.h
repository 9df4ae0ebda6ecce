#pragma once
// Quarter and half turns of a picture, used to lay the card back and the card mask sideways for
// the stock. Works on 32-bit pixels, so no screen depth or palette enters into it.
#include <QImage>

namespace corvane {

// angle 0 copies, 90 turns clockwise, 180 half-turns, 270 turns counter-clockwise, and -90
// mirrors along the top-left to bottom-right diagonal (a transpose, not the same as 270).
// Returns false, and leaves destination as it was, for any other angle or a null source.
bool RotatePicture(const QImage& source, QImage& destination, int angle);

}  // namespace corvane
