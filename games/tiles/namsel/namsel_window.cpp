/*
 * Joins the purse window to the ring-turning rules. The constructor adds the "Skill" choice to the
 * menu and sends presses on the board, with their button, to NamselGame::press() through play().
 * Loading sets the help text and leaves the start to the base's loadGame().
 */
#include "games/tiles/namsel/namsel_window.h"

#include <QMenu>

#include "shell/art/picture_surface.h"

namespace namsel {
namespace {

constexpr const char* kHelpText =
    "Group all the same images connecting them, horizontally or vertically, in any shape.\r\n"
    "You can rotate the sorrounding images, to the left or to the right, by left or right click.\r\n"
    "When you rotate the images you lose 1$. If you click on a white field you lose more cash depending on a chosen "
    "skill. If you lose all the cash the game is over. The quality of playing is measured by the remaining cash.";

}  // namespace

frmNamsel::frmNamsel(QWidget* parent)
    : PurseWindow(game_, {.board = {344, 344}, .continueAt = {125, 159}, .defaultOption = kDefaultOption, .purses = &kPurses},
                  parent) {
  shell::GameMenu& menu = gameMenu();
  QMenu* skills = menu.submenu(QStringLiteral("ki"), QStringLiteral("Skill"), addOptionsMenu());
  shell::GameMenu::Choice& skill = menu.choice(
      skills,
      {{static_cast<int>(Skill::Easy), QStringLiteral("Easy (you lose 2$)"), QStringLiteral("vjestina0")},
       {static_cast<int>(Skill::Medium), QStringLiteral("Medium (you lose 3$)"), QStringLiteral("vjestina1")},
       {static_cast<int>(Skill::Hard), QStringLiteral("Hard (you lose 4$)"), QStringLiteral("vjestina2")}},
      [this](int chosen) { game_.setSkill(static_cast<Skill>(chosen)); }, {}, static_cast<int>(Skill::Medium));
  skill.follow([this] { return static_cast<int>(game_.skill()); });
  // Tied to the game's state, so the price cannot be changed from the menu while optionsEnabled()
  // is false.
  menu.enableWhen(skills, [this] { return game_.optionsEnabled(); });
  connect(picBoard(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(QPointF(x, y));
            // Only points outside the cells are dropped here; a press on an edge cell is passed
            // on, because the rules answer it with a beep.
            if (cell >= 0) play([this, cell, button] { return game_.press(cell, ButtonOf(button)); });
          });
}

void frmNamsel::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

}  // namespace namsel
