#pragma once
// Mulvenn boards for tests and a player that eats a board empty.
#include "chess_puzzle_test_boards.h"
#include "games/board/mulvenn/mulvenn_rules.h"

namespace mulvenn::test {

using chesspuzzle::test::Drop;

// 'w' a white knight, 'b' a black one, '.' an empty field.
inline chesspuzzle::Cells BoardOf(const std::vector<std::string>& rows) {
  return chesspuzzle::test::CellsOf(rows, {{'w', kWhiteKnight}, {'b', kBlackKnight}, {'.', kEmpty}});
}

// The drops that bring the board one white knight nearer to solved: a black knight eats a
// white one beside it; else the white knight with the shortest walk over empty fields to a
// field beside a black knight walks there. Empty when neither is there.
inline std::vector<Drop> NextDrops(const MulvennGame& game) {
  const int n = game.side();
  const auto holds = [&](int cell, std::int16_t code) { return game.at(cell) == code; };
  const auto besideBlack = [&](int cell) {
    for (int k : chesspuzzle::test::KnightNeighbours(n, cell))
      if (holds(k, kBlackKnight)) return true;
    return false;
  };
  for (int cell = 0; cell < n * n; ++cell)
    if (holds(cell, kBlackKnight))
      for (int k : chesspuzzle::test::KnightNeighbours(n, cell))
        if (holds(k, kWhiteKnight)) return {{cell, k}};
  std::vector<Drop> best;
  for (int cell = 0; cell < n * n; ++cell) {
    if (!holds(cell, kWhiteKnight)) continue;
    const std::vector<Drop> walk =
        chesspuzzle::test::KnightWalk(n, cell, [&](int c) { return holds(c, kEmpty); }, besideBlack);
    if (!walk.empty() && (best.empty() || walk.size() < best.size())) best = walk;
  }
  return best;
}

}  // namespace mulvenn::test
