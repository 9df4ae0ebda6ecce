/*
 * Shows a KoppelGame as discs and lets its pieces be dragged. drag_ finds the cell under the
 * mouse, asks game_ whether it may be dragged, and hands the drop to game_.move through the
 * inherited play. redraw paints from game_.board() and reads the side from the game each time, so
 * no size is stored in this class.
 */
#include "games/tiles/koppel/koppel_window.h"

#include "shell/window/cell_drag_view.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

namespace koppel {
namespace {

constexpr int kDiscSize = 33;
constexpr int kPieceDisc = 1;  // the dark stone
constexpr int kEmptyDisc = 2;  // the plain felt

constexpr const char* kHelpText =
    "Remove, all but one, the black pieces, by dragging and dropping. Black piece can move just like a king in a real "
    "chess, but also can jump over another black piece removing it, horizontally, vertically or diagonally. The key "
    "is to move black piece, if needed, closer to another so black piece can jump over it.";

}  // namespace

frmKoppel::frmKoppel(QWidget* parent) : SquareBoardWindow(parent, kSize, BoardPlace, kDefaultSide) {
  drag_ = std::make_unique<shell::CellDrag>(
      picBoard(), [this](QPoint at) { return CellAt(game_.side(), at); },
      [this](int cell) { return game_.draggable(cell); },
      [this](int from, int to) { play([this, from, to] { return game_.move(from, to); }); });
  buildGameMenu({[this] { return game_.newGame(); }, [this](int side) { game_.setSide(side); },
                 [this] { return game_.side(); }, [this] { return game_.optionsEnabled(); }});
}

// Defined here because the header only forward-declares CellDrag, and unique_ptr needs the full
// type to delete it.
frmKoppel::~frmKoppel() = default;

QRect frmKoppel::BoardPlace(int side) {
  // Half of the unused length goes before the board, so a smaller side begins further in.
  const int at = (340 - shell::kSquareCellPitch * side) / 2 + 23;
  return {at, at, BoardPixels(side), BoardPixels(side)};
}

void frmKoppel::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

void frmKoppel::redraw() {
  const int side = game_.side();
  clearBoard(side);
  const Board& board = game_.board();
  for (int cell = 0; cell < board.cellCount(); ++cell) {
    const QPoint at = CellOrigin(side, cell);
    // Empty cells get a disc too, so each redraw paints the whole board.
    shell::DrawDisc(*picBoard(), kDiscSize, board.at(cell) == kPiece ? kPieceDisc : kEmptyDisc, at.x(), at.y(), false);
  }
  picBoard()->refresh();
}

}  // namespace koppel
