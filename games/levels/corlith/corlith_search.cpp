/*
 * Finds eating orders by backtracking: a walk eats a neighbouring black piece, goes on from its
 * cell and restores the piece when that line fails. Both entry points share the walk. One stops at
 * the first full order, the other runs on to count the lines that get stuck.
 */
#include "games/levels/corlith/corlith_search.h"

#include <array>

namespace corlith {
namespace {

struct Search {
  explicit Search(const LevelCells& level) {
    for (std::size_t k = 1; k < level.size(); ++k) black[static_cast<std::size_t>(level[k])] = true;
    left = static_cast<int>(level.size()) - 1;
  }

  // Depth first from `at`; stops at the first full order unless every line is to be counted.
  bool walk(int at, bool countAll) {
    if (left == 0) return !countAll;
    bool moved = false;
    for (int next : NeighboursOf(at)) {
      if (!black[static_cast<std::size_t>(next)]) continue;
      moved = true;
      black[static_cast<std::size_t>(next)] = false;
      --left;
      order.push_back(next);
      const bool found = walk(next, countAll);
      // Returning before the restore below keeps the finished order for the caller.
      if (found) return true;
      order.pop_back();
      ++left;
      black[static_cast<std::size_t>(next)] = true;
      if (deadEnds >= most) return false;
    }
    if (!moved) ++deadEnds;
    return false;
  }

  std::array<bool, kCellCount> black{};
  int left = 0;
  std::vector<int> order;
  std::int64_t deadEnds = 0, most = 0;
};

}  // namespace

std::optional<std::vector<int>> EatingOrder(const LevelCells& level) {
  if (level.empty()) return std::nullopt;
  Search search(level);
  // The default of 0 would end the walk after its first failed branch, since deadEnds >= most
  // would already hold.
  search.most = INT64_MAX;
  if (!search.walk(level.front(), false)) return std::nullopt;
  return search.order;
}

std::int64_t DeadEnds(const LevelCells& level, std::int64_t most) {
  if (level.empty()) return 0;
  Search search(level);
  search.most = most;
  search.walk(level.front(), true);
  return search.deadEnds;
}

}  // namespace corlith
