/*
 * Shows the crossword and turns clicks and menu commands into calls on the game, each passed
 * through run. redraw takes everything it shows from the game: it paints the board's letters and
 * has fillList mirror the word rows. The list's row numbers must match listRows(), because press
 * hands the selected number straight to placeWord.
 */
#include "games/logic/sallowen/sallowen_window.h"

#include <QListWidget>
#include <QMenu>
#include <QPainter>

#include "games/logic/common/letter_cell_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/art/window_shape.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace sallowen {
namespace {

constexpr const char* kHelpText =
    "Move all words from a box into a grid. First click a box on the right that contains the words and then click "
    "on a grid.";

const QRect kFramePlace(0, 0, 352, 352);
// The list starts one pixel above the window and ends one pixel past its right side (352 + 185 =
// 537 against a width of 536), so those outermost lines are cut off.
const QRect kWordsPlace(352, -1, 185, 342);
const QColor kPaper(250, 248, 240);

}  // namespace

frmSallowen::frmSallowen(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // The list stops short of the window's foot; the strip below it takes the list's paper.
  QPalette paper = palette();
  paper.setColor(QPalette::Window, kPaper);
  setPalette(paper);
  setAutoFillBackground(true);
  picFrame_ = shell::PictureBox(this, QStringLiteral("picFrame"), kFramePlace);
  picFrame_->setCursor(Qt::PointingHandCursor);
  connect(picFrame_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            press(QPoint(static_cast<int>(x), static_cast<int>(y)));
          });
  words_ = new QListWidget(this);
  words_->setObjectName(QStringLiteral("Words"));
  words_->setGeometry(kWordsPlace);
  words_->setFont(logic::LetterCellFont());
  words_->setStyleSheet(QStringLiteral(
      "QListWidget { background: rgb(250, 248, 240); color: rgb(20, 24, 40); padding: 3px 0 0 10px; }"
      "QListWidget::item { padding: 1px 2px; }"
      "QListWidget::item:selected { background: rgb(52, 92, 168); color: white; }"));
  buildMenu();
}

void frmSallowen::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newCrossword(); }); },
                QStringLiteral("mnuRestart"));
  menu.command(QStringLiteral("rtr"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { run([this] { return game_.retry(); }); });
  menu.separator();
  menu.command(QStringLiteral("mnuSolve"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  options->setObjectName(QStringLiteral("mnuOptions"));
  QMenu* sizes = menu.submenu(QStringLiteral("mnuSize"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // Both %1 marks take the same number, so 9 gives "9x9"; the object names count from 1, mnuXbyX1
  // to mnuXbyX4.
  for (std::size_t i = 0; i < kGridSizes.size(); ++i) {
    const int n = kGridSizes[i];
    items.push_back({n, QStringLiteral("%1x%1").arg(n), QStringLiteral("mnuXbyX%1").arg(i + 1)});
  }
  // The closing 7 equals n_'s starting value in SallowenGame; the two belong together.
  shell::GameMenu::Choice& size =
      menu.choice(sizes, items, [this](int n) { run([this, n] { return game_.setGridSize(n); }); }, {}, 7);
  size.follow([this] { return game_.gridSize(); });
}

void frmSallowen::formLoad() {
  // On an early return neither the hole texture nor a crossword is set up; otherwise the texture
  // is prepared before the first crossword is generated.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::PaintHolePic(*picFrame_);
  picFrame_->refresh();
  shell::RemoveBorder(*words_);
  run([this] { return game_.newCrossword(); });
}

QPoint frmSallowen::BoxCentre(int x, int y) { return logic::LetterCellRect(x, y).center(); }

void frmSallowen::press(QPoint at) {
  int x = 0, y = 0;
  if (!logic::LetterCellAt(at, kBoxes, kBoxes, &x, &y)) return;
  // A list widget can keep a current row with nothing selected, so the selection is checked first;
  // -1 makes placeWord do nothing.
  const int row = words_->selectedItems().isEmpty() ? -1 : words_->currentRow();
  run([this, x, y, row] { return game_.placeWord(x, y, row); });
}

void frmSallowen::redraw() {
  // The offset centres the grid: with n 9 it is 2, so cell (0, 0) goes to box (2, 2).
  const int n = game_.gridSize(), offset = game_.offset();
  const QFont font = logic::LetterCellFont();
  picFrame_->clear();
  picFrame_->paintWith([&](QPainter& p) {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        logic::DrawLetterCell(p, logic::LetterCellRect(c + offset, r + offset), QString(QChar::fromLatin1(game_.board(r, c))),
                              font);
  });
  picFrame_->refresh();
  fillList();
}

// Rows keep their places as words leave them, so the selection stays where the player put it.
void frmSallowen::fillList() {
  const std::vector<std::string>& rows = game_.listRows();
  // Clearing the list would lose the selection, so it is rebuilt only when the number of rows
  // changes. Placing a word empties a row without removing it, so the items survive play.
  if (words_->count() != static_cast<int>(rows.size())) {
    words_->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) words_->addItem(QString());
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QListWidgetItem* item = words_->item(static_cast<int>(i));
    const QString text = QString::fromStdString(rows[i]);
    if (item->text() != text) item->setText(text);
  }
}

}  // namespace sallowen
