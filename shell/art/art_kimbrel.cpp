/*
 * Paints each piece from the four bits of its number: they choose the colour, outline, size and
 * bore, and one routine combines them. The adder gets a separate painter for each number. Shadow,
 * body, sheen and bore edges are painted in that order, so later ones lie over earlier ones.
 */
#include "shell/art/art_kimbrel.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell {
namespace {

const QColor kBluePiece(46, 104, 200);
const QColor kRedPiece(206, 52, 44);

QPainterPath Outline(const QRectF& body, bool square) {
  QPainterPath path;
  if (square) path.addRoundedRect(body, body.width() * 0.16, body.width() * 0.16);
  else path.addEllipse(body);
  return path;
}

QImage KimbrelPiece(int piece) {
  // Piece 13 is 8 + 4 + 1: red, round, small and with a hole.
  const bool red = piece & 1, square = piece & 2, small = piece & 4, hole = piece & 8;
  QImage image = art::BlankTransparent(kKimbrelPieceSize.width(), kKimbrelPieceSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double side = small ? 22 : 33;
  // The body is centred on (19.5, 19), so a big one spans x 3 to 36 and leaves room for the shadow
  // at the lower right.
  const QRectF body(19.5 - side / 2, 19 - side / 2, side, side);
  const QColor base = red ? kRedPiece : kBluePiece;

  art::SoftShadow(p, body.translated(1.6, 2.4).adjusted(-1, -1, 1, 1), 0.8);
  QPainterPath shape = Outline(body, square);
  QPainterPath hollow;
  const QRectF bore(body.center().x() - side * 0.2, body.center().y() - side * 0.2, side * 0.4, side * 0.4);
  hollow.addEllipse(bore);
  // The bore is cut out of the shape itself, so neither the fill nor the sheen covers it, and the
  // shadow painted earlier shows through.
  if (hole) shape = shape.subtracted(hollow);

  p.setPen(QPen(base.darker(190), 1.2));
  if (square) p.setBrush(art::LitFromAbove(body.top(), body.bottom(), base.lighter(150), base.darker(140)));
  else p.setBrush(art::LitRound(body, base, {165, 0.45, 150}, 0.75));
  p.drawPath(shape);
  // A soft sheen in the upper left, the light's spot.
  QRadialGradient sheen(art::LitSpot(body), side * 0.45);
  sheen.setColorAt(0, QColor(255, 255, 255, 130));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawPath(shape);
  if (hole) {
    // The bore's upper-left wall lies in shade, its lower-right rim catches the light.
    p.setBrush(Qt::NoBrush);
    // From 30 degrees, 180 counter-clockwise covers the upper-left half; the second arc takes the
    // other half.
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.6));
    p.drawArc(bore.adjusted(0.8, 0.8, -0.8, -0.8), 30 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.drawArc(bore.adjusted(0.6, 0.6, -0.6, -0.6), 210 * 16, 180 * 16);
  }
  return image;
}

}  // namespace

namespace art {

void AddKimbrelArt(const ArtAdder& add) {
  for (int piece = 0; piece < kKimbrelPieceCount; ++piece)
    add(KimbrelPieceName(piece), [piece] { return KimbrelPiece(piece); });
}

}  // namespace art
}  // namespace shell
