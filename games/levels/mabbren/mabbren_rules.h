#pragma once
// Mabbren: a board of 10 rows and 19 columns of coloured balls, colour changers and jewels. From
// the bottom row the player clicks a path of cells, each one of the eight neighbours of the one
// before and each holding the working colour, a changer or a jewel; every cell clicked is taken
// off the board. The working colour is the first of the level's colour queue, and a changer moves
// the queue on by one. A jewel solves the level; the changer that would move past the thirteenth
// colour fails it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace mabbren {

using shell::Effects;

inline constexpr int kRows = 10, kColumns = 19, kCells = kRows * kColumns;
inline constexpr int kBottomRowStart = (kRows - 1) * kColumns;  // 171
inline constexpr int kLevelCount = 20;
inline constexpr int kUsableColours = 13;  // queue positions 1 to 13; 14 once used up
inline constexpr int kQueueBoxes = 6;
inline constexpr int kPairs = 5;
// Texts of a level: rows 0 to 9, the colour sequence, then five pairs of column and row.
inline constexpr int kSequenceText = kRows, kFirstPairText = kRows + 1, kLevelTexts = kFirstPairText + 2 * kPairs;

// Cell codes: 0 empty or taken, 1 to 7 a ball of that colour, a changer and a jewel.
inline constexpr int kEmpty = 0, kChanger = 8, kJewel = 9;

inline int RowOf(int index) { return index / kColumns; }
inline int ColumnOf(int index) { return index % kColumns; }
inline int IndexOf(int row, int column) { return row * kColumns + column; }
inline bool Neighbours(int a, int b) {
  const int dr = RowOf(a) - RowOf(b), dc = ColumnOf(a) - ColumnOf(b);
  return a != b && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1;
}

// Level n at index n - 1: its 21 texts. A missing text reads as empty.
using LevelTexts = std::vector<std::string>;
using LevelTable = std::vector<LevelTexts>;
const LevelTable& MabbrenLevels();
// A click path (cell indexes) that solves each shipped level, by index.
const std::vector<std::vector<int>>& MabbrenSolutions();

// The level text at k, or "" past the texts.
const std::string& LevelText(const LevelTexts& level, int k);
// A pair's text as a whole number; anything that does not start with digits reads 0.
int PairNumber(const std::string& text);
// Empties the cells the level's pairs name in its row texts; a pair off the board is skipped.
void ApplyPairs(LevelTexts& level);

using ColourBoard = std::array<std::int8_t, kCells>;
// The board of the row texts: each digit its code, any other character (or none) empty.
ColourBoard BoardOf(const LevelTexts& level);

// What breaks the rules every shipped level keeps (the texts' shapes and digits, the used
// colours, the pairs in range and clear of the top-left cell's contents, six jewels all in the
// top row for level 19 and one for the others); empty for a sound level.
std::string CheckLevel(const LevelTexts& level, int number);

const shell::LevelVariant& MabbrenLevelVariant();

class MabbrenGame : public shell::LevelGame {
 public:
  explicit MabbrenGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = MabbrenLevels());

  // A click on cell index (0 to 189).
  Effects ClickCell(int index);

  const ColourBoard& board() const { return board_; }
  int code(int index) const { return index >= 0 && index < kCells ? board_[static_cast<std::size_t>(index)] : kEmpty; }
  const std::string& colorSeq() const { return colorSeq_; }
  int seqPos() const { return seqPos_; }
  int curCell() const { return curCell_; }
  bool pathStarted() const { return pathStarted_; }
  bool levelOver() const { return ended(); }
  // The working colour (1 to 7), or 0 once the sequence is used up.
  int workingColour() const { return QueueColour(0); }
  // The colour queue box i shows (0 to 5), or 0 for a blank box.
  int QueueColour(int box) const;
  // The level's row texts as they now stand, with the pairs' cells emptied.
  const LevelTexts& levelTexts(int level) const;
  // Counts the board's changes, for a window that redraws only what changed.
  int changes() const { return changes_; }

 private:
  void layOut(int level) override;
  bool refused(int index, int cellCode) const;

  LevelTable levels_;
  ColourBoard board_{};
  std::string colorSeq_;
  int seqPos_ = 1;
  int curCell_ = 0;
  bool pathStarted_ = false;
  int changes_ = 0;
};

}  // namespace mabbren
