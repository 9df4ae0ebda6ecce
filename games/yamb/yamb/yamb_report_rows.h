#pragma once
// The rows and columns behind a report list: texts in columns, a sort through an index over
// the rows (the rows themselves never move), and the direction each column sorts in at its
// next header click. A shown position maps to a row through that index while a sort is in
// effect and the list sorts by header clicks; otherwise position n shows row n.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yamb {

// A column's tag says how it sorts; FromContent decides from the top visible cell.
enum class SortType { Text = 0, Date = 1, Number = 2, FromContent = 3 };

// The day number of a date written y-m-d, d.m.y or m/d/y with a four-digit year.
std::optional<std::int32_t> DayNumber(std::string_view text);
// A decimal number ("." or "," as the point, an exponent allowed) rounded to a whole one.
std::optional<std::int32_t> RoundedNumber(std::string_view text);
// How a cell's text sorts: empty text and anything neither date nor number as text.
SortType SortTypeOfText(std::string_view text);

struct ReportRow {
  int index = 0;
  std::string key;
  std::string text;                   // column 0
  std::vector<std::string> subItems;  // columns 1, 2, ...: entry n - 1 holds column n
  const std::string& SubItemText(int column) const;
  void SetSubItemText(int column, std::string text);
};

class ReportRows {
 public:
  struct Column {
    std::string caption;
    int align = 0;  // 0 left, 1 right, 2 centre
  };

  // Inserts a column at index (the end when beyond). False when its tag is refused, that is
  // outside 0 to 3 or already held by that index: the column stays added all the same.
  bool ColumnAdd(int index, std::string caption, int align, int tag);
  // Every column goes and every sort ends; the tags stay until ClearList.
  void ClearColumns();
  void ClearList();
  int ColumnCount() const { return int(columns_.size()); }
  const Column& ColumnAt(int column) const { return columns_[std::size_t(column)]; }
  // The column's tag 0 to 3, or -1 when it has none.
  int ColumnTag(int column) const;

  // At an index past the end the rows grow to hold it; an index in use reuses its row (its
  // sub-items stay).
  void ItemAdd(int index, std::string key, std::string text);
  // False, and nothing stored, when the column is not below the column count.
  bool SubItemsAdd(int row, int column, std::string text);
  void SetItemText(int row, std::string text);
  void SetSubItemText(int row, int column, std::string text);
  // False for a row that does not exist. A sort in effect is made again over the rows left,
  // so that no shown position names a row that moved.
  bool ItemRemove(int row);
  int Count() const { return int(rows_.size()); }

  // The row shown at a position, or nothing (a position past the rows, or past the sort index
  // for rows added since the last sort).
  std::optional<int> RowAt(int position) const;
  // The text of a column at a shown position as it is shown: at most 255 characters, empty
  // when there is none.
  std::string ShownText(int position, int column) const;

  bool columnSorting = false;
  // Sorts by the column; a FromContent tag looks at the cell shown at topPosition. False, and
  // nothing sorted, with fewer than two rows or a column without a tag.
  bool ItemsSort(int column, bool descending, int topPosition);
  // A header click: flips the column's direction and sorts (the first click ascending). False
  // when the list does not sort by header clicks or the sort failed.
  bool HeaderClick(int column, int topPosition);
  bool sorted() const { return sorted_; }

 private:
  void SortBy(int column, bool descending, SortType type);

  std::vector<Column> columns_;
  std::vector<std::optional<int>> tags_;  // by column number, kept apart from the columns
  std::vector<bool> descendingNext_;      // per column: the next header click sorts descending
  std::vector<ReportRow> rows_;
  std::vector<int> sortIndex_;
  bool sorted_ = false;
  int sortColumn_ = 0;
  bool sortDescending_ = false;
  SortType sortType_ = SortType::Text;
};

}  // namespace yamb
