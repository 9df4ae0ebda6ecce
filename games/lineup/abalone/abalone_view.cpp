/*
 * Maps cells and tray places to pixels and back, and paints a whole game from its current state.
 * DrawAbaloneBoard asks the game for each cell's look, PictureIndex turns that look into a picture
 * number, and CellPlace says where it goes; CellAtPoint uses the same rectangles for the pointer.
 */
#include "games/lineup/abalone/abalone_view.h"

#include "shell/art/art.h"
#include "shell/art/art_abalone.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

namespace abalone {
namespace {

constexpr int kTrayLeft = 72;
constexpr int kTrayPitch = 32;
constexpr int kTrayTops[2] = {9, 301};  // Red's above the board, Blue's below

const QImage& Picture(int index) { return shell::ArtPicture(shell::AbalonePictureName(index)); }

}  // namespace

QRect CellPlace(Cell c) { return shell::AbaloneCellPlace(c.x, c.y); }

Cell CellAtPoint(QPoint point) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (IsBoardCell(x, y) && CellPlace({x, y}).contains(point)) return {x, y};
  return kNoCell;
}

// Place 5, the last, starts at x = 72 + 32 * 5 = 232.
QRect TrayPlace(int player, int place) {
  return {QPoint(kTrayLeft + kTrayPitch * place, kTrayTops[player == kRed ? 0 : 1]), shell::kAbaloneCellSize};
}

// An arrow takes precedence over the plain mark. With Red as 0 and Blue as 1, a plain Blue marble
// is 2, a marked one 4, and one with arrow 2 is 10 * (1 + 3) + 2 = 42.
int PictureIndex(const CellLook& look) {
  if (look.code != kRed && look.code != kBlue) return 0;
  if (look.arrow >= 0) return 10 * (look.code + 3) + look.arrow;
  return (look.marked ? 3 : 1) + look.code;
}

void DrawAbaloneBoard(shell::PictureSurface& board, const AbaloneGame& game, Cell hover) {
  board.clear();
  board.paintWith([&](QPainter& p) {
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (IsBoardCell(x, y)) p.drawImage(CellPlace({x, y}).topLeft(), Picture(PictureIndex(game.Look({x, y}, hover))));
    for (int player : {kRed, kBlue})
      for (int place = 0; place < kTrayPlaces; ++place) {
        const QPoint at = TrayPlace(player, place).topLeft();
        // The empty place is painted first, under any marble.
        p.drawImage(at, Picture(5));
        // A tray holds the opponent's marbles its player pushed off.
        if (place < game.trayCount(player)) p.drawImage(at, Picture(1 + OpponentOf(player)));
      }
  });
  board.refresh();
}

}  // namespace abalone
