#pragma once
// The Yamb score table's numbering and arithmetic: which cell is which, what a row is worth for
// the dice on the table, and the four sums under a column. Plain functions of the faces and the
// values written, shared by the table, the computer player and the check of a peer's write.
#include <array>
#include <cstdint>

namespace yamb {

inline constexpr int kColumns = 4;
inline constexpr int kRows = 13;
inline constexpr int kCells = kColumns * kRows;
inline constexpr int kMaxPlayers = 5;
inline constexpr int kMaxDice = 6;
inline constexpr int kNoCell = 255;

enum Column : int { kTopDown, kBottomUp, kFree, kAnnounced };
enum Row : int { kOnes, kTwos, kThrees, kFours, kFives, kSixes, kMin, kMax, kTriple, kFull, kStraight, kPoker, kYamb };

constexpr int CellOf(int column, int row) { return column * kRows + row; }
constexpr int ColumnOf(int cell) { return cell / kRows; }
constexpr int RowOf(int cell) { return cell % kRows; }
constexpr bool IsOrderedColumn(int column) { return column == kTopDown || column == kBottomUp; }

// The cells that the computer's rules look at by name.
inline constexpr int kTopDownThrees = CellOf(kTopDown, kThrees);
inline constexpr int kTopDownSixes = CellOf(kTopDown, kSixes);
inline constexpr int kTopDownTriple = CellOf(kTopDown, kTriple);
inline constexpr int kTopDownStraight = CellOf(kTopDown, kStraight);
inline constexpr int kTopDownPoker = CellOf(kTopDown, kPoker);
inline constexpr int kBottomUpTwos = CellOf(kBottomUp, kTwos);
inline constexpr int kBottomUpStraight = CellOf(kBottomUp, kStraight);
inline constexpr int kBottomUpYamb = CellOf(kBottomUp, kYamb);
inline constexpr int kFreeOnes = CellOf(kFree, kOnes);
inline constexpr int kFreePoker = CellOf(kFree, kPoker);

using Dice = std::array<int, kMaxDice>;

// How many of dice 0 to lastDie show each face (index 1 to 6), and their sum.
struct FaceCounts {
  std::array<int, 7> n{};
  int sum = 0;

  static FaceCounts Of(const Dice& dice, int lastDie);
  int operator[](int face) const { return n[std::size_t(face)]; }
  // The highest face shown at least `times` times, other than `except`; 0 when there is none.
  int HighestShown(int times, int except = 0) const;
};

// The row's value for these dice (the Ones rule of a column with Max below Min is the table's).
int RowValue(int row, const FaceCounts& faces);

// The sums under one column, from its 13 values and written flags.
struct ColumnSums {
  int sum1 = 0;  // Ones to Sixes, with 30 more above 60
  int sum2 = 0;  // (Max - Min) x Ones once all three are written, with 30 more above 60
  int sum3 = 0;  // Triple to Yamb
  int sum4 = 0;  // the three together
};
ColumnSums SumColumn(const std::int16_t* values, const bool* written);

// The column order rules: every row in play of the free and announced columns, and in the
// top-down and bottom-up columns only the first row in play not written, from their own end.
// Only columns in play and cells not written are ever writable.
using CellFlags = std::array<bool, kCells>;
CellFlags PlayableCells(const CellFlags& written, const std::array<bool, kColumns>& columnOn,
                        const std::array<bool, kRows>& rowInPlay);

}  // namespace yamb
