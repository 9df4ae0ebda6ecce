#include "shell/art/art_matches.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainter>
#include <QtMath>

namespace shell::art {
namespace {

constexpr QColor kWoodLight(246, 214, 150);
constexpr QColor kWood(214, 168, 96);
constexpr QColor kWoodShade(150, 106, 52);
constexpr QColor kHeadRed(206, 28, 30);

// One match from its foot to its head, drawn in its own frame: the stick along the y axis,
// lit across its width from the left, the red head a lit ellipse at the top.
void Match(QPainter& p, QPointF foot, QPointF head) {
  const QPointF along = head - foot;
  const double length = std::hypot(along.x(), along.y());
  const double angle = qRadiansToDegrees(std::atan2(along.x(), -along.y()));
  p.save();
  p.translate(foot);
  p.rotate(angle);
  const double half = 2.4;
  // A soft shadow to the lower right of the stick.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(QRectF(-half + 1.2, -length + 6, 2 * half, length - 5), 1.5, 1.5);
  QLinearGradient wood(-half, 0, half, 0);
  wood.setColorAt(0, kWoodLight);
  wood.setColorAt(0.45, kWood);
  wood.setColorAt(1, kWoodShade);
  p.setPen(QPen(kWoodShade.darker(140), 0.6));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(-half, -length + 6, 2 * half, length - 6), 1.2, 1.2);
  const QRectF tip(-4.4, -length - 3, 8.8, 13);
  p.setPen(QPen(kHeadRed.darker(190), 0.8));
  p.setBrush(LitRound(tip, kHeadRed, {175, 0.45, 230}, 0.62));
  p.drawEllipse(tip);
  p.restore();
}

QImage MatchPicture(bool headLeft) {
  QImage picture = Blank(kMatchPictureSize.width(), kMatchPictureSize.height(), Qt::black);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  if (headLeft) {
    Match(p, {20, 129}, {10, 12});
  } else {
    Match(p, {10, 129}, {20, 12});
  }
  return picture;
}

QImage CrossedPair() {
  QImage picture = BlankTransparent(kMatchPictureSize.width(), kMatchPictureSize.height());
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  Match(p, {25, 129}, {6, 12});
  Match(p, {5, 129}, {24, 12});
  return picture;
}

}  // namespace

void AddMatchArt(const ArtAdder& add) {
  add(kMatchUprightArt, [] { return MatchPicture(true); });
  add(kMatchTippedArt, [] { return MatchPicture(false); });
  add(kMatchPairArt, CrossedPair);
}

}  // namespace shell::art
