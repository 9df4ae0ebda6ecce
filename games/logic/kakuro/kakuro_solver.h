#pragma once
// Fills a layout so that every run meets its sum with no digit twice: the generator of the
// stored puzzles asks it for up to two solutions, to keep only puzzles that have one.
#include <vector>

#include "games/logic/kakuro/kakuro_layout.h"

namespace kakuro {

// Up to limit solutions for these sums (one per run, in the layout's order).
std::vector<Digits> Solve(const Layout& layout, const std::vector<int>& sums, int limit);

}  // namespace kakuro
