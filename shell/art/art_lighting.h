#pragma once
// The pack's one light, falling from the upper left on every picture: round things take a
// radial gradient towards it, tiles, boards and bodies a wash from a lighter top to a darker
// bottom, and things that stand on a surface cast a soft shadow below them.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace shell::art {

// Where the light strikes a thing, as shares of its width and height from its top-left corner.
inline constexpr QPointF kLightFrom{0.32, 0.28};
QPointF LitSpot(const QRectF& box);

// How a round thing is shaded: its colour `lighter` percent towards the light, the colour
// itself `mid` of the way out, `darker` percent at the far rim.
struct Shades {
  int lighter;
  double mid;
  int darker;
};

// A ball or disc filling `round`, the light's focus on its lit spot; the gradient reaches
// `reach` of the width from the middle.
QRadialGradient LitRound(const QRectF& round, QColor base, Shades shades, double reach);
// A round shape drawn as a path about `centre`: the gradient's middle leans towards the light.
QRadialGradient LitGradient(QPointF centre, double radius, QColor base, Shades shades);
// From `light` at row `top` to `dark` at row `bottom`.
QLinearGradient LitFromAbove(double top, double bottom, QColor light, QColor dark);

// Lights a tile or board of the tint filling `area`: lighter at the top, darker at the bottom,
// with a glow where the light strikes.
void LightTile(QPainter& p, const QRect& area, QColor tint);
// A soft contact shadow under a round thing.
void SoftShadow(QPainter& p, const QRectF& under, double strength);

}  // namespace shell::art
