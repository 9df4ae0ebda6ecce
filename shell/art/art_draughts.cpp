// The draughts pieces and the Checkers board: men and kings seen from above, lit from the
// upper left, and the chequered board of light and grey squares.
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include "shell/art/art_lighting.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace shell::art {
namespace {

// A piece picture is two pixels smaller each way than a board square, which leaves one pixel on
// each side when it is centred in one.
constexpr int kPiece = 32;
constexpr int kSquare = 34;

QColor PieceColour(int side) { return side == 0 ? QColor(238, 230, 212) : QColor(48, 48, 54); }

// A ring pressed into the top face: a dark line with a light one just below and right of it.
void Groove(QPainter& p, const QRectF& face, double scale, QColor base) {
  // The scale is the share of the face's width that the ring spans: 0.74 on a face 27.5 wide gives
  // an inset of 3.575. The same inset comes off the height, so the ring is slightly flatter than
  // the face.
  const double inset = face.width() * (1 - scale) / 2;
  const QRectF ring = face.adjusted(inset, inset, -inset, -inset);
  const bool light = base.lightness() > 128;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(light ? QColor(150, 136, 112, 170) : QColor(0, 0, 0, 150), 1.0));
  p.drawEllipse(ring);
  p.setPen(QPen(light ? QColor(255, 252, 240, 190) : QColor(120, 120, 132, 150), 0.8));
  p.drawEllipse(ring.translated(0.7, 0.7));
}

// The outline climbs the left side, dips at 27% and 73% of the width between three points and
// comes down the right. The painter is left with no pen and a pale brush.
void Crown(QPainter& p, QPointF centre) {
  const double w = 14, h = 10;
  const double left = centre.x() - w / 2, top = centre.y() - h / 2;
  QPainterPath crown;
  crown.moveTo(left, top + h);
  crown.lineTo(left, top + 2);
  crown.lineTo(left + w * 0.27, top + h * 0.55);
  crown.lineTo(left + w / 2, top);
  crown.lineTo(left + w * 0.73, top + h * 0.55);
  crown.lineTo(left + w, top + 2);
  crown.lineTo(left + w, top + h);
  crown.closeSubpath();
  QLinearGradient gold(left, top, left + w * 0.6, top + h);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(0.5, QColor(232, 176, 40));
  gold.setColorAt(1, QColor(160, 104, 16));
  p.setPen(QPen(QColor(96, 60, 8), 0.9));
  p.setBrush(gold);
  p.drawPath(crown);
  p.setPen(QPen(QColor(120, 76, 10), 0.8));
  p.drawLine(QPointF(left + 0.5, top + h - 2.5), QPointF(left + w - 0.5, top + h - 2.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 40));
  p.drawEllipse(QPointF(centre.x(), top + h - 1.3), 1.1, 0.9);
  p.setBrush(QColor(255, 250, 220));
  for (const QPointF tip : {QPointF(left, top + 2), QPointF(left + w / 2, top), QPointF(left + w, top + 2)})
    p.drawEllipse(tip, 1.1, 1.1);
}

}  // namespace

// Paints from back to front: shadow, edge, notches, top face, grooves, rim light and, for a king,
// the crown. Later layers cover parts of earlier ones, so the order matters.
QImage DraughtsPiece(int side, bool king) {
  QImage image = BlankTransparent(kPiece, kPiece);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = PieceColour(side);
  SoftShadow(p, QRectF(3.5, 6.5, 28, 25.5), 0.85);

  // The edge of the piece shows below its top face, with the notches of a draughtsman.
  const QRectF edge(2, 4.2, 27.5, 25.5);
  QLinearGradient sideLight(edge.left(), 0, edge.right(), 0);
  sideLight.setColorAt(0, base.darker(side == 0 ? 125 : 110));
  // A factor below 100 makes darker() lighten, so 95 gives the dark piece a brighter band about a
  // third of the way across.
  sideLight.setColorAt(0.35, base.darker(side == 0 ? 108 : 95));
  sideLight.setColorAt(1, base.darker(side == 0 ? 175 : 170));
  p.setPen(QPen(base.darker(side == 0 ? 240 : 200), 0.9));
  p.setBrush(sideLight);
  p.drawEllipse(edge);
  const QRectF face(2, 1.5, 27.5, 25.5);
  p.setPen(QPen(side == 0 ? QColor(120, 108, 88, 150) : QColor(0, 0, 0, 140), 0.7));
  const QPointF centre = face.center();
  // Painter y grows downwards, so these angles, 14.4 to 165.6 degrees, follow the lower rim. The
  // notches reach from 0.6 to 2.4 pixels below the face, within the 2.7 pixels by which the edge
  // sits lower.
  for (int k = 0; k < 18; ++k) {
    const double a = M_PI * (0.08 + 0.84 * k / 17.0);
    const QPointF onFace(centre.x() + std::cos(a) * face.width() / 2, centre.y() + std::sin(a) * face.height() / 2);
    p.drawLine(onFace + QPointF(0, 0.6), onFace + QPointF(0, 2.4));
  }

  const QPointF light(face.left() + face.width() * kLightFrom.x(), face.top() + face.height() * kLightFrom.y());
  // The radius of about 17 is more than half the face's width, so the rim stops short of the
  // darkest stop.
  QRadialGradient top(centre, face.width() * 0.62, light);
  top.setColorAt(0, base.lighter(side == 0 ? 108 : 190));
  top.setColorAt(0.55, base);
  top.setColorAt(1, base.darker(side == 0 ? 118 : 130));
  p.setPen(QPen(base.darker(side == 0 ? 200 : 250), 0.8));
  p.setBrush(top);
  p.drawEllipse(face);
  Groove(p, face, 0.74, base);
  Groove(p, face, 0.42, base);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, side == 0 ? 200 : 90), 1.2));
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: 95 to 180 degrees
  // is the upper left of the rim.
  p.drawArc(face.adjusted(1.6, 1.6, -1.6, -1.6), 95 * 16, 85 * 16);
  if (king) Crown(p, centre + QPointF(0, 0.3));
  return image;
}

QImage GreyChequer(int squares, bool lightFirst) {
  const int size = squares * kSquare;
  QImage image = Blank(size, size, Qt::black);
  QPainter p(&image);
  for (int row = 0; row < squares; ++row)
    for (int col = 0; col < squares; ++col) {
      // Squares with an even row and column sum match the top left one, which is light exactly
      // when lightFirst is true.
      const bool light = ((row + col) % 2 == 0) == lightFirst;
      const QColor base = light ? QColor(224, 224, 224) : QColor(128, 128, 128);
      const int x0 = col * kSquare, y0 = row * kSquare;
      for (int y = 0; y < kSquare; ++y) {
        // The cast relies on Blank returning an image with 32 bits to a pixel.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y0 + y)) + x0;
        for (int x = 0; x < kSquare; ++x) {
          // A faint grain and a light that fades towards the lower right of each square.
          const double grain = SmoothNoise(x0 + x, y0 + y, 6, size, size, light ? 31 : 32) - 0.5;
          // Leaving the grain out, a light square's 224 becomes 232 in its top left pixel and 215
          // in its bottom right one.
          const double shade = 1.04 - 0.08 * (x + y) / (2.0 * kSquare) + 0.03 * grain;
          line[x] = qRgb(std::min(255, int(base.red() * shade)), std::min(255, int(base.green() * shade)),
                         std::min(255, int(base.blue() * shade)));
        }
      }
      // The bevel has to follow the pixel loop, which would paint over it. The light lines stop a
      // pixel short, so they never meet the dark ones.
      p.setPen(base.lighter(light ? 106 : 130));
      p.drawLine(x0, y0, x0 + kSquare - 2, y0);
      p.drawLine(x0, y0, x0, y0 + kSquare - 2);
      p.setPen(base.darker(light ? 125 : 140));
      p.drawLine(x0 + 1, y0 + kSquare - 1, x0 + kSquare - 1, y0 + kSquare - 1);
      p.drawLine(x0 + kSquare - 1, y0 + 1, x0 + kSquare - 1, y0 + kSquare - 1);
    }
  return image;
}

QImage CheckersBoard() { return GreyChequer(8, true); }

void AddDraughtsArt(const ArtAdder& add) {
  for (int side = 0; side < 2; ++side) {
    // The side is captured by value, so a painter called after the loop still has its own side.
    add(QStringLiteral("draughts/man/%1").arg(side), [side] { return DraughtsPiece(side, false); });
    add(QStringLiteral("draughts/king/%1").arg(side), [side] { return DraughtsPiece(side, true); });
  }
  add(QStringLiteral("checkers/board"), CheckersBoard);
}

}  // namespace shell::art
