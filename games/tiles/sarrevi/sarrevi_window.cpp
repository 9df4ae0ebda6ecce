/*
 * Shows the Sarrevi board and labels and passes the player's drags and menu choices to the rules.
 * Drops and menu commands go through play, which runs them one at a time, and redraw then paints
 * what the game holds: all cells, but only those labels whose look has changed. Cell geometry
 * comes from CellFrame and CellAt, which share one pitch and must agree, or a drag would pick up a
 * different cell from the one seen.
 */
#include "games/tiles/sarrevi/sarrevi_window.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "shell/window/cell_drag_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace sarrevi {
namespace {

// The size is five by seven pitches of 34 plus one closing border line: 171 by 239.
constexpr QRect kBoardPlace(110, 0, 171, 239);
constexpr QColor kLightCyan(192, 255, 255);
constexpr QColor kGrey(128, 128, 128);
constexpr QColor kBorder(48, 48, 52);

// The colour strip's square for each kind 1..8: red, silver, green, yellow, orange, cyan,
// pink, light blue.
constexpr int kStripSquare[kMostKinds + 1] = {-1, 0, 7, 3, 4, 5, 6, 8, 1};

constexpr const char* kHelpText =
    "Solve all combinations of color pieces. You can drag, drop and swap the pieces. Order of pieces in a row is not "
    "important, just combination. Pair is 2 of a kind, triple is 3 of a kind, 2 pairs is 2 times 2 of a kind, full "
    "is 3 of a kind and 2 of a kind, diff is 5 different pieces, poker is 4 of a kind, ulvenn is 5 of a kind.";

// A cell's square on the board: its border lines are shared with its neighbours.
QRect CellFrame(int cell) {
  // Frames overlap by two pixels: cell 0 spans x from -1 to 34 and cell 1 starts at 33. A cell
  // drawn later paints over the edge of the one before, so the look relies on redraw going through
  // the cells in rising order.
  return {kCellPitch * (cell % kColumns) - 1, kCellPitch * (cell / kColumns) - 1, 36, 36};
}

// An empty cell: grey, sunk a little below its border.
void DrawCell(QPainter& p, int cell) {
  const QRect frame = CellFrame(cell);
  p.fillRect(frame, kBorder);
  const QRect inside = frame.adjusted(1, 1, -1, -1);
  p.fillRect(inside, kGrey);
  p.fillRect(QRect(inside.topLeft(), QSize(inside.width(), 1)), QColor(96, 96, 100));
  p.fillRect(QRect(inside.topLeft(), QSize(1, inside.height())), QColor(96, 96, 100));
  p.fillRect(QRect(inside.left(), inside.bottom(), inside.width(), 1), QColor(150, 150, 154));
  p.fillRect(QRect(inside.right(), inside.top(), 1, inside.height()), QColor(150, 150, 154));
}

QString LabelStyle(QColor text) {
  return QStringLiteral(
             "QLabel { background-color: rgb(255, 200, 140); color: %1; border: 1px solid rgb(190, 120, 60); "
             "border-radius: 4px; padding-left: 8px; }")
      .arg(text.name());
}

// The shown solution is asked about first, because showSolution does not check the rows again and
// their flags still belong to the board it replaced.
QColor LabelColour(const SarreviGame& game, int row) {
  if (game.solutionShown()) return Qt::white;
  return game.rowHolds(row) ? QColor(220, 0, 0) : QColor(Qt::black);
}

}  // namespace

frmSarrevi::frmSarrevi(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  back->setPicture(shell::ArtPicture("main/picGrad4Sides"));
  back->clear();
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), kBoardPlace);
  picBoard_->setBackColor(kLightCyan);
  picBoard_->clear();
  // The three callbacks find the cell under a point, decide whether a drag may start there, and
  // carry out the drop. Empty cells cannot be dragged but can be dropped on.
  drag_ = std::make_unique<shell::CellDrag>(
      picBoard_, [](QPoint at) { return CellAt(at); },
      [this](int cell) { return game_.boardOpen() && game_.draggable(cell); },
      [this](int from, int to) { play([this, from, to] { return game_.swap(from, to); }); });
  buildLabels();
  buildMenu();
}

frmSarrevi::~frmSarrevi() = default;

// QRect rounds its centre down, so cell 0, spanning -1 to 34, gives 16; the added pixel makes it
// 17, the middle of the 34 pixel pitch.
QPoint frmSarrevi::CellCentre(int cell) { return CellFrame(cell).center() + QPoint(1, 1); }

int frmSarrevi::CellAt(QPoint pixel) {
  if (!QRect(QPoint(0, 0), kBoardPlace.size()).contains(pixel)) return -1;
  // The closing border line belongs to the last column or row: x = 170 divides to 5 and is held at
  // column 4. Negative points were turned away above, so the division cannot round them into cell
  // 0.
  const int column = std::min(pixel.x() / kCellPitch, kColumns - 1), row = std::min(pixel.y() / kCellPitch, kRows - 1);
  return row * kColumns + column;
}

const QImage& frmSarrevi::PiecePicture(int kind) {
  // The clamp keeps the index off the unused -1 entry at 0 and inside the table; kind 2, for
  // example, takes square 7.
  return shell::ColourSquarePiece(kStripSquare[std::clamp(kind, 1, kMostKinds)]);
}

void frmSarrevi::buildLabels() {
  for (int row = 0; row < kRows; ++row) {
    // Labels step by the cell pitch to stay beside their rows: row 0 lies at y = 8 and row 6 at
    // 212.
    QLabel* label = shell::TextLabel(this, QStringLiteral("komby%1").arg(row),
                                     QString::fromLatin1(kCombinations[static_cast<std::size_t>(row)].label),
                                     QRect(-2, 8 + kCellPitch * row, 113, 18), 9);
    label->setToolTip(QString::fromLatin1(kCombinations[static_cast<std::size_t>(row)].tip));
    label->setStyleSheet(LabelStyle(Qt::black));
    komby_[static_cast<std::size_t>(row)] = label;
  }
}

void frmSarrevi::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  menu.command(QStringLiteral("shoso"), QStringLiteral("Solution"), {},
               [this] { play([this] { return game_.showSolution(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* pieces = menu.submenu(QStringLiteral("efef"), QStringLiteral("Number of pieces"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int k = kFewestKinds; k <= kMostKinds; ++k)
    items.push_back({k, QStringLiteral("%1 different pieces").arg(k), QStringLiteral("kwaop%1").arg(k - kFewestKinds)});
  shell::GameMenu::Choice& kinds = menu.choice(
      pieces, items,
      [this](int k) {
        // The new count is set inside the command, so a refused choice leaves the kinds of the
        // running game untouched. It comes before newGame, which deals by it.
        play([this, k] {
          game_.setKinds(k);
          return game_.newGame();
        });
      },
      {}, kDefaultKinds);
  // The choice is tied to the game's own count and not to the last item picked.
  kinds.follow([this] { return game_.kinds(); });
  // Closed by the first swap or by the solution, and open again with the next deal.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmSarrevi::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Set before the deal, since both the pieces and the empty value follow from it.
  game_.setKinds(kDefaultKinds);
  play([this] { return game_.newGame(); });
}

// While a swap's sound plays, New Game, Solution, a choice and another drop are refused with
// the beep.
void frmSarrevi::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmSarrevi::redraw() {
  const Board& board = game_.board();
  picBoard_->paintWith([this, &board](QPainter& p) {
    for (int cell = 0; cell < kCells; ++cell) {
      DrawCell(p, cell);
      const std::int16_t v = board[static_cast<std::size_t>(cell)];
      // The empty value is one above the number of kinds, so it fails this test and the bare grey
      // square stays visible.
      if (v >= 1 && v <= game_.kinds()) p.drawImage(CellFrame(cell).topLeft() + QPoint(1, 1), PiecePicture(v));
    }
  });
  picBoard_->refresh();
  for (int row = 0; row < kRows; ++row) {
    const QColor colour = LabelColour(game_, row);
    const QString style = LabelStyle(colour);
    // The style sheet itself serves as the record of the last colour. Unchanged labels are
    // skipped, which saves restyling them and building a new shadow on each redraw.
    if (label(row)->styleSheet() == style) continue;
    label(row)->setStyleSheet(style);
    // White letters on the light orange need a dark edge to be read.
    if (colour == Qt::white) {
      // The label takes ownership of the effect and deletes it when another, or a null one, is
      // set, so it is not freed here.
      auto* edge = new QGraphicsDropShadowEffect(label(row));
      edge->setOffset(1, 1);
      edge->setBlurRadius(2);
      edge->setColor(QColor(90, 40, 0));
      label(row)->setGraphicsEffect(edge);
    } else {
      label(row)->setGraphicsEffect(nullptr);
    }
    // Paints at once instead of waiting for the event loop.
    label(row)->repaint();
  }
}

}  // namespace sarrevi
