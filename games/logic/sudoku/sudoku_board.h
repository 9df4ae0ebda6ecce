#pragma once
// The Sudoku board as the window lays it out: 81 cell codes, index = row * 9 + column from the
// top left. A code is 0 for an empty open cell, 1 to 9 for a digit in an open cell (only from a
// loaded file), 11 to 19 for a given digit (digit + 10) and 10 for an empty frozen cell; the
// shown digit is the code mod 10, a code above 9 is frozen.
#include <array>
#include <functional>
#include <string_view>

#include "shell/core/random.h"

namespace sudoku {

constexpr int kCells = 81;
constexpr int kLevels = 5;
using Board = std::array<int, kCells>;
// Called now and then by the long routines so that the window can take queued input.
using Yield = std::function<void()>;

// The shown digit of a code; a code outside 0 to 19 shows nothing.
inline int ShownDigit(int code) { return code >= 0 && code <= 19 ? code % 10 : 0; }
inline bool IsFrozen(int code) { return code > 9; }

// The stored puzzle of a level (0 to 4): 81 characters, rows from the top, '0' for empty.
std::string_view StoredPuzzle(int level);

// 1-based rows and columns, as the generator's tables use them.
inline int RowOf(int index) { return index / 9 + 1; }
inline int ColOf(int index) { return index % 9 + 1; }
inline int CellIndex(int column, int row) { return column + 9 * row - 10; }
// The k-th cell (1 to 9, row by row) of box 1 to 9.
inline int BoxCellIndex(int box, int k) {
  return k + 6 * ((k - 1) / 3) + 3 * box + 18 * ((box - 1) / 3) - 4;
}
void SwapRows(Board& board, int a, int b);
void SwapCols(Board& board, int a, int b);

// The five draws that make a new puzzle of a stored one, taken in this order.
struct Transform {
  int orientation = 0;  // 0 to 3: none, quarter turn clockwise, half turn, quarter turn counter-clockwise
  int mirror = 0;       // 0 to 2: none, left to right, top to bottom
  int shift = 0;        // 0 to 8, added to every digit, 9 wrapping to 1
  int rowSwaps = 0;     // 0 to 6, a row of the swap table
  int colSwaps = 0;     // 0 to 6
};
Transform DrawTransform(shell::RandomSource& random);

// The swap sets: pairs of 1-based rows (or columns), swapped in this order. Each keeps every
// swapped pair inside one band, so the puzzle stays valid.
struct SwapPair {
  int a;
  int b;
};
constexpr int kSwapSets = 7;
const std::array<std::array<SwapPair, 4>, kSwapSets>& SwapSetTable();
int SwapSetSize(int set);

// The stored puzzle moved by the transform: givens as digit + 10, empty cells 0.
Board TransformPuzzle(std::string_view puzzle, const Transform& transform, const Yield& yield = {});
Board GenerateSudoku(int level, shell::RandomSource& random = shell::SharedRandom(),
                     const Yield& yield = {});

// Whether every row, column and box shows each digit 1 to 9 (so the board is full and valid).
bool IsBoardSolved(const Board& board);

}  // namespace sudoku
