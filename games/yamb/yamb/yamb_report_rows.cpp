/*
 * Reads cell texts as dates or numbers and orders a report list by them. Text goes in by row and
 * column, and a sort request picks a type from the column's tag or from the cell on show, then
 * SortBy rebuilds an index of row numbers. Reading by shown position goes through RowAt, which
 * decides whether that index applies. SortBy also remembers its column, direction and type, so
 * that removing a row can repeat the same sort. Tags and next-click directions belong to column
 * numbers, not to the column objects, and do not move when a column is inserted.
 */
#include "games/yamb/yamb/yamb_report_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace yamb {

namespace {

constexpr std::size_t kShownCharacters = 255;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The limit of four digits keeps the value within 0 to 9999, so the conversion cannot overflow.
// Signs and inner blanks are refused.
std::optional<int> Whole(std::string_view s) {
  int value = 0;
  if (!AllDigits(s) || s.size() > 4) return {};
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}

// The three numbers of a date split at sep, each one to four digits.
std::optional<std::array<int, 3>> ThreeParts(std::string_view s, char sep) {
  std::array<int, 3> parts{};
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? s.find(sep) : s.size();
    if (end == std::string_view::npos) return {};
    const auto part = Whole(s.substr(0, end));
    if (!part) return {};
    parts[std::size_t(i)] = *part;
    s.remove_prefix(i < 2 ? end + 1 : end);
  }
  return parts;
}

// Days since 1970-01-01 of a proleptic Gregorian date, or nothing for a date that does not exist.
std::optional<std::int32_t> DaysOf(int y, int m, int d) {
  if (y < 100 || m < 1 || m > 12 || d < 1) return {};
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > kDays[std::size_t(m - 1)] + (m == 2 && leap ? 1 : 0)) return {};
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last. For 1970-01-01 the year becomes 1969, which gives era 4, year 369 of the era, day
  // 306 of the year and day 135080 of the era; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2 ? 1 : 0;
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  // With March as month 0, the integer division yields the days before each month: 0 for March,
  // (153 + 2) / 5 = 31 for April.
  const int dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<std::int32_t> DayNumber(std::string_view text) {
  text = Trimmed(text);
  // Once a text splits into three numbers, its separator settles the order of the parts:
  // "2026-2-30" gives nothing and the other forms are not tried.
  if (auto p = ThreeParts(text, '-')) return DaysOf((*p)[0], (*p)[1], (*p)[2]);
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);  // "18.12.2026."
  if (auto p = ThreeParts(text, '.')) return DaysOf((*p)[2], (*p)[1], (*p)[0]);
  if (auto p = ThreeParts(text, '/')) return DaysOf((*p)[2], (*p)[0], (*p)[1]);
  return {};
}

std::optional<std::int32_t> RoundedNumber(std::string_view text) {
  text = Trimmed(text);
  std::string plain(text);
  std::replace(plain.begin(), plain.end(), ',', '.');
  // The scan admits only sign, digits, one point and exponent, and must reach the end of the text.
  // Without it strtod would also take "inf", "nan" or hexadecimal, and would ignore trailing
  // letters. "1.234,5" has two points after the replacement and is refused.
  std::size_t at = 0;
  if (at < plain.size() && (plain[at] == '+' || plain[at] == '-')) ++at;
  const std::size_t digitsFrom = at;
  while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9') ++at;
  std::size_t digits = at - digitsFrom;
  if (at < plain.size() && plain[at] == '.') {
    const std::size_t fraction = ++at;
    while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9') ++at;
    digits += at - fraction;
  }
  if (digits == 0) return {};
  if (at < plain.size() && (plain[at] == 'e' || plain[at] == 'E')) {
    ++at;
    if (at < plain.size() && (plain[at] == '+' || plain[at] == '-')) ++at;
    const std::size_t exponent = at;
    while (at < plain.size() && plain[at] >= '0' && plain[at] <= '9') ++at;
    if (at == exponent) return {};
  }
  if (at != plain.size()) return {};
  const double value = std::strtod(plain.c_str(), nullptr);
  if (!std::isfinite(value)) return {};
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // Halves round away from zero, so "2,5" gives 3 and "-2,5" gives -3. The clamp must come before
  // the cast, because converting a double outside the range is undefined; "1e12" becomes
  // 2147483647.
  return std::int32_t(std::clamp(std::round(value), kLow, kHigh));
}

SortType SortTypeOfText(std::string_view text) {
  if (Trimmed(text).empty()) return SortType::Text;
  if (DayNumber(text)) return SortType::Date;
  if (RoundedNumber(text)) return SortType::Number;
  return SortType::Text;
}

const std::string& ReportRow::SubItemText(int column) const {
  // One shared empty string lets a missing cell be returned by reference, without storing anything
  // in the row.
  static const std::string kNone;
  return column >= 1 && column <= int(subItems.size()) ? subItems[std::size_t(column - 1)] : kNone;
}

void ReportRow::SetSubItemText(int column, std::string text) {
  if (column < 1) return;
  // Columns skipped on the way get empty texts: setting column 3 in a row without sub-items makes
  // three entries.
  if (int(subItems.size()) < column) subItems.resize(std::size_t(column));
  subItems[std::size_t(column - 1)] = std::move(text);
}

bool ReportRows::ColumnAdd(int index, std::string caption, int align, int tag) {
  index = std::clamp(index, 0, ColumnCount());
  // The first column always reads from the left.
  columns_.insert(columns_.begin() + index, Column{std::move(caption), index == 0 ? 0 : std::clamp(align, 0, 2)});
  if (int(descendingNext_.size()) < ColumnCount()) descendingNext_.resize(std::size_t(ColumnCount()), false);
  if (int(tags_.size()) <= index) tags_.resize(std::size_t(index) + 1);
  // A tag once set for an index is not overwritten. As ClearColumns leaves the tags, a column
  // added again at that index gets false here and sorts by the earlier tag.
  if (tags_[std::size_t(index)] || tag < 0 || tag > 3) return false;
  tags_[std::size_t(index)] = tag;
  return true;
}

void ReportRows::ClearColumns() {
  columns_.clear();
  descendingNext_.clear();
  sortIndex_.clear();
  sorted_ = false;
}

void ReportRows::ClearList() {
  rows_.clear();
  tags_.clear();
}

int ReportRows::ColumnTag(int column) const {
  return column >= 0 && column < int(tags_.size()) && tags_[std::size_t(column)] ? *tags_[std::size_t(column)] : -1;
}

void ReportRows::ItemAdd(int index, std::string key, std::string text) {
  index = std::max(index, 0);
  // Growing past the end also creates the rows between: index 5 in a list of two rows adds blank
  // rows 2 to 4.
  if (index >= Count()) rows_.resize(std::size_t(index) + 1);
  ReportRow& row = rows_[std::size_t(index)];
  row.index = index;
  row.key = std::move(key);
  row.text = std::move(text);
}

bool ReportRows::SubItemsAdd(int row, int column, std::string text) {
  if (column >= ColumnCount() || row < 0 || row >= Count()) return false;
  if (column == 0) {
    SetItemText(row, std::move(text));
    return true;
  }
  rows_[std::size_t(row)].SetSubItemText(column, std::move(text));
  return true;
}

void ReportRows::SetItemText(int row, std::string text) {
  if (row >= 0 && row < Count()) rows_[std::size_t(row)].text = std::move(text);
}

void ReportRows::SetSubItemText(int row, int column, std::string text) {
  if (row >= 0 && row < Count()) rows_[std::size_t(row)].SetSubItemText(column, std::move(text));
}

bool ReportRows::ItemRemove(int row) {
  if (row < 0 || row >= Count()) return false;
  rows_.erase(rows_.begin() + row);
  // The rows behind the removed one have moved down by one, so the old index no longer fits. The
  // stored type is reused, and the content is not judged again.
  if (sorted_) SortBy(sortColumn_, sortDescending_, sortType_);
  return true;
}

std::optional<int> ReportRows::RowAt(int position) const {
  if (position < 0) return {};
  // Both conditions matter: while columnSorting is off, a finished sort stays stored but positions
  // follow the rows.
  if (columnSorting && sorted_) {
    if (position >= int(sortIndex_.size())) return {};
    return sortIndex_[std::size_t(position)];
  }
  if (position >= Count()) return {};
  return position;
}

std::string ReportRows::ShownText(int position, int column) const {
  const std::optional<int> row = RowAt(position);
  if (!row || column < 0 || column >= ColumnCount()) return {};
  const ReportRow& r = rows_[std::size_t(*row)];
  std::string text = column == 0 ? r.text : r.SubItemText(column);
  // Cut at a character's start, never inside a UTF-8 sequence.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so 255 two-byte letters
    // stay whole at 510 bytes.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++characters > kShownCharacters) {
      text.resize(i);
      break;
    }
  }
  return text;
}

bool ReportRows::ItemsSort(int column, bool descending, int topPosition) {
  const int tag = ColumnTag(column);
  if (Count() < 2 || tag < 0) return false;
  SortType type = SortType(tag);
  if (type == SortType::FromContent) {
    // The cell is read before SortBy replaces the index, so it is the one on show in the present
    // order. A top position without a row falls back to the first one.
    const int top = RowAt(topPosition) ? topPosition : 0;
    type = SortTypeOfText(ShownText(top, column));
  }
  SortBy(column, descending, type);
  return true;
}

bool ReportRows::HeaderClick(int column, int topPosition) {
  if (!columnSorting || column < 0 || column >= ColumnCount()) return false;
  // ColumnAdd keeps at least one direction for each column, so the check above also guards this
  // access. A direct ItemsSort leaves the stored direction alone.
  const bool descending = descendingNext_[std::size_t(column)];
  descendingNext_[std::size_t(column)] = !descending;
  return ItemsSort(column, descending, topPosition);
}

void ReportRows::SortBy(int column, bool descending, SortType type) {
  sortColumn_ = column;
  sortDescending_ = descending;
  sortType_ = type;
  sorted_ = true;
  sortIndex_.resize(rows_.size());
  // Starting from row order each time keeps an earlier sort from influencing ties.
  std::iota(sortIndex_.begin(), sortIndex_.end(), 0);
  const auto textOf = [this, column](int row) -> const std::string& {
    const ReportRow& r = rows_[std::size_t(row)];
    return column == 0 ? r.text : r.SubItemText(column);
  };
  // Equal keys keep the rows' own order, whichever the direction.
  if (type == SortType::Text) {
    std::stable_sort(sortIndex_.begin(), sortIndex_.end(), [&](int a, int b) {
      // Descending swaps the operands instead of reversing the result, which would turn ties
      // round. Texts compare byte by byte, so "10" comes before "9".
      return descending ? textOf(b) < textOf(a) : textOf(a) < textOf(b);
    });
    return;
  }
  // Keys are worked out once per row, so the comparisons need no parsing. For keys 5, 3, 5 the
  // index becomes 1, 0, 2 ascending and 0, 2, 1 descending.
  std::vector<std::int32_t> keys(rows_.size());
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const std::string& text = textOf(int(row));
    // A text that cannot be read counts as 0: it sorts between negative and positive numbers, or
    // among dates as 1970-01-01.
    keys[row] = (type == SortType::Date ? DayNumber(text) : RoundedNumber(text)).value_or(0);
  }
  std::stable_sort(sortIndex_.begin(), sortIndex_.end(), [&](int a, int b) {
    return descending ? keys[std::size_t(b)] < keys[std::size_t(a)] : keys[std::size_t(a)] < keys[std::size_t(b)];
  });
}

}  // namespace yamb
