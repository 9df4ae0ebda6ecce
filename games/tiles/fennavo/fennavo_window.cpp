/*
 * Shows the board with the number of different images beside each row and below each column. A
 * drag between two cells reaches the game's swap through play, and redraw rebuilds the picture and
 * the numbers from game_. The constructor links the game to the drag and the menu through
 * callbacks, and formLoad starts it with the help text.
 */
#include "games/tiles/fennavo/fennavo_window.h"

#include <QLabel>
#include <QPainter>

#include "shell/window/cell_drag_view.h"
#include "games/tiles/common/line_images_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace fennavo {
namespace {

constexpr QColor kGrey(128, 128, 128);
constexpr QColor kComplete(220, 0, 0);

constexpr const char* kHelpText =
    "This game is similar to Sudoku. Fennavo uses images instead of digits. Set every row and column with different "
    "images. Numbers show the different images in a row or column, and all should be colored red to solve a game. "
    "You can drag, drop and swap the images.";

}  // namespace

frmFennavo::frmFennavo(QWidget* parent) : SquareBoardWindow(parent, kSize, BoardPlace, kDefaultSide) {
  picBoard()->setPicture(shell::ArtPicture("main/picGrad4Sides").scaled(kSize, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation));
  // The three callbacks turn a point into a cell, refuse to start a drag once the game is solved,
  // and swap the two cells on a drop.
  drag_ = std::make_unique<shell::CellDrag>(
      picBoard(), [this](QPoint at) { return CellAt(game_.side(), at); },
      [this](int) { return !game_.solved(); },
      [this](int from, int to) { play([this, from, to] { return game_.swap(from, to); }); });
  buildLabels();
  // The menu asks the game for its side and for whether the options are enabled on each call, so
  // it keeps no copy that could go stale.
  buildGameMenu({[this] { return game_.newGame(); }, [this](int side) { game_.setSide(side); },
                 [this] { return game_.side(); }, [this] { return game_.optionsEnabled(); }});
}

frmFennavo::~frmFennavo() = default;

// Centres the cells alone in 366 pixels. The extra 28 leave a strip on the right and below for the
// labels: a row label ends 26 pixels past the cells, a column label 23.
QRect frmFennavo::BoardPlace(int side) {
  const int at = (366 - shell::kSquareCellPitch * side) / 2;
  const int pixels = shell::kSquareCellPitch * side + 28;
  return {at, at, pixels, pixels};
}

void frmFennavo::buildLabels() {
  // Labels are made once for the largest side; redraw places those the current side needs and
  // hides the rest.
  for (int line = 0; line < kLargestSide; ++line) {
    hlab_[static_cast<std::size_t>(line)] =
        shell::TextLabel(picBoard(), QStringLiteral("hlab%1").arg(line), {}, QRect(0, 0, 25, 16), 10);
    vlab_[static_cast<std::size_t>(line)] =
        shell::TextLabel(picBoard(), QStringLiteral("vlab%1").arg(line), {}, QRect(0, 0, 30, 16), 10);
  }
  for (QLabel* label : hlab_) label->setAlignment(Qt::AlignCenter);
  for (QLabel* label : vlab_) label->setAlignment(Qt::AlignCenter);
}

void frmFennavo::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

void frmFennavo::showLabel(QLabel* label, QRect place, int different) {
  label->setGeometry(place);
  label->setText(QString::number(different));
  // Red marks a finished line: on a board of side 7 a count of 7 is red and 6 is black. The colour
  // is set again on each redraw, as a swap can also spoil a line.
  const QColor colour = different == game_.side() ? kComplete : QColor(Qt::black);
  label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(colour.name()));
  label->show();
}

void frmFennavo::redraw() {
  const int side = game_.side();
  clearBoard(side);
  const Board& board = game_.board();
  picBoard()->paintWith([&](QPainter& p) {
    for (int cell = 0; cell < side * side; ++cell)
      DrawFramedCell(p, side, cell, kGrey,
                     shell::ArtPicture(tiles::TenKindsImageName(board[static_cast<std::size_t>(cell)])));
  });
  picBoard()->refresh();
  constexpr int pitch = shell::kSquareCellPitch;
  for (int line = 0; line < kLargestSide; ++line) {
    QLabel* row = rowLabel(line);
    QLabel* column = columnLabel(line);
    if (line >= side) {
      row->hide();
      column->hide();
      continue;
    }
    showLabel(row, QRect(pitch * side + 1, pitch * line + 10, 25, 16), DifferentInRow(board, side, line));
    showLabel(column, QRect(pitch * line + 1, pitch * side + 7, 30, 16), DifferentInColumn(board, side, line));
  }
}

}  // namespace fennavo
