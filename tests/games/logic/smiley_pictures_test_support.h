#pragma once
// Reading the borrowed smiley and cross off a drawn cell, where the two pictures differ: the
// smiley's forehead (10, 4) is yellow, the cross's middle (10, 10) red.
#include <QColor>
#include <QPoint>

namespace smiley_pictures {

inline constexpr QPoint kForehead{10, 4};
inline constexpr QPoint kCrossMiddle{10, 10};

inline bool IsSmileyYellow(QColor c) { return c.saturation() > 120 && c.hue() >= 35 && c.hue() <= 60; }
inline bool IsCrossRed(QColor c) { return c.saturation() > 120 && (c.hue() < 10 || c.hue() > 340); }

}  // namespace smiley_pictures
