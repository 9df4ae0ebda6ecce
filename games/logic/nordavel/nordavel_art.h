#pragma once
// Nordavel's pictures: the pieces of cells are the falling-block squares, cut out by their mask
// into transparent pictures; the pieces of sticks are bars of our own in eight colours, and the
// stick frames one-pixel outlines.
#include <QImage>

namespace nordavel {

inline constexpr int kCellPicture = 17;
inline constexpr int kStickPicture = 20;
inline constexpr int kStickShown = 18;  // of a stick picture, the top-left part drawn
inline constexpr int kOutline = 104;

// Piece 1 to 8 as a cell: a bevelled square with round corners on a transparent ground.
const QImage& PieceCell(int piece);
// Piece 1 to 8 as a stick: a bar 4 wide along the left edge (vertical) or 4 high along the top,
// on a transparent ground.
const QImage& StickPicture(int piece, bool vertical);
// A frame's outline, grey for the outer frames and maroon for the centre, transparent inside.
const QImage& FrameOutline(bool centre);

}  // namespace nordavel
