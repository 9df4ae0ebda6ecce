#include "games/levels/falvrin/falvrin_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace falvrin {
namespace {

constexpr int kSide = kCellPixels;

struct Kind {
  const char* name;
  QColor colour;  // the goal's fill and the arrow's body
};
const std::array<Kind, 3> kKinds = {{{"guide", QColor(0, 0, 255)}, {"follower", QColor(0, 180, 0)}, {"rebel", QColor(255, 0, 0)}}};

QImage Tile(QColor fill) {
  QImage tile(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::black);
  QPainter p(&tile);
  p.fillRect(1, 1, kSide - 2, kSide - 2, fill);
  return tile;
}

// An arrow pointing left, centred on the origin: a broad head and a short shaft.
QPainterPath LeftArrow() {
  QPainterPath path;
  path.moveTo(-11, 0);
  path.lineTo(-1, -10);
  path.lineTo(-1, -4.5);
  path.lineTo(10, -4.5);
  path.lineTo(10, 4.5);
  path.lineTo(-1, 4.5);
  path.lineTo(-1, 10);
  path.closeSubpath();
  return path;
}

// The arrow on a floor tile, turned to its heading (0 left, clockwise in eighths); the light
// stays in the upper left whichever way it points.
QImage ArrowSprite(QColor colour, int heading) {
  QImage tile = Tile(Qt::white);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kSide / 2.0, kSide / 2.0);
  QTransform turn;
  turn.translate(centre.x(), centre.y());
  turn.rotate(45.0 * heading);
  const QPainterPath arrow = turn.map(LeftArrow());

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(arrow.translated(1.2, 1.4));  // a soft shadow to the lower right

  QLinearGradient light(centre - QPointF(10, 10), centre + QPointF(10, 10));
  light.setColorAt(0, colour.lighter(160));
  light.setColorAt(0.45, colour);
  light.setColorAt(1, colour.darker(150));
  p.setBrush(light);
  p.setPen(QPen(colour.darker(220), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arrow);
  return tile;
}

}  // namespace

const std::array<QImage, kSpriteCount>& FalvrinSprites() {
  static const std::array<QImage, kSpriteCount> sprites = [] {
    std::array<QImage, kSpriteCount> made;
    made[static_cast<std::size_t>(spriteIndex("empty"))] = Tile(Qt::black);
    made[static_cast<std::size_t>(spriteIndex("square"))] = Tile(Qt::white);
    for (const Kind& kind : kKinds) {
      const std::string name = kind.name;
      made[static_cast<std::size_t>(spriteIndex(name + "-goal"))] = Tile(kind.colour);
      for (int heading = 0; heading < 8; ++heading)
        made[static_cast<std::size_t>(spriteIndex(name + "-" + std::to_string(heading)))] =
            ArrowSprite(kind.colour, heading);
    }
    return made;
  }();
  return sprites;
}

}  // namespace falvrin
