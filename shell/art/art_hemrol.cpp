/*
 * Draws the board square and the coin pictures, each on a transparent canvas of the size the
 * header gives, and hands the adder a name and a painter for each. One number selects a coin's
 * colour and its extras. A coin is built up from back to front, so the order of drawing decides
 * what covers what.
 */
#include "shell/art/art_hemrol.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>
#include <QPolygonF>

namespace shell {
namespace {

const QColor kGreenCoin(46, 164, 72);
const QColor kBrownCoin(150, 92, 40);
const QColor kWhiteCoin(244, 244, 236);

QImage HemrolSquare() {
  QImage image = art::BlankTransparent(kHemrolSquareSize.width(), kHemrolSquareSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offsets centre the one-pixel outline on whole pixels.
  const QPolygonF cell({{24.5, 0.5}, {55.5, 0.5}, {31.5, 11.5}, {0.5, 11.5}});
  p.setPen(QPen(QColor(40, 60, 96), 1.0));
  p.setBrush(art::LitFromAbove(0, 12, QColor(236, 240, 248), QColor(176, 190, 214)));
  p.drawPolygon(cell);
  // A lighter upper edge where the light catches the square.
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
  p.drawLine(QPointF(25.5, 1.5), QPointF(53.5, 1.5));
  return image;
}

QImage HemrolCoin(int picture) {
  QImage image = art::BlankTransparent(kHemrolCoinSize.width(), kHemrolCoinSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From 3 up the colours alternate: 3 and 5 give 0, 4 and 6 give 1. Picture 2 gives -1, which
  // goes unused because base tests for 2 first.
  const int side = picture < 2 ? picture : (picture - 3) % 2;  // 0 Green, 1 Brown
  const QColor base = picture == 2 ? kWhiteCoin : (side == 1 ? kBrownCoin : kGreenCoin);
  const QRectF top(3, 2, 24, 10);
  if (picture >= 5) {
    // The glow of a coin that completed a line.
    QRadialGradient glow(top.center(), 15);
    glow.setColorAt(0, QColor(255, 236, 90, 230));
    glow.setColorAt(1, QColor(255, 220, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(0, 0, 30, 16));
  }
  art::SoftShadow(p, top.translated(1.5, 3), 0.7);
  p.setPen(Qt::NoPen);
  p.setBrush(base.darker(165));
  p.drawEllipse(top.translated(0, 2));  // the coin's rim below its face
  p.setPen(QPen(base.darker(200), 0.8));
  p.setBrush(art::LitRound(top, base, {160, 0.5, 135}, 0.7));
  p.drawEllipse(top);
  p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(top.adjusted(4, 2, -4, -2));
  // The brush is still empty, so only a ring is drawn. It reaches 3.2 pixels lower than the face
  // to take in the rim, which sits 2 below.
  if (picture == 3 || picture == 4) {
    p.setPen(QPen(QColor(255, 214, 40), 1.6));
    p.drawEllipse(top.adjusted(-1.5, -1.2, 1.5, 3.2));
  }
  return image;
}

}  // namespace

namespace art {

void AddHemrolArt(const ArtAdder& add) {
  add(HemrolSquareName(), HemrolSquare);
  // The number is captured by value, so each painter keeps its own after the loop moves on.
  for (int picture = 0; picture < kHemrolCoinCount; ++picture)
    add(HemrolCoinName(picture), [picture] { return HemrolCoin(picture); });
}

}  // namespace art
}  // namespace shell
