#include "games/logic/battleships/battleships_art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "games/logic/battleships/battleships_rules.h"
#include "shell/art/art_lighting.h"

namespace battleships {
namespace {

constexpr std::array<int, kShipCount> kFirstAcrossTile{0, 2, 5, 8, 12};
constexpr std::array<int, kShipCount> kFirstUprightTile{17, 19, 22, 25, 29};
constexpr QColor kHullLine(34, 40, 52);
constexpr QColor kSteel(172, 180, 192);
constexpr QColor kSubmarineSteel(92, 100, 114);
constexpr QColor kDeck(138, 146, 158);

// The hull lying across in a box of `length` tiles: a pointed bow at the left, a rounded stern.
QPainterPath Hull(int length, double inset) {
  const double right = kTileSide * length - 1.5;
  const double top = 2.5 + inset;
  const double bottom = 13.5 - inset;
  QPainterPath hull;
  hull.moveTo(1.0, 8.0);
  hull.cubicTo(4.0, top, 9.0, top, 14.0, top);
  hull.lineTo(right - 3.0, top);
  hull.quadTo(right, top, right, 8.0);
  hull.quadTo(right, bottom, right - 3.0, bottom);
  hull.lineTo(14.0, bottom);
  hull.cubicTo(9.0, bottom, 4.0, bottom, 1.0, 8.0);
  return hull;
}

void Superstructure(QPainter& p, QRectF block) {
  p.setPen(QPen(kHullLine, 0.8));
  p.setBrush(shell::art::LitFromAbove(block.top(), block.bottom(), QColor(226, 230, 236), QColor(130, 138, 150)));
  p.drawRoundedRect(block, 1.2, 1.2);
}

void Turret(QPainter& p, QPointF centre, double radius) {
  p.setPen(QPen(kHullLine, 0.8));
  p.setBrush(shell::art::LitGradient(centre, radius, QColor(150, 158, 170), {60, 0.5, 160}));
  p.drawEllipse(centre, radius, radius);
  p.setPen(QPen(kHullLine, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre - QPointF(radius + 2.5, 0));  // the barrel points to the bow
}

// Each type's deck: cabins, turrets, the submarine's tower, the carrier's flight deck.
void Deck(QPainter& p, int type) {
  switch (type) {
    case 0:  // patrol boat
      Superstructure(p, QRectF(14.5, 5.5, 9, 5));
      break;
    case 1:  // submarine
      Superstructure(p, QRectF(20.5, 6, 8, 4));
      break;
    case 2:  // destroyer
      Turret(p, QPointF(11.5, 8), 2.4);
      Superstructure(p, QRectF(18.5, 5, 12, 6));
      Turret(p, QPointF(38.5, 8), 2.4);
      break;
    case 3:  // battleship
      Turret(p, QPointF(12.5, 8), 2.8);
      Turret(p, QPointF(20.5, 8), 2.8);
      Superstructure(p, QRectF(26.5, 4.5, 16, 7));
      Turret(p, QPointF(51.5, 8), 2.8);
      break;
    default: {  // aircraft carrier: a flight deck with its centre line and the island
      p.setPen(QPen(QColor(236, 238, 240, 200), 0.8, Qt::DashLine));
      p.drawLine(QPointF(10, 8), QPointF(74, 8));
      Superstructure(p, QRectF(50.5, 2.8, 12, 3.6));
      break;
    }
  }
}

// The ship of the type lying across on water, length x 1 tiles.
QImage ShipAcross(int type) {
  const int length = kShipLength[type];
  QImage ship(kTileSide * length, kTileSide, QImage::Format_ARGB32_Premultiplied);
  ship.fill(kWaterColor);
  QPainter p(&ship);
  p.setRenderHint(QPainter::Antialiasing);
  const bool submarine = type == 1;
  const double inset = type == 4 ? -0.8 : submarine ? 1.0 : 0.0;
  const QPainterPath hull = Hull(length, inset);
  // The wake: a soft light streak behind the stern and along the lower side.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 50));
  p.drawPath(hull.translated(1.0, 1.2));
  const QColor steel = submarine ? kSubmarineSteel : type == 4 ? kDeck : kSteel;
  p.setBrush(shell::art::LitFromAbove(2.0, 14.0, steel.lighter(135), steel.darker(150)));
  p.setPen(QPen(kHullLine, 1.0));
  p.drawPath(hull);
  Deck(p, type);
  return ship;
}

QImage DrawStrip() {
  QImage strip(kTileSide * kStripTiles, kTileSide, QImage::Format_ARGB32_Premultiplied);
  strip.fill(kWaterColor);
  QPainter p(&strip);
  for (int type = 0; type < kShipCount; ++type) {
    const QImage across = ShipAcross(type);
    p.drawImage(kTileSide * kFirstAcrossTile[type], 0, across);
    // Standing upright: the across picture turned about its diagonal, so that the bow comes
    // to the top and the lit side stays at the upper left.
    const QImage upright = across.transformed(QTransform(0, 1, 1, 0, 0, 0));
    for (int part = 0; part < kShipLength[type]; ++part)
      p.drawImage(kTileSide * (kFirstUprightTile[type] + part), 0, upright,
                  0, kTileSide * part, kTileSide, kTileSide);
  }
  p.setRenderHint(QPainter::Antialiasing);
  // The miss: rings spreading on the water.
  const QPointF missCentre(kTileSide * kMissTile + 8.0, 8.0);
  p.setBrush(Qt::NoBrush);
  for (const auto& [radius, alpha] : {std::pair{6.0, 110}, std::pair{3.8, 170}, std::pair{1.6, 230}}) {
    p.setPen(QPen(QColor(225, 238, 255, alpha), 1.2));
    p.drawEllipse(missCentre, radius, radius);
  }
  // The hit: a red disc lit from the upper left, with a dark rim.
  const QRectF disc(kTileSide * kHitTile + 2.5, 2.5, 11, 11);
  p.setPen(QPen(QColor(90, 0, 0), 0.9));
  p.setBrush(shell::art::LitRound(disc, QColor(214, 28, 28), {70, 0.45, 150}, 0.75));
  p.drawEllipse(disc);
  p.end();
  strip.setPixelColor(kWaterPixel, kWaterColor);
  return strip;
}

}  // namespace

const QImage& picShips() {
  static const QImage strip = DrawStrip();
  return strip;
}

QRect TileRect(int tile) { return {kTileSide * tile, 0, kTileSide, kTileSide}; }

QImage LegendPicture(int type) {
  return picShips().copy(kTileSide * kFirstAcrossTile[type], 0, kTileSide * kShipLength[type], kTileSide);
}

}  // namespace battleships
