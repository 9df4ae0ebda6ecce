#include "shell/art/art_cube_sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "shell/art/art_painters.h"

namespace shell {
namespace {

// A face: its corner and the two edges from it, in pixels.
struct Face {
  QPointF corner, along, down;
};

QPolygonF Outline(const Face& f) {
  return QPolygonF({f.corner, f.corner + f.along, f.corner + f.along + f.down, f.corner + f.down});
}

// The hexagon every cube fills, with half-pixel corners so that its edges stay crisp.
QPolygonF Hexagon() {
  return QPolygonF({{22.5, 0.5}, {44.5, 11.5}, {44.5, 38.5}, {22.5, 49.5}, {0.5, 38.5}, {0.5, 11.5}});
}

const QColor kRed(206, 34, 30);
const QColor kWhiteSpot(250, 250, 246);
const QColor kBlueSpot(36, 92, 224);

void PaintFace(QPainter& p, const Face& f, QColor shade, bool blue) {
  const QPolygonF outline = Outline(f);
  QLinearGradient wash(f.corner, f.corner + f.along + f.down);
  wash.setColorAt(0, shade.lighter(112));
  wash.setColorAt(1, shade.darker(112));
  p.setPen(Qt::NoPen);
  p.setBrush(wash);
  p.drawPolygon(outline);
  // The round spot, drawn in the face's own plane so that it lies flat on it.
  p.save();
  p.setTransform(QTransform(f.along.x(), f.along.y(), f.down.x(), f.down.y(), f.corner.x(), f.corner.y()), true);
  const QColor spot = blue ? kBlueSpot : kWhiteSpot;
  QRadialGradient round(QPointF(0.42, 0.4), 0.34, QPointF(0.38, 0.34));
  round.setColorAt(0, spot.lighter(blue ? 150 : 100));
  round.setColorAt(0.7, spot);
  round.setColorAt(1, spot.darker(blue ? 130 : 118));
  p.setBrush(round);
  p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
  p.restore();
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(outline);
}

QImage CubeSprite(int picture) {
  QImage image = art::BlankTransparent(kCubeSpriteSize.width(), kCubeSpriteSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int bits = picture & 7;
  const bool fromBelow = picture >= 8;
  // The light falls from the upper left: the top brightest, the left face lit, the right in shade,
  // the bottom seen from below darkest.
  if (!fromBelow) {
    PaintFace(p, {{0.5, 11.5}, {22, 11}, {0, 27}}, kRed, bits & 1);
    PaintFace(p, {{22.5, 22.5}, {22, -11}, {0, 27}}, kRed.darker(135), bits & 2);
    PaintFace(p, {{0.5, 11.5}, {22, -11}, {22, 11}}, kRed.lighter(125), bits & 4);
  } else {
    PaintFace(p, {{0.5, 11.5}, {22, -11}, {0, 27}}, kRed, bits & 1);
    PaintFace(p, {{22.5, 0.5}, {22, 11}, {0, 27}}, kRed.darker(135), bits & 2);
    PaintFace(p, {{0.5, 38.5}, {22, -11}, {22, 11}}, kRed.darker(160), bits & 4);
  }
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Hexagon());
  return image;
}

QImage CubeMask() {
  QImage image = art::Blank(kCubeSpriteSize.width(), kCubeSpriteSize.height(), Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(Hexagon());
  return image;
}

}  // namespace

QString CubeSpriteName(int picture) { return QStringLiteral("varikon/picCube/%1").arg(picture); }

namespace art {

void AddCubeSpriteArt(const ArtAdder& add) {
  for (int k = 0; k < kCubeSpriteCount; ++k) add(CubeSpriteName(k), [k] { return CubeSprite(k); });
  add(CubeMaskName(), CubeMask);
}

}  // namespace art

}  // namespace shell
