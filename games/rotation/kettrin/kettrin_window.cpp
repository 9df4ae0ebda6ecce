/*
 * Connects the menu and the left mouse button to game_ and draws its row. Each command goes
 * through run, which is handed a lambda returning the game's effects. formLoad sets up the first
 * row, without which the game holds no matches to click.
 */
#include "games/rotation/kettrin/kettrin_window.h"

#include "games/rotation/common/match_row_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace kettrin {
namespace {

const char* const kHelp =
    "Arrange the matches, by clicking, to groups of 2 by jumping, to the left or to the right, with a match over 2 "
    "neighboring matches. You can deselect a match and can jump over the crossed-pair matches.";

}  // namespace

frmKettrin::frmKettrin(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  picBoard_->setBackColor(Qt::black);
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] { run([this] { return game_.SetUpMatches(true, shell::SharedRandom()); }); },
                QStringLiteral("newg"));
  // Passing false keeps the number of matches, so the same row returns and no random number is
  // drawn.
  menu.command(QStringLiteral("rsg"), QStringLiteral("Retry the same Game"), QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { run([this] { return game_.SetUpMatches(false, shell::SharedRandom()); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
            if (button != Qt::LeftButton) return;
            // Only x picks the slot, whatever the height of the click; ClickMatch ignores a number
            // outside 0 to 11.
            const int slot = rotation::MatchSlotAt(x);
            run([this, slot] { return game_.ClickMatch(slot); });
          });
}

void frmKettrin::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  run([this] { return game_.SetUpMatches(true, shell::SharedRandom()); });
}

void frmKettrin::redraw() {
  const Slots shown = game_.shownSlots();
  rotation::DrawMatchRow(*picBoard_, shown);
}

}  // namespace kettrin
