#pragma once
// A report list: rows of texts in columns with a clickable header, over rows it keeps itself.
// A header click can sort the list by that column (the first click ascending, the next
// descending); a click on the items tells the shown row and the button. The header may be
// locked against resizing, has colours of its own, and a disabled list greys its colours and
// gets them back when enabled.
#include <QColor>
#include <QTableView>

#include <optional>
#include <string>

#include "games/yamb/yamb/yamb_report_rows.h"

namespace yamb {

class ReportRowsModel;

class ReportViewControl : public QTableView {
  Q_OBJECT
 public:
  // A column divider does not move while the pointer is nearer the list's left edge than this.
  static constexpr int kDividerMargin = 35;

  explicit ReportViewControl(QWidget* parent = nullptr);
  ~ReportViewControl() override;

  // --- columns
  // tag: 0 sorts as text, 1 as a date, 2 as a number, 3 by the top visible cell's content.
  bool ColumnAdd(int index, const QString& text, int width, int align, int tag);
  void ClearColumns();
  int ColumnCount() const { return rows_.ColumnCount(); }
  int ColumnWidth(int column) const;

  // --- rows (a row is the number it was added as; a position is where it is shown)
  bool ItemAdd(int index, const QString& key, const QString& text);
  bool SubItemsAdd(int row, int column, const QString& text);
  void ClearList();
  bool ItemRemove(int row);
  int Count() const { return rows_.Count(); }
  QString ItemText(int position) const { return SubItemText(position, 0); }
  void SetItemText(int row, const QString& text);
  QString SubItemText(int position, int column) const;
  void SetSubItemText(int row, int column, const QString& text);
  // The row shown at a position; nothing beside the rows.
  std::optional<int> ShownRow(int position) const { return rows_.RowAt(position); }

  // --- sorting
  bool ColumnSorting() const { return rows_.columnSorting; }
  void SetColumnSorting(bool on) { rows_.columnSorting = on; }
  bool ItemsSort(int column, bool descending);

  // --- look
  QColor HeaderColor() const { return headerColor_; }
  void SetHeaderColor(QColor color);
  QColor HeaderForeColor() const { return headerForeColor_; }
  void SetHeaderForeColor(QColor color);
  bool HeaderCustom() const { return headerCustom_; }
  void SetHeaderCustom(bool on);
  bool HeaderFlat() const { return headerFlat_; }
  void SetHeaderFlat(bool on);
  bool HeaderFixedWidth() const { return headerFixedWidth_; }
  void SetHeaderFixedWidth(bool on);
  QColor BackColor() const { return backColor_; }
  void SetBackColor(QColor color);
  QColor ForeColor() const { return foreColor_; }
  void SetForeColor(QColor color);
  bool GridLines() const { return showGrid(); }
  void SetGridLines(bool on) { setShowGrid(on); }
  bool FullRowSelect() const { return selectionBehavior() == SelectRows; }
  void SetFullRowSelect(bool on) { setSelectionBehavior(on ? SelectRows : SelectItems); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

 signals:
  // The shown row (-1 beside the items), and 1 for the left, 2 for the right button.
  void eHItemClick(int position, int button);
  void eHColumnClick(int column);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyColors();
  void ApplyHeaderLook();
  void ApplyResizeModes();
  int TopPosition() const;

  ReportRows rows_;
  ReportRowsModel* model_ = nullptr;
  QColor headerColor_;
  QColor headerForeColor_{Qt::black};
  QColor backColor_{Qt::white};
  QColor foreColor_{Qt::black};
  std::optional<std::pair<QColor, QColor>> savedColors_;  // back and fore while disabled
  bool headerCustom_ = false;
  bool headerFlat_ = false;
  bool headerFixedWidth_ = false;
  bool enabled_ = true;
};

}  // namespace yamb
