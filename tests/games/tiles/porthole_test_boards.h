#pragma once
// Small boards for the Pormak and Kolvash tests: rows from the top, ten characters each:
// '.' empty, a digit 0..5 its value (5 the joker), 'a'..'e' the values 15..19, 'B' 'H' 'V'
// 'L' a thrown bomb, horizontal ladder, vertical ladder and heart. Rows left out are empty.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tiles::test {

using PortholeBoard = std::array<std::int16_t, 100>;

inline constexpr std::int16_t kBoardEmpty = 6;

inline std::int16_t ValueOf(char ch) {
  switch (ch) {
    case '.': return kBoardEmpty;
    case 'B': return 11;
    case 'H': return 12;
    case 'V': return 13;
    case 'L': return 14;
    default: return ch >= 'a' ? static_cast<std::int16_t>(15 + ch - 'a') : static_cast<std::int16_t>(ch - '0');
  }
}

inline PortholeBoard RowsBoard(const std::vector<std::string>& rows) {
  PortholeBoard b;
  b.fill(kBoardEmpty);
  for (int r = 0; r < 10 && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 10 && c < static_cast<int>(rows[r].size()); ++c) b[r * 10 + c] = ValueOf(rows[r][c]);
  return b;
}

inline std::vector<std::string> BoardRows(const PortholeBoard& b) {
  std::vector<std::string> rows;
  for (int r = 0; r < 10; ++r) {
    std::string row;
    for (int c = 0; c < 10; ++c) {
      const std::int16_t v = b[r * 10 + c];
      row += v == kBoardEmpty ? '.'
             : v == 11        ? 'B'
             : v == 12        ? 'H'
             : v == 13        ? 'V'
             : v == 14        ? 'L'
             : v >= 15        ? static_cast<char>('a' + v - 15)
                              : static_cast<char>('0' + v);
    }
    rows.push_back(row);
  }
  return rows;
}

// A full board of one filler value with the given rows laid over the start of its top rows.
inline PortholeBoard FullBoard(const std::vector<std::string>& rows, char filler = 'a') {
  std::vector<std::string> all(10, std::string(10, filler));
  for (std::size_t r = 0; r < rows.size() && r < all.size(); ++r) all[r].replace(0, rows[r].size(), rows[r]);
  return RowsBoard(all);
}

constexpr int Cell(int row, int column) { return row * 10 + column; }

}  // namespace tiles::test
