#include "games/logic/tangram/tangram_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>

#include "games/logic/tangram/tangram_rules.h"
#include "shell/art/art_lighting.h"

namespace tangram {
namespace {

constexpr double kMargin = 4;  // free pixels around the shape on its longer side
const QColor kCard(244, 236, 216);
const QColor kSilhouetteLit(78, 96, 150), kSilhouetteDark(30, 38, 78);

// The pieces' union. Rounding to whole pixels leaves hairline gaps between pieces that meet; a
// thin stroke round each piece closes them, so the picture shows the shape and not its parts.
QPainterPath Silhouette(const Arrangement& arrangement) {
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  QPainterPathStroker seam;
  seam.setWidth(2.5);
  seam.setJoinStyle(Qt::MiterJoin);
  for (const auto& outline : ScreenOutlines(PlacePieces(arrangement))) {
    QPolygonF polygon;
    for (Point p : outline) polygon << QPointF(p.x, p.y);
    QPainterPath piece;
    piece.addPolygon(polygon);
    piece.closeSubpath();
    shape.addPath(piece);
    shape.addPath(seam.createStroke(piece));
  }
  return shape.simplified();
}

void DrawTarget(QPainter& p, const QRect& cell, const Arrangement& arrangement) {
  shell::art::LightTile(p, cell, kCard);
  const QPainterPath shape = Silhouette(arrangement);
  const QRectF box = shape.boundingRect();
  const double scale = (cell.width() - 2 * kMargin) / std::max(box.width(), box.height());
  p.save();
  p.translate(QRectF(cell).center());
  p.scale(scale, scale);
  p.translate(-box.center());
  const double pixel = 1 / scale;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 10, 60));
  p.drawPath(shape.translated(1.2 * pixel, 1.4 * pixel));  // the light from the upper left
  QLinearGradient wash(box.topLeft(), box.bottomRight());
  wash.setColorAt(0, kSilhouetteLit);
  wash.setColorAt(1, kSilhouetteDark);
  p.setBrush(wash);
  p.setPen(QPen(QColor(20, 24, 52), 0.8 * pixel));
  p.drawPath(shape);
  p.restore();
}

}  // namespace

const QImage& picPuz() {
  static const QImage sheet = [] {
    QImage image(kPicturesWidth, kPicturesHeight, QImage::Format_RGB32);
    image.fill(kCard);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int level = 0; level < kLevelCount; ++level) {
      const Point at = TargetCell(level);
      DrawTarget(p, QRect(at.x, at.y, kCellSize, kCellSize), LevelArrangements()[level]);
    }
    return image;
  }();
  return sheet;
}

QImage TargetPicture(int level) {
  const Point at = TargetCell(level);
  return picPuz().copy(at.x, at.y, kCellSize, kCellSize);
}

}  // namespace tangram
