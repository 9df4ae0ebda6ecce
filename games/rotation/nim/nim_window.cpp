/*
 * Connects the Nim rules to a window: the menus, Continue and clicks on the row act on game_, and
 * redraw paints its slots. Continue and a click both run inside play and hand it the effects they
 * gather. Both end in NimComputerIfDue, so a computer opponent moves in the same run, through the
 * same TakeMatches as a person.
 */
#include "games/rotation/nim/nim_window.h"

#include "games/rotation/common/match_row_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace nim {
namespace {

const char* const kHelp =
    "Remove by clicking, 1, 2 or 3 matches from your left side. Your opponent has a right side. Player who removes a "
    "last match wins or loses, depending on a game variant.";

constexpr QRect kContinue{200, 53, 88, 25};
constexpr int kShowMs = 200;

}  // namespace

frmNim::frmNim(QWidget* parent) : TakeAwayWindow(parent, kSize, kContinue) {
  picBoard_->setBackColor(Qt::black);
  QMenu* options = addNewGameAndOptions([this] { return game_.NewGame(shell::SharedRandom()); },
                                        [this] { return game_.continueShown(); });
  addOptionGroup(options, QStringLiteral("dedeed"), QStringLiteral("Variant"),
                 {QStringLiteral("Player who takes the last match wins"),
                  QStringLiteral("Player who takes the last match loses")},
                 QStringLiteral("pmo"), game_.variantChoice);
  addOptionGroup(options, QStringLiteral("edededf"), QStringLiteral("Your opponent, right side player"),
                 {QStringLiteral("Human"), QStringLiteral("Computer - Level 1"), QStringLiteral("Computer - Level 2")},
                 QStringLiteral("bp"), game_.opponentChoice);
  addFirstChoice(options, QStringLiteral("ffrfrf"), {QStringLiteral("Left side player"), QStringLiteral("Right side player")},
                 game_.firstChoice);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    play([this] { return NimComputerIfDue(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
            if (button == Qt::LeftButton) PlayerTakes(rotation::MatchSlotAt(x));
          });
}

void frmNim::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  game_.Load(shell::SharedRandom());
  redraw();
}

void frmNim::PlayerTakes(int slot) {
  if (game_.continueShown()) return;
  play([this, slot] {
    const int count = game_.countForClick(slot);
    // A refused click stops here, since going on to NimComputerIfDue could make the computer move
    // without a move by the user.
    if (count == 0) return Effects{};
    return NimComputerIfDue(TakeMatches(count));
  });
}

Effects frmNim::TakeMatches(int count) {
  // A false result from showNow or pause ends the move with no effects, and finishTake is then not
  // called.
  if (!showNow(game_.beginTake(count)) || !pause(kShowMs)) return {};
  return game_.finishTake();
}

// Shows the effects of the step before first, so that the user's move is finished on screen before
// the computer chooses its count. When no computer move is due, they go back unshown to the
// caller.
Effects frmNim::NimComputerIfDue(const Effects& before) {
  if (!game_.computerToMove()) return before;
  if (!showNow(before)) return {};
  return TakeMatches(game_.computerCount(player_, shell::SharedRandom()));
}

void frmNim::redraw() {
  showContinue(game_.continueShown());
  rotation::DrawMatchRow(*picBoard_, game_.slotStates());
}

}  // namespace nim
