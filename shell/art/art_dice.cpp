#include "shell/art/art_dice.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

namespace shell {
namespace {

constexpr int kLast = kDieSide - 1;
constexpr int kPipSide = 5;

// Each face's pips by their top-left pixel; the borrowers' layouts rely on these places.
const std::array<std::vector<QPoint>, 6> kPips = {{
    {{9, 9}},
    {{15, 4}, {4, 14}},
    {{15, 3}, {9, 9}, {4, 15}},
    {{4, 4}, {15, 4}, {4, 14}, {15, 14}},
    {{4, 3}, {15, 3}, {9, 9}, {4, 15}, {15, 15}},
    {{4, 3}, {15, 3}, {4, 9}, {15, 9}, {4, 15}, {15, 15}},
}};

// A die's colours: its face, the inner edge that takes the light (above and left) and the one
// in shade (below and right), its pips' ring and whatever lies outside it.
struct DieLook {
  QColor face, light, shade, ring, outside;
};
const DieLook kYellowDie{kYellowDieColour, {255, 255, 216}, {226, 218, 104}, {0, 255, 255}, Qt::transparent};
const DieLook kBlueDie{kBlueDieColour, {84, 190, 240}, {0, 112, 176}, Qt::white, kBlueDieKeyColour};

QColor DiePixel(int x, int y, const DieLook& look) {
  const int fromSideX = std::min(x, kLast - x), fromSideY = std::min(y, kLast - y);
  if (fromSideX + fromSideY < 2) return look.outside;  // the rounded-off corners
  if (fromSideX == 0 || fromSideY == 0 || fromSideX + fromSideY == 2) return Qt::black;
  if (x == 1 || y == 1) return look.light;
  if (x == kLast - 1 || y == kLast - 1) return look.shade;
  return look.face;
}

void DrawPip(QImage& image, QPoint corner, QColor ring) {
  for (int j = 0; j < kPipSide; ++j)
    for (int i = 0; i < kPipSide; ++i) {
      const bool edgeX = i == 0 || i == kPipSide - 1, edgeY = j == 0 || j == kPipSide - 1;
      if (edgeX && edgeY) continue;
      const bool middle = i == kPipSide / 2 && j == kPipSide / 2;
      image.setPixelColor(corner + QPoint(i, j), edgeX || edgeY || middle ? QColor(Qt::black) : ring);
    }
}

QImage DieFace(int pips, const DieLook& look) {
  QImage image(kDieFaceSize, QImage::Format_ARGB32);
  image.fill(look.outside);
  for (int y = 0; y < kDieSide; ++y)
    for (int x = 0; x < kDieSide; ++x) image.setPixelColor(x, y, DiePixel(x, y, look));
  for (QPoint corner : kPips[pips - 1]) DrawPip(image, corner, look.ring);
  return image;
}

// One die of the roll button, turned by `angle` degrees about `centre`: its body's lower side
// shows below and right of its face, which is lit from the upper left.
void TumblingDie(QPainter& p, QPointF centre, double side, double angle, const DieLook& look, QColor pip,
                 int pips) {
  const QRectF face(-side / 2, -side / 2, side, side);
  const double round = side * 0.24;
  p.save();
  p.translate(centre + QPointF(0.9, 1.5));
  p.rotate(angle);
  p.setPen(Qt::NoPen);
  p.setBrush(look.shade.darker(135));
  p.drawRoundedRect(face, round, round);
  p.restore();

  p.save();
  p.translate(centre);
  p.rotate(angle);
  QLinearGradient lit(face.topLeft(), face.bottomRight());
  lit.setColorAt(0, look.light);
  lit.setColorAt(0.45, look.face);
  lit.setColorAt(1, look.shade);
  p.setPen(QPen(QColor(20, 24, 32, 220), 0.9));
  p.setBrush(lit);
  p.drawRoundedRect(face, round, round);
  const double off = side * 0.27, radius = side * 0.095;
  static const std::array<std::vector<QPointF>, 6> spots = {{
      {{0, 0}},
      {{1, -1}, {-1, 1}},
      {{1, -1}, {0, 0}, {-1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  }};
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  for (QPointF s : spots[pips - 1]) p.drawEllipse(QPointF(s.x() * off, s.y() * off), radius, radius);
  p.restore();
}

QImage RollDice() {
  QImage image = art::BlankTransparent(kRollDiceSize.width(), kRollDiceSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  art::SoftShadow(p, QRectF(6, 25, 25, 6), 0.9);
  TumblingDie(p, {11.5, 11}, 13.5, -18, kBlueDie, Qt::white, 3);
  TumblingDie(p, {20, 19}, 14.5, 22, kYellowDie, QColor(28, 36, 56), 5);
  return image;
}

}  // namespace

QString YellowDieName(int pips) { return QStringLiteral("monopoly/Zuta_kocka/%1").arg(pips); }
QString BlueDieName(int pips) { return QStringLiteral("yamb/plava/%1").arg(pips - 1); }

namespace art {

void AddDiceArt(const ArtAdder& add) {
  for (int pips = 1; pips <= 6; ++pips) add(YellowDieName(pips), [pips] { return DieFace(pips, kYellowDie); });
  for (int pips = 1; pips <= 6; ++pips) add(BlueDieName(pips), [pips] { return DieFace(pips, kBlueDie); });
  add(kRollDiceArt, RollDice);
}

}  // namespace art

}  // namespace shell
