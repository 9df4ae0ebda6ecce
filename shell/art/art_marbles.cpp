/*
 * Paints the glass marbles and their hole and hands the painters to the art catalogue by name.
 * Marble and Hole only set up a transparent picture and a place in it; the drawing is in
 * PaintMarble and PaintMarbleHole, which take any painter and rectangle and so work inside larger
 * pictures too.
 */
#include "shell/art/art_marbles.h"

#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

namespace shell {
namespace {

const std::array<QColor, kMarbleColours> kGlass{{
    QColor(38, 92, 236),   // blue
    QColor(0, 196, 222),   // cyan
    QColor(56, 196, 64),   // green
    QColor(212, 48, 198),  // magenta
    QColor(224, 36, 40),   // red
    QColor(246, 206, 24),  // yellow
}};

QImage Marble(int colour) {
  QImage image = art::BlankTransparent(kMarblePictureSize.width(), kMarblePictureSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A 23-pixel ball from 0.5 has its centre at (12, 12), and with the default drop its shadow box
  // ends at (28, 27), within the picture.
  art::PaintMarble(p, QRectF(0.5, 0.5, kMarbleDiameter - 1, kMarbleDiameter - 1), MarbleGlass(colour));
  return image;
}

QImage Hole() {
  QImage image = art::BlankTransparent(kMarbleHoleSize.width(), kMarbleHoleSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  art::PaintMarbleHole(p, QRectF(1.5, 1.5, 13, 13), art::kFeltHole);
  return image;
}

}  // namespace

QString MarblePictureName(int colour) { return QStringLiteral("marble/%1").arg(colour); }

// Clamped, so -1 gives blue and 6 gives yellow instead of reading outside the table.
QColor MarbleGlass(int colour) { return kGlass[std::size_t(std::clamp(colour, 0, kMarbleColours - 1))]; }

namespace art {

void PaintMarble(QPainter& p, const QRectF& ball, QColor glass, QPointF drop) {
  SoftShadow(p, QRectF(ball.topLeft() + drop, QSizeF(ball.width() + 2, ball.height() - 2)), 0.9);
  ShadedBall(p, ball, glass);
}

void PaintMarbleHole(QPainter& p, const QRectF& dip, const HoleShades& shades) {
  const double scale = dip.width() / 13;  // the star board's dimple, from which the rest are scaled
  p.save();
  // The focus lies to the lower right, so the upper-left rim is farthest from it and takes the
  // darkest colour.
  QRadialGradient inside(dip.center() + QPointF(1.2, 1.4) * scale, 7.5 * scale,
                         dip.center() + QPointF(2.2, 2.6) * scale);
  inside.setColorAt(0, shades.inside);
  inside.setColorAt(0.7, shades.deep);
  inside.setColorAt(1, shades.bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(inside);
  p.drawEllipse(dip);
  p.setBrush(Qt::NoBrush);
  const QRectF rim = dip.adjusted(0.3, 0.3, -0.3, -0.3);
  p.setPen(QPen(shades.lip, 1.1 * std::max(1.0, scale * 0.8)));
  // Angles are sixteenths of a degree, counter-clockwise from the right: the lip runs along the
  // bottom from -160 to -10, the dark edge over the top from 40 to 180.
  p.drawArc(rim, -160 * 16, 150 * 16);
  p.setPen(QPen(QColor(0, 0, 0, 120), std::max(1.0, scale * 0.8)));
  p.drawArc(rim, 40 * 16, 140 * 16);
  p.restore();
}

void AddMarbleArt(const ArtAdder& add) {
  for (int c = 0; c < kMarbleColours; ++c) add(MarblePictureName(c), [c] { return Marble(c); });
  add(MarbleHoleName(), Hole);
}

}  // namespace art
}  // namespace shell
