/*
 * Turns records into display texts and folds many records into two totals. Both kinds of row take
 * their numbers from Figures, so a player's row and a totals row differ only in the leading texts.
 * FoldTotals yields ordinary StatRow values, which ShownTotalsRow can then format.
 */
#include "games/yamb/yamb/yamb_statistics_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace yamb {

std::string PercentText(int count, int tries) {
  // Widened before multiplying, since count x 100 may not fit an int. The division drops the
  // fraction: 2 of 3 gives 66%.
  const long long share = tries > 0 ? static_cast<long long>(count) * 100 / tries : 0;
  return std::to_string(share) + "%";
}

// Converting an infinite or NaN double to int is undefined, so those show as 0.
int WholeAverage(double average) { return std::isfinite(average) ? int(std::floor(average)) : 0; }

namespace {

// Average, Max, Tries, Won, Min, the band counts and the band shares, as shown.
std::vector<std::string> Figures(const StatRow& row) {
  std::vector<std::string> texts{std::to_string(WholeAverage(row.average)), std::to_string(row.max),
                                 std::to_string(row.tries), std::to_string(row.won), std::to_string(row.min)};
  for (int band : row.bands) texts.push_back(std::to_string(band));
  for (int band : row.bands) texts.push_back(PercentText(band, row.tries));
  return texts;
}

}  // namespace

std::vector<std::string> ShownStatisticsRow(const StatRow& row) {
  std::vector<std::string> texts{row.name, std::string(1, row.type)};
  for (std::string& figure : Figures(row)) texts.push_back(std::move(figure));
  return texts;
}

std::vector<std::string> ShownTotalsRow(const std::string& caption, const StatRow& totals) {
  std::vector<std::string> texts{caption};
  for (std::string& figure : Figures(totals)) texts.push_back(std::move(figure));
  return texts;
}

std::array<StatRow, 2> FoldTotals(const std::vector<StatRow>& rows) {
  std::array<StatRow, 2> totals{};
  totals[0].type = 'C';
  totals[1].type = 'H';
  for (const StatRow& row : rows) {
    // Any type other than 'C' counts as a person.
    StatRow& t = totals[row.type == 'C' ? 0 : 1];
    t.max = std::max(t.max, row.max);
    if (t.min > row.min || t.min == 0) t.min = row.min;
    // Only a positive sum of tries divides; records without tries never get this far.
    const double tries = double(t.tries) + double(row.tries);
    // Must run before t.tries grows, as it needs the old weight: 100 over 3 tries and 200 over 1
    // give 75 + 50 = 125.
    if (tries > 0) t.average = t.average * t.tries / tries + row.average * row.tries / tries;
    t.tries = LimitedSum(t.tries, row.tries);
    t.won = LimitedSum(t.won, row.won);
    for (int k = 0; k < kBands; ++k) t.bands[std::size_t(k)] = LimitedSum(t.bands[std::size_t(k)], row.bands[std::size_t(k)]);
  }
  return totals;
}

}  // namespace yamb
