#pragma once
// Small boards for the purse games' tests: ten rows of ten characters, '.' an empty cell (0),
// '1'..'9' the values 1..9 and 'a'.. those from 10 on. Quiet() fills the rows left out with
// values 20..23 in a pattern in which no two neighbours are equal, so that only the rows given
// can make groups.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "games/tiles/common/purse_game.h"

namespace tiles::test {

inline PurseBoard PurseBoardOf(const std::vector<std::string>& rows) {
  PurseBoard board{};
  for (int r = 0; r < kPurseSide; ++r)
    for (int c = 0; c < kPurseSide; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      board[r * kPurseSide + c] = static_cast<std::int16_t>(ch == '.' ? 0 : ch >= 'a' ? ch - 'a' + 10 : ch - '0');
    }
  return board;
}

inline std::vector<std::string> Quiet(std::map<int, std::string> rows) {
  std::vector<std::string> out;
  for (int r = 0; r < kPurseSide; ++r) {
    std::string row;
    for (int c = 0; c < kPurseSide; ++c) row += static_cast<char>('k' + (r % 2) * 2 + (c % 2));
    out.push_back(row);
  }
  for (auto& [r, text] : rows) out[static_cast<std::size_t>(r)] = text;
  return out;
}

inline CellFlags FlagsAt(std::initializer_list<int> cells) {
  CellFlags flags{};
  for (int cell : cells) flags[static_cast<std::size_t>(cell)] = true;
  return flags;
}

// Every cell of the board holding the value.
inline std::vector<int> CellsOf(const PurseBoard& board, std::int16_t value) {
  std::vector<int> cells;
  for (int cell = 0; cell < kPurseCells; ++cell)
    if (board[static_cast<std::size_t>(cell)] == value) cells.push_back(cell);
  return cells;
}

// Every cell white but those given.
inline CellFlags AllRemovedBut(std::initializer_list<int> cells) {
  CellFlags removed;
  removed.fill(true);
  for (int cell : cells) removed[static_cast<std::size_t>(cell)] = false;
  return removed;
}

// The last image left, four 7s at 1, 2, 3 and 14 with every other cell white: a turn that
// brings 14 to 13 (left round the corner 13, 14, 23, 24, or the ring round 24) completes it.
inline PurseBoard LastFourBoard() { return PurseBoardOf(Quiet({{0, "k777klklkl"}, {1, "lmnm7mnmnm"}})); }
inline CellFlags LastFourRemoved() { return AllRemovedBut({1, 2, 3, 14}); }

}  // namespace tiles::test
