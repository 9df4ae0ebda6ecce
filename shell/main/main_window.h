#pragma once
// The main window: the program's only top-level window. Borderless, with its own 20-pixel
// title bar ("M" and "G" buttons, the caption status line, minimise and exit), the background
// gradient, the rounded outline, and one game window at a time inside it.
#include "shell/main/main_menu.h"
#include "shell/art/picture_surface.h"

#include <functional>

namespace shell {

class DrawnTitleBar;
class GameHost;

// What the screen modes and the Help and About window add to the main window. Every hook may
// stay empty; the two sizing hooks then fall back to the main window's own plain fit.
struct MainWindowHooks {
  std::function<void(int force)> resizeMainToGame;  // after a game opened or changed its size
  std::function<void(int mode)> screenSize;         // applies a screen mode (start-up: the saved one)
  std::function<void(MainMenu&)> initMenusAndModes; // enables the full-screen modes the display offers
  std::function<void()> saveDisplayMode;            // remembers the display mode at start-up
  std::function<void()> applyScreenMode;            // restoring after a minimise in full screen
  std::function<void()> placeFullScreen;            // a resize in full screen
  std::function<void()> leaveFullScreen;            // minimise in full screen and program end: display back
  std::function<void()> closeHelpWindow;            // another game opens
  std::function<void()> quit;                       // ends the program; RequestQuit and quit by default
};

class MDIfrmMain : public PictureSurface {
  Q_OBJECT
 public:
  explicit MDIfrmMain(MainWindowHooks hooks = {}, MainMenuHooks menuHooks = {});
  ~MDIfrmMain() override;

  MainMenu& mainMenu() { return *menu_; }
  GameHost& host() { return *host_; }
  DrawnTitleBar& titleBar() { return *picTitle_; }
  PictureSurface& mainButton() { return *picMain_; }
  PictureSurface& gameButton() { return *picGame_; }

  // The title-bar buttons' commands.
  void picMainClick();  // pops up the "Main" menu at (0, 20) of the title bar
  void picGameClick();  // pops up the open game's "Game" menu at (20, 20) of the title bar
  void picMinClick();
  void picExitClick();

  // Repaints the title bar at the current width with the last status; unless keepBackground,
  // also the background gradient; then centres the game and re-applies the outline.
  void refreshFrame(bool keepBackground);
  void resizeMainToGame(int force);

  // The plain fit used until the screen modes take over: the main window as wide as the game
  // and 20 pixels higher, centred on the screen the first time or when recenter is set.
  void fitAroundGame(int force, bool recenter);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void drawCaption();
  void enableGameButton(bool enabled);

  MainWindowHooks hooks_;
  DrawnTitleBar* picTitle_;
  PictureSurface* picMain_;
  PictureSurface* picGame_;
  MainMenu* menu_;
  GameHost* host_;
  bool restoreAfterMinimise_ = false;
  bool closingInProgress_ = false;
  bool exitInProgress_ = false;
  bool placed_ = false;
};

// The main window now open; null before start-up made it and after it closed.
MDIfrmMain* MainForm();

// The shell's routine for the main window's frame, as refreshFrame of the open main window.
void RefreshFrame(bool keepBackground);

}  // namespace shell
