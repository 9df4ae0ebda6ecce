/*
 * Paints the board from the state of game_ and passes key presses to it. redraw() repaints the
 * whole picture in layers, felt, walls, black pieces and white piece, so nothing has to be erased
 * when a piece moves or is taken.
 */
#include "games/sliding/gulvane/gulvane_window.h"

#include "games/sliding/common/wall_maze_view.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

#include <QKeyEvent>

namespace gulvane {
namespace {

// The felt lies in tiles a pixel larger than the cells, and so does each wall, which overlaps
// its right and lower neighbours by a pixel; the pieces sit a pixel inside their cells.
constexpr int kFeltTile = 25;
constexpr int kWallSide = 25;
constexpr int kPieceSide = 23;

constexpr const char* kHelpText =
    "Play with arrow keys. Pick up all the black pieces. You control the white piece. White piece moves until it "
    "hits the wall or margin.";

}  // namespace

frmGulvane::frmGulvane(QWidget* parent) : LevelKeysWindow(parent, GulvaneLevelVariant(), kSize) {}

void frmGulvane::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  startFirstLevel();
}

// Keys other than arrows are passed on as well; GulvaneGame::key() ignores them.
Effects frmGulvane::boardKey(const QKeyEvent& key) { return game_.key(sliding::ArrowDirection(key.key())); }

void frmGulvane::redraw() {
  DrawBoard();
  picBoard()->refresh();
}

void frmGulvane::DrawBoard() {
  shell::PictureSurface& board = *picBoard();
  // The felt is stepped by its own 25 pixels, not by the cell size, so it does not line up with
  // the cells: its last tile starts at 450, the last cell at 432.
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) shell::DrawDisc(board, kFeltTile, 2, kFeltTile * i, kFeltTile * j, false);
  const GulvaneLevel& level = game_.layout();
  const QImage& wall = shell::ArtPicture(QString::fromLatin1(shell::kBrownSquareArt));
  for (int i = 0; i < level.wallCount; ++i) {
    const MazeCell cell = level.walls[static_cast<std::size_t>(i)];
    board.stretch(QRect(kCellSize * cell.x, kCellSize * cell.y, kWallSide, kWallSide), wall);
  }
  for (int i = 0; i < kPieceCount; ++i) {
    if (game_.taken(i)) continue;
    const MazeCell cell = level.pieces[static_cast<std::size_t>(i)];
    shell::DrawDisc(board, kPieceSide, 1, kCellSize * cell.x + 1, kCellSize * cell.y + 1, false);
  }
  // Drawn last, so the white piece covers a black one still lying on its starting cell.
  const MazeCell piece = game_.piece();
  shell::DrawDisc(board, kPieceSide, 0, kCellSize * piece.x + 1, kCellSize * piece.y + 1, false);
}

}  // namespace gulvane
