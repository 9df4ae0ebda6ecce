#pragma once
// Chess-piece puzzle boards for tests, drawn as text, and the knight's walks that the
// solvers of the knight puzzles use.
#include "games/board/chesspuzzle/chess_puzzle.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace chesspuzzle::test {

struct Drop {
  int from, to;
  friend bool operator==(const Drop&, const Drop&) = default;
};

// Cells from n rows of n characters, each read through the key; the cells beyond the board
// hold `outside`.
inline Cells CellsOf(const std::vector<std::string>& rows, const std::map<char, std::int16_t>& key,
                     std::int16_t outside = -1) {
  Cells cells;
  cells.fill(outside);
  const int n = static_cast<int>(rows.size());
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      cells[static_cast<std::size_t>(r * n + c)] = key.at(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return cells;
}

inline std::vector<int> KnightNeighbours(int side, int cell) {
  static constexpr int kSteps[8][2] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
  std::vector<int> next;
  for (const auto& s : kSteps) {
    const int r = cell / side + s[0], c = cell % side + s[1];
    if (r >= 0 && r < side && c >= 0 && c < side) next.push_back(r * side + c);
  }
  return next;
}

// The shortest knight's walk from a cell over cells that `open` lets in to one that `goal`
// accepts, as the drops that make it; empty when there is none (or the start is the goal).
inline std::vector<Drop> KnightWalk(int side, int from, const std::function<bool(int)>& open,
                                    const std::function<bool(int)>& goal) {
  std::vector<int> came(static_cast<std::size_t>(side * side), -1);
  std::deque<int> queue{from};
  came[static_cast<std::size_t>(from)] = from;
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    if (at != from && goal(at)) {
      std::vector<Drop> walk;
      for (int cell = at; cell != from; cell = came[static_cast<std::size_t>(cell)])
        walk.insert(walk.begin(), {came[static_cast<std::size_t>(cell)], cell});
      return walk;
    }
    for (int next : KnightNeighbours(side, at))
      if (came[static_cast<std::size_t>(next)] < 0 && open(next)) {
        came[static_cast<std::size_t>(next)] = at;
        queue.push_back(next);
      }
  }
  return {};
}

}  // namespace chesspuzzle::test
