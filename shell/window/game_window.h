#pragma once
// The base of every game window. The shell creates a window hidden, runs its formLoad, makes
// it a child of the main window, shows it, and when another game opens calls exitGame and
// retires it. A window's load handler starts with the load guard:
//
//   void frmMahjong::formLoad() {
//     if (SkipGameLoad(objectName())) return;
//     gHelpText = ...;
//     ...
//   }
#include <QWidget>

class QMenu;

namespace shell {

// The load guard: false (go on loading) only for the window the shell is opening, and then
// the random generator has been seeded from the clock and the caption status cleared.
// True while the table is walked, while a game or the program is closing, and for a window
// loaded only to lend its pictures.
bool SkipGameLoad(const QString& name);

class GameWindow : public QWidget {
  Q_OBJECT
 public:
  // name is the window's name in the game table ("frmMahjong"), also its objectName.
  explicit GameWindow(const QString& name, QWidget* parent = nullptr);
  ~GameWindow() override;

  // The load handler; may run a second time at the final size (Monopoly INT, Falvrin).
  virtual void formLoad() = 0;

  // Called by the shell after the window was closed: stop timers, loops and engines. It may
  // run on a window whose set-up never ran (the load guard refused).
  virtual void exitGame() {}
  virtual bool hasExitGame() const { return true; }  // the card game has none

  // The networked games place themselves and their side windows instead of being centred.
  virtual void centerForms() {}
  // Omble Chess fits its window to its zoom factor and the screen.
  virtual void set_KF() {}

  QMenu* mnuGame() const { return mnuGame_; }        // captioned "Game"; never null
  QMenu* mnuOptions() const { return mnuOptions_; }  // null for windows without options

  // Marks a long-running handler (a real-time loop, an animation, a computer move) that yields
  // to the event loop. It doubles as the window's busy flag against re-entry, and a window
  // retired by the shell meanwhile is only destroyed once the last such handler has left.
  class BusyScope {
   public:
    explicit BusyScope(GameWindow* window);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    GameWindow* window_;
  };
  bool isBusy() const { return busyDepth_ > 0; }

  // The shell's side of closing: the window is hidden and destroyed from the event loop,
  // never while one of its BusyScopes is open.
  void retire();
  bool isRetired() const { return retired_; }

 protected:
  // Adds the "Options" submenu to the "Game" menu (disabled until the shell enables it).
  QMenu* addOptionsMenu(const QString& caption = QStringLiteral("Options"));

 private:
  void releaseIfDone();

  QMenu* mnuGame_;
  QMenu* mnuOptions_ = nullptr;
  int busyDepth_ = 0;
  bool retired_ = false;
};

}  // namespace shell
