#pragma once
// Light Up: an n x n board (n = 4..10) of numbered blocks and empty cells. The player puts
// lights on empty cells or takes them away; a light shines along its row and column up to
// the next block or the edge. Solved when every empty cell is lit, every block has as many
// lights beside it as its number, and no light shines on another. A puzzle is made from an
// arrangement of lights laid first, which "Solution" shows; a made arrangement always passes
// the win test.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace lightup {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 8;
inline constexpr int kMostCells = kLargestSide * kLargestSide;

// Bits of cellFlags.
inline constexpr std::int16_t kBlock = 1;
inline constexpr std::int16_t kNumbered = 2;
inline constexpr std::int16_t kLight = 16;

struct Cell {
  int row;
  int column;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cells index row x n + column; only the first n x n are used.
struct LightBoard {
  int side = kDefaultSide;
  std::int16_t lightCount = 0;
  std::array<std::int16_t, kMostCells> cellFlags{};
  // A block's number; for other cells, how many lights shine on them (a light counts itself).
  std::array<std::int16_t, kMostCells> cellValue{};

  std::size_t at(int row, int column) const { return static_cast<std::size_t>(row * side + column); }
  bool isBlock(int row, int column) const { return (cellFlags[at(row, column)] & kBlock) != 0; }
  bool hasLight(int row, int column) const { return (cellFlags[at(row, column)] & kLight) != 0; }
  friend bool operator==(const LightBoard&, const LightBoard&) = default;
};

// An empty board of that side (clamped to 4..10).
LightBoard EmptyBoard(int side);
// The cells a light on the cell reaches: its row (the cell itself included), then its column
// (the cell left out), each way up to the cell before the next block or the edge.
std::vector<Cell> LightSpan(const LightBoard& board, int row, int column);
// Above, below, left, right, those on the board.
std::vector<Cell> ListNeighbours(int side, int row, int column);
// Takes the cell's light away, or with place set puts one there, keeping the counts.
void SetLight(LightBoard& board, int row, int column, bool place);
// False for a block; otherwise the cell's light goes or comes.
bool ToggleCell(LightBoard& board, int row, int column);
bool LightsApart(const LightBoard& board);
bool BlockSatisfied(const LightBoard& board, int row, int column);
bool IsLitUp(const LightBoard& board);
void StripLights(LightBoard& board);

// The number of blocks on a board of that side: a quarter of its cells, rounded.
int BlockCount(int side);
// Lays blocks and an arrangement of at least n lights that passes IsLitUp, and numbers the
// blocks. Draws boards afresh while one falls short, a bounded number of times; the last draw
// is then mended by turning its unlit cells into blocks, so that every board it returns passes.
LightBoard GenerateBoard(int side, shell::RandomSource& random);
// One draw: blocks, lights in passes while fewer than n stand (a bounded number of passes),
// numbers. It may leave cells unlit.
LightBoard DrawBoard(int side, shell::RandomSource& random);
// A draw mended: its unlit empty cells become blocks; the lights stay where they stood, and
// the lit cells stay lit, since no new block lies between a light and a cell it reached.
LightBoard MendBoard(const LightBoard& drawn);

class LightUpGame {
 public:
  explicit LightUpGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve": the next new game plays it.
  void setSide(int side);
  int gridSize() const { return gridSize_; }

  // A new puzzle, then the same as retry.
  Effects newGame();
  // The puzzle again without lights; Options is enabled again.
  Effects retry();
  // Shows the made arrangement; the board takes no clicks until a retry or a new game.
  Effects solution();
  // The player's click on a cell; a cell off the board (the outer lines) is ignored.
  Effects click(int row, int column);

  const LightBoard& board() const { return curBoard_; }
  const LightBoard& startBoard() const { return startBoard_; }
  const LightBoard& solutionBoard() const { return solutionBoard_; }
  int moves() const { return moveCount_; }
  bool solved() const { return solved_; }
  bool showingSolution() const { return showingSolution_; }
  bool takesClicks() const { return !solved_ && !showingSolution_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // A puzzle laid out by hand with its arrangement, started as a new game.
  void setPuzzle(const LightBoard& solution);

 private:
  shell::RandomSource* random_;
  int gridSize_ = kDefaultSide;
  LightBoard curBoard_ = EmptyBoard(kDefaultSide);
  LightBoard startBoard_ = EmptyBoard(kDefaultSide);
  LightBoard solutionBoard_ = EmptyBoard(kDefaultSide);
  int moveCount_ = 0;
  bool solved_ = false;
  bool showingSolution_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace lightup
