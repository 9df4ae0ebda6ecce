#pragma once
// Opens one game window at a time inside the main window: closes the open one, finds the
// chosen game's window through the game table, loads it hidden, makes it a child of the main
// window, sizes the main window around it, centres and shows it.
#include "shell/window/game_window.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

namespace shell {

// What the main window adds around a game; every hook may stay empty.
struct GameHostHooks {
  std::function<void()> resizeMainToGame;         // ResizeMainToGame with 0 (screen modes)
  std::function<void()> closeHelpWindow;          // closes and releases the Help and About window
  std::function<void(bool)> enableGameButton;     // the title bar's "Game" button
};

class GameHost : public QObject {
  Q_OBJECT
 public:
  // Game windows become children of mainWindow. The newest host serves the free functions below.
  explicit GameHost(QWidget* mainWindow, GameHostHooks hooks = {});
  ~GameHost() override;

  void OpenGame(int position);
  void CenterGame();
  void FocusGame();
  void EnableGameMenu(bool enabled);
  // Closes the open game for good, as the program ends: its close handler and exitGame run
  // and the window is retired; gShellClosing stays set.
  void CloseGame();

  GameWindow* current() const { return current_; }
  QWidget* mainWindow() const { return mainWindow_; }

  // Start-up opens the first game before it shows the main window. Until then an opening does
  // not yield at its end, so that nothing the game started while it opened (the zero-delay
  // timer that starts a real-time game's loop) runs before the game can be seen: it runs in
  // the event loop that follows the showing.
  void holdStartsUntilShown(bool hold) { holdStarts_ = hold; }

 signals:
  void gameOpened(GameWindow* window);

 private:
  bool selectWindow();
  void closeOpenGame();

  QPointer<QWidget> mainWindow_;
  GameHostHooks hooks_;
  QPointer<GameWindow> current_;
  bool holdStarts_ = false;
};

// The host's routines for game windows and menus; they do nothing while no host exists.
void OpenGame(int position);
void CenterGame();
void FocusGame();
void EnableGameMenu(bool enabled);
GameWindow* CurrentGameWindow();

// Makes window a child of parent, keeping it hidden; false when it cannot.
bool MakeChildWindow(QWidget* window, QWidget* parent);

// Top-left corner of a centred game window: one pixel left of centre and 140 twips below
// the vertical centre, which leaves room for the title bar.
QPoint CenteredGamePos(QSize mainSize, QSize gameSize);

}  // namespace shell
