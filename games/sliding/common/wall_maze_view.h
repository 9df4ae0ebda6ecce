#pragma once
// What the wall-maze windows share on screen: a cell's white walls and the arrow keys as
// the maze's directions.
#include <QPoint>

#include "games/sliding/common/wall_maze.h"

namespace shell {
class PictureSurface;
}

namespace sliding {

// The cell's walls with its top-left corner at corner: top, bottom, left, then right, which
// reaches one pixel below the bottom-right corner.
void DrawCellWalls(shell::PictureSurface& board, const WallMaze& maze, int x, int y, QPoint corner, int side);

// The wall bit of an arrow key, 0 for any other key.
int ArrowDirection(int key);
// The arrow key of a direction's wall bit.
int ArrowKey(int direction);

}  // namespace sliding
