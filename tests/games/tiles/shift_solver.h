#pragma once
// A solver for the shifting games' tests, which shows that a dealt board can be solved. It
// moves "pieces" (cells a predicate picks out, all alike) onto target cells with row and
// column shifts only. The four shifts right r, down c, left r, up c turn the contents of the
// cells (r, c - 1), (r, c) and (r - 1, c) round (left to middle to above to left) and leave
// every other cell where it was; those four in the other order turn them back. One of the two
// always trades what the two neighbours (r, c - 1) and (r, c), or (r - 1, c) and (r, c),
// hold, as far as pieces go, without changing whether the third cell holds one. So a piece
// can walk to any cell, and walking the last piece before a target first lets no cell on the
// way lose or gain one.
#include <functional>
#include <vector>

#include "games/tiles/common/shift_board.h"

namespace tiles::test {

struct ShiftPuzzle {
  int side;
  std::function<std::vector<bool>()> pieces;  // which cells hold a piece now
  std::function<void(ShiftDirection, int line)> press;
  std::function<bool()> done;  // solved, or nothing more to do
};

class ShiftSolver {
 public:
  explicit ShiftSolver(ShiftPuzzle puzzle) : p_(std::move(puzzle)) {}

  // Moves pieces until every target holds one (or the puzzle is done); the presses made.
  int fill(const std::vector<int>& targets) {
    for (int guard = 0; guard < 10000 && !p_.done(); ++guard) {
      const std::vector<bool> pieces = p_.pieces();
      int to = -1, from = -1;
      for (int t : targets)
        if (!pieces[t]) {
          to = t;
          break;
        }
      if (to < 0) break;
      std::vector<bool> target(pieces.size(), false);
      for (int t : targets) target[t] = true;
      for (int c = 0; c < static_cast<int>(pieces.size()); ++c)
        if (pieces[c] && !target[c]) {
          from = c;
          break;
        }
      if (from < 0) break;
      carry(Path(from, to));
    }
    return presses_;
  }

 private:
  int cell(int row, int column) const { return Wrap(row) * p_.side + Wrap(column); }
  int Wrap(int v) const { return ((v % p_.side) + p_.side) % p_.side; }

  // Along the row, then along the column, the short way round each.
  std::vector<int> Path(int from, int to) const {
    const int n = p_.side;
    std::vector<int> path{from};
    int r = from / n, c = from % n;
    const auto towards = [n](int a, int b) { return ((b - a + n) % n) <= n / 2 ? 1 : -1; };
    while (c != to % n) {
      c = Wrap(c + towards(c, to % n));
      path.push_back(cell(r, c));
    }
    while (r != to / n) {
      r = Wrap(r + towards(r, to / n));
      path.push_back(cell(r, c));
    }
    return path;
  }

  // The piece nearest the end walks there through empty cells; the one it leaves is filled
  // from further back in the same way.
  void carry(const std::vector<int>& path) {
    for (std::size_t end = path.size() - 1; end > 0 && !p_.done();) {
      const std::vector<bool> pieces = p_.pieces();
      if (pieces[path[end]]) return;
      std::size_t last = end;
      while (last > 0 && !pieces[path[last - 1]]) --last;
      if (last == 0) return;  // no piece on the way: the path's start was emptied already
      --last;
      for (std::size_t i = last; i < end && !p_.done(); ++i) trade(path[i], path[i + 1]);
      end = last;
    }
  }

  void press(ShiftDirection d, int line) {
    if (p_.done()) return;  // solved in the middle of a turn
    p_.press(d, line);
    ++presses_;
  }

  // The four shifts about the middle (r, c) in either order.
  void turn(int r, int c, bool forward) {
    using D = ShiftDirection;
    if (forward) {
      press(D::Right, r), press(D::Down, c), press(D::Left, r), press(D::Up, c);
    } else {
      press(D::Down, c), press(D::Right, r), press(D::Up, c), press(D::Left, r);
    }
  }

  // Trades what two neighbours hold, as far as pieces go.
  void trade(int a, int b) {
    const int n = p_.side;
    const std::vector<bool> before = p_.pieces();
    if (before[a] == before[b]) return;
    const int ra = a / n, ca = a % n, rb = b / n, cb = b % n;
    int r, c, third;
    if (ra == rb) {  // side by side: the right one is the middle, the one above it the third
      const bool bRight = cell(ra, ca + 1) == b;
      r = ra;
      c = bRight ? cb : ca;
      third = cell(r - 1, c);
    } else {  // one above the other: the lower one is the middle, the one left of it the third
      const bool bBelow = cell(ra + 1, ca) == b;
      r = bBelow ? rb : ra;
      c = ca;
      third = cell(r, c - 1);
    }
    // Left to middle to above: with the left and the middle traded, the third keeps what it
    // holds only in one of the two turns.
    const int left = cell(r, c - 1), middle = cell(r, c), above = cell(r - 1, c);
    const bool forward = [&] {
      std::vector<bool> after = before;
      after[middle] = before[left];
      after[above] = before[middle];
      after[left] = before[above];
      return after[a] == before[b] && after[b] == before[a] && after[third] == before[third];
    }();
    turn(r, c, forward);
  }

  ShiftPuzzle p_;
  int presses_ = 0;
};

}  // namespace tiles::test
