#pragma once
// The ground of the line-up boards whose pieces stand on points joined by lines (Three Men's
// Morris, Shisima): the main window's blue gradient, mirrored left to right and stretched
// over the whole board, with the lines cut into it; and the small hollow that marks an empty
// point, and the stones on the points.
#include <QLineF>
#include <QRect>
#include <QSize>
#include <QPointF>

#include <vector>

namespace shell {
class PictureSurface;
}

namespace lineup {

// Paints the ground with the lines and keeps it as the board's picture.
void PaintPointBoard(shell::PictureSurface& board, const std::vector<QLineF>& lines);
// Marks an empty point centred at `centre`.
void PaintEmptyPoint(shell::PictureSurface& board, QPointF centre);
// The stone of stock disc `disc` (0 White, 1 Black) on the point, without the disc's felt,
// with the selection ring over it when selected.
void PaintPointStone(shell::PictureSurface& board, QPointF centre, int disc, bool selected);

// The 3 x 3 grid of points both boards use: cells of 34 pixels at 8, 72 and 136 pixels, and
// the centre of a point's stone.
QRect PointCell(int column, int row);
QPointF PointCentre(int column, int row);
inline constexpr QSize kPointBoardSize{180, 178};

}  // namespace lineup
