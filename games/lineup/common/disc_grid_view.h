#pragma once
// The board of the White-and-Black placing games (GoMoku, Jeskel): n x n fields at a fixed
// pitch between black one-pixel lines, each field one of the stock discs (or a picture of the
// game's own), the last piece placed covered by the selection ring. The board stands centred
// across its window, as far from the top as from the left.
#include <QImage>
#include <QRect>

#include <array>
#include <functional>

namespace shell {
class PictureSurface;
}

namespace lineup {

// The stock discs at `pixels` square: 0 White, 1 Black, 2 an empty field.
using StockDiscs = std::array<QImage, 3>;
StockDiscs MakeStockDiscs(int pixels);

// Where a board of `side` fields at `pitch` stands in a window `formWidth` pixels wide.
QRect DiscGridPlace(int formWidth, int side, int pitch);
// The field (row * side + column) under a point of the board, by the board's whole size.
int DiscGridCellAt(int side, QSize board, QPointF at);
// A field's square on the board.
QRect DiscGridField(int side, int pitch, int cell);

// Redraws every field with picture(cell), the ring on `lastCell` (-1 for none). Refreshes.
void DrawDiscGrid(shell::PictureSurface& board, int side, int pitch, const std::function<QImage(int cell)>& picture,
                  int lastCell);

}  // namespace lineup
