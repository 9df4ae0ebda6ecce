/*
 * Connects the crossing window's menu and clicks to a TindrelGame. A click is turned from pixels
 * into a cell and offered to the game, which decides whether it counts; the resulting effects go
 * back to the base class. The picture's size follows the game's side, so placeBoard runs after a
 * size change.
 */
#include "games/lineup/tindrel/tindrel_window.h"

#include "games/lineup/tindrel/tindrel_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"

namespace tindrel {
namespace {

const char* const kHelp =
    "Make a crossing chain between your borders. Blue player has blue borders, yellow player has red borders. You can "
    "populate empty cells only between your pieces, except the margins.";

const lineup::CrossingMenu kMenu{{"7x7", "9x9", "11x11", "13x13", "15x15"}, 2,
                                 QStringLiteral("Your opponent, yellow player"), kComputerLevels, kComputerLevels,
                                 QStringLiteral("Yellow player")};

}  // namespace

frmTindrel::frmTindrel(QWidget* parent) : CrossingWindow(parent, kSize, kMenu) {}

void frmTindrel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  placeBoard(BoardPixels(game_.side()));
  redraw();
}

void frmTindrel::chooseSize(int index) {
  // Index 0 gives 7 and index 4 gives 15. SetSide ignores the call during play, so the next line
  // asks the game for its side rather than reusing the index.
  game_.SetSide(2 * index + kMinSide);
  placeBoard(BoardPixels(game_.side()));
}

shell::Effects frmTindrel::continuePlay() { return game_.Continue(shell::SharedRandom()); }

shell::Effects frmTindrel::clickBoard(QPoint pixel) {
  // Off the lattice this is (-1, -1), which HumanMove refuses.
  const Link cell = CellAtPoint(game_.side(), pixel);
  return game_.HumanMove(cell.x, cell.y);
}

shell::Effects frmTindrel::computerMove() { return game_.TakeComputerTurn(player_, shell::SharedRandom()); }

void frmTindrel::redraw() {
  CrossingWindow::redraw();
  DrawTindrelBoard(*picBoard_, game_.board());
}

}  // namespace tindrel
