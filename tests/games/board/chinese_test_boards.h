#pragma once
// Small Chinese Checkers positions for the tests: marbles put by number on chosen holes.
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "games/board/chinese/chinese_board.h"
#include "games/board/chinese/chinese_rules.h"

namespace chinese {

inline void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.col << ", " << c.row << ")"; }
inline void PrintTo(const MarbleMove& m, std::ostream* os) {
  *os << "marble " << m.marble << " via [";
  for (const Cell& c : m.via) *os << " (" << c.col << ", " << c.row << ")";
  *os << " ] to (" << m.to.col << ", " << m.to.row << ")";
}

}  // namespace chinese

namespace chinese_test {

using chinese::Board;
using chinese::Cell;

// A board holding only the marbles given.
inline Board BoardWith(std::initializer_list<std::pair<int, Cell>> marbles) {
  Board board;
  for (const auto& [marble, cell] : marbles) board.placeMarble(marble, cell);
  return board;
}

// Marbles first, first + 1, ... on the cells given.
inline void PlaceRun(Board& board, int first, const std::vector<Cell>& cells) {
  for (const Cell& c : cells) board.placeMarble(first++, c);
}

// Marbles of a seat on their own start cells.
inline void PlaceHome(Board& board, int seat) {
  for (int m = (seat - 1) * 10 + 1; m <= seat * 10; ++m) board.placeMarble(m, chinese::StartCell(m));
}

// Two people: "You" at seat 1, "Oppo" at seat 4.
inline std::vector<chinese::PlayerRow> TwoPeople() { return {{"You", false, 0}, {"Oppo", false, 1}}; }

}  // namespace chinese_test
