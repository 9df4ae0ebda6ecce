#include "shell/art/art_plungers.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/art/art_painters.h"

namespace shell {
namespace {

enum Wedge { kPlain = 0, kUpInLowerHalf = 1, kDownInUpperHalf = 2 };

// An upright bar, or the same laid down: a lying bar is the upright one mirrored across its
// diagonal, which keeps the light on the upper left and turns a wedge pointing up in the lower
// half into one pointing left in the right half.
QImage Plunger(bool lying, int wedge) {
  const QSize size = lying ? kLyingPlungerSize : kUprightPlungerSize;
  QImage image = art::BlankTransparent(size.width(), size.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (lying) p.setTransform(QTransform(0, 1, 1, 0, 0, 0));
  const QRectF bar(4.5, 1.5, 22, 58);
  QLinearGradient steel(bar.left(), 0, bar.right(), 0);
  steel.setColorAt(0, QColor(236, 238, 242));
  steel.setColorAt(0.35, QColor(196, 200, 206));
  steel.setColorAt(1, QColor(118, 122, 130));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(steel);
  p.drawRoundedRect(bar, 5, 5);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(bar.left() + 4, bar.top() + 4), QPointF(bar.left() + 4, bar.bottom() - 4));
  if (wedge != kPlain) {
    const double tip = wedge == kUpInLowerHalf ? 34 : 27, base = wedge == kUpInLowerHalf ? 52 : 9;
    QPainterPath arrow;
    arrow.moveTo(15.5, tip);
    arrow.lineTo(23.5, base);
    arrow.lineTo(7.5, base);
    arrow.closeSubpath();
    QLinearGradient dark(0, tip, 0, base);
    dark.setColorAt(0, QColor(70, 74, 84));
    dark.setColorAt(1, QColor(30, 32, 38));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(dark);
    p.drawPath(arrow);
  }
  return image;
}

}  // namespace

QString PlungerName(int k) { return QStringLiteral("mallovik/picImg/%1").arg(k); }

namespace art {

void AddPlungerArt(const ArtAdder& add) {
  add(PlungerName(0), [] { return Plunger(false, kUpInLowerHalf); });
  add(PlungerName(1), [] { return Plunger(false, kDownInUpperHalf); });
  add(PlungerName(2), [] { return Plunger(false, kPlain); });
  add(PlungerName(3), [] { return Plunger(true, kDownInUpperHalf); });  // right, in the left half
  add(PlungerName(4), [] { return Plunger(true, kUpInLowerHalf); });    // left, in the right half
  add(PlungerName(5), [] { return Plunger(true, kPlain); });
}

}  // namespace art

}  // namespace shell
