#pragma once
// The 101 built-in level layouts. Each text holds 3,400 characters "0" or "1", one per cell of
// layers 1..5, rows 1..20 and columns 1..34 in that order; "1" places a tile origin.
#include <string>
#include <vector>

namespace mahjong {

inline constexpr int kLevelCount = 101;

// The level table, built on first use from the texts embedded in the program.
const std::vector<std::string>& FillLevelTable();

}  // namespace mahjong
