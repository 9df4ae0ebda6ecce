#pragma once
// Klotski's level texts: per level, rows 0 to 4 (width, height, record count, group count,
// record length) and then one row of nine-digit records (column, row, kind, group) for each
// group. The loader reads them and refuses a level whose records do not fit it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klotski {

inline constexpr int kLevelCount = 34;
inline constexpr int kRecordLength = 9;

// Kind codes, the same in a record, a brick and a board cell.
enum BrickKind : std::int16_t { kWall = 0, kMaster = 1, kGreen = 2, kBarrier = 3, kDestination = 4, kEmpty = 5 };

using LevelRows = std::vector<std::string>;

// The 34 built-in levels, index 0 to 33 for levels 1 to 34.
const std::vector<LevelRows>& LevelTable();

struct LevelRecord {
  std::int16_t x, y, kind, group;
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct LevelLayout {
  int cols = 0, rows = 0, groupCount = 0;
  std::vector<LevelRecord> records;  // in the order of the rows, group 1 first
};

// The header's group count as the level texts give it (0 when it cannot be read).
int HeaderGroupCount(const LevelRows& level);
// The level laid out, or nothing when it is refused: a header that cannot be read, a record
// that is not nine digits (a trailing partial one included), a cell outside the grid, a kind
// outside 0 to 4, or a group outside 1 to the group count.
std::optional<LevelLayout> ReadLevel(const LevelRows& level);

// The level texts of a layout, its records grouped by group number (and so back again).
LevelRows WriteLevel(const LevelLayout& layout);

}  // namespace klotski
