/*
 * Builds a maze of the chosen type and size and walks the player through it. newGame, setType and
 * setSkill all go through MakeMaze; key then sends each press to the mover for the current type,
 * and reaching the exit ends in solve.
 */
#include "games/sliding/maze/maze_rules.h"

namespace maze {

MazeGame::MazeGame(shell::RandomSource& random) : random_(&random) {}

Effects MazeGame::newGame(const sliding::RestartHook& restarted) {
  wall_.ready = false;
  MakeMaze(restarted);
  optionsEnabled_ = true;
  return {shell::CaptionEffect("")};
}

Effects MazeGame::setType(int type, const sliding::RestartHook& restarted) {
  type_ = type == kType2 ? kType2 : kType1;
  MakeMaze(restarted);
  return {};
}

Effects MazeGame::setSkill(int skill, const sliding::RestartHook& restarted) {
  skillIndex_ = skill < 0 || skill > 2 ? 1 : skill;
  MakeMaze(restarted);
  return {};
}

void MazeGame::MakeMaze(const sliding::RestartHook& restarted) {
  // While busy_ is set, key ignores presses, so none acts on a half-built maze. Clearing it below
  // also ends the block that solve leaves behind.
  busy_ = true;
  solved_ = false;
  if (type_ == kType1) {
    track_.generate(TrackSize(skillIndex_), *random_);
    playerCell_ = track_.startColumn();
    dotted_.assign(static_cast<std::size_t>(track_.cellCount()), false);
  } else {
    const int side = WallMazeSide(skillIndex_);
    sliding::GenerateWallMaze(wall_, side, side, 2, *random_, restarted);
    if (wall_.ready) wall_.SetWalker(wall_.entX, wall_.entY);
  }
  busy_ = false;
}

Effects MazeGame::key(int direction) {
  if (busy_) return {};
  return type_ == kType1 ? MoveOnTrack(direction) : MoveInWallMaze(direction);
}

Effects MazeGame::MoveOnTrack(int direction) {
  // Marks the cell before the move, so even a key that leads nowhere dots it.
  if (markVisited_) dotted_[static_cast<std::size_t>(playerCell_)] = true;
  if (direction == kNoDirection) return {};
  optionsEnabled_ = false;
  const int size = track_.mazeSize();
  int next = -1;
  switch (direction) {
    case kWallUp: next = playerCell_ - size; break;
    case kWallLeft: next = playerCell_ - 1; break;
    case kWallDown: next = playerCell_ + size; break;
    default: next = playerCell_ + 1; break;
  }
  // next is not checked for range or row ends; joined alone decides whether the step counts.
  if (track_.joined(playerCell_, next)) playerCell_ = next;
  if (playerCell_ == track_.exitColumn() + track_.cellCount() - size) return solve();
  return {};
}

Effects MazeGame::MoveInWallMaze(int direction) {
  if (direction == kNoDirection || !wall_.ready) return {};
  optionsEnabled_ = false;
  const int x = wall_.curX;
  const int y = wall_.curY;
  if (wall_.has(x, y, direction)) return {};
  // Up and left never leave the board; a gap in the bottom or right border leads out.
  switch (direction) {
    case kWallUp: if (y >= 2) --wall_.curY; break;
    case kWallDown: ++wall_.curY; break;
    case kWallRight: ++wall_.curX; break;
    default: if (x >= 2) --wall_.curX; break;
  }
  // Outside the grid there is no cell to mark, so this return must precede at().
  if (wall_.curX > wall_.cols || wall_.curY > wall_.rows) return solve();
  if (wall_.curX != x || wall_.curY != y) wall_.at(wall_.curX, wall_.curY) |= sliding::kWalkMark;
  return {};
}

Effects MazeGame::solve() {
  // Stays set after the win, so key does nothing until MakeMaze runs again.
  busy_ = true;
  solved_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace maze
