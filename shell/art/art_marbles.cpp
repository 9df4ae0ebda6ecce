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
  art::SoftShadow(p, QRectF(3, 6, 25, 21), 0.9);
  art::ShadedBall(p, QRectF(0.5, 0.5, kMarbleDiameter - 1, kMarbleDiameter - 1), MarbleGlass(colour));
  return image;
}

// A dimple: the light from the upper left leaves its upper-left inside in shade and catches
// its lower-right lip.
QImage Hole() {
  QImage image = art::BlankTransparent(kMarbleHoleSize.width(), kMarbleHoleSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF dip(1.5, 1.5, 13, 13);
  QRadialGradient inside(dip.center() + QPointF(1.2, 1.4), 7.5, dip.center() + QPointF(2.2, 2.6));
  inside.setColorAt(0, QColor(40, 70, 40));
  inside.setColorAt(0.7, QColor(10, 28, 12));
  inside.setColorAt(1, QColor(0, 10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(inside);
  p.drawEllipse(dip);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(190, 235, 190, 150), 1.1));
  p.drawArc(dip.adjusted(0.3, 0.3, -0.3, -0.3), -160 * 16, 150 * 16);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
  p.drawArc(dip.adjusted(0.3, 0.3, -0.3, -0.3), 40 * 16, 140 * 16);
  return image;
}

}  // namespace

QString MarblePictureName(int colour) { return QStringLiteral("marble/%1").arg(colour); }

QColor MarbleGlass(int colour) { return kGlass[std::size_t(std::clamp(colour, 0, kMarbleColours - 1))]; }

namespace art {

void AddMarbleArt(const ArtAdder& add) {
  for (int c = 0; c < kMarbleColours; ++c) add(MarblePictureName(c), [c] { return Marble(c); });
  add(MarbleHoleName(), Hole);
}

}  // namespace art
}  // namespace shell
