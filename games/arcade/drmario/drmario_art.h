#pragma once
// Dr. Mario's two pictures, drawn by code (tools/drmario_pictures writes them into data/drmario):
// the 128 x 64 sprite sheet, 8 shapes across, the shapes' white-on-black masks in the top row
// and the shapes in red, blue and yellow on white below; and the 322 x 344 window background.
// Only Qt's painting is used here, so that the tool can draw them without the program.
#include <QImage>

namespace drmario {

inline constexpr int kSheetWidth = 128;
inline constexpr int kSheetHeight = 64;
inline constexpr int kBackWidth = 322;
inline constexpr int kBackHeight = 344;

QImage DrawSpriteSheet();
QImage DrawBackground();

// A shape of the sheet in a colour (1..3) as one transparent picture: the mask gives the
// coverage, the colour row the face.
QImage ShapePicture(const QImage& sheet, int shape, int colour);

}  // namespace drmario
