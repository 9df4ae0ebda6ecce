#pragma once
// Emberlin: a square board of 5, 6 or 7 cells a side with a few black cells. The player places
// the white piece on an empty cell, then sends it right, down, left or up by clicking an empty
// cell in its row or column; it slides until the next cell is not empty and leaves on every
// cell it leaves an arrow the way it went. The level is solved when no empty cell is left and
// fails when the piece can move nowhere while empty cells remain.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace emberlin {

using shell::Effects;

inline constexpr int kMaxSize = 7;
inline constexpr int kLevelCount = 30;

// What a cell holds; an arrow tells the way the piece left the cell.
enum CellValue : std::int8_t {
  kOff = -2, kBlack = -1, kEmpty = 0, kPiece = 1, kArrowRight = 2, kArrowDown = 3, kArrowLeft = 4, kArrowUp = 5,
};

struct Direction {
  int dx, dy;
  CellValue arrow;
  char letter;  // as a stored solution writes it
};
// In the order a click's way is tested: right, down, left, up.
inline constexpr std::array<Direction, 4> kDirections{{
    {1, 0, kArrowRight, 'R'}, {0, 1, kArrowDown, 'D'}, {-1, 0, kArrowLeft, 'L'}, {0, -1, kArrowUp, 'U'}}};

// The board of a level text: n * n characters, the rows from the top, each from the left;
// "+" is a black cell, any other character an empty one. Cells beyond the side are off.
struct ArrowBoard {
  static ArrowBoard FromText(std::string_view text);

  int at(int x, int y) const { return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  bool IsFreeCell(int x, int y) const { return x >= 0 && x < kMaxSize && y >= 0 && y < kMaxSize && at(x, y) == kEmpty; }
  bool placed() const { return pieceX >= 0; }
  void Place(int x, int y);
  // Slides the piece as far as it goes; whether it moved.
  bool Slide(const Direction& way);
  int EmptyCount() const;
  bool Stuck() const;

  int boardSize = 0;
  std::array<std::array<std::int8_t, kMaxSize>, kMaxSize> cells{};  // [x][y]
  int pieceX = -1, pieceY = -1;

 private:
  void put(int x, int y, int value) { cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = static_cast<std::int8_t>(value); }
};

// A level: its text, and a way to fill it: the start cell's x and y digits, then the slides'
// letters ("11RD...").
struct EmberlinLevel {
  std::string text;
  std::string solution;
};
using LevelTable = std::vector<EmberlinLevel>;

// Levels 1 to 30 by index 0 to 29.
const LevelTable& EmberlinLevels();
// What breaks the rules every shipped level keeps (its side by its number, 4 to 6 black cells,
// only "+", "-" and "o", exactly one "o"); empty for a sound level.
std::string CheckLevel(const std::string& text, int level);

const shell::LevelVariant& EmberlinLevelVariant();

class EmberlinGame : public shell::LevelGame {
 public:
  explicit EmberlinGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = EmberlinLevels());

  // A click on the cell (x, y).
  Effects PlayArrowCell(int x, int y);

  const ArrowBoard& board() const { return board_; }
  int boardSize() const { return board_.boardSize; }
  // Counts the board's changes, for a window that redraws only what changed.
  int changes() const { return changes_; }

 private:
  void layOut(int level) override;

  LevelTable levels_;
  ArrowBoard board_;
  int changes_ = 0;
};

}  // namespace emberlin
