#pragma once
// The base of every game window. The shell creates a window hidden, runs its formLoad, makes
// it a child of the main window, shows it, and when another game opens calls exitGame and
// retires it. A window keeps its rules in a plain C++ model and turns the player's input into
// the model's commands through run(), which plays the effects the command returns:
//
//   void frmNim::formLoad() {
//     if (SkipGameLoad()) return;
//     gHelpText = ...;
//     run([this] { return game_.newGame(); });
//   }
#include "shell/art/art.h"
#include "shell/core/effects.h"
#include "shell/window/game_menu.h"

#include <QWidget>

#include <functional>
#include <vector>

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
  // The window's name in the game table ("frmMahjong") is its objectName; a window registered
  // by its class is named by the registry, after the class.
  explicit GameWindow(QWidget* parent = nullptr);
  GameWindow(const QString& name, QWidget* parent);
  ~GameWindow() override;

  // The load handler; may run a second time at the final size (Monopoly INT, Falvrin).
  virtual void formLoad() = 0;

  // Called by the shell after the window was closed: stop timers, loops and engines. It may
  // run on a window whose set-up never ran (the load guard refused). The frame loop, if one
  // runs, has been told to stop before.
  virtual void exitGame() {}
  virtual bool hasExitGame() const { return true; }  // the card game has none

  // The networked games place themselves and their side windows instead of being centred.
  virtual void centerForms() {}
  // Omble Chess fits its window to its zoom factor and the screen.
  virtual void set_KF() {}

  QMenu* mnuGame() const { return menu_.menu(); }    // captioned "Game"; never null
  QMenu* mnuOptions() const { return mnuOptions_; }  // null for windows without options
  GameMenu& gameMenu() { return menu_; }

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

  // --- the command runner
  struct RunOptions {
    bool beepWhenRefused = false;  // a command refused while another runs gives the beep
    bool waitPointer = false;      // the wait pointer shows while the command runs
    QWidget* disable = nullptr;    // disabled while the command runs (a board's panel)
    // Runs even inside another command's waits (a level command a game takes during a move's
    // paced steps); the other command then finds the game changed under it.
    bool insideAnother = false;
  };
  // Runs one of the player's commands: refused while another command runs (a command's waits
  // and message boxes let input in) unless asked, else it holds the busy scope, runs, redraws, refreshes
  // the menu's states, then plays the returned effects in order. Nothing more happens once
  // the window is retired.
  void run(const std::function<Effects()>& command, RunOptions options);
  void run(const std::function<Effects()>& command) { run(command, RunOptions{}); }
  bool commandRunning() const { return commandDepth_ > 0; }
  // Runs work now when no command runs, else as soon as the running one has ended.
  void whenIdle(std::function<void()> work);

  // Plays effects in order: sounds, the beep, message boxes, the caption status, and the
  // game's own through playOwnEffect. Stops as soon as the window is retired.
  void playEffects(const Effects& effects);

  // --- the frame loop of animations and real-time games, run from inside a command
  enum class Pacing {
    AfterEachStep,  // every step comes stepMs after the last one ended (animations)
    FixedRate,      // steps keep to the clock, catching up a few steps at most (real-time games)
  };
  // Steps the game every stepMs while running() holds: each step's effects play and the
  // window redraws. Ends when running() turns false, stopFrames() is called, the window is
  // retired or the program quits. Waits in the event loop, using no processor time.
  void runFrames(int stepMs, const std::function<bool()>& running, const std::function<Effects()>& step,
                 Pacing pacing = Pacing::AfterEachStep);
  void stopFrames() { framesStopped_ = true; }
  bool framesRunning() const { return framesRunning_; }
  // How many steps the frame loop has run since the window was made.
  int framesRun() const { return framesRun_; }

 protected:
  // Member form of the load guard, for this window.
  bool SkipGameLoad() const { return shell::SkipGameLoad(objectName()); }
  static bool SkipGameLoad(const QString& name) { return shell::SkipGameLoad(name); }

  // Adds the "Options" submenu to the "Game" menu (disabled until the shell enables it).
  QMenu* addOptionsMenu(const QString& caption = QStringLiteral("Options"));

  // Draws the state again; run() and the frame loop call it after every command and step.
  virtual void redraw() {}
  // Carries out an effect of the game's own kind.
  virtual void playOwnEffect(const Effect&) {}

 private:
  void releaseIfDone();

  GameMenu menu_;
  ArtUseScope artUse_;  // the pictures this window asks for go with it when no later window uses them
  QMenu* mnuOptions_ = nullptr;
  int busyDepth_ = 0;
  int commandDepth_ = 0;
  bool retired_ = false;
  bool framesStopped_ = false;
  bool framesRunning_ = false;
  int framesRun_ = 0;
  std::vector<std::function<void()>> whenIdle_;
};

}  // namespace shell
