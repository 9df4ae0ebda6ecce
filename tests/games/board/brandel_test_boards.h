#pragma once
// Brandel boards for tests, and a player that matches a board down to one piece or none.
#include "chess_puzzle_test_boards.h"
#include "games/board/brandel/brandel_rules.h"

#include <deque>

namespace brandel::test {

using chesspuzzle::test::Drop;

// Pieces by letter, upper case White and lower case Black: K king, Q queen, R rook, B bishop,
// N knight; '.' empty.
inline chesspuzzle::Cells BoardOf(const std::vector<std::string>& rows) {
  std::map<char, std::int16_t> key{{'.', kEmpty}};
  const std::string kinds = "KQRBN";
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    key[kinds[k]] = static_cast<std::int16_t>(k + 1);
    key[static_cast<char>(kinds[k] - 'A' + 'a')] = static_cast<std::int16_t>(k + 1 + chesspuzzle::kBlack);
  }
  return chesspuzzle::test::CellsOf(rows, key, kEmpty);
}

// The drops of the next round: a match after which the rest can still be paired off; else
// the shortest walk of a piece over empty fields to a field from which it can make such a
// match. Empty when there is neither.
inline std::vector<Drop> NextDrops(const BrandelGame& game) {
  const int n = game.side(), count = n * n;
  const chesspuzzle::Cells& cells = game.cells();
  const auto at = [&](int c) { return cells[static_cast<std::size_t>(c)]; };
  // A match of the piece standing (or arriving) on `from` with the one on `to`, leaving the
  // rest pairable; `origin` is where that piece stands now.
  const auto goodMatch = [&](int origin, int from, int to) {
    const std::int16_t piece = at(origin), other = at(to);
    if (other == kEmpty || chesspuzzle::IsBlackPiece(other) == chesspuzzle::IsBlackPiece(piece)) return false;
    if (!FitsPattern(n, piece, from, to)) return false;
    chesspuzzle::Cells after = cells;
    after[static_cast<std::size_t>(origin)] = kEmpty;
    after[static_cast<std::size_t>(to)] = kEmpty;
    return CanBePaired(n, after);
  };
  for (int from = 0; from < count; ++from)
    if (at(from) != kEmpty)
      for (int to = 0; to < count; ++to)
        if (goodMatch(from, from, to)) return {{from, to}};
  std::vector<Drop> best;
  for (int start = 0; start < count; ++start) {
    if (at(start) == kEmpty) continue;
    std::vector<int> came(static_cast<std::size_t>(count), -1);
    came[static_cast<std::size_t>(start)] = start;
    std::deque<int> queue{start};
    while (!queue.empty()) {
      const int field = queue.front();
      queue.pop_front();
      bool matches = false;
      for (int to = 0; to < count && field != start && !matches; ++to) matches = goodMatch(start, field, to);
      if (matches) {
        std::vector<Drop> walk;
        for (int c = field; c != start; c = came[static_cast<std::size_t>(c)])
          walk.insert(walk.begin(), {came[static_cast<std::size_t>(c)], c});
        if (best.empty() || walk.size() < best.size()) best = walk;
        break;
      }
      for (int next = 0; next < count; ++next)
        if (came[static_cast<std::size_t>(next)] < 0 && at(next) == kEmpty && FitsPattern(n, at(start), field, next)) {
          came[static_cast<std::size_t>(next)] = field;
          queue.push_back(next);
        }
    }
  }
  return best;
}

}  // namespace brandel::test
