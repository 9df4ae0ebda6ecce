#include "shell/art/art_blobs.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

namespace shell {
namespace {

constexpr double kLobeRadius = 26.5;
constexpr double kLobeSpacing = 60;  // four units of 15 pixels between a lobe and the middle
constexpr double kWaist = 11;        // half the neck's width at its narrowest

}  // namespace

// A disc, or two lobes joined by a neck that narrows towards the middle. Tall shapes are drawn
// upright; wide ones are the same turned.
QPainterPath BlobOutline(int shape) {
  QPainterPath path;
  if (shape == 0) {
    path.addEllipse(QPointF(42.5, 42.5), 41.5, 41.5);
    return path;
  }
  const QPointF centre(27.5, 88.5);
  const QPointF top = centre - QPointF(0, kLobeSpacing), bottom = centre + QPointF(0, kLobeSpacing);
  path.addEllipse(top, kLobeRadius, kLobeRadius);
  path.addEllipse(bottom, kLobeRadius, kLobeRadius);
  QPainterPath neck;
  const double join = 18;  // where the neck meets a lobe, below or above its centre
  neck.moveTo(centre.x() - kLobeRadius * 0.8, top.y() + join);
  neck.quadTo(centre.x() - kWaist * 0.4, centre.y(), centre.x() - kLobeRadius * 0.8, bottom.y() - join);
  neck.lineTo(centre.x() + kLobeRadius * 0.8, bottom.y() - join);
  neck.quadTo(centre.x() + kWaist * 0.4, centre.y(), centre.x() + kLobeRadius * 0.8, top.y() + join);
  neck.closeSubpath();
  path = path.united(neck);
  if (shape == 2) {
    QTransform turn;
    turn.translate(177, 0);
    turn.rotate(90);
    path = turn.map(path);
  }
  return path;
}

namespace {

// The lobes' centres and radius in a picture of the shape, for their highlights.
std::vector<QPointF> Lobes(int shape) {
  if (shape == 0) return {{42.5, 42.5}};
  if (shape == 1) return {{27.5, 28.5}, {27.5, 148.5}};
  return {{28.5, 27.5}, {148.5, 27.5}};
}

QImage BlobPicture(int shape, QColor body) {
  const QSize size = kBlobPictureSize[shape];
  QImage image = art::BlankTransparent(size.width(), size.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = BlobOutline(shape);
  const double radius = shape == 0 ? 41.5 : kLobeRadius;
  // The body: a wash lit from the upper left, darker to the lower right.
  QLinearGradient wash(0, 0, size.width(), size.height());
  wash.setColorAt(0, body.lighter(108));
  wash.setColorAt(1, body.darker(150));
  p.fillPath(outline, wash);
  // Each lobe rounds itself: a radial light on its upper left, shade towards its rim.
  p.setClipPath(outline);
  for (const QPointF& lobe : Lobes(shape)) {
    QRadialGradient round(lobe - QPointF(radius * 0.35, radius * 0.4), radius * 1.25);
    round.setColorAt(0, body.lighter(112));
    round.setColorAt(0.55, body);
    round.setColorAt(1, QColor(body.darker(175).red(), body.darker(175).green(), body.darker(175).blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawEllipse(lobe, radius * 1.2, radius * 1.2);
    QRadialGradient shine(lobe - QPointF(radius * 0.38, radius * 0.42), radius * 0.38);
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(lobe - QPointF(radius * 0.38, radius * 0.42), radius * 0.4, radius * 0.4);
  }
  p.setClipping(false);
  p.setPen(QPen(body.darker(230), 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  return image;
}

QImage BlobMask(int shape) {
  const QSize size = kBlobPictureSize[shape];
  QImage image = art::Blank(size.width(), size.height(), Qt::white);
  QPainter p(&image);
  p.fillPath(BlobOutline(shape), Qt::black);
  return image;
}

const QColor kMasterWhite(244, 244, 240);
const QColor kObstacleCyan(40, 200, 228);

}  // namespace

QString BlobPictureName(int index) { return QStringLiteral("murnath/ikona/%1").arg(index); }

namespace art {

void AddBlobArt(const ArtAdder& add) {
  for (int shape = 0; shape < 3; ++shape) add(BlobPictureName(shape), [shape] { return BlobPicture(shape, kMasterWhite); });
  for (int shape = 0; shape < 3; ++shape)
    add(BlobPictureName(shape + 3), [shape] { return BlobPicture(shape, kObstacleCyan); });
  for (int shape = 0; shape < 3; ++shape) add(BlobPictureName(shape + 6), [shape] { return BlobMask(shape); });
}

}  // namespace art

}  // namespace shell
