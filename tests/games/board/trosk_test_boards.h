#pragma once
// Trosk boards for tests and a player that brings every knight home.
#include "chess_puzzle_test_boards.h"
#include "games/board/trosk/trosk_rules.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace trosk::test {

using chesspuzzle::test::Drop;

// Knights 'w' and 'b' on '.' empty fields; goals 'L' light blue, 'K' black, '.' grey.
inline chesspuzzle::Cells BoardOf(const std::vector<std::string>& rows) {
  return chesspuzzle::test::CellsOf(rows, {{'w', kWhiteKnight}, {'b', kBlackKnight}, {'.', kEmpty}});
}
inline Goals GoalsOf(const std::vector<std::string>& rows) {
  const chesspuzzle::Cells codes = chesspuzzle::test::CellsOf(rows, {{'L', 1}, {'K', 2}, {'.', 0}}, 0);
  Goals goals{};
  for (std::size_t c = 0; c < goals.size(); ++c) goals[c] = static_cast<Goal>(codes[c]);
  return goals;
}

// The drops that bring every knight home, found by a best-first search over single moves
// that tries first the positions whose knights stand nearest (by knight's moves on an empty
// board) to fields of their colour; empty when none is found within `budget` positions.
inline std::vector<Drop> SolveTrosk(const TroskGame& game, int budget = 200000) {
  const int n = game.side(), count = n * n;
  // Knight's moves on an empty board from each field to the nearest field of each colour.
  const auto nearestGoal = [&](Goal goal) {
    std::vector<int> d(static_cast<std::size_t>(count), -1);
    std::deque<int> queue;
    for (int c = 0; c < count; ++c)
      if (game.goal(c) == goal) {
        d[static_cast<std::size_t>(c)] = 0;
        queue.push_back(c);
      }
    while (!queue.empty()) {
      const int at = queue.front();
      queue.pop_front();
      for (int next : chesspuzzle::test::KnightNeighbours(n, at))
        if (d[static_cast<std::size_t>(next)] < 0) {
          d[static_cast<std::size_t>(next)] = d[static_cast<std::size_t>(at)] + 1;
          queue.push_back(next);
        }
    }
    return d;
  };
  const std::vector<int> toWhite = nearestGoal(Goal::White), toBlack = nearestGoal(Goal::Black);
  // A position is a text of n x n characters: 'w', 'b' or '.'.
  const auto cost = [&](const std::string& position) {
    int total = 0;
    for (int c = 0; c < count; ++c) {
      const char k = position[static_cast<std::size_t>(c)];
      if (k == '.') continue;
      const int d = (k == 'w' ? toWhite : toBlack)[static_cast<std::size_t>(c)];
      total += d == 0 ? 0 : 4 + d;
    }
    return total;
  };
  std::string start(static_cast<std::size_t>(count), '.');
  for (int c = 0; c < count; ++c)
    start[static_cast<std::size_t>(c)] = game.at(c) == kWhiteKnight ? 'w' : game.at(c) == kBlackKnight ? 'b' : '.';
  struct Node {
    std::string from;
    Drop drop;
  };
  std::unordered_map<std::string, Node> came{{start, {{}, {-1, -1}}}};
  std::multimap<int, std::string> open{{cost(start), start}};
  while (!open.empty() && static_cast<int>(came.size()) < budget) {
    const auto [h, position] = *open.begin();
    open.erase(open.begin());
    if (h == 0) {
      std::vector<Drop> drops;
      for (std::string at = position; at != start; at = came[at].from) drops.insert(drops.begin(), came[at].drop);
      return drops;
    }
    for (int c = 0; c < count; ++c) {
      if (position[static_cast<std::size_t>(c)] == '.') continue;
      for (int t : chesspuzzle::test::KnightNeighbours(n, c)) {
        if (position[static_cast<std::size_t>(t)] != '.') continue;
        std::string next = position;
        std::swap(next[static_cast<std::size_t>(c)], next[static_cast<std::size_t>(t)]);
        if (came.emplace(next, Node{position, {c, t}}).second) open.emplace(cost(next), next);
      }
    }
  }
  return {};
}

}  // namespace trosk::test
