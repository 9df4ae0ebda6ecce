/*
 * Turns a level's text rows into a checked layout and back. The header is read first, and its
 * width, height and group count bound the records, each of which is tested before it is kept. One
 * bad field refuses the whole level, so a layout is never returned half read. Writing goes the
 * other way and relies on the layout being in range already.
 */
#include "games/sliding/klotski/klotski_level.h"

#include <cctype>
#include <cstdio>

namespace klotski {
namespace {

// Made by tools/klotski_levels into data/klotski.
const std::vector<LevelRows> kLevels = {
#include "data/klotski/levels.inc"
};

// A decimal number with leading blanks; nothing for any other text.
std::optional<int> ReadNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  // At most six characters after the blanks keep the value to 999999, so it cannot overflow; an
  // empty or blank text is refused here too.
  if (at == std::string::npos || text.size() - at > 6) return std::nullopt;
  int value = 0;
  for (; at < text.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  return value;
}

// A record's field: digits only.
std::optional<int> Digits(const std::string& row, std::size_t at, std::size_t count) {
  // The row must hold at least at + count characters, which ReadLevel ensures by testing its
  // length first.
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(row[i]))) return std::nullopt;
    value = value * 10 + (row[i] - '0');
  }
  return value;
}

}  // namespace

const std::vector<LevelRows>& LevelTable() { return kLevels; }

int HeaderGroupCount(const LevelRows& level) {
  if (level.size() < 5) return 0;
  return ReadNumber(level[3]).value_or(0);
}

std::optional<LevelLayout> ReadLevel(const LevelRows& level) {
  if (level.size() < 5) return std::nullopt;
  const auto cols = ReadNumber(level[0]), rows = ReadNumber(level[1]), groups = ReadNumber(level[3]),
             length = ReadNumber(level[4]);
  // Two digits address a column or a row, so no grid is wider or taller than 100 cells.
  if (!cols || !rows || !groups || !length || *length != kRecordLength) return std::nullopt;
  if (*cols < 1 || *rows < 1 || *cols > 100 || *rows > 100 || *groups < 1) return std::nullopt;
  if (static_cast<int>(level.size()) < 5 + *groups) return std::nullopt;
  LevelLayout layout{*cols, *rows, *groups, {}};
  for (int g = 1; g <= *groups; ++g) {
    const std::string& row = level[static_cast<std::size_t>(4 + g)];
    // An empty row passes and gives a group without cells.
    if (row.size() % kRecordLength != 0) return std::nullopt;
    for (std::size_t at = 0; at < row.size(); at += kRecordLength) {
      const auto x = Digits(row, at, 2), y = Digits(row, at + 2, 2), kind = Digits(row, at + 4, 2),
                 group = Digits(row, at + 6, 3);
      if (!x || !y || !kind || !group) return std::nullopt;
      // Digits accepts no sign, so apart from group 0 the upper bounds are enough.
      if (*x >= *cols || *y >= *rows || *kind > kDestination || *group < 1 || *group > *groups) return std::nullopt;
      layout.records.push_back({static_cast<std::int16_t>(*x), static_cast<std::int16_t>(*y),
                                static_cast<std::int16_t>(*kind), static_cast<std::int16_t>(*group)});
    }
  }
  return layout;
}

LevelRows WriteLevel(const LevelLayout& layout) {
  LevelRows rows{std::to_string(layout.cols), std::to_string(layout.rows), std::to_string(layout.records.size()),
                 std::to_string(layout.groupCount), std::to_string(kRecordLength)};
  rows.resize(static_cast<std::size_t>(5 + layout.groupCount));
  for (const LevelRecord& r : layout.records) {
    char record[32];
    // Column 12, row 3, kind 2, group 7 becomes "120302007" and goes to row 4 + 7 = 11; the group
    // must lie in 1 to groupCount, since it picks the row.
    std::snprintf(record, sizeof record, "%02d%02d%02d%03d", r.x, r.y, r.kind, r.group);
    rows[static_cast<std::size_t>(4 + r.group)] += record;
  }
  return rows;
}

}  // namespace klotski
