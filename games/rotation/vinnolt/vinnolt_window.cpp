/*
 * Shows the grid as disc cells and turns mouse presses and releases into game commands. Presses
 * are mapped to a cell through the same layout that redraw paints with, so the two always agree on
 * where a cell lies. A press reaches the game only if its cell is enabled, a release only if a
 * preview is showing, and both go through play.
 */
#include "games/rotation/vinnolt/vinnolt_window.h"

#include "games/rotation/common/disc_cells_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace vinnolt {
namespace {

const char* const kHelp =
    "Populate a grid with pieces as mach as you can. First move is randomly generated. Every time you insert a piece "
    "by left click, the new possible positions, always in the circle shape, are displayed. If you right click on that "
    "positions, helping positions available for possible insertion are displayed.";

constexpr rotation::DiscCellLayout kCellLayout{QPoint(1, 1), 34, 33, kSide, kSide};
constexpr QSize kBoardSize(346, 347);

// Picks the disc picture for a state: 1 for a piece, 3 for a possible cell, 2 for everything else,
// which includes free cells.
int DiscOf(int state) { return state == kPiece ? 1 : state == kTarget ? 3 : 2; }

// Buttons other than left and right become Other, which the rules ignore.
Button ButtonOf(Qt::MouseButton button) {
  return button == Qt::LeftButton ? Button::Left : button == Qt::RightButton ? Button::Right : Button::Other;
}

}  // namespace

frmVinnolt::frmVinnolt(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // Placed at -2, -2, the board reaches 344 and 345, past the 341 of the window size, so its outer
  // edges are cut off.
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(kBoardCorner, kBoardSize));
  picBoard_->setBackColor(Qt::black);
  gameMenu().standard(shell::GameMenu::Standard::NewGame,
                      [this] { play([this] { return game_.NewVinnoltGame(shell::SharedRandom()); }); },
                      QStringLiteral("newg"));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int cell = rotation::DiscCellAt(kCellLayout, QPointF(x, y));
            // Leaving before play also means that such a press causes no refusal beep.
            if (cell < 0 || !game_.enabled(cell)) return;  // a disabled cell takes no press
            play([this, cell, button] { return game_.MouseDown(cell, ButtonOf(button)); });
          });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
            // Without this test, each release after an ordinary left press would run a command
            // too.
            if (game_.previewShown()) play([this, button] { return game_.MouseUp(ButtonOf(button)); });
          });
}

QPoint frmVinnolt::CellCorner(int cell) { return rotation::DiscCellCorner(kCellLayout, cell); }

void frmVinnolt::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picBoard_->clear();
  play([this] { return game_.NewVinnoltGame(shell::SharedRandom()); });
}

// While a placement's sound plays, further presses and New Game are refused with the beep.
void frmVinnolt::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

// Repaints all 100 cells from the game state, so a preview coming or going needs no tracking of
// changed cells.
void frmVinnolt::redraw() {
  for (int cell = 0; cell < kCells; ++cell)
    rotation::DrawDiscCell(*picBoard_, kCellLayout, cell, DiscOf(game_.cellState(cell)));
  picBoard_->refresh();
}

}  // namespace vinnolt
