#pragma once
// The deal the same-image games share: k copies of each kind, copy after copy of the kinds in
// turn, each to a random cell or forward from it (round the end) to the first cell still free.
#include <cstdint>
#include <span>

#include "shell/core/random.h"

namespace tiles {

inline constexpr std::int16_t kUndealt = -1;

// Deals k copies of each value first .. first + kinds - 1 over the cells that hold kUndealt;
// copies beyond the free cells are dropped.
void DealCopies(std::span<std::int16_t> board, int k, std::int16_t first, int kinds, shell::RandomSource& random);

}  // namespace tiles
