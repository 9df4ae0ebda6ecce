#pragma once
// Helpers for the same-image games' 10 x 10 boards: 100 cells, index = row x 10 + column,
// row 0 at the top. The values are the caller's; a mark array holds -1 for marked cells.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace shell {

using Board10 = std::span<std::int16_t, 100>;
using ConstBoard10 = std::span<const std::int16_t, 100>;

// The cells beside a cell that exist: up, down, left, right.
std::vector<int> NeighbourCells(int cell);

// The size of the 4-connected group of cells holding the clicked cell's value or the joker,
// marked -1 in mark; 0 (and mark untouched) when the cell is special, empty or alone.
std::int16_t CountGroup(Board10 mark, std::int16_t specialKind, ConstBoard10 board, std::int16_t cell,
                        std::int16_t emptyValue, std::int16_t jokerValue);

// The cells an effect hits: 1 a bomb's 3 x 3 block, 2 the cell's row, 3 its column,
// 4 every cell holding the cell's value; none for any other kind.
std::vector<int> BlastHitCells(ConstBoard10 board, int cell, int kind);

// What the effect of BlastHitCells shows: the picture index put on the hit cells and the sound.
struct BlastEffect {
  int picture = 0;
  int sound = 0;
};
BlastEffect BlastEffectOf(int kind);

void RotateBoardRight(Board10 board);
void RotateBoardLeft(Board10 board);
void RotateBoard180(Board10 board);
void FlipBoardRows(Board10 board);
void FlipBoardCols(Board10 board);

}  // namespace shell
