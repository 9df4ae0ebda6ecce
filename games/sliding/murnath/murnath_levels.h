#pragma once
// The fifteen built-in levels: per level its blobs as shape code, x and y, the master first.
#include <array>

namespace murnath {

inline constexpr int kLevelDatumCount = 630;
extern const std::array<int, kLevelDatumCount> levelData;

}  // namespace murnath
