/*
 * Scales the picture to the place and, on request, flips it top to bottom without swapping left
 * and right.
 */
#include "games/tiles/common/new_image_blink_view.h"

#include <QPainter>

namespace tiles {

void DrawBlinkLook(QPainter& p, const QRect& place, const QImage& picture, bool upsideDown) {
  p.drawImage(place, upsideDown ? picture.mirrored(false, true) : picture);
}

}  // namespace tiles
