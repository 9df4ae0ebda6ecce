#pragma once
// How the line games draw a blinking new image: its own picture, or on the odd looks that
// picture turned upside down (mirrored top to bottom) over the place the game gives, which
// some games stretch a little beyond the cell.
#include <QImage>
#include <QRect>

class QPainter;

namespace tiles {

void DrawBlinkLook(QPainter& p, const QRect& place, const QImage& picture, bool upsideDown);

}  // namespace tiles
