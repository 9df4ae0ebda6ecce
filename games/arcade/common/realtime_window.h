#pragma once
// The base of the real-time game windows: the game's model runs in the shell's frame loop, at
// a fixed rate, while the model says it plays and "Pause Game" is off; the window only draws
// the model's state and plays its effects.
//
//   class frmGame : public arcade::RealTimeWindow {
//     bool gamePlays() const override { return game_.playing(); }
//     Effects stepGame(int ms) override { return game_.step(ms); }
//     void gameKeyDown(int key) override { game_.keyDown(key); }
//   };
//   addNewGame([this] { return game_.reset(); });            // "New Game" shows "Continue"
//   addPauseItem();                                          // "Pause Game", Ctrl+P
//   setContinueButton(button, [this] { return game_.start(); });
//   options item: gameCommand([this] { ...; return Effects{}; });
//
// Keys: the window sees them before its controls and hands them to the model at once, as the
// keyboard's key codes (held_keys.h); a held key's repeated presses count as key-downs, its
// repeated releases are dropped. While the loop runs the next frame draws what a key did;
// otherwise the window draws at once.
//
// Commands ("New Game", "Pause Game", options, "Continue") stop the loop first, run, and the
// loop goes on by itself when the game plays afterwards. Paused, over or closed, nothing runs:
// no loop and no timer.
//
// The game also stands still while the player is busy elsewhere: a menu or a list open, a
// modal box, or the Help window. It goes on where it stood once that closes.
#include <functional>

#include "shell/window/game_window.h"

class QAction;
class QKeyEvent;

namespace shell {
class ctrl_SkinableButton;
}

namespace arcade {

using shell::Effects;

// The keyboard's code of a Qt key (37 for Left, 65 for A); 0 for keys no game knows.
int KeyCodeOf(int qtKey);

class RealTimeWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr int kFrameMs = 16;

  bool paused() const { return paused_; }
  QAction* pauseItem() const { return mnuPause_; }
  void exitGame() override;

 protected:
  explicit RealTimeWindow(QWidget* parent, int frameMs = kFrameMs);

  // What the game's model answers.
  virtual bool gamePlays() const = 0;
  virtual Effects stepGame(int ms) = 0;
  virtual void gameKeyDown(int /*key*/) {}
  virtual void gameKeyUp(int /*key*/) {}
  virtual void pauseChanged(bool /*paused*/) {}

  // "New Game" (newg): the loop stops, "Pause Game" goes off, "Continue" shows, then newGame.
  void addNewGame(std::function<Effects()> newGame);
  // A separator and the check item "Pause Game" (mnuPause, Ctrl+P); with `allowed`, the item
  // does nothing while it says no.
  void addPauseItem(std::function<bool()> allowed = {});
  // Shown while paused.
  void setPausedLabel(QWidget* label);
  // "Continue": hides itself, takes "Pause Game" off, runs start, and the loop begins.
  void setContinueButton(shell::ctrl_SkinableButton* button, std::function<Effects()> start);
  void showContinue(bool shown);
  bool continueShowing() const;

  // Runs a command of the player's with the loop stopped; the loop then goes on while the
  // game plays and is not paused.
  void gameCommand(std::function<Effects()> command);
  // Input that goes straight to the model (a key, a click).
  void gameInput(const std::function<void()>& input);
  void setPaused(bool paused);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool canRun() const;
  void runLoop();
  // After a hold has stopped the loop: starts it again once the last thing holding it hides.
  void watchForRelease();
  void releaseIfFree();
  // True when the event was a key the window took.
  bool takeKey(QKeyEvent* event, bool down);

  int frameMs_;
  QObject* releaseWatch_ = nullptr;  // set while a hold keeps a playing game still
  bool paused_ = false;
  bool closed_ = false;
  bool driving_ = false;   // runLoop is on the stack
  bool goOn_ = false;      // a command stopped the loop and wants it to go on
  QAction* mnuPause_ = nullptr;
  QWidget* lblPaused_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace arcade
