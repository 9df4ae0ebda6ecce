#pragma once
// Maze: the player leads a marker out of a generated maze with the arrow keys. Type 1 is a
// track maze whose way out lies under a cell of the bottom row; Type 2 a wall maze whose exit
// is a gap in the right or bottom border. The skill sets the size.
#include <vector>

#include "games/sliding/common/track_maze.h"
#include "games/sliding/common/wall_maze.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace maze {

using shell::Effects;
using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

enum MazeType { kType1 = 0, kType2 = 1 };

// The arrow keys as directions (the wall bits); 0 for any other key.
inline constexpr int kNoDirection = 0;

class MazeGame {
 public:
  explicit MazeGame(shell::RandomSource& random = shell::SharedRandom());

  int type() const { return type_; }
  int skillIndex() const { return skillIndex_; }
  bool markVisited() const { return markVisited_; }
  bool busy() const { return busy_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool solved() const { return solved_; }

  // Type 1: the track, the marker's cell, and the cells that got the green dot.
  const sliding::TrackMaze& track() const { return track_; }
  int playerCell() const { return playerCell_; }
  bool dotted(int cell) const { return dotted_[static_cast<std::size_t>(cell)]; }
  // Type 2: the walls, the player (curX, curY) and the visited cells (the walk mark).
  const sliding::WallMaze& wallMaze() const { return wall_; }
  static int WallMazeSide(int skill) { return skill == 2 ? 42 : skill * 10 + 20; }
  static int TrackSize(int skill) { return (skill + 1) * 10; }

  Effects newGame(const sliding::RestartHook& restarted = {});
  Effects setType(int type, const sliding::RestartHook& restarted = {});
  Effects setSkill(int skill, const sliding::RestartHook& restarted = {});
  void setMarkVisited(bool on) { markVisited_ = on; }
  // A key press: the direction of an arrow key, or kNoDirection for any other key.
  Effects key(int direction);

 private:
  void MakeMaze(const sliding::RestartHook& restarted);
  Effects MoveOnTrack(int direction);
  Effects MoveInWallMaze(int direction);
  Effects solve();

  shell::RandomSource* random_;
  int type_ = kType1;
  int skillIndex_ = 1;
  bool markVisited_ = true;
  bool busy_ = false;
  bool optionsEnabled_ = true;
  bool solved_ = false;
  sliding::TrackMaze track_;
  int playerCell_ = 0;
  std::vector<bool> dotted_;
  sliding::WallMaze wall_;
};

}  // namespace maze
