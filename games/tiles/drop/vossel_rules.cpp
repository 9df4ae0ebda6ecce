/*
 * Decides whether a ball may join the selection and what the selected balls are worth. accepts
 * tests a cell, add stores it without repeating the tests, and EvaluateSlots compares the stored
 * values with a price table.
 */
#include "games/tiles/drop/vossel_rules.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace drop {
namespace {

// Ball counts per kind, largest first, and what they are worth.
struct ComboRow {
  std::vector<int> counts;
  const char* label;
  int price;
};

const ComboRow kCombinations[] = {
    {{2}, "Pair (2$)", 2},
    {{3}, "Triple (4$)", 4},
    {{2, 2}, "Two pairs (5$)", 5},
    {{4}, "Poker (9$)", 9},
    {{3, 2}, "Full (7$)", 7},
    {{1, 1, 1, 1, 1}, "Diff (8$)", 8},
    {{5}, "Ulvenn (11$)", 11},
};

}  // namespace

Combination EvaluateSlots(const Slots& values) {
  std::array<int, kEmpty> perKind{};
  for (std::int16_t v : values)
    if (v >= 0 && v < kEmpty) ++perKind[v];
  std::vector<int> counts;
  for (int n : perKind)
    if (n > 0) counts.push_back(n);
  std::sort(counts.begin(), counts.end(), std::greater<>());
  // The whole list of counts must match. Three of one kind and two of another give {3, 2}, a Full,
  // in whatever order they were picked, but a pair with one odd ball gives {2, 1} and is worth
  // nothing.
  for (const ComboRow& row : kCombinations)
    if (row.counts == counts) return {row.label, row.price};
  return {"None", 0};
}

int VosselSelection::used() const {
  return static_cast<int>(std::count_if(values.begin(), values.end(), [](std::int16_t v) { return v != kFreeSlot; }));
}

bool VosselSelection::accepts(int cell) const {
  if (cell < 0 || cell >= 100 || selected[cell] || used() == kSlotCount) return false;
  if (empty()) return true;
  const int r = cell / kSide, c = cell % kSide;
  const bool touches = (r > 0 && selected[cell - kSide]) || (r < kSide - 1 && selected[cell + kSide]) ||
                       (c > 0 && selected[cell - 1]) || (c < kSide - 1 && selected[cell + 1]);
  const bool inLineWithFirst = first / kSide == r || first % kSide == c;
  // Being in line with the first pick is not enough. With 23 picked first and then 22, cell 33
  // touches 23 in its column, but 22 is off that line, so 33 is refused.
  bool allInRow = true, allInCol = true;
  for (int i = 0; i < 100; ++i) {
    if (!selected[i]) continue;
    allInRow = allInRow && i / kSide == r;
    allInCol = allInCol && i % kSide == c;
  }
  return touches && inLineWithFirst && (allInRow || allInCol);
}

void VosselSelection::add(int cell, std::int16_t value) {
  // The count of used slots is also the next free index. Call accepts first: a sixth value would
  // have no slot.
  const int n = used();
  if (n == 0) first = cell;
  selected[cell] = true;
  values[n] = value;
}

void VosselSelection::clear() { *this = VosselSelection{}; }

}  // namespace drop
