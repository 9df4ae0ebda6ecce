#pragma once
// The record of a game of Tavrolin, one record per move number: items 0 to 3 the move's from
// x, from y, to x, to y, then x, y and code of each piece it took. The table has a fixed size,
// records for the move numbers 0 to 490 of at most 13 items, and refuses writes past it.
#include <array>
#include <cstdint>

#include "games/board/tavrolin/tavrolin_board.h"

namespace tavrolin {

inline constexpr int kMoveLimit = 490;      // a game undecided after this many moves is drawn
inline constexpr int kRecordItems = 4 + 3 * 3;
inline constexpr int kNoItem = -20000;      // never a coordinate, so a move never played is new

struct MoveRecord {
  std::array<std::int16_t, kRecordItems> items{};
  int count = 0;

  Move move() const { return {{items[0], items[1]}, {items[2], items[3]}}; }
  friend bool operator==(const MoveRecord& a, const MoveRecord& b);
};

// The whole record of a move as played: its squares and every piece it took.
MoveRecord RecordOf(const Move& move, const MoveResult& result);

class MoveHistory {
 public:
  // Stores item k of record m; item 0 starts the record anew, any later item raises its count
  // to k + 1. False, storing nothing, outside the table.
  bool RecordHistory(int m, int k, int value);
  // Item k of record m, or kNoItem when it was never stored.
  int HistoryItem(int m, int k) const;
  // Record m; an empty one outside the table.
  MoveRecord record(int m) const;
  // Whether record m is exactly this one, captures and all.
  bool holds(int m, const MoveRecord& record) const;
  // Replaces record m whole.
  void store(int m, const MoveRecord& record);
  void clear();

 private:
  static bool inTable(int m) { return m >= 0 && m <= kMoveLimit; }
  std::array<MoveRecord, kMoveLimit + 1> records_{};
};

}  // namespace tavrolin
