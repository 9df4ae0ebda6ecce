/*
 * Builds the "Main" menu and carries out its commands. Game items hold a menu position as their
 * data, and a click passes it to OpenGame; the option items read their own new check mark, store
 * it in a global, save it and then refill the game submenus or call a hook where the change has to
 * show. The other items only pass the click on to a hook. Each item made through addItem gets an
 * object name, and the option handlers find their item again by that name.
 */
#include "shell/main/main_menu.h"

#include "shell/media/clipboard_text.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/store/pack_store.h"
#include "shell/media/shell_message.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace shell {
namespace {

// Indexed by screen mode, so the order must match the values of gScreenMode; buildCommon reads
// entries 0 to 7.
constexpr const char* kScreenSizeCaptions[] = {
    "Minimal normal variable size window",
    "Enlarged normal variable size window",
    "Normal window, 1024x720 pixels",
    "Full screen, 1024x768 resolution",
    "Full screen, 1024x768 and 800x600 resolution",
    "Full screen, 1280x720 resolution",
    "Full screen, 1280x720 and 1024x600 resolution",
    "Full screen, 1280x720 and 800x600 resolution",
};

void SaveShellSetting(const char* key, bool value) {
  SavePackSetting(QString::fromLatin1(kAppTitle), QStringLiteral("Settings"), QString::fromLatin1(key), value);
}

// Reuses the action at that place when there is one, so a refill changes the texts without adding
// items. A new action goes to the end, which is the right place only because FillGameMenus counts
// item up from 0.
void SetGameMenuItem(int position, int item, QMenu* submenu) {
  const QList<QAction*> items = submenu->actions();
  QAction* action = item < items.size() ? items[item] : submenu->addAction(QString());
  action->setText(GameMenuText(position));
  action->setData(position);
  action->setEnabled(IsPositionOffered(position));
}

}  // namespace

// Submenu k covers a run of kSubmenuSizes[k] positions: a first position of 10 and a size of 5
// give positions 10 to 14. With sorting on, the title joins the first three characters of the
// first and last captions, such as "Abc --- Def".
void FillGameMenus(const std::array<QMenu*, 8>& submenus) {
  for (int k = 0; k < 8; ++k) {
    const int first = kSubmenuFirstPos[k];
    const int last = first + kSubmenuSizes[k] - 1;
    for (int i = 0; i < kSubmenuSizes[k]; ++i) SetGameMenuItem(first + i, i, submenus[k]);
    submenus[k]->setTitle(gSortGames ? GameMenuText(first).left(3) + QStringLiteral(" --- ") +
                                           GameMenuText(last).left(3)
                                     : QStringLiteral("Games #%1").arg(k + 1));
  }
}

void playRandom() { OpenGame(RandomGamePosition()); }
// gStartPos and gLastPos hold game indexes in spite of their names. PositionOfGame turns them into
// the present menu positions, so both commands still find their game after a sort.
void mnuStarting() { OpenGame(PositionOfGame(gStartPos)); }
void mnuLast() { OpenGame(PositionOfGame(gLastPos)); }

// The hooks argument has been moved from by the time the body runs, so the body must use hooks_.
// The menu is a child of parent, not of this object.
MainMenu::MainMenu(QWidget* parent, MainMenuHooks hooks)
    : QObject(parent), hooks_(std::move(hooks)), menu_(new QMenu(QStringLiteral("Main"), parent)) {
  menu_->setObjectName(QStringLiteral("mnuPlay"));
  for (int k = 0; k < 8; ++k) {
    QMenu* submenu = menu_->addMenu(QStringLiteral("Games #%1").arg(k + 1));
    submenu->setObjectName(QStringLiteral("mnuGames%1").arg(k + 1));
    // Connected once for each submenu and not for each item, so it also serves after a refill; the
    // position is read from the item at the click.
    connect(submenu, &QMenu::triggered, this, [](QAction* action) { OpenGame(action->data().toInt()); });
    submenus_[k] = submenu;
  }
  FillGameMenus();
  menu_->addSeparator();
  addItem(menu_, QStringLiteral("Random game"), QStringLiteral("playRandom"), playRandom);
  addItem(menu_, QStringLiteral("Starting game"), QStringLiteral("mnuStarting"), mnuStarting);
  addItem(menu_, QStringLiteral("Last game"), QStringLiteral("mnuLast"), mnuLast);
  menu_->addSeparator();
  QMenu* common = menu_->addMenu(QStringLiteral("Common"));
  common->setObjectName(QStringLiteral("mnuCommon"));
  buildCommon(common);
  addHookItem(menu_, QStringLiteral("Help"), QStringLiteral("mnuHelp"), hooks_.help);
  addHookItem(menu_, QStringLiteral("About"), QStringLiteral("mnuAbout"), hooks_.about);
  menu_->addSeparator();
  addHookItem(menu_, QStringLiteral("Web site #1"), QStringLiteral("mnuhome"), hooks_.webSite1);
  addHookItem(menu_, QStringLiteral("Web site #2"), QStringLiteral("mnuHome2"), hooks_.webSite2);
}

void MainMenu::buildCommon(QMenu* common) {
  QMenu* starting = common->addMenu(QStringLiteral("Set the starting game"));
  // An action group is exclusive by default, so marking one choice clears the other.
  auto* startingGroup = new QActionGroup(starting);
  const char* startingCaptions[] = {"Random", "Selected game (none)"};
  for (int i = 0; i < 2; ++i) {
    QAction* choice = addCheckItem(starting, QString::fromLatin1(startingCaptions[i]),
                                   QStringLiteral("stgame%1").arg(i), gStartChoice == i, [this, i] {
                                     // The menu only reads gStartChoice and gScreenMode, to set
                                     // the first marks. A new choice is passed to the hook, and
                                     // without a hook nothing but the mark changes.
                                     if (hooks_.startingGame) hooks_.startingGame(i);
                                   });
    startingGroup->addAction(choice);
  }

  QMenu* screen = common->addMenu(QStringLiteral("Screen"));
  auto* screenGroup = new QActionGroup(screen);
  for (int mode = 0; mode < 8; ++mode) {
    QAction* size = addCheckItem(screen, QString::fromLatin1(kScreenSizeCaptions[mode]),
                                 QStringLiteral("mnuScreenSize%1").arg(mode), gScreenMode == mode, [this, mode] {
                                   if (hooks_.screenSize) hooks_.screenSize(mode);
                                 });
    // The full-screen modes wait until start-up has found what the display offers.
    size->setEnabled(mode < 3);
    screenGroup->addAction(size);
  }

  addCheckItem(common, QStringLiteral("Rounded rectangle window when not in full screen"), QStringLiteral("mnuRounded"),
               gRounded, [this] {
                 // The handler is made before its action exists, so it looks the action up by
                 // name. That name must match the one given to addCheckItem, as the result is used
                 // without a test for null.
                 gRounded = item(QStringLiteral("mnuRounded"))->isChecked();
                 SaveShellSetting("SrOn", gRounded);
                 if (hooks_.roundedChanged) hooks_.roundedChanged();
               });
  addCheckItem(common, QStringLiteral("Grayscale gradient for background"), QStringLiteral("mnuGradient"), gGreyBack,
               [this] {
                 gGreyBack = item(QStringLiteral("mnuGradient"))->isChecked();
                 SaveShellSetting("MDIback", gGreyBack);
                 if (hooks_.gradientChanged) hooks_.gradientChanged();
               });
  addCheckItem(common, QStringLiteral("Sound on"), QStringLiteral("mnuSound"), gSoundOn, [this] {
    gSoundOn = item(QStringLiteral("mnuSound"))->isChecked();
    SaveShellSetting("SoundOn", gSoundOn);
  });
  addCheckItem(common, QStringLiteral("Sort the games names alphabetically, in 'Main' submenu"),
               QStringLiteral("mnuSort"), gSortGames, [this] { mnuSort(); });
  addCheckItem(common, QStringLiteral("Short description of games on, in 'Main' submenu"), QStringLiteral("mnuShort"),
               gShortDesc, [this] { mnuShort(); });
  addCheckItem(common, QStringLiteral("Hide the year of first release in short descriptions"),
               QStringLiteral("mnuYear"), gHideYear, [this] { mnuYear(); });
  addCheckItem(common, QStringLiteral("Allow the multiple instances of the program Quendara"),
               QStringLiteral("mnuAmi"), gMultiInstance, [this] {
                 gMultiInstance = item(QStringLiteral("mnuAmi"))->isChecked();
                 SaveShellSetting("Ami", gMultiInstance);
               });
  common->addSeparator();
  addHookItem(common, QStringLiteral("Copy the text from 'Help' or 'About' window to clipboard"),
              QStringLiteral("mnuCopyCB"), hooks_.copyHelpText);
  addItem(common, QStringLiteral("Copy the submenu descriptions of games to clipboard"), QStringLiteral("mnuCopyCBSD"),
          [this] { mnuCopyCBSD(); });
}

// findChild also searches the submenus, so items under "Common" are found from here. The result is
// null for an unknown name, and game items have no name to be found by.
QAction* MainMenu::item(const QString& name) const { return menu_->findChild<QAction*>(name); }

// The name becomes the object name that item() searches for, so it has to be unique within the
// whole menu.
QAction* MainMenu::addItem(QMenu* menu, const QString& caption, const QString& name, std::function<void()> action) {
  QAction* added = menu->addAction(caption);
  added->setObjectName(name);
  connect(added, &QAction::triggered, this, [action = std::move(action)] { action(); });
  return added;
}

QAction* MainMenu::addCheckItem(QMenu* menu, const QString& caption, const QString& name, bool checked,
                                std::function<void()> action) {
  QAction* added = addItem(menu, caption, name, std::move(action));
  // setChecked comes after the connection but does not run the action: it emits toggled, while
  // addItem connects to triggered.
  added->setCheckable(true);
  added->setChecked(checked);
  return added;
}

// The item keeps its own copy of the hook, taken while the menu is built, so a later change to
// hooks_ would not reach it. An empty hook leaves the item in place with no effect.
QAction* MainMenu::addHookItem(QMenu* menu, const QString& caption, const QString& name,
                               const std::function<void()>& hook) {
  return addItem(menu, caption, name, [hook] {
    if (hook) hook();
  });
}

// gCurPos is a menu position, and sorting moves games to other positions. The open game's index is
// therefore read before SortGames and turned back into a position afterwards: a game with index 40
// that moves from position 3 to 57 leaves gCurPos at 57. With no game open, gCurPos stays as it
// was.
void MainMenu::mnuSort() {
  gSortGames = item(QStringLiteral("mnuSort"))->isChecked();
  const bool gameOpen = gCurPos >= 0 && gCurPos < gGameCount;
  const int openIndex = gameOpen ? gPosToIndex[gCurPos] : -1;
  // Must come before the refill, which takes its captions by position.
  SortGames();
  FillGameMenus();
  if (gameOpen) gCurPos = PositionOfGame(openIndex);
  SaveShellSetting("SortGames", gSortGames);
}

// The order of the games stays the same here and in mnuYear, so only the captions are refilled and
// gCurPos still holds.
void MainMenu::mnuShort() {
  gShortDesc = item(QStringLiteral("mnuShort"))->isChecked();
  FillGameMenus();
  SaveShellSetting("ShoDe", gShortDesc);
}

void MainMenu::mnuYear() {
  gHideYear = item(QStringLiteral("mnuYear"))->isChecked();
  FillGameMenus();
  SaveShellSetting("NoYear2", gHideYear);
}

// Builds the text afresh at each call, so it follows the menu's present settings, and reports
// success only once the clipboard has taken it.
void MainMenu::mnuCopyCBSD() {
  if (!CopyTextToClipboard(SubmenuDescriptionsText())) {
    ShowShellMessage(QStringLiteral("Copy the submenu descriptions of games to clipboard failed!"));
    return;
  }
  ShowShellMessage(QStringLiteral("Copy the submenu descriptions of games to clipboard successful!") +
                   QStringLiteral(" Now you can paste that text to translator or editor software for example."));
}

}  // namespace shell
