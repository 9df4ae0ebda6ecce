/*
 * Shows an Inertia board and passes the player's clicks to the rules. The base window owns the
 * menu, the ruled grid and the turning of a mouse position into a column and row; this class gives
 * it callbacks into game_ and paints the cells. Commands go through play, and redraw takes
 * everything it needs from the game, so no board state is kept here.
 */
#include "games/sliding/inertia/inertia_window.h"

#include "shell/art/art.h"
#include "shell/art/art_gondral_gem.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

namespace inertia {
namespace {

constexpr int kCellSize = 32;

constexpr const char* kHelpText =
    "Collect all the gems. Move your white piece in any of 8 directions by clicking to point to a direction. When "
    "your piece starts moving it moves in same direction until it hits the margins, a black piece or a wall. Gems do "
    "not stop your piece. If your piece runs into any bomb the game is over. When you pick up a last gem, your piece "
    "will stop and a game will be solved.";

}  // namespace

frmInertia::frmInertia(QWidget* parent) : LinedBoardWindow(parent, kSize, 3) {
  // The callbacks in order: new game, retry, set the side, read the side, and whether the options
  // may be changed now.
  buildGameMenu({[this] { return game_.newGame(); }, [this] { return game_.retry(); },
                 [this](int side) { game_.setSide(side); }, [this] { return game_.gridSize(); },
                 [this] { return game_.optionsEnabled(); }},
                {kSmallestSide, kLargestSide, QStringLiteral("de3123"), QStringLiteral("tic")});
}

void frmInertia::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmInertia::boardClicked(int column, int row) {
  play([this, row, column] { return game_.click(column, row); });
}

void frmInertia::redraw() {
  const InertiaBoard& board = game_.board();
  drawGrid(board.side);
  // All cells are painted before the piece, since the picture of the cell under it would otherwise
  // cover it.
  for (int y = 0; y < board.side; ++y)
    for (int x = 0; x < board.side; ++x) DrawInertiaCell(board.at(x, y), y, x);
  const QPoint piece = CellOrigin(game_.pieceX(), game_.pieceY());
  shell::DrawDisc(*picBoard(), kCellSize, 0, piece.x(), piece.y(), false);
  // A piece that ran onto a mine shows the mine over it, so that the player sees what ended it.
  if (game_.dead()) picBoard()->blit(piece, shell::ArtPicture("tandry/picBomb"));
  picBoard()->refresh();
}

// Takes the row before the column, while CellOrigin takes the column first; mixing them up would
// mirror the board along its diagonal.
void frmInertia::DrawInertiaCell(char code, int y, int x) {
  const QPoint at = CellOrigin(x, y);
  switch (code) {
    case kEmpty:
      shell::DrawDisc(*picBoard(), kCellSize, 2, at.x(), at.y(), false);
      break;
    case kStop:
      shell::DrawDisc(*picBoard(), kCellSize, 1, at.x(), at.y(), false);
      break;
    case kWall:
      picBoard()->blit(at, shell::ArtPicture(shell::kBrownSquareArt));
      break;
    case kMine:
      picBoard()->blit(at, shell::ArtPicture("tandry/picBomb"));
      break;
    case kGem:
      picBoard()->blit(at, shell::ArtPicture(shell::kGondralGemArt));
      break;
    // The start mark does not come here in play, as retry turns it into an empty cell; a code
    // without a case leaves the grid's background showing.
    default:
      break;
  }
}

}  // namespace inertia
