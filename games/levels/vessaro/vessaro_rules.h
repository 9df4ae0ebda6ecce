#pragma once
// Vessaro: one white piece and black pieces on an 8 x 8 board. A click on a black piece one or
// two cells away in the white piece's row or column moves the white piece there and eats it; the
// cell jumped over is neither looked at nor changed, so a black piece jumped over stays. The
// level is solved when no black piece is left. Each level is stored as its own solution: the
// white piece's start and the path it walks, every cell of the path holding a black piece.
// "Solution" lays the level out again and walks the path, a step every 500 ms after a first wait
// of 1000 ms; it plays no sound, reports no solve, and leaves the board locked until a level
// starts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace vessaro {

using shell::Effects;

inline constexpr int kBoardSize = 8;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr int kLevelCount = 29;
inline constexpr int kReplayTickMs = 500;  // the replay's frame; its first step comes on the second

enum Cell { kEmpty = 0, kBlack = 1, kWhite = 2 };

struct Square {
  int x = 0, y = 0;
  friend bool operator==(const Square&, const Square&) = default;
};

// A path step's digit: an even d moves x by d / 2 - 2, an odd d moves y by (d - 1) / 2 - 2.
Square StepBy(Square from, int digit);
bool OnBoard(Square s);

// A level text: comma-separated single digits, the start's x and y, then the steps.
struct PathLevel {
  Square start;
  std::vector<int> steps;
};
PathLevel ReadPathLevel(std::string_view text);
// The cells the path reaches, in order, the start left out.
std::vector<Square> PathCells(const PathLevel& level);
// What breaks the rules every shipped level keeps (single digits, steps of 0-3 and 6-9 only, 11 to 35 steps, on
// the board, no cell twice, never back at the start); empty for a sound level.
std::string CheckPathLevel(std::string_view text);

using LevelTable = std::array<std::string, kLevelCount>;
const LevelTable& VessaroLevels();

const shell::LevelVariant& VessaroLevelVariant();

class VessaroGame : public shell::LevelGame {
 public:
  explicit VessaroGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = VessaroLevels());

  // A click on the cell (x, y): a move plays the click and waits for it; eating the last black
  // piece then reports the solve.
  Effects click(int x, int y);

  // Lays the current level out again and begins its replay; nothing while one runs.
  Effects showSolution();
  // One frame of the replay, every kReplayTickMs: the first only waits, each further one walks a
  // step, and the one after the last step ends the replay.
  Effects replayTick();
  bool replaying() const { return replaying_; }
  bool takesClicks() const { return !ended() && !replaying_ && !replayed_; }

  int at(int x, int y) const { return board_[static_cast<std::size_t>(kBoardSize * y + x)]; }
  Square white() const { return white_; }
  int blackCount() const;
  // Counts the board's changes, for a window that redraws only what changed.
  int changes() const { return changes_; }

 private:
  void layOut(int level) override;
  bool refuses(shell::LevelCommand) const override { return replaying_; }
  void moveWhite(Square to);
  void put(Square s, int value) { board_[static_cast<std::size_t>(kBoardSize * s.y + s.x)] = value; }

  LevelTable levels_;
  std::array<int, kCellCount> board_{};
  Square white_;
  PathLevel path_;
  bool replaying_ = false;
  bool replayed_ = false;  // the board stays locked after a replay until a level starts
  int ticks_ = 0;
  int changes_ = 0;
};

}  // namespace vessaro
