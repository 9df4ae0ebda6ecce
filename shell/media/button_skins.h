#pragma once
// The skinnable button's pictures: five skin strips of 144 x 24 pixels, the normal face in
// the left half and the pressed face in the right half, and the face composed from a strip.
#include <QImage>

namespace shell {

inline constexpr int kButtonSkinCount = 5;
inline constexpr int kButtonHeightPx = 24;
inline constexpr int kButtonStripWidth = 144;

// Strip 0 silver pill with a drop shadow, 1 tan plate in a black frame, 2 copper plate with
// rivets, 3 grey-olive metal with rivets, 4 olive-green plate in a dark frame. Drawn once;
// the surroundings are see-through.
const QImage& ButtonSkinStrip(int skin);

// Where a face's pieces lie in its strip and where its caption stands.
struct ButtonFaceColumns {
  int leftCapX, leftCapWidth, middleTileX, rightCapX, captionTopPx;
};
ButtonFaceColumns FaceColumns(int skin, bool pressed);

// A face widthPx wide: the left cap, the 15-pixel middle tile repeated from the cap's end,
// and the 16-pixel right cap at the right edge. Magenta pixels of the strip come out
// see-through, as do the strip's own transparent ones.
QImage ComposeButtonFace(const QImage& strip, int skin, bool pressed, int widthPx);

}  // namespace shell
