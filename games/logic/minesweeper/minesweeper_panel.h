#pragma once
// What both Minesweeper boards share: the sizes and their mine counts, the panel above the
// board (flags left, moves, the face), the counters' digit pictures and the bounded mine draw.
#include <array>
#include <functional>

#include "shell/core/effects.h"

namespace minesweeper {

using shell::Effects;

inline constexpr int kSmallestSide = 8;
inline constexpr int kLargestSide = 20;
inline constexpr int kLoadSide = 16;
inline constexpr int kMostMoves = 999;
// A mine that keeps landing on taken cells gives up drawing after this many draws.
inline constexpr int kMostDrawsForOneMine = 10000;

// Sixteen mines on the smallest board and three more for every cell the side grows.
constexpr int MinesForSide(int side) { return 3 * (side - kSmallestSide) + 16; }

enum Face { kFacePlaying = 0, kFaceHeld = 1, kFaceLost = 2, kFaceWon = 3 };
enum class Button { Left, Right, Other };

struct Panel {
  int flagsLeft = 0;
  int moves = 0;
  int face = kFacePlaying;

  void CountMove() {
    if (moves < kMostMoves) ++moves;
  }
};

// The three pictures a counter shows from the left: digits 0 to 9, or the minus sign, as three
// places with leading zeros.
inline constexpr int kMinusPicture = 10;
std::array<int, 3> CounterPictures(int value);

// One mine's cell, as an index in reading order of `cells` cells: `draw` is asked for cells
// until `isFree` takes one; after kMostDrawsForOneMine draws, the first free cell after the
// last one drawn, going round past the end. -1 when no cell is free.
int DrawFreeCell(int cells, const std::function<int()>& draw, const std::function<bool(int)>& isFree);

}  // namespace minesweeper
