#pragma once
// Drenvik Sokoban: a man walks a 20 x 17 board between walls and moves boxes until every goal
// holds one. An arrow walks him a cell and pushes the box ahead of him; with a modifier held it
// walks him away from the box behind him and pulls that box along. The last step that moved a
// box can be undone, once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/arrow_keys.h"
#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace sokoban {

using shell::Effects;

inline constexpr int kColumns = 20;
inline constexpr int kRows = 17;
inline constexpr int kCellCount = kColumns * kRows;
inline constexpr int kCellPx = 24;
inline constexpr int kLevelCount = 195;

// Cell codes; a code is also the index of its tile in the tile strip.
inline constexpr std::int16_t kOutside = 0;
inline constexpr std::int16_t kWall = 1;
inline constexpr std::int16_t kFloor = 2;
inline constexpr std::int16_t kBox = 3;
inline constexpr std::int16_t kBoxOnGoal = 4;
inline constexpr std::int16_t kGoal = 5;
inline constexpr std::int16_t kMan = 6;  // only while a level text is read
inline constexpr std::int16_t kOffBoard = -1;

// The man's frames, which are also his facings.
inline constexpr int kFacingLeft = 0;
inline constexpr int kFacingRight = 1;
inline constexpr int kFacingUp = 2;
inline constexpr int kFacingDown = 3;

using shell::kKeyDown;
using shell::kKeyLeft;
using shell::kKeyRight;
using shell::kKeyUp;

// Rows top to bottom, then columns left to right.
using Board = std::array<std::array<std::int16_t, kColumns>, kRows>;

// A cell and its pixel place on the board; a box's record moves with its box.
struct CellRecord {
  std::int16_t column = 0, row = 0, left = 0, top = 0, code = 0;
  friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

struct GoalCell {
  std::int16_t column = 0, row = 0;
  friend bool operator==(const GoalCell&, const GoalCell&) = default;
};

// A level text laid out on the board: its rows end in "!", the text in "& "; "#" wall, " "
// floor between other characters and outside before the first and after the last of a row,
// "$" box, "*" box on a goal, "." goal, "@" the man on floor. Any other character reads as
// outside; rows after the 17th and characters after the 20th are not read. The level is
// centred: an even width exactly, an odd one up to 17 half a cell right, wider ones at the left.
struct Layout {
  Board board{};
  CellRecord man{};
  bool playable = false;  // the level has a man
  std::vector<GoalCell> goals;
};
Layout LayOutLevel(const std::string& text);

// The built-in levels, level 1 first.
const std::vector<std::string>& BuiltInLevels();

const shell::LevelVariant& SokobanLevelVariant();

// Everything a key or an undo can change, so that a refused step can be seen to change nothing.
struct Play {
  Board board{};
  std::array<CellRecord, kCellCount> cells{};
  CellRecord man{};
  int facing = kFacingDown;
  int manFrame = kFacingDown;  // the frame he is drawn with: a load and an undo show him facing down
  Board undoBoard{};
  CellRecord undoMan{};
  int undoCount = 0;            // 0 or 1
  bool outsideDrawn = false;    // after an undo the outside cells show tile 0 until the next load
  friend bool operator==(const Play&, const Play&) = default;
};

class SokobanGame : public shell::LevelGame {
 public:
  explicit SokobanGame(std::vector<std::string> levels = BuiltInLevels(),
                       shell::RandomSource& random = shell::SharedRandom());

  // An arrow key (codes 37 to 40; others do nothing): a push, or a pull when `pull`. Nothing
  // happens once solved or on a level without a man.
  Effects key(int keyCode, bool pull);
  // Takes back the last step that moved a box, with the walking done since; nothing while the
  // undo store is empty.
  Effects undo();

  const Play& play() const { return play_; }
  bool playable() const { return playable_; }
  const std::vector<GoalCell>& goals() const { return goals_; }
  std::int16_t CellAt(int column, int row) const;
  bool IsLevelSolved() const;

 private:
  void layOut(int level) override;
  Effects PushStep(int dc, int dr, int facing);
  Effects PullStep(int dc, int dr, int facing);
  void walk(int dc, int dr);
  void moveBox(int fromColumn, int fromRow, int toColumn, int toRow);
  void SaveUndoStep();
  Effects finish(bool boxMoved);

  std::vector<std::string> levels_;
  Play play_;
  std::vector<GoalCell> goals_;
  bool playable_ = false;
};

}  // namespace sokoban
