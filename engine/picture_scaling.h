#pragma once
// Scales a whole picture to a destination size and paints one part of the result.
#include "engine/omble_api.h"

namespace omble {

// Bilinear scaling of all of `source` to width x height, written only inside the part and
// inside the destination. Nothing is painted for invalid buffers or sizes.
void EnlargePicturePartial(const OmblePixelBuffer* source, OmblePixelBuffer* destination,
                           int width, int height, int partLeft, int partTop, int partWidth,
                           int partHeight);

}  // namespace omble
