/*
 * Turns dice into row values, written values into column sums, and written flags into the cells
 * open for play. Dice go through FaceCounts::Of first, and RowValue then works from those counts
 * alone. Nothing here keeps state between calls, so a result depends on the arguments only.
 */
#include "games/yamb/yamb/yamb_scoring.h"

#include <algorithm>

namespace yamb {

namespace {

constexpr int kBonusAbove = 60;
constexpr int kBonus = 30;

// The limit itself earns nothing: 60 stays 60, while 61 becomes 91.
int WithBonus(int sum) { return sum > kBonusAbove ? sum + kBonus : sum; }

int Straight(const FaceCounts& faces) {
  for (int face = 2; face <= 5; ++face)
    if (faces[face] == 0) return 0;
  // The 6 is tested first, so six dice showing 1 to 6 count as the large straight.
  if (faces[6] > 0) return 50;
  return faces[1] > 0 ? 45 : 0;
}

}  // namespace

FaceCounts FaceCounts::Of(const Dice& dice, int lastDie) {
  FaceCounts counts;
  // lastDie is an index, not a count; a negative one leaves all counts and the sum at 0.
  const int last = std::min(lastDie, kMaxDice - 1);
  for (int i = 0; i <= last; ++i) {
    const int face = dice[std::size_t(i)];
    if (face >= 1 && face <= 6) ++counts.n[std::size_t(face)];
    counts.sum += face;
  }
  return counts;
}

int FaceCounts::HighestShown(int times, int except) const {
  for (int face = 6; face >= 1; --face)
    if (face != except && n[std::size_t(face)] >= times) return face;
  return 0;
}

int RowValue(int row, const FaceCounts& faces) {
  switch (row) {
    case kMin:
    case kMax: return faces.sum;
    case kTriple: {
      const int f = faces.HighestShown(3);
      return f ? 3 * f + 10 : 0;
    }
    case kFull: {
      const int f = faces.HighestShown(3);
      // The pair needs another face, so five 6s make no full; 3, 3, 3, 5, 5, 5 gives 3 x 5 + 2 x 3
      // + 20 = 41.
      const int g = f ? faces.HighestShown(2, f) : 0;
      return g ? 3 * f + 2 * g + 20 : 0;
    }
    case kStraight: return Straight(faces);
    case kPoker: {
      const int f = faces.HighestShown(4);
      return f ? 4 * f + 40 : 0;
    }
    case kYamb: {
      const int f = faces.HighestShown(5);
      return f ? 5 * f + 50 : 0;
    }
    default: return (row + 1) * faces[row + 1];  // Ones to Sixes
  }
}

ColumnSums SumColumn(const std::int16_t* values, const bool* written) {
  ColumnSums s;
  // Adds without looking at written, so a cell not yet written must hold 0.
  for (int row = kOnes; row <= kSixes; ++row) s.sum1 += values[row];
  s.sum1 = WithBonus(s.sum1);
  if (written[kOnes] && written[kMin] && written[kMax] && values[kMin] != 0)
    s.sum2 = WithBonus((values[kMax] - values[kMin]) * values[kOnes]);
  for (int row = kTriple; row <= kYamb; ++row) s.sum3 += values[row];
  s.sum4 = s.sum1 + s.sum2 + s.sum3;
  return s;
}

CellFlags PlayableCells(const CellFlags& written, const std::array<bool, kColumns>& columnOn,
                        const std::array<bool, kRows>& rowInPlay) {
  CellFlags writable{};
  const auto mark = [&](int column, int row) {
    const int cell = CellOf(column, row);
    writable[std::size_t(cell)] = columnOn[std::size_t(column)] && !written[std::size_t(cell)];
  };
  for (int row = 0; row < kRows; ++row) {
    if (!rowInPlay[std::size_t(row)]) continue;
    mark(kFree, row);
    mark(kAnnounced, row);
  }
  // Rows out of play are passed over and block nothing. The search ends at the first open row even
  // if the column is off, and mark then leaves that cell unplayable.
  for (int row = 0; row < kRows; ++row)
    if (rowInPlay[std::size_t(row)] && !written[std::size_t(CellOf(kTopDown, row))]) {
      mark(kTopDown, row);
      break;
    }
  for (int row = kRows - 1; row >= 0; --row)
    if (rowInPlay[std::size_t(row)] && !written[std::size_t(CellOf(kBottomUp, row))]) {
      mark(kBottomUp, row);
      break;
    }
  return writable;
}

}  // namespace yamb
