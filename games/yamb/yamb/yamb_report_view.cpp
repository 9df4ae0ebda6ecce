/*
 * Shows a list of text rows in a Qt table. The texts, their order and the sorting rules are kept
 * in rows_; a small model reads them on demand, and the control tells that model before and after
 * a change of shape or order, and after a change of text, so that the view keeps in step. Cells
 * are changed by the number their row was added as, while reading and the click signal go by the
 * shown position. The look is held in colour and flag fields, from which the Apply methods rebuild
 * the palette, the header's style sheet and its resize mode.
 */
#include "games/yamb/yamb/yamb_report_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <tuple>

#include "shell/art/pack_fonts.h"

namespace yamb {

// Answers the view from the rows each time it draws a cell; the view stores no texts.
class ReportRowsModel : public QAbstractTableModel {
 public:
  // The rows are held by reference, not copied, so they must outlast every question the view asks
  // of this model.
  explicit ReportRowsModel(const ReportRows& rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}

  // A table has no child items, so a valid parent has no rows or columns beneath it.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.Count(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.ColumnCount(); }
  // index.row() is a shown position, not the number a row was added as; ShownText works by
  // position, so a sort needs no change here.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(rows_.ShownText(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(index.column()));
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= rows_.ColumnCount()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(rows_.ColumnAt(section).caption);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(section));
    return {};
  }

  // The changes of the rows, told to the view as they happen.
  void ColumnsToCome(int first, int last) { beginInsertColumns({}, first, last); }
  void ColumnsCame() { endInsertColumns(); }
  // The range is taken from the present count, so this must be called before the columns are
  // cleared: with 4 columns it announces 0 to 3.
  void ColumnsToGo() { beginRemoveColumns({}, 0, std::max(0, rows_.ColumnCount() - 1)); }
  void ColumnsGone() { endRemoveColumns(); }
  void RowsToCome(int first, int last) { beginInsertRows({}, first, last); }
  void RowsCame() { endInsertRows(); }
  void RowsToGo(int first, int last) { beginRemoveRows({}, first, last); }
  void RowsGone() { endRemoveRows(); }
  // A sort moves rows but keeps their number, so it is told as a change of layout, not as rows
  // removed and inserted.
  void OrderToChange() { emit layoutAboutToBeChanged(); }
  void OrderChanged() { emit layoutChanged(); }
  // All cells are announced, because a row number does not tell the position where its text is
  // shown. An empty table is skipped, as it has no corner cells to name.
  void TextsChanged() {
    if (rows_.Count() > 0 && rows_.ColumnCount() > 0)
      emit dataChanged(index(0, 0), index(rows_.Count() - 1, rows_.ColumnCount() - 1));
  }

 private:
  Qt::Alignment AlignmentOf(int column) const {
    // An align of 0 is left, 1 right and 2 centred; other values are clamped first, so -1 gives
    // left and 7 centred.
    static constexpr std::array<Qt::AlignmentFlag, 3> kAlign{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return kAlign[std::size_t(std::clamp(rows_.ColumnAt(column).align, 0, 2))] | Qt::AlignVCenter;
  }

  const ReportRows& rows_;
};

ReportViewControl::ReportViewControl(QWidget* parent)
    : QTableView(parent), model_(new ReportRowsModel(rows_, this)) {
  setModel(model_);
  const QFont font = shell::PackFont(8.25, false);
  setFont(font);
  horizontalHeader()->setFont(font);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
  horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setMinimumSectionSize(8);
  // The header's mouse events arrive at its viewport, so the filter that holds back divider drags
  // must be installed there and not on the header.
  horizontalHeader()->viewport()->installEventFilter(this);
  // Qt's own sorting stays off because the model has no sort; the click handler below orders the
  // rows through rows_.
  setSortingEnabled(false);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setContextMenuPolicy(Qt::PreventContextMenu);
  headerColor_ = QApplication::palette().color(QPalette::Button);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // The signal goes out before the sort, so a directly connected slot still sees the old order,
    // and a change it makes to columnSorting counts for this same click.
    emit eHColumnClick(column);
    if (!rows_.columnSorting) return;
    model_->OrderToChange();
    rows_.HeaderClick(column, TopPosition());
    model_->OrderChanged();
  });
  ApplyColors();
  ApplyHeaderLook();
}

ReportViewControl::~ReportViewControl() = default;

// The index is clamped: with 3 columns, 9 appends at 3 and -1 inserts at 0. The width can be set
// only after ColumnsCame, when the header has a section for the new column.
bool ReportViewControl::ColumnAdd(int index, const QString& text, int width, int align, int tag) {
  const int at = std::clamp(index, 0, rows_.ColumnCount());
  model_->ColumnsToCome(at, at);
  // A refused tag leaves the column added; it then sorts by no rule of its own.
  rows_.ColumnAdd(at, text.toStdString(), align, tag);
  model_->ColumnsCame();
  horizontalHeader()->resizeSection(at, std::max(0, width));
  ApplyResizeModes();
  return true;
}

void ReportViewControl::ClearColumns() {
  // With no columns there is no range to announce, so the rows are told to clear but the view
  // hears nothing.
  if (rows_.ColumnCount() == 0) return rows_.ClearColumns();
  model_->ColumnsToGo();
  rows_.ClearColumns();
  model_->ColumnsGone();
}

int ReportViewControl::ColumnWidth(int column) const { return horizontalHeader()->sectionSize(column); }

// An index at or past the end makes the list grow up to it: with 3 rows, index 5 announces
// positions 3 to 5, and Count() must then be 6. An index among the present rows announces no
// insertion, only changed texts.
bool ReportViewControl::ItemAdd(int index, const QString& key, const QString& text) {
  index = std::max(index, 0);
  const int before = rows_.Count();
  if (index >= before) model_->RowsToCome(before, index);
  rows_.ItemAdd(index, key.toStdString(), text.toStdString());
  if (index >= before) model_->RowsCame();
  else model_->TextsChanged();
  return true;
}

bool ReportViewControl::SubItemsAdd(int row, int column, const QString& text) {
  if (!rows_.SubItemsAdd(row, column, text.toStdString())) return false;
  model_->TextsChanged();
  return true;
}

void ReportViewControl::ClearList() {
  if (rows_.Count() > 0) model_->RowsToGo(0, rows_.Count() - 1);
  // Read before the rows are cleared, so that RowsGone runs exactly when RowsToGo did.
  const bool had = rows_.Count() > 0;
  rows_.ClearList();
  if (had) model_->RowsGone();
}

bool ReportViewControl::ItemRemove(int row) {
  if (row < 0 || row >= rows_.Count()) return false;
  // The row leaves at the last position; the sort made again then orders the rest.
  model_->RowsToGo(rows_.Count() - 1, rows_.Count() - 1);
  rows_.ItemRemove(row);
  model_->RowsGone();
  // The view was told of a loss at the end, but the texts at the remaining positions may have
  // moved, so all of them are drawn again.
  model_->TextsChanged();
  return true;
}

void ReportViewControl::SetItemText(int row, const QString& text) {
  rows_.SetItemText(row, text.toStdString());
  model_->TextsChanged();
}

// Reads by shown position, whereas SetSubItemText writes by row number. After a sort the two
// differ, so pass the position through ShownRow before writing back to a cell read here.
QString ReportViewControl::SubItemText(int position, int column) const {
  return QString::fromStdString(rows_.ShownText(position, column));
}

void ReportViewControl::SetSubItemText(int row, int column, const QString& text) {
  rows_.SetSubItemText(row, column, text.toStdString());
  model_->TextsChanged();
}

// The layout calls must stay paired, so OrderChanged is sent even when the sort is refused.
bool ReportViewControl::ItemsSort(int column, bool descending) {
  model_->OrderToChange();
  const bool sorted = rows_.ItemsSort(column, descending, TopPosition());
  model_->OrderChanged();
  return sorted;
}

// rowAt gives -1 when no row lies at the top edge, as in an empty list; that becomes 0.
int ReportViewControl::TopPosition() const { return std::max(0, rowAt(0)); }

void ReportViewControl::SetHeaderColor(QColor color) {
  headerColor_ = color;
  ApplyHeaderLook();
}
void ReportViewControl::SetHeaderForeColor(QColor color) {
  headerForeColor_ = color;
  ApplyHeaderLook();
}
void ReportViewControl::SetHeaderCustom(bool on) {
  headerCustom_ = on;
  ApplyHeaderLook();
}
void ReportViewControl::SetHeaderFlat(bool on) {
  headerFlat_ = on;
  ApplyHeaderLook();
}
void ReportViewControl::SetHeaderFixedWidth(bool on) {
  headerFixedWidth_ = on;
  ApplyResizeModes();
}
void ReportViewControl::SetBackColor(QColor color) {
  backColor_ = color;
  ApplyColors();
}
void ReportViewControl::SetForeColor(QColor color) {
  foreColor_ = color;
  ApplyColors();
}

void ReportViewControl::SetEnabled(bool on) {
  // A repeated call must stop here: disabling twice would save the grey colours over the real
  // ones.
  if (on == enabled_) return;
  if (!on) {
    savedColors_ = std::pair{backColor_, foreColor_};
    backColor_ = QApplication::palette().color(QPalette::Button);
    foreColor_ = QApplication::palette().color(QPalette::Dark);
  } else if (savedColors_) {
    std::tie(backColor_, foreColor_) = *savedColors_;
    savedColors_.reset();
  }
  enabled_ = on;
  // Qt's setEnabled alone would not swap the colours, so callers should come through this method.
  // enabled_ is set before ApplyHeaderLook, which reads it.
  setEnabled(on);
  ApplyColors();
  ApplyHeaderLook();
}

void ReportViewControl::ApplyColors() {
  QPalette p = palette();
  for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) p.setColor(role, backColor_);
  p.setColor(QPalette::Text, foreColor_);
  p.setColor(QPalette::Disabled, QPalette::Text, foreColor_);
  setPalette(p);
}

void ReportViewControl::ApplyHeaderLook() {
  // The header's own colours count only while the list is enabled; otherwise the application's
  // palette is used, with darker text when disabled.
  const bool own = headerCustom_ && enabled_;
  const QColor back = own ? headerColor_ : QApplication::palette().color(QPalette::Button);
  const QColor fore = own ? headerForeColor_ : QApplication::palette().color(enabled_ ? QPalette::ButtonText : QPalette::Dark);
  const QColor line = back.darker(135);
  // Flat: one fill with thin dividers; otherwise a button face lit from the upper left.
  const QString face = headerFlat_ ? back.name()
                                   : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                         .arg(back.lighter(112).name(), back.darker(106).name());
  const QString edges = headerFlat_ ? QStringLiteral("border: none; border-right: 1px solid %1; border-bottom: 1px solid %1;")
                                          .arg(line.name())
                                    : QStringLiteral("border: 1px solid %1; border-top-color: %2; border-left-color: %2;")
                                          .arg(line.name(), back.lighter(135).name());
  // The three strings go in with a single arg call, which fills all places in one pass.
  horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; color: %2; %3 padding: 0 3px; }")
                                        .arg(face, fore.name(), edges));
}

void ReportViewControl::ApplyResizeModes() {
  // Set for the whole header, so ColumnAdd calls this again to bring a new column under the same
  // lock.
  horizontalHeader()->setSectionResizeMode(headerFixedWidth_ ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void ReportViewControl::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first, so the selection is already up to date when eHItemClick is emitted.
  // Buttons other than left and right emit nothing.
  QTableView::mouseReleaseEvent(event);
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
  if (button == 0) return;
  const QModelIndex at = indexAt(event->position().toPoint());
  emit eHItemClick(at.isValid() ? at.row() : -1, button);
}

// A divider dragged or double-clicked with the pointer this near the list's left edge stays
// where it is: a column there cannot be squeezed shut from its left side.
bool ReportViewControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport()) {
    // The type is tested before the cast, since only a mouse event may be read as one.
    const bool drag = event->type() == QEvent::MouseMove &&
                      static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::LeftButton);
    if (drag || event->type() == QEvent::MouseButtonDblClick) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The pointer is mapped into the list's coordinates before it is compared: at x = 34 the
      // event is swallowed, at 35 it goes on to the header.
      if (horizontalHeader()->viewport()->mapTo(this, at).x() < kDividerMargin) return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace yamb
