#pragma once
// The "Main" menu: the eight game submenus filled from the game table, the game commands
// and the "Common" options. Items that belong to other parts of the main window (screen
// modes, Help and About, web sites, the starting-game choice) call the hooks given here.
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace shell {

class GameHost;

// Fills the submenus with the captions of their menu positions and titles them by their
// first and last entries (sorted) or "Games #1" to "Games #8". Each item's data is its
// menu position.
void FillGameMenus(const std::array<QMenu*, 8>& submenus);

// The game commands; games may call them to restart themselves.
void playRandom();   // a random position among the offered games (RandomGamePosition)
void mnuStarting();  // the first game opened in this run
void mnuLast();      // the game opened last, that is the open game

struct MainMenuHooks {
  std::function<void(int)> startingGame;  // "Random" (0) or "Selected game" (1)
  std::function<void(int)> screenSize;    // screen mode 0..7
  std::function<void()> roundedChanged;   // after gRounded changed and was saved
  std::function<void()> gradientChanged;  // after gGreyBack changed and was saved
  std::function<void()> copyHelpText;     // "Copy the text from 'Help' or 'About' window ..."
  std::function<void()> help;
  std::function<void()> about;
  std::function<void()> webSite1;
  std::function<void()> webSite2;
};

class MainMenu : public QObject {
  Q_OBJECT
 public:
  MainMenu(QWidget* parent, MainMenuHooks hooks = {});

  QMenu* menu() const { return menu_; }  // "Main", popped up from the title bar
  const std::array<QMenu*, 8>& gameSubmenus() const { return submenus_; }
  // The item of that name ("mnuSort", "playRandom", "mnuScreenSize3", ...).
  QAction* item(const QString& name) const;

  void FillGameMenus() { shell::FillGameMenus(submenus_); }

 private:
  // Check items run after the click has already toggled their mark.
  void mnuSort();
  void mnuShort();
  void mnuYear();
  void mnuCopyCBSD();
  QAction* addItem(QMenu* menu, const QString& caption, const QString& name, std::function<void()> action);
  QAction* addCheckItem(QMenu* menu, const QString& caption, const QString& name, bool checked,
                        std::function<void()> action);
  QAction* addHookItem(QMenu* menu, const QString& caption, const QString& name,
                       const std::function<void()>& hook);
  void buildCommon(QMenu* common);

  MainMenuHooks hooks_;
  QMenu* menu_;
  std::array<QMenu*, 8> submenus_{};
};

}  // namespace shell
