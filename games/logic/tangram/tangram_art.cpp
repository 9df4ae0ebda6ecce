#include "games/logic/tangram/tangram_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <vector>

#include "games/logic/tangram/tangram_rules.h"
#include "shell/art/art_lighting.h"

namespace tangram {
namespace {

constexpr double kMargin = 4;  // free pixels around the shape on its longer side
const QColor kCard(244, 236, 216);
const QColor kSilhouetteLit(78, 96, 150), kSilhouetteDark(30, 38, 78), kRim(20, 24, 52);
// Opaque, as the pieces' pens overlap: the card's colour under a light shade.
const QColor kShadow(196, 186, 164);

using Polygons = std::vector<QPolygonF>;

Polygons PiecePolygons(const Arrangement& arrangement) {
  Polygons out;
  for (const auto& outline : ScreenOutlines(PlacePieces(arrangement))) {
    QPolygonF polygon;
    for (Point p : outline) polygon << QPointF(p.x, p.y);
    out.push_back(polygon);
  }
  return out;
}

// Every piece filled with the brush and edged with a pen of the same paint: rounding to whole
// pixels leaves hairline gaps between pieces that meet, and the pen closes them, so the picture
// shows the shape and not its parts.
void FillPieces(QPainter& p, const Polygons& pieces, const QBrush& paint, double penWidth) {
  p.setBrush(paint);
  p.setPen(QPen(paint, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QPolygonF& piece : pieces) p.drawPolygon(piece);
}

void DrawTarget(QPainter& p, const QRect& cell, const Arrangement& arrangement) {
  shell::art::LightTile(p, cell, kCard);
  const Polygons pieces = PiecePolygons(arrangement);
  QRectF box;
  for (const QPolygonF& piece : pieces) box |= piece.boundingRect();
  const double scale = (cell.width() - 2 * kMargin) / std::max(box.width(), box.height());
  p.save();
  p.translate(QRectF(cell).center());
  p.scale(scale, scale);
  p.translate(-box.center());
  const double pixel = 1 / scale, seam = 2.5;
  // The shadow below and to the right, as the light falls from the upper left; then a dark rim
  // that the body covers but at the outline.
  p.translate(1.2 * pixel, 1.4 * pixel);
  FillPieces(p, pieces, kShadow, seam);
  p.translate(-1.2 * pixel, -1.4 * pixel);
  FillPieces(p, pieces, kRim, seam + 1.6 * pixel);
  QLinearGradient wash(box.topLeft(), box.bottomRight());
  wash.setColorAt(0, kSilhouetteLit);
  wash.setColorAt(1, kSilhouetteDark);
  FillPieces(p, pieces, wash, seam);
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
