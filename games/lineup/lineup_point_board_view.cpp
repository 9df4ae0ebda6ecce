/*
 * Paints the blue ground with its grooves, and the hollows and stones that lie on its points.
 * PaintPointBoard comes first, because it replaces the board's picture; the marks are then painted
 * over it one at a time. PointCell and PointCentre give the positions, and the painting functions
 * take a plain centre, so they do not depend on the 3 x 3 grid.
 */
#include "games/lineup/lineup_point_board_view.h"

#include <QPainter>
#include <QRadialGradient>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

namespace lineup {
namespace {

constexpr int kCellPixels = 34;
constexpr int kFirstCell = 8;
constexpr int kCellPitch = 64;
// The centre lies 16 pixels into the 34-pixel cell, so a stone of radius 15 spans 1 to 31. For
// column 1, row 2 the cell starts at (72, 136) and the centre is (88, 152).
constexpr double kStoneCentre = 16;
constexpr double kStoneRadius = 15;

}  // namespace

QRect PointCell(int column, int row) {
  return {kFirstCell + kCellPitch * column, kFirstCell + kCellPitch * row, kCellPixels, kCellPixels};
}

QPointF PointCentre(int column, int row) {
  return QPointF(PointCell(column, row).topLeft()) + QPointF(kStoneCentre, kStoneCentre);
}

void PaintPointBoard(shell::PictureSurface& board, const std::vector<QLineF>& lines) {
  const QRect all(0, 0, board.pixelWidth(), board.pixelHeight());
  board.setPicture({});
  board.stretch(all, shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false));
  board.paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Grooves: a shadow on the lower right, the light catching their upper left edge.
    const auto stroke = [&](QColor colour, double width, QPointF shift) {
      p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
      for (const QLineF& line : lines) p.drawLine(line.translated(shift));
    };
    // The order matters, as each stroke covers part of the one before. Across a horizontal line
    // the light reaches from -2.8 to 1.2, the shadow from -1.1 to 2.9 and the groove from -1.5 to
    // 1.5, so only a thin light edge above and a dark one below remain.
    stroke(QColor(255, 255, 255, 150), 4.0, {-0.8, -0.8});
    stroke(QColor(10, 30, 70, 170), 4.0, {0.9, 0.9});
    stroke(QColor(38, 76, 138), 3.0, {0, 0});
  });
  board.keepAsPicture();
}

void PaintEmptyPoint(shell::PictureSurface& board, QPointF centre) {
  constexpr double kRadius = 6.5;
  const QRectF place(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);
  board.paintWith(
      [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The bright middle is shifted to the lower right, which leaves the upper left darker and
        // makes the point look sunken.
        QRadialGradient hollow(centre + QPointF(1.5, 1.5), kRadius * 1.3);
        hollow.setColorAt(0, QColor(120, 160, 215));
        hollow.setColorAt(0.55, QColor(46, 88, 152));
        hollow.setColorAt(1, QColor(16, 40, 86));
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        p.setBrush(hollow);
        p.drawEllipse(place);
      },
      place.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PaintPointStone(shell::PictureSurface& board, QPointF centre, int disc, bool selected) {
  const QRectF stone(centre.x() - kStoneRadius, centre.y() - kStoneRadius, 2 * kStoneRadius, 2 * kStoneRadius);
  // One pixel wider than the stone on each side. It also sets the painted area, selected or not,
  // with a margin larger at the lower right.
  const QRectF ring(centre.x() - kStoneCentre, centre.y() - kStoneCentre, 32, 32);
  board.paintWith(
      [&](QPainter& p) {
        shell::DrawCutOutDisc(p, stone, shell::ArtPicture(QStringLiteral("main/disko/%1").arg(disc)),
                              shell::kStockDiscStone, {1.2, 1.8});
        if (selected) shell::DrawSelectionRing(p, ring.toAlignedRect());
      },
      ring.toAlignedRect().adjusted(-2, -2, 3, 3));
}

}  // namespace lineup
