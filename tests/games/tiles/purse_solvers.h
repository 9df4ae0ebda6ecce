#pragma once
// Plain players for the purse games' tests, which show that a deal can always be cleared when
// the purse does not run out: each grows a group of one image copy by copy. Mirrat's walks
// the nearest copy to the group one cell at a time, bringing the black field in front of it
// along a path round the group and the copy; Quillan's drops the copy on a grey cell beside
// the group, first making one there by moving a neighbour away when there is none. The
// turning games' player (Valdrum, Namsel) builds each group from the top left corner, row by
// row, turning a copy there by turns that leave the group alone.
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "games/tiles/common/purse_game.h"
#include "games/tiles/mirrat/mirrat_rules.h"
#include "games/tiles/namsel/namsel_rules.h"
#include "games/tiles/quillan/quillan_rules.h"
#include "games/tiles/valdrum/valdrum_rules.h"
#include "shell/core/board10.h"

namespace tiles::test {

using shell::NeighbourCells;

// The groups of touching copies of each image still on the board, largest first.
inline std::vector<std::vector<int>> Groups(const PurseGame& game) {
  std::vector<std::vector<int>> groups;
  CellFlags seen{};
  for (int start = 0; start < kPurseCells; ++start) {
    if (seen[start] || game.empty(start) || game.removed(start)) continue;
    std::vector<int> group{start};
    seen[start] = true;
    for (std::size_t next = 0; next < group.size(); ++next)
      for (int n : NeighbourCells(group[next]))
        if (!seen[n] && !game.removed(n) && game.board()[n] == game.board()[start]) {
          seen[n] = true;
          group.push_back(n);
        }
    groups.push_back(std::move(group));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return groups;
}

// Steps from every cell to the nearest cell beside the group, not passing through the group;
// -1 where none leads.
inline std::array<int, kPurseCells> StepsToGroup(const std::vector<int>& group) {
  std::array<int, kPurseCells> steps;
  steps.fill(-1);
  CellFlags in{};
  for (int cell : group) in[cell] = true;
  std::deque<int> queue;
  for (int cell : group)
    for (int n : NeighbourCells(cell))
      if (!in[n] && steps[n] < 0) {
        steps[n] = 0;
        queue.push_back(n);
      }
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (int n : NeighbourCells(cell))
      if (!in[n] && steps[n] < 0) {
        steps[n] = steps[cell] + 1;
        queue.push_back(n);
      }
  }
  return steps;
}

class MirratSolver {
 public:
  // Presses through the rules, or through `press` (a window's mouse, say), which must run the
  // press and its group check to their end.
  explicit MirratSolver(mirrat::MirratGame& game, std::function<void(int cell)> press = {})
      : game_(game), press_(std::move(press)) {}

  // Presses until the game ends; true when it was won, false when it was lost or no way on was found.
  bool solve(int mostPresses = 20000) {
    while (!game_.gameOver() && presses_ < mostPresses && stepOnce()) {
    }
    return game_.won();
  }
  int presses() const { return presses_; }

 private:
  void press(int cell) {
    if (press_) {
      press_(cell);
    } else {
      game_.press(cell);
      game_.settle();
    }
    ++presses_;
  }

  bool stepOnce() {
    for (const std::vector<int>& group : Groups(game_)) {
      const std::int16_t value = game_.board()[group.front()];
      const auto steps = StepsToGroup(group);
      CellFlags blocked{};
      for (int cell : group) blocked[cell] = true;
      // The nearest copy outside the group, and a cell one step nearer that the black field can reach.
      std::vector<int> copies;
      for (int cell = 0; cell < kPurseCells; ++cell)
        if (!blocked[cell] && !game_.removed(cell) && game_.board()[cell] == value && steps[cell] >= 0)
          copies.push_back(cell);
      std::stable_sort(copies.begin(), copies.end(), [&](int a, int b) { return steps[a] < steps[b]; });
      for (int copy : copies) {
        blocked[copy] = true;
        for (int next : NeighbourCells(copy)) {
          if (blocked[next] || steps[next] != steps[copy] - 1 || !bringBlackField(next, blocked)) continue;
          press(copy);
          return true;
        }
        blocked[copy] = false;
      }
    }
    return false;
  }

  // Walks the black field to `to` along a path that keeps off the blocked cells.
  bool bringBlackField(int to, const CellFlags& blocked) {
    std::array<int, kPurseCells> from;
    from.fill(-2);
    from[to] = -1;
    std::deque<int> queue{to};
    int hole = -1;
    while (!queue.empty() && hole < 0) {
      const int cell = queue.front();
      queue.pop_front();
      if (game_.empty(cell)) {
        hole = cell;
        break;
      }
      for (int n : NeighbourCells(cell))
        if (!blocked[n] && from[n] == -2) {
          from[n] = cell;
          queue.push_back(n);
        }
    }
    if (hole < 0) return false;
    if (!game_.black(hole)) press(hole);
    for (int cell = from[hole]; cell >= 0; cell = from[cell]) press(cell);
    return game_.black(to);
  }

  mirrat::MirratGame& game_;
  std::function<void(int cell)> press_;
  int presses_ = 0;
};

class QuillanSolver {
 public:
  // Moves through the rules, or through `drag` (a window's mouse, say), which must run the
  // drop and its group check to their end.
  explicit QuillanSolver(quillan::QuillanGame& game, std::function<void(int from, int to)> drag = {})
      : game_(game), drag_(std::move(drag)) {}

  bool solve(int mostMoves = 5000) {
    while (!game_.gameOver() && moves_ < mostMoves && stepOnce()) {
    }
    return game_.won();
  }
  int moves() const { return moves_; }

 private:
  void move(int from, int to) {
    if (drag_) {
      drag_(from, to);
    } else {
      game_.dragEnter(from);
      game_.drop(to);
      game_.settle();
    }
    ++moves_;
  }

  bool stepOnce() {
    for (const std::vector<int>& group : Groups(game_)) {
      const std::int16_t value = game_.board()[group.front()];
      CellFlags in{};
      for (int cell : group) in[cell] = true;
      std::optional<int> copy, greyBeside, neighbour, grey;
      for (int cell = 0; cell < kPurseCells; ++cell) {
        if (!in[cell] && !game_.removed(cell) && game_.board()[cell] == value && !copy) copy = cell;
        const auto around = NeighbourCells(cell);
        const bool beside = !in[cell] && std::any_of(around.begin(), around.end(), [&](int n) { return in[n]; });
        if (game_.empty(cell)) (beside ? greyBeside : grey) = cell;
        // Rather an image than a white cell, which costs ten times as much to move away.
        if (beside && !game_.empty(cell) && (!neighbour || game_.removed(*neighbour))) neighbour = cell;
      }
      if (!copy) continue;  // a whole image the deal joined, which the first check takes away
      if (greyBeside) move(*copy, *greyBeside);
      else if (neighbour && grey) move(*neighbour, *grey);
      else continue;
      return true;
    }
    return false;
  }

  quillan::QuillanGame& game_;
  std::function<void(int from, int to)> drag_;
  int moves_ = 0;
};

// A turn of a turning game: the ring it turns, listed clockwise, and the way.
struct RingTurn {
  std::vector<int> ring;
  bool clockwise;
};

// Every turn of Valdrum's squares, each way, and the square a turn is made on.
inline std::vector<RingTurn> ValdrumTurns() {
  std::vector<RingTurn> turns;
  for (int square = 0; square < valdrum::kSquares; ++square) {
    const auto cells = valdrum::SquareCells(square);
    for (bool clockwise : {false, true}) turns.push_back({{cells.begin(), cells.end()}, clockwise});
  }
  return turns;
}
inline int ValdrumSquareOf(const RingTurn& turn) {
  return (turn.ring[0] / kPurseSide) * valdrum::kSquareSide + turn.ring[0] % kPurseSide;
}

// Every turn of Namsel's rings, each way, and the centre a turn is made on.
inline std::vector<RingTurn> NamselTurns() {
  std::vector<RingTurn> turns;
  for (int centre = 0; centre < kPurseCells; ++centre) {
    if (!namsel::InnerCell(centre)) continue;
    const auto ring = namsel::RingCells(centre);
    for (bool clockwise : {false, true}) turns.push_back({{ring.begin(), ring.end()}, clockwise});
  }
  return turns;
}
inline int NamselCentreOf(const RingTurn& turn) { return turn.ring[0] + kPurseSide + 1; }

class TurnSolver {
 public:
  // `turn` makes one turn on the game (through its rules or a window's mouse) and runs its
  // group check to the end. The groups grow over the first `width` columns.
  TurnSolver(const PurseGame& game, std::vector<RingTurn> turns, int width, std::function<void(const RingTurn&)> turn)
      : game_(game), turns_(std::move(turns)), width_(width), turn_(std::move(turn)) {}

  bool solve(int mostTurns = 20000) {
    while (!game_.gameOver() && turnsMade_ < mostTurns && stepOnce()) {
    }
    return game_.won();
  }
  int turns() const { return turnsMade_; }

 private:
  bool present(int cell) const { return !game_.removed(cell); }

  // Turns a copy of the image onto one of the targets by turns that keep off the fixed
  // cells; false when no copy can get there.
  bool bring(std::int16_t image, const CellFlags& fixed, const std::vector<int>& targets, int only = -1) {
    std::array<std::pair<int, int>, kPurseCells> from;  // the cell before and the turn to it
    from.fill({-2, -1});
    CellFlags wanted{};
    for (int cell : targets) wanted[cell] = true;
    // Copies on a target already are left where they are, so that every way found takes a turn.
    std::deque<int> queue;
    for (int cell = 0; cell < kPurseCells; ++cell)
      if (!fixed[cell] && !wanted[cell] && present(cell) && game_.board()[cell] == image && (only < 0 || cell == only)) {
        from[cell] = {-1, -1};
        queue.push_back(cell);
      }
    while (!queue.empty()) {
      const int cell = queue.front();
      queue.pop_front();
      if (wanted[cell]) {
        std::vector<int> path;
        for (int at = cell; from[at].first >= 0; at = from[at].first) path.push_back(from[at].second);
        for (auto t = path.rbegin(); t != path.rend() && !game_.gameOver(); ++t) {
          turn_(turns_[static_cast<std::size_t>(*t)]);
          ++turnsMade_;
        }
        return true;
      }
      for (std::size_t t = 0; t < turns_.size(); ++t) {
        const std::vector<int>& ring = turns_[t].ring;
        if (std::any_of(ring.begin(), ring.end(), [&](int c) { return fixed[c]; })) continue;
        const auto at = std::find(ring.begin(), ring.end(), cell);
        if (at == ring.end()) continue;
        const std::size_t i = static_cast<std::size_t>(at - ring.begin()), n = ring.size();
        const int to = ring[turns_[t].clockwise ? (i + 1) % n : (i + n - 1) % n];
        if (from[to].first != -2) continue;
        from[to] = {cell, static_cast<int>(t)};
        queue.push_back(to);
      }
    }
    return false;
  }

  bool stepOnce() {
    const PurseBoard& board = game_.board();
    CellFlags group{};
    std::int16_t image = -1;
    if (present(0)) {
      image = board[0];
      std::deque<int> queue{0};
      group[0] = true;
      while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        for (int n : NeighbourCells(cell))
          if (!group[n] && present(n) && board[n] == image) {
            group[n] = true;
            queue.push_back(n);
          }
      }
    } else {
      for (int cell = 0; cell < kPurseCells && image < 0; ++cell)
        if (present(cell)) image = board[cell];
      if (image < 0) return false;
      return bring(image, group, {0});
    }
    // The first cell of the region the group does not hold, else any cell beside the group.
    std::vector<int> next, beside;
    for (int cell = 0; cell < kPurseCells; ++cell) {
      if (group[cell]) continue;
      if (cell % kPurseSide < width_ && next.empty()) next.push_back(cell);
      const auto around = NeighbourCells(cell);
      if (std::any_of(around.begin(), around.end(), [&](int n) { return group[n]; })) beside.push_back(cell);
    }
    // No copy may stay right of the region in the rows the group reaches: the group would
    // shut it in there. Each is turned out below first, while a way is open.
    if (!next.empty()) {
      const int row = next.front() / kPurseSide;
      std::vector<int> below;
      for (int cell = (row + 1) * kPurseSide; cell < kPurseCells; ++cell) below.push_back(cell);
      for (int cell = 0; cell < (row + 1) * kPurseSide; ++cell)
        if (cell % kPurseSide >= width_ && !group[cell] && present(cell) && board[cell] == image &&
            bring(image, group, below, cell))
          return true;
    }
    if (bring(image, group, next) || bring(image, group, beside)) return true;
    // Every copy left is shut in by the group: one is turned out beside it through the
    // group, which the turns may break up.
    return bring(image, CellFlags{}, beside);
  }

  const PurseGame& game_;
  std::vector<RingTurn> turns_;
  int width_;
  std::function<void(const RingTurn&)> turn_;
  int turnsMade_ = 0;
};

}  // namespace tiles::test
