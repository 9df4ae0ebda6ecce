/*
 * Paints six tiles side by side into one strip and hands it to `add` as a single picture. One
 * painter serves them all, so its transform, pen, brush and antialiasing carry over from tile to
 * tile. Two tile painters draw at the origin and rely on a translation, while the others take
 * their left edge as `x0`.
 */
#include "shell/art/art_sokoban.h"

#include "shell/art/art_lighting.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {
namespace art {
namespace {

constexpr int S = kSokobanTile;

void GreenTile(QPainter& p) { p.fillRect(0, 0, S, S, QColor(0, 150, 40)); }

// A steel plate, bevelled towards the light, with a rivet in each corner.
void SteelTile(QPainter& p) {
  p.fillRect(0, 0, S, S, LitFromAbove(0, S, QColor(196, 202, 210), QColor(112, 118, 128)));
  p.fillRect(0, 0, S, 2, QColor(236, 240, 244));
  p.fillRect(0, 0, 2, S, QColor(226, 230, 236));
  p.fillRect(0, S - 2, S, 2, QColor(64, 68, 76));
  p.fillRect(S - 2, 0, 2, S, QColor(74, 78, 86));
  for (QPointF at : {QPointF(5.5, 5.5), QPointF(S - 5.5, 5.5), QPointF(5.5, S - 5.5), QPointF(S - 5.5, S - 5.5)}) {
    const QRectF rivet(at.x() - 2.2, at.y() - 2.2, 4.4, 4.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 70, 120));
    p.drawEllipse(rivet.translated(0.7, 0.7));
    p.setBrush(LitRound(rivet, QColor(160, 166, 176), {170, 0.45, 160}, 0.7));
    p.drawEllipse(rivet);
  }
}

// Blue bricks in running bond, each lit along its top and left edges, dark mortar between.
void BrickTile(QPainter& p, int x0) {
  // The mortar goes down first and stays visible in the one-pixel gaps above and to the left of
  // each brick.
  p.fillRect(x0, 0, S, S, QColor(24, 34, 84));
  constexpr int kCourse = 6, kBrick = 12;
  for (int course = 0; course < S / kCourse; ++course) {
    // Odd courses start half a brick early, at -6, 6 and 18, and clipping keeps the overhang out
    // of the neighbouring tiles. The cut ends, six and five pixels wide, make one whole brick
    // where two tiles meet.
    const int offset = course % 2 == 0 ? 0 : -kBrick / 2;
    for (int bx = offset; bx < S; bx += kBrick) {
      const QRect brick = QRect(x0 + bx + 1, course * kCourse + 1, kBrick - 1, kCourse - 1).intersected(QRect(x0, 0, S, S));
      // QRect::bottom() is the last row inside the brick, so one is added to reach its lower edge.
      p.fillRect(brick, LitFromAbove(brick.top(), brick.bottom() + 1, QColor(84, 116, 206), QColor(50, 74, 160)));
      p.fillRect(brick.left(), brick.top(), brick.width(), 1, QColor(126, 156, 232));
    }
  }
}

// A wooden crate: a lit frame of boards around three planks, a diagonal brace and nail heads.
void CrateTile(QPainter& p, int x0, QColor wood) {
  const QRect box(x0 + 1, 1, S - 2, S - 2);
  p.fillRect(x0, 0, S, S, wood.darker(260));
  p.fillRect(box, LitFromAbove(box.top(), box.bottom() + 1, wood.lighter(112), wood.darker(125)));
  p.setPen(QPen(wood.darker(170), 1));
  for (int y : {9, 15}) p.drawLine(x0 + 4, y, x0 + S - 5, y);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(wood.darker(150), 3.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x0 + 5, S - 5), QPointF(x0 + S - 5, 5));
  p.setPen(QPen(wood.lighter(125), 1.1, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(x0 + 4.5, S - 6.5), QPointF(x0 + S - 6.5, 4.5));
  // Switched off again because the next crate's plank lines would otherwise blur across two pixel
  // rows.
  p.setRenderHint(QPainter::Antialiasing, false);
  // The frame: lighter on the upper and left boards.
  p.setPen(Qt::NoPen);
  // Painted after the brace, so the boards cover its ends.
  p.fillRect(x0 + 1, 1, S - 2, 3, wood.lighter(128));
  p.fillRect(x0 + 1, 1, 3, S - 2, wood.lighter(118));
  p.fillRect(x0 + 1, S - 4, S - 2, 3, wood.darker(135));
  p.fillRect(x0 + S - 4, 1, 3, S - 2, wood.darker(128));
  for (QPoint nail : {QPoint(2, 2), QPoint(S - 3, 2), QPoint(2, S - 3), QPoint(S - 3, S - 3)})
    p.fillRect(x0 + nail.x(), nail.y(), 1, 1, wood.darker(300));
}

void GoalTile(QPainter& p, int x0) {
  BrickTile(p, x0);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ball(x0 + 6.5, 6.5, 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 30, 110));
  p.drawEllipse(ball.translated(1.2, 1.4));
  p.setBrush(LitRound(ball, QColor(190, 220, 30), {170, 0.45, 190}, 0.75));
  p.drawEllipse(ball);
  p.setRenderHint(QPainter::Antialiasing, false);
}

QImage TileStrip() {
  // Needs no fill of its own, since each tile painter covers its whole square before adding
  // detail.
  QImage strip(S * kSokobanTileCount, S, QImage::Format_RGB32);
  QPainter p(&strip);
  GreenTile(p);
  p.translate(S, 0);
  SteelTile(p);
  // Must come before the painters that take `x0`: with the shift kept, the tile meant for x = 48
  // would land at 72.
  p.resetTransform();
  BrickTile(p, 2 * S);
  CrateTile(p, 3 * S, QColor(232, 186, 40));
  CrateTile(p, 4 * S, QColor(212, 44, 36));
  GoalTile(p, 5 * S);
  return strip;
}

}  // namespace

void AddSokobanArt(const ArtAdder& add) { add(QString::fromLatin1(kSokobanTilesArt), TileStrip); }

}  // namespace art
}  // namespace shell
