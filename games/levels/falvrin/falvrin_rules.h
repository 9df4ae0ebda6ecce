#pragma once
// Falvrin: a grid of walls and free cells with one blue guide, green followers and red rebels,
// all arrows. The player turns the guide a quarter left or right, or steps it one cell ahead;
// the followers copy every turn and step, the rebels copy the steps but turn the other way.
// Arrows step together: a line heading one way moves as one, facing neighbours exchange
// cells, two arrows heading for one cell both stay, and when the guide cannot go nothing
// moves. A level is solved when every goal cell holds an arrow of its colour.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace falvrin {

using shell::Effects;

inline constexpr int kLevelCount = 50;
inline constexpr int kCellPixels = 30;

// Cell codes of a board row.
inline constexpr int kWall = 0;
inline constexpr int kFloor = 1;
inline constexpr int kGuideGoal = 2;
inline constexpr int kFollowerGoal = 3;
inline constexpr int kRebelGoal = 4;

// Key codes of the keyboard.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;

// A level: its board rows ("1, 0, 1, 1, 1") from the top, then its arrow lines
// ("guide, 0, 0, 3": kind, row, column, and 0 left, 1 up, 2 right, 3 down).
using LevelText = std::vector<std::string>;
using LevelTable = std::array<LevelText, kLevelCount>;
const LevelTable& FalvrinLevels();

// An arrow, a goal marker (heading -1) or a step's record. Headings run 0 to 7 clockwise from
// left (0 left, 2 up, 4 right, 6 down); the odd ones show only in the middle of a turn.
struct mMover {
  std::string mType;  // "guide", "follower" or "rebel"
  std::int16_t ind = 0;
  std::int16_t direction = 0;
  std::int16_t row = 0, col = 0;
  std::int16_t oldrow = 0, oldcol = 0;

  // The key of its picture: "guide-4", "rebel-7".
  std::string spriteKey() const { return mType + "-" + std::to_string(direction); }
  friend bool operator==(const mMover&, const mMover&) = default;
};

// The index of the picture of that key among the 29 sprites; 0 ("empty") for an unknown key.
int spriteIndex(const std::string& key);
inline constexpr int kSpriteCount = 29;
// The sprite that draws a cell of that code.
inline constexpr std::array<int, 5> cellPic = {0, 28, 18, 9, 27};

// The value of a board cell: piece `col` of line `row`; 0 (a wall) when missing or unreadable.
int cellCode(const LevelText& level, int row, int col);

struct FalvrinBoard {
  int boardRows = 0, boardCols = 0;
  std::vector<int> cells;     // row by row from the top
  std::vector<mMover> goals;  // in board order

  int at(int row, int col) const { return cells[static_cast<std::size_t>(row * boardCols + col)]; }
  bool isFree(int row, int col) const {
    return row >= 0 && row < boardRows && col >= 0 && col < boardCols && at(row, col) != kWall;
  }
};

struct FalvrinArrows {
  std::optional<mMover> guideArrow;  // none for a level without a guide line
  std::vector<mMover> followers, rebels;
  int arrowCount = 0;
};

// Builds the level's board and arrows; arrows are numbered in the order of their lines.
FalvrinBoard BuildBoard(const LevelText& level);
FalvrinArrows CreateArrows(const LevelText& level);

// One quarter of a half-turn: guide and followers by delta eighths, rebels by -delta.
void TurnHalf(FalvrinArrows& arrows, int delta);
// One step of every arrow that can go; false (nothing changed) when the guide cannot go.
bool StepArrows(const FalvrinBoard& board, FalvrinArrows& arrows);
// Whether every goal holds an arrow of its colour.
bool AllGoalsFilled(const FalvrinBoard& board, const FalvrinArrows& arrows);

const shell::LevelVariant& FalvrinLevelVariant();

struct KeyModifiers {
  bool shift = false, ctrl = false, alt = false;
  bool any() const { return shift || ctrl || alt; }
};

class FalvrinGame : public shell::LevelGame {
 public:
  explicit FalvrinGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = FalvrinLevels());

  // A press of a key as the keyboard gives it. Left and Right begin a turn (its first half),
  // Up steps; one action per press: another arrow key waits for the release.
  Effects keyDown(int key, KeyModifiers modifiers = {}, bool autoRepeat = false);
  void keyUp(int key, bool autoRepeat = false);

  // A begun turn's second half, 50 ms after the first.
  static constexpr int kHalfTurnMs = 50;
  bool turning() const { return halfTurnDelta_ != 0; }
  void finishTurn();

  const FalvrinBoard& board() const { return board_; }
  const FalvrinArrows& arrows() const { return arrows_; }
  int curLevel() const { return current(); }
  bool busy() const { return turning(); }
  bool keyHeld() const { return keyHeld_; }
  // Counts the changes of the arrows since the game began: a press that moved nothing leaves it.
  int changes() const { return changes_; }

 private:
  void layOut(int level) override;

  LevelTable levels_;  // a copy, so that every start lays its level out untouched
  FalvrinBoard board_;
  FalvrinArrows arrows_;
  bool keyHeld_ = false;
  int halfTurnDelta_ = 0;
  int changes_ = 0;
};

}  // namespace falvrin
