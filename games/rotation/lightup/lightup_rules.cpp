/*
 * Draws Light Up boards and plays them. A draw lays blocks, then lights, then numbers, since each
 * step depends on the one before; draws repeat until one passes the win test, or the last is
 * mended. Lights change through SetLight, which keeps each cell's count of lights reaching it, so
 * the tests read counts instead of tracing rays. The game holds the solution, the same board
 * stripped of lights, and the board in play, which retry copies from the stripped one.
 */
#include "games/rotation/lightup/lightup_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace lightup {
namespace {

// Draws of a whole board before the last one is mended; a draw falls short a few times in a
// thousand on the smallest boards, so the mending is practically never needed.
constexpr int kMostDraws = 200;
// Passes of the lights: the passes after the first can come back to an arrangement seen
// before, so they are bounded and such a draw falls short.
constexpr int kMostLightPasses = 12;
// Random picks of a block's cell before the first free cell is taken instead.
constexpr int kMostBlockPicks = 1000;

// BlockCount stays well below the number of cells, 16 of 64 at side 8, so the fallback search over
// the whole fixed array meets a free cell within the n x n in use.
void PlaceBlocks(LightBoard& board, shell::RandomSource& random) {
  const int n = board.side;
  for (int placed = 0; placed < BlockCount(n); ++placed) {
    const auto free = [&board](std::size_t cell) { return (board.cellFlags[cell] & kBlock) == 0; };
    std::size_t cell = 0;
    bool found = false;
    for (int pick = 0; pick < kMostBlockPicks && !found; ++pick) {
      const int row = random.below(n), column = random.below(n);
      cell = board.at(row, column);
      found = free(cell);
    }
    if (!found) cell = static_cast<std::size_t>(std::find_if(board.cellFlags.begin(), board.cellFlags.end(),
                                                             [](std::int16_t f) { return (f & kBlock) == 0; }) -
                                                board.cellFlags.begin());
    board.cellFlags[cell] |= kBlock;
  }
}

// Each light that meets another is taken back at once. The first pass leaves no free cell dark, as
// a cell is refused only when a light already reaches it. From the second pass on, visiting a
// light removes it, which can let others in but also leave cells dark, so a draw must be tested
// afterwards.
void PlaceLights(LightBoard& board, shell::RandomSource& random) {
  const int n = board.side;
  std::vector<int> order(static_cast<std::size_t>(n * n));
  std::iota(order.begin(), order.end(), 0);
  shell::ShuffleEntries(order.begin(), static_cast<int>(order.size()), random);
  for (int pass = 0; pass < kMostLightPasses && board.lightCount < n; ++pass)
    for (int v : order) {
      const int row = v % n, column = v / n;
      if (ToggleCell(board, row, column) && !LightsApart(board)) ToggleCell(board, row, column);
    }
}

// Must follow the last change of lights. The number overwrites cellValue, which on a block no
// light span touches.
void NumberBlocks(LightBoard& board) {
  const int n = board.side;
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      if (!board.isBlock(row, column)) continue;
      int lights = 0;
      for (Cell next : ListNeighbours(n, row, column)) lights += board.hasLight(next.row, next.column);
      board.cellFlags[board.at(row, column)] |= kNumbered;
      board.cellValue[board.at(row, column)] = static_cast<std::int16_t>(lights);
    }
}

}  // namespace

LightBoard MendBoard(const LightBoard& drawn) {
  const int n = drawn.side;
  LightBoard board = EmptyBoard(n);
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      const std::size_t i = drawn.at(row, column);
      // A light counts itself, so zero flags with a zero count mean an empty cell that no light
      // reaches.
      const bool unlit = drawn.cellFlags[i] == 0 && drawn.cellValue[i] == 0;
      if ((drawn.cellFlags[i] & kBlock) != 0 || unlit) board.cellFlags[i] = kBlock;
    }
  // Lights wait until all blocks are down, as a span stops only at blocks already set.
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      if (drawn.hasLight(row, column)) SetLight(board, row, column, true);
  NumberBlocks(board);
  return board;
}

LightBoard EmptyBoard(int side) {
  LightBoard board;
  board.side = std::clamp(side, kSmallestSide, kLargestSide);
  return board;
}

std::vector<Cell> LightSpan(const LightBoard& board, int row, int column) {
  std::vector<Cell> span;
  const int n = board.side;
  const auto walk = [&](int dr, int dc) {
    for (int r = row + dr, c = column + dc; r >= 0 && r < n && c >= 0 && c < n && !board.isBlock(r, c);
         r += dr, c += dc)
      span.push_back({r, c});
  };
  // The cell goes in once, outside the four walks, so a light adds just one to its own count. In
  // the corner of an empty 4 x 4 board the span is 1 + 3 + 3 = 7 cells.
  span.push_back({row, column});
  walk(0, -1);
  walk(0, 1);
  walk(-1, 0);
  walk(1, 0);
  return span;
}

std::vector<Cell> ListNeighbours(int side, int row, int column) {
  std::vector<Cell> cells;
  for (Cell next : {Cell{row - 1, column}, Cell{row + 1, column}, Cell{row, column - 1}, Cell{row, column + 1}})
    if (next.row >= 0 && next.row < side && next.column >= 0 && next.column < side) cells.push_back(next);
  return cells;
}

// An existing light goes whatever place says, so with place set this toggles, and without it this
// can only remove. Removal walks the same span as placing, so the counts come back exactly,
// provided no block changed in between.
void SetLight(LightBoard& board, int row, int column, bool place) {
  const std::size_t i = board.at(row, column);
  int change = 0;
  if (board.hasLight(row, column)) {
    board.cellFlags[i] = static_cast<std::int16_t>(board.cellFlags[i] & ~kLight);
    change = -1;
  } else if (place) {
    board.cellFlags[i] |= kLight;
    change = 1;
  }
  if (change == 0) return;
  board.lightCount = static_cast<std::int16_t>(board.lightCount + change);
  for (Cell lit : LightSpan(board, row, column)) board.cellValue[board.at(lit.row, lit.column)] += change;
}

bool ToggleCell(LightBoard& board, int row, int column) {
  if (board.isBlock(row, column)) return false;
  SetLight(board, row, column, true);
  return true;
}

bool LightsApart(const LightBoard& board) {
  for (int i = 0; i < board.side * board.side; ++i) {
    const auto cell = static_cast<std::size_t>(i);
    if ((board.cellFlags[cell] & kLight) != 0 && board.cellValue[cell] > 1) return false;
  }
  return true;
}

bool BlockSatisfied(const LightBoard& board, int row, int column) {
  int lights = 0;
  for (Cell next : ListNeighbours(board.side, row, column)) lights += board.hasLight(next.row, next.column);
  return lights == board.cellValue[board.at(row, column)];
}

bool IsLitUp(const LightBoard& board) {
  const int n = board.side;
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      const std::size_t i = board.at(row, column);
      const std::int16_t flags = board.cellFlags[i];
      if ((flags & kNumbered) != 0 && !BlockSatisfied(board, row, column)) return false;
      // Flags of 0 rule out blocks, so a block numbered 0 is not taken for a dark cell.
      if (flags == 0 && board.cellValue[i] == 0) return false;
      if ((flags & kLight) != 0 && board.cellValue[i] > 1) return false;
    }
  return true;
}

// Going through SetLight brings lightCount and the cells' counts back to zero, while the blocks
// keep their numbers.
void StripLights(LightBoard& board) {
  const int n = board.side;
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) SetLight(board, row, column, false);
}

// At side 7, 49 cells give 12.25 - 1 = 11.25, rounded to 11, so 12 blocks.
int BlockCount(int side) {
  // A quarter of the cells less one, rounded half to even, and the one back.
  return static_cast<int>(std::nearbyint(side * side * 25 / 100.0 - 1)) + 1;
}

LightBoard DrawBoard(int side, shell::RandomSource& random) {
  LightBoard board = EmptyBoard(side);
  PlaceBlocks(board, random);
  PlaceLights(board, random);
  NumberBlocks(board);
  return board;
}

LightBoard GenerateBoard(int side, shell::RandomSource& random) {
  // A draw stands when its lights pass the win test and they are at least n, as many as the
  // passes ask for.
  const auto stands = [](const LightBoard& board) { return board.lightCount >= board.side && IsLitUp(board); };
  LightBoard board = DrawBoard(side, random);
  for (int draw = 1; draw < kMostDraws && !stands(board); ++draw) board = DrawBoard(side, random);
  return stands(board) ? board : MendBoard(board);
}

LightUpGame::LightUpGame(shell::RandomSource& random) : random_(&random) {}

// The board in play keeps its own side until newGame reads this one.
void LightUpGame::setSide(int side) { gridSize_ = std::clamp(side, kSmallestSide, kLargestSide); }

Effects LightUpGame::newGame() {
  setPuzzle(GenerateBoard(gridSize_, *random_));
  return retry();
}

void LightUpGame::setPuzzle(const LightBoard& solution) {
  solutionBoard_ = solution;
  startBoard_ = solution;
  StripLights(startBoard_);
  retry();
}

Effects LightUpGame::retry() {
  curBoard_ = startBoard_;
  moveCount_ = 0;
  solved_ = false;
  showingSolution_ = false;
  optionsEnabled_ = true;
  return {shell::CaptionEffect("")};
}

// The player's lights are overwritten here; retry goes back to the bare puzzle, not to them.
Effects LightUpGame::solution() {
  curBoard_ = solutionBoard_;
  showingSolution_ = true;
  return {shell::CaptionEffect("Solution")};
}

Effects LightUpGame::click(int row, int column) {
  if (!takesClicks()) return {};
  // Set before the cell is checked, so even a click on a block or off the board disables Options
  // until retry.
  optionsEnabled_ = false;
  const int n = curBoard_.side;
  if (row < 0 || row >= n || column < 0 || column >= n) return {};
  if (!ToggleCell(curBoard_, row, column)) return {};
  // Taking a light away counts as a move too.
  ++moveCount_;
  if (IsLitUp(curBoard_)) {
    solved_ = true;
    return {shell::CaptionEffect("M " + std::to_string(moveCount_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
  }
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

}  // namespace lightup
