#pragma once
// Harrowin: white and black pieces stand in a closed 20 x 20 wall maze, and every arrow key
// moves all of them one cell the same way wherever they can go. In the first variant every
// white piece must stand on a red square; in the second one white piece must visit them all.
#include <vector>

#include "games/sliding/common/wall_maze.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace harrowin {

using shell::Effects;
using sliding::MazeCell;

inline constexpr int kSide = 20;

enum Variant { kAllWhitesOnReds = 0, kVisitAllReds = 1 };

struct HarrowinOptions {
  int variant = kAllWhitesOnReds;
  int skill = 1;  // 0 Easy, 1 Medium, 2 Hard
  bool additionalReds = true;
  bool obstacles = true;
};

class HarrowinGame {
 public:
  explicit HarrowinGame(shell::RandomSource& random = shell::SharedRandom());

  HarrowinOptions& options() { return options_; }
  const HarrowinOptions& options() const { return options_; }
  bool busy() const { return busy_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool solved() const { return solved_; }

  const sliding::WallMaze& maze() const { return maze_; }
  int whiteCount() const { return whiteCount_; }
  int blackCount() const { return blackCount_; }
  int redCount() const { return redCount_; }
  bool red(int x, int y) const { return maze_.has(x, y, sliding::kPathMark); }
  const std::vector<MazeCell>& pieces() const { return pieces_; }
  bool white(int piece) const { return piece < whiteCount_; }
  // How often the last set-up laid its paths again because they held too few cells.
  int relays() const { return relays_; }

  Effects newGame(const sliding::RestartHook& restarted = {});  // NewHarrowinGame
  Effects key(int direction);                                   // an arrow's wall bit

  // A board laid by hand, for tests: every cell's walls (the border closed), the red squares
  // and the pieces, whites first.
  void setBoard(const sliding::WallMaze& maze, const std::vector<MazeCell>& pieces, int whites);

 private:
  void SetUpHarrowin(const sliding::RestartHook& restarted);
  bool PlaceRedsAndBlacks();
  void PlaceWhites();
  Effects MovePieces(int direction);
  bool everyWhiteOnRed() const;

  shell::RandomSource* random_;
  HarrowinOptions options_;
  sliding::WallMaze maze_;
  std::vector<MazeCell> pieces_;
  int whiteCount_ = 0;
  int blackCount_ = 0;
  int redCount_ = 0;
  int relays_ = 0;
  bool busy_ = false;
  bool optionsEnabled_ = true;
  bool solved_ = false;
};

}  // namespace harrowin
