/*
 * Converts between cells and pixels on a square board, and builds or resizes the board on its
 * textured panel.
 */
#include "games/tiles/common/square_board_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace tiles {

QPoint SquareCellOrigin(int side, int cell) {
  // With side 5, cell 7 is column 2 of row 1 and starts at (69, 35).
  return {kSquareCellPitch * (cell % side) + 1, kSquareCellPitch * (cell / side) + 1};
}

int SquareCellAt(int side, QPoint pixel) {
  // This test must precede the division, which rounds towards zero: pixel 0 would give -1 / 34 = 0
  // and count as the first cell.
  if (pixel.x() < 1 || pixel.y() < 1) return -1;
  const int column = (pixel.x() - 1) / kSquareCellPitch, row = (pixel.y() - 1) / kSquareCellPitch;
  if (column >= side || row >= side) return -1;
  return row * side + column;
}

shell::PictureSurface* BuildHoleBoard(QWidget* window, QSize size, QRect place) {
  auto* back = shell::PictureBox(window, QStringLiteral("picBack"), QRect(QPoint(0, 0), size));
  back->setPicture(shell::ArtPicture("main/picHole"));
  back->clear();
  auto* board = shell::PictureBox(back, QStringLiteral("picBoard"), place);
  board->setBackColor(Qt::black);
  board->clear();
  return board;
}

void ClearBoardAt(shell::PictureSurface* board, QRect place) {
  if (board->geometry() != place) {
    board->setGeometry(place);
    board->setSurfaceSize(place.size());
  }
  board->clear();
}

}  // namespace tiles
