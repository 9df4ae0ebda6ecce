/*
 * Maps cells of the star to window pixels and back, and paints the board and its marbles.
 * HoleCentre is the one source of positions: outlines, links, holes and the hit test in HoleNear
 * all go through it, so they stay aligned if the pitch or centre changes. PaintStarBoard lays the
 * fixed layers into one image, and DrawMarble draws a single marble on whatever painter it is
 * given.
 */
#include "games/board/chinese/chinese_board_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "shell/art/art.h"
#include "shell/art/art_marbles.h"

namespace chinese {
namespace {

// The corner holes of each seat's point: its tip first.
constexpr std::array<std::array<Cell, 3>, kSeats> kPointCorners{{
    {{{9, 16}, {7, 13}, {10, 13}}},
    {{{3, 12}, {6, 12}, {4, 9}}},
    {{{3, 4}, {6, 4}, {4, 7}}},
    {{{9, 0}, {7, 3}, {10, 3}}},
    {{{15, 4}, {12, 4}, {13, 7}}},
    {{{15, 12}, {12, 12}, {13, 9}}},
}};

// From the outer holes to the outlines: the points' outer sides lie on the plate's edge.
constexpr double kMargin = 14;

// The triangle through three hole centres, its sides pushed out by margin (each corner moves
// twice the margin away from the centre, as in any equilateral triangle).
QPolygonF Widened(const std::array<QPointF, 3>& corners, double margin) {
  // The corners must be distinct, or the length below is zero. With a margin of 14 each corner
  // moves 28 pixels outwards.
  const QPointF centre = (corners[0] + corners[1] + corners[2]) / 3;
  QPolygonF triangle;
  for (const QPointF& c : corners) {
    const QPointF out = c - centre;
    const double length = std::hypot(out.x(), out.y());
    triangle << c + out * (2 * margin / length);
  }
  return triangle;
}

QPolygonF PointOutline(int seat) {
  const auto& corners = kPointCorners[std::size_t(seat - 1)];
  return Widened({HoleCentre(corners[0]), HoleCentre(corners[1]), HoleCentre(corners[2])}, kMargin);
}

// The star as the union of its two great triangles.
QPainterPath StarPlate() {
  QPainterPath up, down;
  up.addPolygon(Widened({HoleCentre({9, 0}), HoleCentre({3, 12}), HoleCentre({15, 12})}, kMargin));
  down.addPolygon(Widened({HoleCentre({9, 16}), HoleCentre({3, 4}), HoleCentre({15, 4})}, kMargin));
  // addPolygon leaves the outline open, so without this the last side would be missing when the
  // plate's rim is stroked.
  up.closeSubpath();
  down.closeSubpath();
  // Merging the triangles leaves one outer outline; stroked separately, their sides would cross
  // the middle of the star.
  return up.united(down).simplified();
}

void DrawPlate(QPainter& p) {
  const QPainterPath plate = StarPlate();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(plate.translated(3, 4));  // its shadow on the felt
  QLinearGradient wash(kStarCentre + QPointF(-200, -210), kStarCentre + QPointF(200, 210));
  wash.setColorAt(0, QColor(70, 150, 80));
  wash.setColorAt(1, QColor(22, 88, 40));
  p.setBrush(wash);
  p.drawPath(plate);
  p.setBrush(Qt::NoBrush);
  // A light line shifted up and left, then a dark one shifted down and right, make the plate look
  // raised, in keeping with the shadow's direction.
  p.setPen(QPen(QColor(170, 225, 170, 150), 1.4));
  p.drawPath(plate.translated(-0.7, -0.7));
  p.setPen(QPen(QColor(0, 30, 8, 170), 1.4));
  p.drawPath(plate.translated(0.7, 0.7));
}

// A negative colour means nobody makes for this point. The outline is drawn twice, a wide dark
// line under a narrower one, so a dark border shows on both sides: (5.5 - 3.2) / 2 = 1.15 pixels
// for a taken point.
void DrawPoint(QPainter& p, int seat, int colour) {
  const QPolygonF outline = PointOutline(seat);
  const bool taken = colour >= 0;
  const QColor ink = taken ? shell::MarbleGlass(colour) : QColor(8, 40, 16);
  p.setBrush(taken ? QColor(ink.red(), ink.green(), ink.blue(), 46) : QColor(0, 0, 0, 28));
  p.setPen(QPen(QColor(0, 0, 0, 90), taken ? 5.5 : 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(outline);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(taken ? ink : QColor(10, 50, 20, 200), taken ? 3.2 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(outline);
}

void DrawLinks(QPainter& p) {
  p.setPen(QPen(QColor(0, 24, 6, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int r = 0; r < kStarRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const Cell hole{c, r};
      if (!IsStarHole(hole)) continue;
      // Three of the six directions are enough: the other three are the same links seen from the
      // neighbour, and drawing them twice would darken the translucent lines.
      for (Dir d : {Dir::Right, Dir::DownLeft, Dir::DownRight})
        if (const Cell next = Neighbour(hole, d); IsStarHole(next)) p.drawLine(HoleCentre(hole), HoleCentre(next));
    }
}

void DrawHoles(QPainter& p) {
  const QImage& hole = shell::ArtPicture(shell::MarbleHoleName());
  // drawImage takes the top-left corner, so half the picture's size is subtracted to centre it on
  // the hole.
  const QPointF half(hole.width() / 2.0, hole.height() / 2.0);
  for (int r = 0; r < kStarRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      if (IsStarHole({c, r})) p.drawImage(HoleCentre({c, r}) - half, hole);
}

}  // namespace

// Hole (9, 9) lies in an odd row: x = 320 + 0 + 15 = 335, y = 240 + 26 = 266.
QPointF HoleCentre(Cell c) {
  const double shift = c.row % 2 == 1 ? kColumnPitch / 2.0 : 0.0;
  return {kStarCentre.x() + (c.col - 9) * kColumnPitch + shift, kStarCentre.y() + (c.row - 8) * kRowPitch};
}

std::optional<Cell> HoleNear(QPointF point) {
  std::optional<Cell> nearest;
  // Starting at 15 pixels makes the limit and the nearest-so-far one test. A point in the gap
  // between three holes finds none; one exactly midway between two in a row gets the later one
  // scanned, the right-hand hole.
  double best = kColumnPitch / 2.0;
  for (int r = 0; r < kStarRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!IsStarHole({c, r})) continue;
      const QPointF d = HoleCentre({c, r}) - point;
      if (const double distance = std::hypot(d.x(), d.y()); distance <= best) {
        best = distance;
        nearest = Cell{c, r};
      }
    }
  return nearest;
}

QImage PaintStarBoard(const QImage& felt, const std::array<int, kSeats + 1>& pointColours) {
  // Works on a converted image, so the caller's felt stays as it was.
  QImage board = felt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  // The order matters: the tints lie on the plate, and the holes come last to cover the ends of
  // the links.
  DrawPlate(p);
  for (int seat = 1; seat <= kSeats; ++seat) DrawPoint(p, seat, pointColours[std::size_t(seat)]);
  DrawLinks(p);
  DrawHoles(p);
  return board;
}

void DrawMarble(QPainter& p, QPointF centre, int colour, bool lifted) {
  const QImage& marble = shell::ArtPicture(shell::MarblePictureName(std::clamp(colour, 0, 5)));
  const QPointF ballCentre(shell::kMarbleDiameter / 2.0, shell::kMarbleDiameter / 2.0);
  if (!lifted) {
    p.drawImage(centre - ballCentre, marble);
    return;
  }
  // Held above the board: a little nearer the eye, its shadow further off and softer.
  QRadialGradient shade(centre + QPointF(6, 10), 16);
  shade.setColorAt(0, QColor(0, 0, 0, 110));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(centre + QPointF(6, 10), 16, 14);
  p.save();
  // Moving the origin to the marble's centre first makes the scaling grow it about that centre
  // instead of shifting it. Only the transform is restored afterwards; the pen and brush set for
  // the shadow stay on the caller's painter.
  p.translate(centre);
  p.scale(1.12, 1.12);
  p.drawImage(-ballCentre, marble);
  p.restore();
}

}  // namespace chinese
