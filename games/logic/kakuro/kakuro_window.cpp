/*
 * Connects the Kakuro board, its menus and the digit menu to the game's rules. Commands that yield
 * effects are passed to run() as calls on game_, while a board press goes to press(), whose answer
 * decides whether the digit menu pops up. formLoad turns error detection on and goes through
 * chooseLevel, which sets the level ticks before it starts a puzzle. redraw paints the whole board
 * from the game's state, so nothing about the puzzle is kept in the window itself.
 */
#include "games/logic/kakuro/kakuro_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace kakuro {
namespace {

constexpr const char* kHelpText =
    "This is a crossword style game with arranging the digits. Digits are from 1 to 9, you can insert them by "
    "right click. Arrange the digits so each group of cells pointed by the yellow arrow are the sum presented by "
    "the number next to the arrow. Each digit can occur only once in the group of cells. Correct digits are marked "
    "with blue color, incorrect with red color.";

constexpr QColor kClueRed(176, 1, 26);
constexpr QColor kArrowYellow(255, 214, 40);
constexpr QColor kBorder(96, 96, 96);
constexpr QColor kBlackCell(24, 24, 28);

QColor InkColour(Ink ink) {
  switch (ink) {
    case Ink::Blue: return {0, 0, 255};
    case Ink::Red: return {255, 0, 0};
    case Ink::Green: return {0, 128, 0};
    case Ink::White: break;
  }
  // Reached for Ink::White, which redraw does not draw.
  return Qt::white;
}

// A small yellow arrow with its tip at `tip`, pointing along (dx, dy).
void DrawArrow(QPainter& p, QPointF tip, QPointF along) {
  // `along` is a unit vector and `side` is it turned by a right angle. A tip at (35, 9) pointing
  // along (1, 0) gets its base corners at (29, 13) and (29, 5).
  const QPointF side(-along.y(), along.x());
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(tip - along * 6 + side * 4);
  path.lineTo(tip - along * 6 - side * 4);
  path.closeSubpath();
  p.setPen(QPen(QColor(120, 90, 0), 0.8));
  p.setBrush(kArrowYellow);
  p.drawPath(path);
}

}  // namespace

frmKakuro::frmKakuro(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  picBoard_->setBackColor(Qt::white);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) { boardPress(button, x, y); });
  buildMenus();
}

void frmKakuro::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); });
  menu.separator();
  // checkForErrors returns no effects, so this command redraws directly instead of going through
  // run().
  menu.command(QStringLiteral("cfe"), QStringLiteral("Check for errors"), {}, [this] {
    game_.checkForErrors();
    redraw();
  });
  menu.command(QStringLiteral("mnuSolution"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = menu.submenu(QStringLiteral("mnuOptions"), QStringLiteral("Options"));
  QMenu* level = menu.submenu(QStringLiteral("mnuLevel"), QStringLiteral("Level"), options);
  for (int n = 0; n < kLevels; ++n) {
    // The item's name carries the list index and its caption the level number, and the two drift
    // apart: n = 5 is "Level 6" but "lvl7".
    const int listIndex = kListIndexes[n];
    QAction* item = menu.command(QStringLiteral("lvl%1").arg(listIndex), QStringLiteral("Level %1").arg(n + 1), {},
                                 [this, listIndex] { chooseLevel(listIndex); }, level);
    item->setCheckable(true);
    // Items are kept in the order of kListIndexes; chooseLevel pairs the two by position.
    levelItems_.push_back(item);
  }
  eed_ = menu.toggle(QStringLiteral("eed"), QStringLiteral("Enable error detection after insertion"),
                     [this](bool on) { game_.errorDetection = on; }, {}, options);
  eed_->setChecked(true);

  popUpMenu_ = new QMenu(QStringLiteral("popUpMenu"), this);
  popUpMenu_->setObjectName(QStringLiteral("popUpMenu"));
  // n counts from 0, so mnuVal0 enters the digit 1 and mnuVal8 the digit 9.
  for (int n = 0; n < 9; ++n) {
    QAction* item = popUpMenu_->addAction(QString::number(n + 1));
    item->setObjectName(QStringLiteral("mnuVal%1").arg(n));
    connect(item, &QAction::triggered, this, [this, n] { run([this, n] { return game_.chooseDigit(n + 1); }); });
  }
  popUpMenu_->addSeparator();
  QAction* erase = popUpMenu_->addAction(QStringLiteral("Delete"));
  // The number is the item's position in the menu with separators counted: 9 and 11 are
  // separators, 10 is "Delete" and 12 is "Hint".
  erase->setObjectName(QStringLiteral("mnuVal10"));
  connect(erase, &QAction::triggered, this, [this] { run([this] { return game_.deleteEntry(); }); });
  popUpMenu_->addSeparator();
  QAction* hint = popUpMenu_->addAction(QStringLiteral("Hint"));
  hint->setObjectName(QStringLiteral("mnuVal12"));
  connect(hint, &QAction::triggered, this, [this] { run([this] { return game_.hint(); }); });
}

void frmKakuro::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  eed_->setChecked(true);
  // Set directly too, because setChecked signals no change when the item is already ticked.
  game_.errorDetection = true;
  chooseLevel(game_.DrawListIndex());
}

void frmKakuro::chooseLevel(int listIndex) {
  // Sets every tick anew, so exactly the chosen level is marked. This also restores the tick when
  // the current level is clicked, since a click on a checkable item flips it.
  for (std::size_t n = 0; n < levelItems_.size(); ++n) levelItems_[n]->setChecked(kListIndexes[n] == listIndex);
  run([this, listIndex] { return game_.chooseLevel(listIndex); });
}

void frmKakuro::boardPress(Qt::MouseButton button, double x, double y) {
  // Presses are ignored while a command is running, so the selection cannot move under it.
  if (commandRunning()) return;
  const int column = static_cast<int>(x) / kCellSide;
  const int row = static_cast<int>(y) / kCellSide;
  // The sign is tested on x and y themselves, because truncation would turn -5 into column 0. A
  // press at (100, 50) gives column 2 and row 1, which is cell 11.
  if (x < 0 || y < 0 || column >= N || row >= N) return;
  if (!game_.press(column + N * row, button == Qt::RightButton)) return;
  // popup() takes screen coordinates and returns at once; the choice arrives later through the
  // items' triggered signals and applies to the cell press() has just selected.
  popUpMenu_->popup(picBoard_->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void frmKakuro::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const Layout& layout = game_.layout();
    const QFont digitFont = shell::PackFont(24, true);
    for (int cell = 0; cell < kCells; ++cell) {
      const QRect box(kCellSide * (cell % N), kCellSide * (cell / N), kCellSide, kCellSide);
      const CellKind kind = layout.kind(cell);
      if (kind == CellKind::White) {
        p.fillRect(box, Qt::white);
        // Both tests are needed: an emptied cell keeps its ink but has entry 0.
        if (game_.entry(cell) != 0 && game_.ink(cell) != Ink::White) {
          p.setFont(digitFont);
          p.setPen(InkColour(game_.ink(cell)));
          p.drawText(box, Qt::AlignCenter, QString::number(game_.entry(cell)));
        }
      } else if (kind == CellKind::Black) {
        shell::PaintBevelledSquare(p, box.adjusted(1, 1, -1, -1), kBlackCell);
      } else {
        DrawClue(p, box.adjusted(1, 1, -1, -1));
      }
      p.setPen(kBorder);
      p.setBrush(Qt::NoBrush);
      // The half-pixel inset puts the one-pixel line on pixel centres, so antialiasing does not
      // smear it over two rows.
      p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The sums come in a second pass, since the clue squares would otherwise be painted over them.
    // sums() follows the order of runs(), so r serves both. For the clue in cell 10, whose corner
    // is (38, 38), the across box starts at (56, 39) and the down box at (40, 59).
    const auto& runs = layout.runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const QPoint clue(kCellSide * (runs[r].clue % N), kCellSide * (runs[r].clue / N));
      DrawSum(p, clue + (runs[r].across ? QPoint(18, 1) : QPoint(2, 21)), game_.sums()[r]);
    }
  });
  picBoard_->refresh();
}

// The dark-red clue square: a light diagonal from the top left, an arrow to the right above it
// and one pointing down below it.
void frmKakuro::DrawClue(QPainter& p, const QRect& cell) {
  shell::PaintBevelledSquare(p, cell, kClueRed);
  p.setPen(QPen(QColor(236, 160, 160), 1.2));
  p.drawLine(QPointF(cell.topLeft()) + QPointF(1, 1), QPointF(cell.bottomRight()));
  // QRect::right() is the last pixel inside, so for cell 0 the square spans 1 to 36 and this tip
  // lies at (35, 9).
  DrawArrow(p, QPointF(cell.right() - 1, cell.top() + 8), QPointF(1, 0));
  DrawArrow(p, QPointF(cell.left() + 8, cell.bottom() - 1), QPointF(0, 1));
}

void frmKakuro::DrawSum(QPainter& p, QPoint corner, int sum) {
  const QRect box(corner, QSize(14, 14));
  p.fillRect(box, kClueRed);
  p.setFont(shell::PackFont(9.75, true));
  p.setPen(Qt::white);
  p.drawText(box, Qt::AlignCenter, QString::fromStdString(SumText(sum)));
}

}  // namespace kakuro
