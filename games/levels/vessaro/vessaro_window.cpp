/*
 * Connects the Vessaro rules to a mouse-driven picture: pixels become cells for game_.click, and
 * the board array becomes discs. Painting is driven by the game's change count, so a redraw
 * without a change costs nothing. The solution replay runs as paced ticks, and the Game menu is
 * held disabled around it.
 */
#include "games/levels/vessaro/vessaro_window.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"

namespace vessaro {
namespace {

constexpr const char* kHelpText =
    "Eat all the black pieces by moving and jumping. White piece can eat the horizontally or vertically nearby black "
    "piece, by clicking on it. Move to an adjacent black field. Or jump over the adjacent black piece or over an "
    "adjacent empty field.";

// The stock disc of each cell value: an empty cell, a black piece, the white piece.
constexpr int kDiscOf[] = {2, 1, 0};

}  // namespace

frmVessaro::frmVessaro(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, VessaroLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  picBoard()->setBackColor(Qt::black);
  ownItem(QStringLiteral("wso"), [this] { showSolution(); });
}

void frmVessaro::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  picBoard()->setSurfaceSize(kSize);
  // This fill supplies the black lines; redraw paints discs at the cell rectangles and does not
  // fill the gaps.
  picBoard()->fillRect(QRect(QPoint(0, 0), kSize), Qt::black);
  // The game's count starts at 0 and goes up, so -1 forces the next redraw to paint.
  drawnChanges_ = -1;
  startFirstLevel();
}

Effects frmVessaro::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  // The lines between the cells belong to no cell.
  const int x = static_cast<int>(mouse.x) - 1, y = static_cast<int>(mouse.y) - 1;
  // After the shift by one, each 33-pixel step holds 32 cell pixels and a line at remainder 32:
  // mouse x 33 gives 32, a line, and 34 gives 33, cell 1. The negative test catches the border at
  // pixel 0.
  if (x < 0 || y < 0 || x % kCellStep == 32 || y % kCellStep == 32) return {};
  return game_.click(x / kCellStep, y / kCellStep);
}

void frmVessaro::showSolution() {
  if (game_.replaying() || commandRunning() || isRetired()) return;
  shell::EnableGameMenu(false);
  run([this] { return game_.showSolution(); });
  // The replay is a second command, after the one that lays the level out, since replayTick needs
  // replaying_ already set.
  run([this] {
    pace(kReplayTickMs, [this] { return game_.replaying(); }, [this] { return game_.replayTick(); });
    return Effects{};
  });
  // A window closed meanwhile is left alone: the next game's opening enables its own menu.
  if (!isRetired()) shell::EnableGameMenu(true);
}

void frmVessaro::redraw() {
  if (game_.changes() == drawnChanges_) return;
  drawnChanges_ = game_.changes();
  shell::PictureSurface& board = *picBoard();
  for (int y = 0; y < kBoardSize; ++y)
    for (int x = 0; x < kBoardSize; ++x) {
      const QRect cell = CellRect(x, y);
      shell::DrawDisc(board, 32, kDiscOf[game_.at(x, y)], cell.x(), cell.y(), false);
    }
  board.refresh();
}

}  // namespace vessaro
