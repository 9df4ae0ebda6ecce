#pragma once
// The small drawing routines the game windows share: stock discs and the hole texture
// stretched onto boards, tiled felt, gradient backgrounds, memory pictures and masks.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPainterPath;
class QRect;

namespace shell {

class PictureSurface;

// Stretches the 40 x 40 stock disc `disc` (0 to 3) to a size x size square at (x, y).
void DrawDisc(PictureSurface& box, int size, int disc, int x, int y, bool refresh);
// The main window's selection icon centred on a cell, its ring alone: the tinted middle is left
// out, so that the chosen piece shows through.
void DrawSelectionRing(QPainter& p, const QRect& cell);
// The selection ring's red along any outline, for a held piece that is not a round cell.
void DrawSelectionOutline(QPainter& p, const QPainterPath& outline);

// Tile `tile` (0 to 11) of the colour-square strip cut to the tile's rounded square by its
// mask: transparent around it, so it lies over any cell background.
const QImage& ColourSquarePiece(int tile);

// A square filled in a colour with a faint bevel, lit from the upper left.
void PaintBevelledSquare(QPainter& p, const QRect& square, QColor back);

// A round piece cut out of a picture: the source part of it drawn into the circle `place`,
// over a soft shadow below and to the right.
inline constexpr QRectF kStockDiscStone{3, 2.5, 33.5, 33.5};  // the stone inside a stock disc's 40 pixels
void DrawCutOutDisc(QPainter& p, const QRectF& place, const QImage& picture, const QRectF& source,
                    QPointF shadowShift = {0.8, 1.2});

// Stretches the square (0, 0, sourceSize, sourceSize) of the source to size x size at (x, y).
void DrawStretched(PictureSurface& target, const PictureSurface& source, int size, int sourceSize, int x, int y,
                   bool refresh);

// A new memory picture; null when the size is empty.
QImage NewMemDC(int width, int height);
QImage NewMemDCFrom(const QImage& like, int width, int height);

// Writes into the target area a mask of the source area: white where the source has the key
// colour, black elsewhere.
void MakeMask(QImage& target, int x, int y, int width, int height, const QImage& source, int sourceX, int sourceY,
              QColor& key);
void MakeMask(PictureSurface& target, int x, int y, int width, int height, const QImage& source, int sourceX,
              int sourceY, QColor& key);

// The hole texture stretched over the whole surface, kept as its background picture.
void PaintHolePic(PictureSurface& box);
void PaintHoleForm(PictureSurface& window);

// (lastColumn + 1) x (lastRow + 1) cells of felt, 20 pixels (300 twips) square, kept as the
// background picture. The twips flag says the surface measures in twips.
void TileDiscPic(PictureSurface& box, int lastColumn, int lastRow, bool twips);
void TileDiscForm(PictureSurface& window, int lastColumn, int lastRow, bool twips);

// Four-corner backgrounds in the surface's back colour.
void GradientPicBack(PictureSurface& box);
void GradientFormBack(PictureSurface& window);

// The main window's background: a white-to-colour column copied across the window, grey or
// blue. It skips the work when nothing changed in the variable-size screen modes. Returns
// whether it painted.
bool PaintMainBack(PictureSurface& main, bool grey);

}  // namespace shell
