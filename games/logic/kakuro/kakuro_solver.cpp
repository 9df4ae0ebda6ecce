#include "games/logic/kakuro/kakuro_solver.h"

#include <array>
#include <bit>

namespace kakuro {
namespace {

constexpr int kAllDigits = 0x3FE;  // bits 1 to 9

int Count(int mask) { return std::popcount(static_cast<unsigned>(mask)); }

// Every set of distinct digits, by its size and its sum: the ways a run can be filled.
const std::vector<int>& SetsOf(int length, int sum) {
  static const auto table = [] {
    std::array<std::array<std::vector<int>, 46>, 10> sets;
    for (int set = 0; set <= kAllDigits; set += 2) {
      int total = 0;
      for (int d = 1; d <= 9; ++d)
        if (set & (1 << d)) total += d;
      sets[Count(set)][total].push_back(set);
    }
    return sets;
  }();
  static const std::vector<int> none;
  return (length < 0 || length > 9 || sum < 0 || sum > 45) ? none : table[length][sum];
}

// The candidates of every white cell as bits. Narrowing keeps, in each run, only the digits of
// the sets that hold the run's settled digits and meet every cell; a settled digit leaves the
// run's other cells. Solutions are found by trying each candidate of the least open cell.
class Search {
 public:
  using Candidates = std::array<int, kCells>;

  Search(const Layout& layout, const std::vector<int>& sums, int limit) : layout_(layout), limit_(limit) {
    for (std::size_t r = 0; r < layout.runs().size(); ++r)
      sets_.push_back(&SetsOf(static_cast<int>(layout.runs()[r].cells.size()), sums[r]));
  }

  std::vector<Digits> run() {
    Candidates start{};
    for (int cell : layout_.whiteCells()) start[cell] = kAllDigits;
    next(start);
    return found_;
  }

 private:
  bool narrowRun(std::size_t r, Candidates& c, bool& changed) const {
    const std::vector<int>& cells = layout_.runs()[r].cells;
    int settled = 0;
    for (int cell : cells) {
      if (Count(c[cell]) != 1) continue;
      if (settled & c[cell]) return false;
      settled |= c[cell];
    }
    int possible = 0;
    for (int set : *sets_[r]) {
      if ((set & settled) != settled) continue;
      bool meets = true;
      for (int cell : cells) meets = meets && (c[cell] & set) != 0;
      if (meets) possible |= set;
    }
    for (int cell : cells) {
      int keep = c[cell] & possible;
      if (Count(c[cell]) > 1) keep &= ~settled;
      if (keep == 0) return false;
      changed = changed || keep != c[cell];
      c[cell] = keep;
    }
    return true;
  }

  bool narrow(Candidates& c) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t r = 0; r < sets_.size(); ++r)
        if (!narrowRun(r, c, changed)) return false;
    }
    return true;
  }

  void next(Candidates c) {
    if (static_cast<int>(found_.size()) >= limit_ || !narrow(c)) return;
    int open = -1;
    for (int cell : layout_.whiteCells())
      if (Count(c[cell]) > 1 && (open < 0 || Count(c[cell]) < Count(c[open]))) open = cell;
    if (open < 0) {
      Digits digits{};
      for (int cell : layout_.whiteCells()) digits[cell] = std::countr_zero(static_cast<unsigned>(c[cell]));
      found_.push_back(digits);
      return;
    }
    for (int d = 1; d <= 9; ++d) {
      if (!(c[open] & (1 << d))) continue;
      Candidates tried = c;
      tried[open] = 1 << d;
      next(tried);
    }
  }

  const Layout& layout_;
  int limit_;
  std::vector<const std::vector<int>*> sets_;
  std::vector<Digits> found_;
};

}  // namespace

std::vector<Digits> Solve(const Layout& layout, const std::vector<int>& sums, int limit) {
  return Search(layout, sums, limit).run();
}

}  // namespace kakuro
