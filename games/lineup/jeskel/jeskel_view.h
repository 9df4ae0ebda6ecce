#pragma once
// Jeskel's own picture: the black field, on which nobody may play, at a field's 32 pixels.
#include <QImage>

namespace jeskel {

inline constexpr int kFieldPixels = 32;
inline constexpr int kFieldPitch = 33;

QImage BlackFieldPicture();

}  // namespace jeskel
