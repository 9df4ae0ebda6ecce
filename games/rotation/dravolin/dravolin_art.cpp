/*
 * Paints the puzzle's pictures with QPainter instead of loading them. The board picture is built
 * anew on each call: first the rounded ground, then the circles, then the stars. Lens parts are
 * painted lying, and a standing part is made from a lying one by a quarter turn and a mirror. They
 * are kept in a table that the first request fills, so later requests only look up a finished
 * image. Circle centres and the radius come from the rules, which keeps the picture in step with
 * the click test.
 */
#include "games/rotation/dravolin/dravolin_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "games/rotation/dravolin/dravolin_rules.h"
#include "shell/art/art_lighting.h"

namespace dravolin {
namespace {

// The board point at the picture's top-left corner. Subtracting it turns board coordinates into
// picture coordinates, so the window must draw the picture at this same point.
constexpr QPointF kBackAt(17, 3);
// Indexed by colour code, so the order has to follow the Colour enum: blue, red, green, yellow.
constexpr std::array<QColor, 4> kColours{
    {QColor(40, 100, 230), QColor(222, 38, 40), QColor(36, 168, 70), QColor(246, 204, 28)}};

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage of a given size holds undefined pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  return image;
}

QPainterPath Star(QPointF centre, double outer, double inner) {
  QPainterPath star;
  for (int k = 0; k < 8; ++k) {
    // Eight corners 45 degrees apart, taking the outer and inner radius in turn, make four points.
    // The quarter turn back puts the first tip straight up, since y grows downwards.
    const double angle = M_PI / 4 * k - M_PI / 2;
    const double r = k % 2 == 0 ? outer : inner;
    const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (k == 0) star.moveTo(at);
    else star.lineTo(at);
  }
  star.closeSubpath();
  return star;
}

// A lying lens: where two discs of the circles' radius overlap, their centres one above the
// other.
QPainterPath LyingLens() {
  // The 0.8 taken off each half keeps the outline within the image.
  const double halfWidth = kLyingPart.width() / 2.0 - 0.8;
  const double halfHeight = kLyingPart.height() / 2.0 - 0.8;
  // Radius of the circle whose arc has this half chord and height: (31.2² + 12.7²) / 25.4 is about
  // 44.7, close to kCircleRadius.
  const double radius = (halfWidth * halfWidth + halfHeight * halfHeight) / (2 * halfHeight);
  const QPointF middle(kLyingPart.width() / 2.0, kLyingPart.height() / 2.0);
  QPainterPath upper, lower;
  // The disc that gives the upper edge has its centre below the middle, so that its top lies
  // exactly halfHeight above it.
  upper.addEllipse(middle + QPointF(0, radius - halfHeight), radius, radius);
  lower.addEllipse(middle - QPointF(0, radius - halfHeight), radius, radius);
  return upper.intersected(lower);
}

QImage MakePart(int colour, bool standing) {
  QImage lying = Transparent(kLyingPart);
  {
    // The inner block destroys the painter, which ends the painting before the image is returned
    // or transformed.
    QPainter p(&lying);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = kColours[static_cast<std::size_t>(colour)];
    const QPainterPath lens = LyingLens();
    QLinearGradient wash(0, 0, kLyingPart.width() * 0.4, kLyingPart.height());
    wash.setColorAt(0, base.lighter(150));
    wash.setColorAt(0.55, base);
    wash.setColorAt(1, base.darker(150));
    p.setPen(QPen(base.darker(260), 1));
    p.setBrush(wash);
    p.drawPath(lens);
    // A glint along the upper edge.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 6.5), QPointF(40, 5.5));
  }
  // The turn and the mirror together swap x and y: 64 x 27 becomes 27 x 64, and the glint's end at
  // (18, 6.5) goes to (6.5, 18).
  if (!standing) return lying;
  // Standing parts keep their light from the upper left: the lying one turned a quarter and
  // mirrored, so its glint runs down the left side.
  return lying.transformed(QTransform().rotate(90)).mirrored(true, false);
}

}  // namespace

QImage BackPicture() {
  QImage back = Transparent(kBackSize);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset puts the one-pixel outline on pixel centres, so none of it is cut off at
  // the border.
  const QRectF square(0.5, 0.5, kBackSize.width() - 1, kBackSize.height() - 1);
  p.setPen(QPen(QColor(70, 72, 78), 1));
  p.setBrush(shell::art::LitFromAbove(0, kBackSize.height(), QColor(168, 170, 176), QColor(112, 114, 120)));
  p.drawRoundedRect(square, 14, 14);
  for (int circle = 0; circle < kCircles; ++circle) {
    const Centre c = kCircleCentre[static_cast<std::size_t>(circle)];
    // Circle 0, at board point (66.5, 52.5), lands at (49.5, 49.5) in the picture.
    const QPointF centre(c.x - kBackAt.x(), c.y - kBackAt.y());
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(shell::art::LitGradient(centre, kCircleRadius, QColor(214, 216, 220), {112, 0.6, 118}));
    p.drawEllipse(centre, kCircleRadius, kCircleRadius);
  }
  // The stars go over every circle, so that a neighbour's outline never crosses one.
  for (int circle = 0; circle < kCircles; ++circle) {
    const Centre c = kCircleCentre[static_cast<std::size_t>(circle)];
    const QPointF centre(c.x - kBackAt.x(), c.y - kBackAt.y());
    const QColor colour = kColours[static_cast<std::size_t>(circle)];  // each circle is of its colour code
    p.setPen(QPen(colour.darker(220), 1));
    p.setBrush(shell::art::LitGradient(centre, 15, colour, {140, 0.5, 150}));
    p.drawPath(Star(centre, 15, 5.5));
  }
  return back;
}

const QImage& PartPicture(int colour, bool standing) {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid. The index is twice the colour plus one for standing: green standing is 2 * 2 + 1
  // = 5, which the loop made as MakePart(2, true). The colour is not checked and must be 0 to 3.
  static const std::array<QImage, 8> parts = [] {
    std::array<QImage, 8> made;
    for (int k = 0; k < 8; ++k) made[static_cast<std::size_t>(k)] = MakePart(k / 2, k % 2 == 1);
    return made;
  }();
  return parts[static_cast<std::size_t>(2 * colour + (standing ? 1 : 0))];
}

}  // namespace dravolin
