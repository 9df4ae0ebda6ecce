/*
 * Shows the Dessick board and feeds the arrow keys to its rules. A key becomes a direction for the
 * game, whose effects are handed back to the base window. redraw() paints every cell from the
 * game's board and then refreshes the picture, so nothing about the drawing is kept between moves.
 */
#include "games/sliding/dessick/dessick_window.h"

#include "games/sliding/common/wall_maze_view.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

#include <QKeyEvent>

namespace dessick {
namespace {

constexpr QColor kExitRed(255, 0, 0);
constexpr QColor kExitLight(255, 120, 110);
constexpr QColor kExitShade(165, 0, 0);

// The exit: a red square lit at its upper and left edges and shaded at the others.
void DrawExit(shell::PictureSurface& board, const QRect& cell) {
  // Later fills cover earlier ones, so the light strips win at the corners they share with the
  // shade. For a cell at y 286 with height 26, bottom() is 311 and the lower strip covers rows 310
  // and 311.
  board.fillRect(cell, kExitRed);
  board.fillRect(QRect(cell.left(), cell.bottom() - 1, cell.width(), 2), kExitShade);
  board.fillRect(QRect(cell.right() - 1, cell.top(), 2, cell.height()), kExitShade);
  board.fillRect(QRect(cell.left(), cell.top(), cell.width() - 1, 2), kExitLight);
  board.fillRect(QRect(cell.left(), cell.top(), 2, cell.height() - 1), kExitLight);
}

constexpr const char* kHelpText =
    "Find the white piece way out to the red field moving it by the arrow keys. White piece moves in a direction "
    "until it hits an obstacle, brown box or black piece.  Black pieces are also moved according to your arrow keys "
    "pressing, and they are often helpful.";

}  // namespace

frmDessick::frmDessick(QWidget* parent) : LevelKeysWindow(parent, DessickLevelVariant(), kSize) {}

void frmDessick::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  startFirstLevel();
}

// Keys other than arrows arrive as direction 0, which the game ignores.
Effects frmDessick::boardKey(const QKeyEvent& key) { return game_.key(sliding::ArrowDirection(key.key())); }

void frmDessick::redraw() {
  PaintBoard();
  picBoard()->refresh();
}

void frmDessick::PaintBoard() {
  shell::PictureSurface& board = *picBoard();
  const QImage& box = shell::ArtPicture(QString::fromLatin1(shell::kBrownSquareArt));
  for (int column = 1; column <= kSide; ++column)
    for (int row = 1; row <= kSide; ++row) {
      // Cells count from 1, pixels from 0: column 12 starts at 286 and ends at 311, the last pixel
      // of the 312-wide board.
      const int x = kCellSize * (column - 1), y = kCellSize * (row - 1);
      const bool exit = row == kSide && column == kSide;
      // Painted before the cell's content, so that a piece resting on the exit lies over the red.
      // An empty exit skips the disc of the default case, which would be drawn over it.
      if (exit) DrawExit(board, QRect(x, y, kCellSize, kCellSize));
      switch (game_.board().at(row, column)) {
        case kBox:
          board.stretch(QRect(x, y, kCellSize, kCellSize), box);
          break;
        case kBlack:
          shell::DrawDisc(board, kCellSize, 1, x, y, false);
          break;
        case kWhite:
          shell::DrawDisc(board, kCellSize, 0, x, y, false);
          break;
        default:
          if (!exit) shell::DrawDisc(board, kCellSize, 2, x, y, false);
          break;
      }
    }
}

}  // namespace dessick
