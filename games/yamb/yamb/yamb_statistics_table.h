#pragma once
// What the statistics panel shows of the records: each player's row as texts, and the totals
// of the computer and of people folded from them. The panel shows whole averages; the records
// keep theirs whole or not, as they were counted.
#include <array>
#include <string>
#include <vector>

#include "games/yamb/yamb/yamb_records.h"

namespace yamb {

inline constexpr int kStatisticsColumns = 15;  // name, type, average ... the four band shares
inline constexpr int kTotalsColumns = 14;      // the same without the type

// The whole part of count x 100 / tries followed by "%"; "0%" without tries.
std::string PercentText(int count, int tries);
int WholeAverage(double average);
// The 15 texts of a player's row, the average as a whole number.
std::vector<std::string> ShownStatisticsRow(const StatRow& row);
// The 14 texts of a totals row under that caption.
std::vector<std::string> ShownTotalsRow(const std::string& caption, const StatRow& totals);

// The rows of each kind folded into one: [0] the computer's, [1] people's. Max is the largest,
// Min the smallest (0 while there is none), the counts are summed and the average is weighted
// by the tries; a kind without rows stays all zeros.
std::array<StatRow, 2> FoldTotals(const std::vector<StatRow>& rows);

}  // namespace yamb
