/*
 * Joins a puzzle to the board window. Drags on the picture become puzzle moves and menu choices
 * become settings and new games, both run through play. redraw paints the board from the puzzle's
 * current state, taking each cell's colour and piece from cellColour and paintPiece. The puzzle is
 * held by reference and must outlive its use here.
 */
#include "games/board/chesspuzzle/chess_puzzle_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_chess.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/cell_drag_view.h"

namespace chesspuzzle {

ChessPuzzleWindow::ChessPuzzleWindow(QWidget* parent, ChessPuzzle& puzzle, int pitch, QRect (*place)(int side))
    : SquareBoardWindow(parent, kPuzzleWindowSize, place, kDefaultSide), puzzle_(puzzle), pitch_(pitch) {
  // The side is read from the puzzle at every lookup, so the cells still match after a new board
  // of another size. The callbacks capture this and are of use only while the window exists.
  drag_ = std::make_unique<shell::CellDrag>(
      picBoard(), [this](QPoint at) { return CellAt(puzzle_.side(), at, pitch_); },
      [this](int cell) { return puzzle_.draggable(cell); },
      [this](int from, int to) { play([this, from, to] { return puzzle_.move(from, to); }); });
}

ChessPuzzleWindow::~ChessPuzzleWindow() = default;

void ChessPuzzleWindow::buildPuzzleMenu(const std::function<void(QMenu* options)>& more,
                                        std::vector<QString> sideCaptions) {
  buildGameMenu({[this] { return puzzle_.newGame(); }, [this](int side) { puzzle_.setSide(side); },
                 [this] { return puzzle_.side(); }, [this] { return puzzle_.optionsEnabled(); },
                 std::move(sideCaptions)},
                more);
}

void ChessPuzzleWindow::addChoiceGroup(QMenu* options, const QString& name, const QString& caption,
                                       const std::vector<shell::GameMenu::ChoiceItem>& items,
                                       std::function<void(int)> set, std::function<int()> current) {
  QMenu* group = gameMenu().submenu(name, caption, options);
  shell::GameMenu::Choice& choice = gameMenu().choice(group, items, [this, set](int value) {
    // The value is set before newGame so that the new layout already follows it; choosing an item
    // therefore gives up the board in play.
    play([this, set, value] {
      set(value);
      return puzzle_.newGame();
    });
  });
  choice.follow(std::move(current));
}

void PaintPuzzleKnight(QPainter& p, QPoint at, std::int16_t code) {
  // Other codes, the empty cell among them, draw nothing.
  if (code == 1 || code == 2) p.drawImage(at, shell::ArtPicture(shell::PuzzleKnightName(code)));
}

void PaintPuzzlePiece(QPainter& p, QPoint at, std::int16_t code) {
  if (code < kKing || code > kKnight + kBlack) return;
  // The art's codes run pawn, knight, bishop, rook, queen, king: 7 less the kind in White.
  const int kind = KindOf(code);
  // Black's art follows six higher, so 13 less the kind: a White king, code 1, becomes 6, and a
  // Black knight, code 10 and kind 5, becomes 8.
  shell::PaintPieceTile(p, at, IsBlackPiece(code) ? 13 - kind : 7 - kind);
}

// The top-left cell has the sum 0 and is light, whatever the side.
QColor ChequeredColour(int side, int cell) {
  return (RowOf(side, cell) + ColumnOf(side, cell)) % 2 == 0 ? QColor(224, 224, 224) : QColor(128, 128, 128);
}

void ChessPuzzleWindow::redraw() {
  const int side = puzzle_.side();
  clearBoard(side);
  // A cell is painted one pixel smaller than the pitch, which leaves a line between neighbours.
  // The margin centres the piece; an odd pixel left by the division goes to the right and below.
  const int inside = pitch_ - 1, margin = (inside - kPieceSide) / 2;
  picBoard()->paintWith([&](QPainter& p) {
    for (int cell = 0; cell < puzzle_.cellCount(); ++cell) {
      const QPoint origin = CellOrigin(side, cell, pitch_);
      shell::PaintBevelledSquare(p, QRect(origin, QSize(inside, inside)), cellColour(cell));
      paintPiece(p, origin + QPoint(margin, margin), cell);
    }
  });
  picBoard()->refresh();
}

}  // namespace chesspuzzle
