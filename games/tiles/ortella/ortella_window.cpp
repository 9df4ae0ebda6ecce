/*
 * Shows an Ortella game on a ShiftBoard10 and feeds it commands. Clicks on arrows, on cells and on
 * "Continue" all pass through play(), which gives the command and redraw() to PlaySteppedMove, so
 * the check and the pause after a move are run in steps. Drawing reads everything back from game_.
 * The use limit is the exception: it is set directly from the menu, without a redraw.
 */
#include "games/tiles/ortella/ortella_window.h"

#include <QMenu>

#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace ortella {
namespace {

constexpr const char* kHelpText =
    "Match the pairs of same images connecting them by limited shifting.\r\n"
    "External or internal arrow shifts the row or column in direction it points. After certain reuse your arrow "
    "becomes black. You can use black arrow only once.";

const tiles::Board10Design kDesign{QColor(192, 255, 255), QPoint(32, 33), QPoint(394, 45), QRect(167, 201, 89, 25)};

}  // namespace

frmOrtella::frmOrtella(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  board_ = std::make_unique<tiles::ShiftBoard10>(
      this, kDesign, [this](ShiftDirection side, int index) { play([this, side, index] { return game_.pressArrow(side, index); }); },
      [this](int cell) {
        // A click on an image or an empty cell does nothing, not even while a move runs.
        if (!IsBoardArrow(game_.pictures()[cell]) || !game_.cellShown(cell)) return;
        play([this, cell] { return game_.pressCell(cell); });
      });
  connect(board_->cmdCont(), &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu();
}

frmOrtella::~frmOrtella() = default;

void frmOrtella::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* skill = menu.submenu(QStringLiteral("ab"), QStringLiteral("Skill: arrows disappear after"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // The key suffix counts from the smallest limit: 5 uses gives "abb0" and 9 gives "abb4".
  for (int uses = kFewestUses; uses <= kMostUses; ++uses)
    items.push_back({uses, uses == kMostUses ? QStringLiteral("%1 times of use").arg(uses) : QStringLiteral("%1 times").arg(uses),
                     QStringLiteral("abb%1").arg(uses - kFewestUses)});
  // No redraw is needed here: the menu is open only while "Continue" shows, and after a deal no
  // arrow has been used, so with limits of 5 to 9 none changes its look.
  skill_ = &menu.choice(skill, items, [this](int uses) { game_.setUseLimit(uses); }, {}, kDefaultUses);
  skill_->follow([this] { return game_.useLimit(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  menu.enableWhen(skill, [this] { return game_.optionsEnabled(); });
}

void frmOrtella::formLoad() {
  if (SkipGameLoad()) return;
  board_->cmdCont()->Refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  newGame();
}

void frmOrtella::newGame() {
  play([this] { return game_.newGame(); });
}

void frmOrtella::play(const std::function<Effects()>& command) {
  tiles::PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

// An empty name stands for a cell with nothing to show, a vanished image or a used-up arrow. Worn
// arrows need no special case, as their picture number already differs.
QString frmOrtella::cellPicture(int cell) const {
  if (!game_.cellShown(cell)) return {};
  const std::int16_t picture = game_.pictures()[cell];
  return IsImage(picture) ? tiles::LineImageName(picture) : shell::OrtellaArrowName(picture);
}

void frmOrtella::redraw() {
  for (int cell = 0; cell < kCells; ++cell) board_->drawCell(cell, cellPicture(cell), game_.marked(cell));
  board_->refresh();
  // An arrow shows its wear once the move it served has ended.
  if (!game_.busy()) drawArrows();
  board_->cmdCont()->setVisible(game_.continueShown());
}

// Both the picture and the visibility are set for each of the 40 arrows, so after a new deal, with
// all counts at 0, arrows that had gone come back fresh.
void frmOrtella::drawArrows() {
  for (int s = 0; s < tiles::kShiftDirections; ++s)
    for (int i = 0; i < kSide; ++i) {
      const auto side = static_cast<ShiftDirection>(s);
      board_->arrows().setPicture(side, i, shell::OrtellaSideArrowName(s, game_.arrowWorn(side, i)));
      board_->arrows().setShown(side, i, !game_.arrowGone(side, i));
    }
}

}  // namespace ortella
