#include "games/sliding/common/level_game.h"

#include "games/sliding/common/wall_maze.h"

namespace sliding {

// The level is stored before the caption is made, because caption reads level_; with 20 levels,
// both 0 and 21 start level 1.
shell::Effects LevelGame::startLevel(int level) {
  level_ = level < 1 || level > levelCount_ ? 1 : level;
  layOut(level_);
  return {shell::CaptionEffect(caption(false))};
}

bool IsArrow(int direction) {
  return direction == kWallUp || direction == kWallDown || direction == kWallLeft || direction == kWallRight;
}

}  // namespace sliding
