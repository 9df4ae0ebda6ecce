/*
 * Connects the shared crossing window to a Quorrin game: menu choices and clicks are passed to
 * game_, whose effects go back to the caller, and redraw paints the board from its state.
 */
#include "games/lineup/quorrin/quorrin_window.h"

#include "games/lineup/quorrin/quorrin_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"

namespace quorrin {
namespace {

const char* const kHelp =
    "Make a crossing chain between your borders. Blue player has blue borders, red player has red borders. You can "
    "populate only empty cells.";

const lineup::CrossingMenu kMenu{
    {"4x4", "5x5", "6x6", "7x7", "8x8", "9x9", "10x10", "11x11"}, kMaxSide - kMinSide,
    QStringLiteral("Your opponent, red player"), kComputerLevels, kComputerLevels, QStringLiteral("Red player")};

}  // namespace

frmQuorrin::frmQuorrin(QWidget* parent) : CrossingWindow(parent, kSize, kMenu) {}

void frmQuorrin::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  placeBoard(BoardPixels(game_.side()));
  redraw();
}

shell::Effects frmQuorrin::newGame() { return game_.NewGame(); }

void frmQuorrin::chooseSize(int index) {
  game_.SetSide(index + kMinSide);
  // The size is read back from the game, since SetSide ignores the call during play and clamps the
  // value.
  placeBoard(BoardPixels(game_.side()));
}

shell::Effects frmQuorrin::continuePlay() { return game_.Continue(shell::SharedRandom()); }

shell::Effects frmQuorrin::clickBoard(QPoint pixel) {
  const Cell cell = CellAtPoint(game_.side(), pixel);
  // A click off the cells arrives as (-1, -1), which HumanMove refuses.
  return game_.HumanMove(cell.first, cell.second);
}

shell::Effects frmQuorrin::computerMove() { return game_.TakeComputerTurn(player_, shell::SharedRandom()); }

void frmQuorrin::redraw() {
  CrossingWindow::redraw();
  DrawQuorrinBoard(*picBoard_, game_.board());
}

}  // namespace quorrin
