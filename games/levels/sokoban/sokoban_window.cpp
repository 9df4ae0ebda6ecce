/*
 * Joins the game to the screen: arrow keys and the undo item become calls on game_, and redraw
 * paints the whole board afresh from game_.play(). formLoad sets the help text and the texture
 * before it starts the first level.
 */
#include "games/levels/sokoban/sokoban_window.h"

#include "games/levels/sokoban/sokoban_art.h"
#include "shell/art/art.h"
#include "shell/art/art_sokoban.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/arrow_key_code.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QKeyEvent>

namespace sokoban {
namespace {

constexpr const char* kHelpText =
    "Position all the boxes by pushing and pulling. Push and pull the boxes by arrows keys and shift key. "
    "Yellow box is positioned on yellow circles. When on right place it becomes red. There are 195, always the "
    "same, levels.";

}  // namespace

frmSokoban::frmSokoban(QWidget* parent) : LevelKeysWindow(parent, SokobanLevelVariant(), kSize) {
  QAction* undo = ownItem(QStringLiteral("mnuUndo"), [this] { run([this] { return game_.undo(); }); });
  // The same test as in undo, so the item is enabled only while there is a step to take back.
  gameMenu().enableWhen(undo, [this] { return game_.play().undoCount > 0; });
}

void frmSokoban::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // The texture reaches past the board: 26 x 21 cells of 20 pixels.
  shell::TileDiscPic(*picBoard(), 25, 20, false);
  startFirstLevel();
}

Effects frmSokoban::boardKey(const QKeyEvent& key) {
  const bool pull = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return game_.key(shell::ArrowKeyCode(key.key()), pull);
}

void frmSokoban::redraw() {
  shell::PictureSurface& board = *picBoard();
  const QImage& tiles = shell::ArtPicture(QString::fromLatin1(shell::kSokobanTilesArt));
  const Play& play = game_.play();
  board.clear();
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int code = play.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      // Outside cells are left out so that the texture shows there; after an undo they are drawn
      // like the others.
      if (code == kOutside && !play.outsideDrawn) continue;
      // The cell code picks the tile: kBox, which is 3, is cut from x = 72.
      board.blit(QPoint(column * kCellPx, row * kCellPx), tiles, QRect(code * kCellPx, 0, kCellPx, kCellPx));
    }
  // The man is not in the board array, so he goes on last, over the tile of his cell.
  if (game_.playable())
    board.blit(QPoint(play.man.left, play.man.top), ManFrames(), QRect(play.manFrame * kCellPx, 0, kCellPx, kCellPx));
  board.refresh();
}

}  // namespace sokoban
