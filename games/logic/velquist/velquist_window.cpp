/*
 * Draws the six by six number board and passes menu choices and right presses to game_, which
 * holds the puzzle's state. Entering a digit takes two steps: boardPress has rightPress remember
 * the cell and opens the digit menu, and the chosen item later calls chooseDigit for that
 * remembered cell. Calls that deal, solve or enter a digit go through run, which receives the
 * effects they return. redraw paints every cell afresh from the game's grid.
 */
#include "games/logic/velquist/velquist_window.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace velquist {
namespace {

constexpr const char* kHelpText =
    "Place the digits from 1 to 9 in a grid, so that the sum in every row and column is equal to the given "
    "value. Every digit may occur only once. Insert a digit by right click in a white field.";

constexpr QColor kLineGrey(128, 128, 128);
constexpr QColor kInnerWhite(255, 255, 255);
constexpr QColor kRingSilver(192, 192, 192);
constexpr QColor kBlackCell(24, 24, 28);
// Each step holds the cell and one pixel of grey line, so offsets 0 to kCellSide - 1 within a step
// belong to the cell.
constexpr int kCellSide = frmVelquist::kCellStep - 1;

}  // namespace

frmVelquist::frmVelquist(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  const QPoint corner((kSize.width() - kBoardSide) / 2, (kSize.height() - kBoardSide) / 2);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(corner, QSize(kBoardSide, kBoardSide)));
  picBoard_->setBackColor(kLineGrey);
  picBoard_->setSurfaceFont(shell::PackFont(9, true));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) { boardPress(button, x, y); });
  buildMenus();
}

void frmVelquist::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("mnuSolution"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
  mnuPop_ = new QMenu(QStringLiteral("Pop menu"), this);
  mnuPop_->setObjectName(QStringLiteral("mnuPop"));
  // Zero is offered because the grid stores an empty cell as 0, so choosing it takes an entered
  // digit back.
  for (int digit = 0; digit <= 9; ++digit) {
    QAction* item = mnuPop_->addAction(QString::number(digit));
    item->setObjectName(QStringLiteral("dig%1").arg(digit));
    connect(item, &QAction::triggered, this, [this, digit] { run([this, digit] { return game_.chooseDigit(digit); }); });
  }
}

void frmVelquist::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.newGame(); });
}

// The 1 skips the grey line at the board's edge, matching the rectangle DrawVelquistCell fills.
QPoint frmVelquist::CellCentre(int row, int column) {
  return {kCellStep * column + 1 + kCellSide / 2, kCellStep * row + 1 + kCellSide / 2};
}

// The digit menu opens at the pointer over a white cell; presses on the grey lines between
// cells, like left presses, do nothing.
void frmVelquist::boardPress(Qt::MouseButton button, double x, double y) {
  if (button != Qt::RightButton || commandRunning()) return;
  const int px = static_cast<int>(x) - 1;
  const int py = static_cast<int>(y) - 1;
  // After the edge line is taken off, a remainder equal to kCellSide is the line behind a cell.
  if (px < 0 || py < 0 || px % kCellStep == kCellSide || py % kCellStep == kCellSide) return;
  const int column = px / kCellStep;
  const int row = py / kCellStep;
  // Row 2, column 3 becomes cell 3 + 6 * 2 = 15. The bounds are tested first, since column 6 would
  // otherwise pass as column 0 of the next row; rightPress then refuses sums, black cells and a
  // solved board.
  if (column >= N || row >= N || !game_.rightPress(column + N * row)) return;
  mnuPop_->popup(picBoard_->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void frmVelquist::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setFont(shell::PackFont(9, true));
    for (int row = 0; row < N; ++row)
      for (int column = 0; column < N; ++column) DrawVelquistCell(p, column, row, game_.grid(row, column));
  });
  picBoard_->refresh();
}

// A black cell shows nothing; a white or silver one its number, centred.
void frmVelquist::DrawVelquistCell(QPainter& p, int column, int row, int value) {
  const QRect cell(kCellStep * column + 1, kCellStep * row + 1, kCellSide, kCellSide);
  // Negative means kBlack, which layOut also puts in two corners of the ring, so those are drawn
  // black too.
  if (value < 0) {
    shell::PaintBevelledSquare(p, cell, kBlackCell);
    return;
  }
  shell::PaintBevelledSquare(p, cell, IsInner(row, column) ? kInnerWhite : kRingSilver);
  p.setPen(Qt::black);
  p.drawText(cell, Qt::AlignCenter, QString::number(value));
}

}  // namespace velquist
