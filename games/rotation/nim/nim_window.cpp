#include "games/rotation/nim/nim_window.h"

#include "games/rotation/common/match_row_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace nim {
namespace {

const char* const kHelp =
    "Remove by clicking, 1, 2 or 3 matches from your left side. Your opponent has a right side. Player who removes a "
    "last match wins or loses, depending on a game variant.";

constexpr QRect kContinue{200, 53, 88, 25};
constexpr int kShowMs = 200;

}  // namespace

frmNim::frmNim(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  picBoard_->setBackColor(Qt::black);
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  buildMenu();
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] {
    play([this] { return NimComputerIfDue(game_.Continue(shell::SharedRandom())); });
  });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
            if (button == Qt::LeftButton) PlayerTakes(rotation::MatchSlotAt(x));
          });
}

void frmNim::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(shell::SharedRandom()); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.continueShown(); });
  QMenu* variant = menu.submenu(QStringLiteral("dedeed"), QStringLiteral("Variant"), options);
  menu.choice(variant,
              {{0, QStringLiteral("Player who takes the last match wins"), QStringLiteral("pmo0")},
               {1, QStringLiteral("Player who takes the last match loses"), QStringLiteral("pmo1")}},
              [this](int value) { game_.variantChoice = value; }, {}, game_.variantChoice);
  QMenu* opponent = menu.submenu(QStringLiteral("edededf"), QStringLiteral("Your opponent, right side player"), options);
  menu.choice(opponent,
              {{kHuman, QStringLiteral("Human"), QStringLiteral("bp0")},
               {kLevel1, QStringLiteral("Computer - Level 1"), QStringLiteral("bp1")},
               {kLevel2, QStringLiteral("Computer - Level 2"), QStringLiteral("bp2")}},
              [this](int value) { game_.opponentChoice = value; }, {}, game_.opponentChoice);
  QMenu* first = menu.submenu(QStringLiteral("ffrfrf"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{0, QStringLiteral("Left side player"), QStringLiteral("wgf0")},
               {1, QStringLiteral("Right side player"), QStringLiteral("wgf1")},
               {2, QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int value) { game_.firstChoice = value; }, {}, game_.firstChoice);
}

void frmNim::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  game_.Load(shell::SharedRandom());
  redraw();
}

void frmNim::exitGame() { closed_ = true; }

void frmNim::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmNim::PlayerTakes(int slot) {
  if (game_.continueShown()) return;
  play([this, slot] {
    const int count = game_.countForClick(slot);
    if (count == 0) return Effects{};
    return NimComputerIfDue(TakeMatches(count));
  });
}

Effects frmNim::TakeMatches(int count) {
  const Effects tipped = game_.beginTake(count);
  redraw();
  playEffects(tipped);
  if (gone()) return {};
  shell::WaitMs(kShowMs);
  if (gone()) return {};
  return game_.finishTake();
}

Effects frmNim::NimComputerIfDue(const Effects& before) {
  if (!game_.computerToMove()) return before;
  redraw();
  playEffects(before);
  if (gone()) return {};
  return TakeMatches(game_.computerCount(player_, shell::SharedRandom()));
}

void frmNim::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  rotation::DrawMatchRow(*picBoard_, game_.slotStates());
}

}  // namespace nim
