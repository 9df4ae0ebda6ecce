#pragma once
// Corlith: a white piece eats its way through the black pieces of a 10 x 10 board in one
// continuous line. A click on a black piece next to the white piece moves the white piece there;
// the cell it leaves is dead for good. Cells are numbered 10 * row + column, and the cells next
// to n are n - 10, n + 10, n - 1 and n + 1 by number alone, so the last cell of a row and the
// first of the next are neighbours too. "Undo" walks the line back a cell at a time, as far as
// the start; the level is solved when no black piece is left.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace corlith {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCellCount = kSide * kSide;
inline constexpr int kLevelCount = 30;

// What a cell shows, each a stock disc.
enum CellType : std::int16_t { kOutside = 0, kBlackPiece = 1, kWhitePiece = 2, kDead = 3 };
// What a cell does in play.
enum CellState : std::int8_t { kOff = 0, kBlack = 1, kStart = 2, kLeft = 3, kWhite = 4 };

// The cells next to n by number: above, below, left and right; numbers off 0-99 left out.
std::vector<int> NeighboursOf(int n);
bool Adjacent(int a, int b);

// A level: the white piece's cell, then the black pieces' cells.
using LevelCells = std::vector<int>;
using LevelTable = std::vector<LevelCells>;
// Levels 1 to 30 by index 0 to 29, and for each an order of clicks that eats every piece.
const LevelTable& CorlithLevels();
const LevelTable& CorlithSolutions();

const shell::LevelVariant& CorlithLevelVariant();

class CorlithGame : public shell::LevelGame {
 public:
  explicit CorlithGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = CorlithLevels());

  // A click on cell n: a black piece next to the white piece is eaten with the click sound; the
  // last one solves the level. Once the line has begun, any click enables "Undo".
  Effects click(int n);
  // Takes the last eat back; when it leaves nothing more to take back, "Undo" disables itself.
  Effects undo();
  bool undoEnabled() const { return undoEnabled_; }

  CellType type(int n) const { return cellType_[static_cast<std::size_t>(n)]; }
  CellState state(int n) const { return cellState_[static_cast<std::size_t>(n)]; }
  const std::vector<int>& history() const { return history_; }
  int eaten() const { return eaten_; }
  // Counts the board's changes, for a window that redraws only what changed.
  int changes() const { return changes_; }

 private:
  void layOut(int level) override;
  void set(int n, CellType type, CellState state);
  // Marks whether n lies next to the white piece; kept as it was before the white piece exists.
  void checkAdjacent(int n);
  Effects cellClick(int n);
  // The white piece on n; the cell it came from turns dead.
  void occupy(int n);

  LevelTable levels_;
  LevelCells levelCells_;
  std::array<CellType, kCellCount> cellType_{};
  std::array<CellState, kCellCount> cellState_{};
  std::vector<int> history_;
  int eaten_ = 0;
  bool notAdjacent_ = false;
  bool undoEnabled_ = false;
  int changes_ = 0;
};

}  // namespace corlith
