/*
 * Shows the board on a 9 by 5 grid of display cells and passes clicks and menu choices to game_. A
 * click becomes a cell number, then a row and column, which ClickField maps to the board; redraw
 * walks the same numbers and asks BoardCellOf which of them belong to the board. Commands go
 * through play, and formLoad sets the background picture before it starts the first game.
 */
#include "games/rotation/korvith/korvith_window.h"

#include "games/rotation/common/disc_cells_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

namespace korvith {
namespace {

const char* const kHelp =
    "Swap the sides of white and black pieces, by clicking. White pieces have to be on the right side, blank in the "
    "center. Piece can jump over other piece to an empty field or can move to an adjacent empty field.";

constexpr rotation::DiscCellLayout kCellLayout{QPoint(0, 0), frmKorvith::kCellSide, frmKorvith::kCellSide,
                                               kDisplayColumns, kDisplayRows};

// Disc numbers for DrawDiscCell: 0 white, 1 black, 3 the empty cell; redraw uses 2 for display
// cells off the board.
int DiscOf(int code) { return code == kWhite ? 0 : code == kBlack ? 1 : 3; }

}  // namespace

frmKorvith::frmKorvith(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // The display cells cover the whole window; one surface holds them all.
  picField_ = shell::PictureBox(this, QStringLiteral("picField"), QRect(QPoint(0, 0), kSize));
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] { play([this] { return game_.NewPosition(shell::SharedRandom()); }); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  rsp_ = menu.toggle(QStringLiteral("rsp"), QStringLiteral("Random starting positions"),
                     [this](bool on) {
                       play([this, on] { return game_.SetRandomStarts(on, shell::SharedRandom()); });
                       // A toggle refused while a move runs keeps the mark the game has.
                       const QSignalBlocker quiet(rsp_);
                       // The blocked signals keep this correction from being taken for a new
                       // choice, which would start another game.
                       rsp_->setChecked(game_.randomStarts());
                     },
                     {}, options);
  menu.enableWhen(options, [] { return true; });
  connect(picField_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int cell = rotation::DiscCellAt(kCellLayout, QPointF(x, y));
            if (button != Qt::LeftButton || cell < 0) return;
            // Cells are numbered row by row, 9 to a row: cell 22 is row 2, column 4, the centre.
            play([this, cell] { return game_.ClickField(cell / kDisplayColumns, cell % kDisplayColumns); });
          });
}

void frmKorvith::formLoad() {
  if (SkipGameLoad()) return;
  picField_->setPicture(shell::ArtPicture(QStringLiteral("main/picGrad4Sides")).convertToFormat(shell::kSurfaceFormat));
  shell::gHelpText = QString::fromLatin1(kHelp);
  // NewPosition follows the option, which is off at first, so the first game has the standard
  // start.
  play([this] { return game_.NewPosition(shell::SharedRandom()); });
}

// While a move's sound plays, further clicks and the menu's commands are refused with the beep.
void frmKorvith::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmKorvith::redraw() {
  for (int row = 0; row < kDisplayRows; ++row)
    for (int column = 0; column < kDisplayColumns; ++column) {
      int x = 0, y = 0;
      // x and y are used only after BoardCellOf has returned true and set them.
      const int disc = BoardCellOf(row, column, x, y) ? DiscOf(game_.cellCode(x, y)) : 2;
      rotation::DrawDiscCell(*picField_, kCellLayout, row * kDisplayColumns + column, disc);
    }
  picField_->refresh();
}

}  // namespace korvith
