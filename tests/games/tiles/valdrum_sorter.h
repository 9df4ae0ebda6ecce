#pragma once
// A constructive player for Valdrum that sorts any deal, whatever the count to collect: the
// board is filled along one path through all hundred cells, in which each cell touches the
// one before it (rows 0-7 back and forth, then rows 8 and 9 column by column), so that the k
// copies laid on k cells in a row of the path touch as one group.
//
// Each next cell of the path gets a copy of the image in hand by turns that leave the cells
// already filled alone. Where every square over the cell also holds a filled one (the end of
// a row, the bottom of a column), a search over where both the copy and that filled cell's
// piece lie finds turns that bring the copy in and put the piece back. The last four cells
// form one square, yet they need no more: every group before the one in hand has vanished by
// then, and its white cells are free room for the turns.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "games/tiles/valdrum/valdrum_rules.h"
#include "shell/core/board10.h"

namespace tiles::test {

class ValdrumSorter {
 public:
  // `press` presses a square with a button on the game and runs its group check to the end.
  ValdrumSorter(const valdrum::ValdrumGame& game, std::function<void(int square, PressButton)> press)
      : game_(game), press_(std::move(press)) {
    for (int row = 0; row < 8; ++row)
      for (int c = 0; c < kPurseSide; ++c) path_.push_back(row * kPurseSide + (row % 2 == 0 ? c : 9 - c));
    for (int c = 0; c < kPurseSide; ++c) {
      path_.push_back((c % 2 == 0 ? 8 : 9) * kPurseSide + c);
      path_.push_back((c % 2 == 0 ? 9 : 8) * kPurseSide + c);
    }
    for (int square = 0; square < valdrum::kSquares; ++square) {
      const auto ring = valdrum::SquareCells(square);
      for (int way = 0; way < 2; ++way) {
        Turn turn{square, way == 1, ring, {}};
        for (int cell = 0; cell < kPurseCells; ++cell) turn.to[static_cast<std::size_t>(cell)] = cell;
        for (std::size_t i = 0; i < 4; ++i)  // clockwise each cell's piece goes on to the next
          turn.to[static_cast<std::size_t>(ring[i])] = ring[way == 1 ? (i + 1) % 4 : (i + 3) % 4];
        turns_.push_back(turn);
      }
    }
  }

  // Turns until the game is won; false when it was lost or a cell could not be filled.
  bool solve() {
    for (std::size_t i = 0; i < path_.size() && !game_.won() && !game_.gameOver(); ++i)
      if (!fill(i)) {
        stuckAt_ = path_[i];
        return false;
      }
    return game_.won();
  }
  int presses() const { return presses_; }
  int stuckAt() const { return stuckAt_; }  // the cell that could not be filled, or -1

 private:
  struct Turn {
    int square;
    bool clockwise;
    std::array<int, 4> ring;
    std::array<int, kPurseCells> to;  // where each cell's piece goes
  };

  bool present(int cell) const { return !game_.removed(cell); }

  // Gives path cell i a copy of the image in hand: the image of the cell before it while that
  // group still stands, else the image of any piece still on the board. The cells filled stay
  // fixed until their group vanishes; the white cells left then are free room again.
  bool fill(std::size_t i) {
    CellFlags fixed{};
    for (int cell = 0; cell < kPurseCells; ++cell) fixed[cell] = placed_[cell] = placed_[cell] && present(cell);
    int image = -1;
    if (i > 0 && fixed[path_[i - 1]]) image = game_.board()[path_[i - 1]];
    for (int cell = 0; cell < kPurseCells && image < 0; ++cell)
      if (!fixed[cell] && present(cell)) image = game_.board()[cell];
    if (image < 0) return true;
    const int target = path_[i];
    placed_[target] = true;
    if (present(target) && game_.board()[target] == image) return true;
    std::vector<int> copies;
    for (int cell = 0; cell < kPurseCells; ++cell)
      if (!fixed[cell] && present(cell) && game_.board()[cell] == image) copies.push_back(cell);
    if (bringAlone(copies, target, fixed)) return true;
    for (const Turn& turn : turns_) {  // a filled cell under a square over the target is lent and given back
      if (turn.clockwise || std::find(turn.ring.begin(), turn.ring.end(), target) == turn.ring.end()) continue;
      for (int lent : turn.ring)
        if (fixed[lent] && bringLending(copies, target, lent, fixed)) return true;
    }
    // Shut in by the cells filled: the copy goes to any cell beside its group instead, which
    // joins it as well, though off the path.
    CellFlags beside{};
    for (int cell = 0; cell < kPurseCells; ++cell)
      if (fixed[cell] && game_.board()[cell] == image)
        for (int n : shell::NeighbourCells(cell)) beside[n] = !fixed[n];
    placed_[target] = false;
    return bring(copies, fixed, -1, [&](int state) {
      if (!beside[state]) return false;
      placed_[state] = true;
      return true;
    });
  }

  bool allowed(const Turn& turn, const CellFlags& fixed, int lent) const {
    for (int cell : turn.ring)
      if (fixed[cell] && cell != lent) return false;
    return true;
  }

  bool bringAlone(const std::vector<int>& copies, int target, const CellFlags& fixed) {
    return bring(copies, fixed, -1, [&](int state) { return state == target; });
  }

  bool bringLending(const std::vector<int>& copies, int target, int lent, const CellFlags& fixed) {
    return bring(copies, fixed, lent, [&](int state) { return state == target * kPurseCells + lent; });
  }

  // A breadth-first search over the copy's cell (and, when a cell is lent, its piece's cell:
  // state = copy * 100 + piece), then the turns of the way found.
  bool bring(const std::vector<int>& copies, const CellFlags& fixed, int lent, const std::function<bool(int)>& goal) {
    const int width = lent < 0 ? 1 : kPurseCells;
    std::vector<std::pair<int, int>> from(static_cast<std::size_t>(kPurseCells * width), {-2, -1});
    std::vector<int> usable;
    for (std::size_t t = 0; t < turns_.size(); ++t)
      if (allowed(turns_[t], fixed, lent)) usable.push_back(static_cast<int>(t));
    std::deque<int> queue;
    for (int copy : copies) {
      const int state = lent < 0 ? copy : copy * kPurseCells + lent;
      from[static_cast<std::size_t>(state)] = {-1, -1};
      queue.push_back(state);
    }
    while (!queue.empty()) {
      const int state = queue.front();
      queue.pop_front();
      if (goal(state)) {
        std::vector<int> way;
        for (int at = state; from[static_cast<std::size_t>(at)].first >= 0; at = from[static_cast<std::size_t>(at)].first)
          way.push_back(from[static_cast<std::size_t>(at)].second);
        for (auto t = way.rbegin(); t != way.rend(); ++t) make(turns_[static_cast<std::size_t>(*t)]);
        return !game_.gameOver() || game_.won();
      }
      for (int t : usable) {
        const Turn& turn = turns_[static_cast<std::size_t>(t)];
        const int copy = lent < 0 ? state : state / kPurseCells;
        int next = turn.to[static_cast<std::size_t>(copy)];
        if (lent >= 0) next = next * kPurseCells + turn.to[static_cast<std::size_t>(state % kPurseCells)];
        if (from[static_cast<std::size_t>(next)].first != -2) continue;
        from[static_cast<std::size_t>(next)] = {state, t};
        queue.push_back(next);
      }
    }
    return false;
  }

  // One quarter turn the way asked: a square that turns only the other way is pressed three times.
  void make(const Turn& turn) {
    const valdrum::SquareColor color = game_.color(turn.square);
    const bool fits = color == valdrum::SquareColor::Black ||
                      (color == valdrum::SquareColor::DarkRed) == turn.clockwise;
    const PressButton button = turn.clockwise ? PressButton::Right : PressButton::Left;
    for (int n = fits ? 1 : 3; n > 0 && !game_.gameOver(); --n) {
      press_(turn.square, button);
      ++presses_;
    }
  }

  const valdrum::ValdrumGame& game_;
  std::function<void(int, PressButton)> press_;
  std::vector<int> path_;
  std::vector<Turn> turns_;
  int presses_ = 0;
  int stuckAt_ = -1;
  CellFlags placed_{};
};

}  // namespace tiles::test
