/*
 * Draws a maze cell's walls as white lines and translates between arrow keys and wall bits,
 * keeping no state.
 */
#include "games/sliding/common/wall_maze_view.h"

#include "shell/art/picture_surface.h"

namespace sliding {

void DrawCellWalls(shell::PictureSurface& board, const WallMaze& maze, int x, int y, QPoint corner, int side) {
  // The corners lie a full side apart, so where cells are spaced by side, one cell's right line
  // falls on the next cell's left line.
  const QPoint topRight = corner + QPoint(side, 0);
  const QPoint bottomLeft = corner + QPoint(0, side);
  const QPoint bottomRight = corner + QPoint(side, side);
  if (maze.has(x, y, kWallUp)) board.drawLine(corner, topRight, Qt::white);
  if (maze.has(x, y, kWallDown)) board.drawLine(bottomLeft, bottomRight, Qt::white);
  if (maze.has(x, y, kWallLeft)) board.drawLine(corner, bottomLeft, Qt::white);
  if (maze.has(x, y, kWallRight)) board.drawLine(topRight, bottomRight + QPoint(0, 1), Qt::white);
}

int ArrowDirection(int key) {
  switch (key) {
    case Qt::Key_Up: return kWallUp;
    case Qt::Key_Down: return kWallDown;
    case Qt::Key_Left: return kWallLeft;
    case Qt::Key_Right: return kWallRight;
    default: return 0;
  }
}

// Reverses ArrowDirection for the four wall bits; any other value, 0 included, comes out as the
// right arrow.
int ArrowKey(int direction) {
  switch (direction) {
    case kWallUp: return Qt::Key_Up;
    case kWallDown: return Qt::Key_Down;
    case kWallLeft: return Qt::Key_Left;
    default: return Qt::Key_Right;
  }
}

}  // namespace sliding
