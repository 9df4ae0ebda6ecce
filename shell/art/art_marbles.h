#pragma once
// Glass marbles in six colours and the hole they sit in, for star and hole boards:
// "marble/<colour>" (0 blue, 1 cyan, 2 green, 3 magenta, 4 red, 5 yellow) and "marble/hole",
// on a transparent ground. A marble picture holds its soft shadow to the lower right.
#include "shell/art/art_adder.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace shell {

inline constexpr int kMarbleColours = 6;
inline constexpr int kMarbleDiameter = 24;
inline constexpr QSize kMarblePictureSize{28, 28};  // the marble's centre at (12, 12)
inline constexpr QSize kMarbleHoleSize{16, 16};     // the hole's centre at (8, 8)

QString MarblePictureName(int colour);
// The glass colour of a marble, for drawing that goes with it.
QColor MarbleGlass(int colour);
inline QString MarbleHoleName() { return QStringLiteral("marble/hole"); }

namespace art {

void AddMarbleArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
