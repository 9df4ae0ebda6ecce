#pragma once
// Glass marbles in six colours and the hole they sit in, for star and hole boards:
// "marble/<colour>" (0 blue, 1 cyan, 2 green, 3 magenta, 4 red, 5 yellow) and "marble/hole",
// on a transparent ground. A marble picture holds its soft shadow to the lower right. Other
// pictures with marbles in them (the Abalone cells) paint theirs with the same painters.
#include "shell/art/art_adder.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

namespace shell {

inline constexpr int kMarbleColours = 6;
inline constexpr int kBlueMarble = 0;
inline constexpr int kRedMarble = 4;
inline constexpr int kMarbleDiameter = 24;
inline constexpr QSize kMarblePictureSize{28, 28};  // the marble's centre at (12, 12)
inline constexpr QSize kMarbleHoleSize{16, 16};     // the hole's centre at (8, 8)

QString MarblePictureName(int colour);
// The glass colour of a marble, for drawing that goes with it.
QColor MarbleGlass(int colour);
inline QString MarbleHoleName() { return QStringLiteral("marble/hole"); }

namespace art {

void AddMarbleArt(const ArtAdder& add);

// A glass marble filling `ball`, its soft shadow cast `drop` towards the lower right.
void PaintMarble(QPainter& p, const QRectF& ball, QColor glass, QPointF drop = {2.5, 5.5});

// The colours of a dimple: deep inside, its darkest bottom, and the lip the light catches.
struct HoleShades {
  QColor inside;
  QColor deep;
  QColor bottom;
  QColor lip;
};
// The dimples of the star board's green felt.
inline constexpr HoleShades kFeltHole{{40, 70, 40}, {10, 28, 12}, {0, 10, 0}, {190, 235, 190, 150}};
// A dimple filling `dip`: the light from the upper left leaves its upper-left inside in shade
// and catches its lower-right lip.
void PaintMarbleHole(QPainter& p, const QRectF& dip, const HoleShades& shades);

}  // namespace art

}  // namespace shell
