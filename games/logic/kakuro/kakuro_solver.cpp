#include "games/logic/kakuro/kakuro_solver.h"

#include <array>
#include <bit>

namespace kakuro {
namespace {

constexpr int kAllDigits = 0x3FE;  // bits 1 to 9

class Search {
 public:
  Search(const Layout& layout, const std::vector<int>& sums, int limit) : layout_(layout), limit_(limit) {
    runOf_.fill({-1, -1});
    const auto& runs = layout.runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
      state_.push_back({0, sums[r], static_cast<int>(runs[r].cells.size())});
      for (int cell : runs[r].cells) runOf_[cell][runs[r].across ? 0 : 1] = static_cast<int>(r);
    }
  }

  std::vector<Digits> run() {
    next();
    return found_;
  }

 private:
  struct RunState {
    int used;  // the digits placed, as bits
    int left;  // the sum still to make
    int open;  // the cells still empty
  };

  // Whether `count` distinct digits outside `used` can add up to `sum`: a table of the least
  // and greatest such sums, made once.
  static bool Reachable(int used, int count, int sum) {
    struct Bounds {
      std::array<std::array<std::array<int, 2>, 10>, 1024> range{};
      Bounds() {
        for (int u = 0; u < 1024; ++u)
          for (int c = 0; c <= 9; ++c) {
            int low = 0, high = 0, taken = 0;
            for (int d = 1; d <= 9 && taken < c; ++d)
              if (!(u & (1 << d))) low += d, ++taken;
            if (taken < c) low = 100, high = -1;
            taken = 0;
            for (int d = 9; d >= 1 && taken < c; --d)
              if (!(u & (1 << d))) high += d, ++taken;
            range[u][c] = {low, high};
          }
      }
    };
    static const Bounds bounds;
    const auto& r = bounds.range[used][count];
    return r[0] <= sum && sum <= r[1];
  }

  int candidates(int cell) const {
    int mask = kAllDigits;
    for (int r : runOf_[cell]) {
      if (r < 0) continue;
      const RunState& s = state_[r];
      int fits = 0;
      for (int d = 1; d <= 9; ++d) {
        const int bit = 1 << d;
        if ((mask & bit) && !(s.used & bit) && Reachable(s.used | bit, s.open - 1, s.left - d)) fits |= bit;
      }
      mask &= fits;
    }
    return mask;
  }

  void place(int cell, int d, int sign) {
    digits_[cell] = sign > 0 ? d : 0;
    for (int r : runOf_[cell]) {
      if (r < 0) continue;
      state_[r].used ^= 1 << d;
      state_[r].left -= sign * d;
      state_[r].open -= sign;
    }
  }

  // The empty cell with the fewest candidates first.
  void next() {
    int best = -1;
    int bestMask = 0;
    int bestCount = 10;
    for (int cell : layout_.whiteCells()) {
      if (digits_[cell] != 0) continue;
      const int mask = candidates(cell);
      const int count = std::popcount(static_cast<unsigned>(mask));
      if (count == 0) return;
      if (count < bestCount) best = cell, bestMask = mask, bestCount = count;
    }
    if (best < 0) {
      found_.push_back(digits_);
      return;
    }
    for (int d = 1; d <= 9 && static_cast<int>(found_.size()) < limit_; ++d) {
      if (!(bestMask & (1 << d))) continue;
      place(best, d, 1);
      next();
      place(best, d, -1);
    }
  }

  const Layout& layout_;
  int limit_;
  std::array<std::array<int, 2>, kCells> runOf_{};
  std::vector<RunState> state_;
  Digits digits_{};
  std::vector<Digits> found_;
};

}  // namespace

std::vector<Digits> Solve(const Layout& layout, const std::vector<int>& sums, int limit) {
  return Search(layout, sums, limit).run();
}

}  // namespace kakuro
