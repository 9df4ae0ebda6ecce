/*
 * Connects the Chomp rules to the board, the menu and the Continue button. A click becomes a row
 * and column, and HumanBite runs the bite as one command that also includes the computer's answer.
 * Bite shows the ringed pieces, waits and removes them; ChompNextTurn then decides whether the
 * computer moves. When the window goes away during a wait, the steps return false and the rest of
 * the move is dropped.
 */
#include "games/rotation/chomp/chomp_window.h"

#include "games/rotation/common/stone_grid_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace chomp {
namespace {

const char* const kHelp =
    "Win removing the last piece before opponent. Clicked piece and pieces that are to the right and above are "
    "removed, like eating the chocolate.";

constexpr int kBiteShowMs = 500;

}  // namespace

frmChomp::frmChomp(QWidget* parent) : TakeAwayWindow(parent, kSize, rotation::kStoneGridContinue) {
  QMenu* options = addNewGameAndOptions([this] { return game_.NewGame(); }, [this] { return game_.continueShown(); });
  // The item order must match OppoChoice, since the item's index is stored as the choice.
  addOptionGroup(options, QStringLiteral("hjk89"), QStringLiteral("Your opponent, Oppo player"),
                 {QStringLiteral("Human"), QStringLiteral("Computer - with randomness"),
                  QStringLiteral("Computer - without randomness")},
                 QStringLiteral("oppo"), game_.opponentChoice);
  addFirstChoice(options, QStringLiteral("ed242414"), {QStringLiteral("You"), QStringLiteral("Opponent")},
                 game_.firstChoice);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    // Goes through ChompNextTurn so that the computer bites at once when it has the first turn.
    play([this] { return ChompNextTurn(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const QPoint place = rotation::StonePlaceAt(QPoint(int(x), int(y)));
            // The view counts rows from the top and from 0, the rules from the bottom and from 1:
            // y = 3 is row 1. A click between places gives x = -1 and is dropped.
            if (button == Qt::LeftButton && place.x() >= 0) HumanBite(kRows - place.y(), place.x() + 1);
          });
}

void frmChomp::formLoad() {
  if (SkipGameLoad()) return;
  rotation::LayStoneGridFelt(*picBoard_);
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(); });
}

void frmChomp::HumanBite(int row, int column) {
  // Before Continue a click is dropped here, without reaching play.
  if (game_.continueShown()) return;
  play([this, row, column] {
    if (!game_.canHumanBite(row, column) || !Bite(row, column)) return Effects{};
    return ChompNextTurn(game_.afterHumanBite());
  });
}

bool frmChomp::Bite(int row, int column) {
  if (!showNow(game_.beginBite(row, column)) || !pause(kBiteShowMs)) return false;
  game_.finishBite();
  return true;
}

Effects frmChomp::ChompNextTurn(const Effects& before) {
  // With a person to move or the game over, the effects go back to the caller unshown; otherwise
  // they are shown before the computer bites.
  if (!game_.computerToMove()) return before;
  if (!showNow(before)) return {};
  const ChompBite bite = game_.computerBite(player_, shell::SharedRandom());
  // cut is the number of places left, so cut 2 bites at column 3.
  if (!Bite(bite.row, bite.cut + 1)) return {};
  return game_.afterComputerBite();
}

void frmChomp::redraw() {
  showContinue(game_.continueShown());
  rotation::StoneGrid places{};
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      const int at = game_.place(row, column);
      // Row 1 goes to the last line of the grid. The poisoned place is stored as eaten and shows
      // as felt.
      places[std::size_t(kRows - row)][std::size_t(column - 1)] =
          at == kPiece ? rotation::kStone : at == kBeingBitten ? rotation::kRingedStone : rotation::kFelt;
    }
  rotation::DrawStoneGrid(*picBoard_, places);
}

}  // namespace chomp
