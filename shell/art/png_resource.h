#pragma once
// Large pictures kept among the program's resources as PNG files with a scrambled head.
#include <QByteArray>

namespace shell {

class PictureSurface;

// Sizes the box to width x height pixels, unscrambles a copy of the stored bytes and draws
// the picture at (0, 0), unscaled and cut at that size, keeping it as the box's picture.
// Stored bytes that are too short or not a picture leave the box as it was, apart from its size.
void DrawPngResource(PictureSurface& box, const QByteArray& stored, int width, int height);

// The drawing step: decodes plain PNG bytes and draws their (x, y, width, height) part at
// (x, y) of the box. True when the picture was decoded and drawn.
bool DrawPngBytes(PictureSurface& box, const QByteArray& png, int x, int y, int width, int height);

}  // namespace shell
