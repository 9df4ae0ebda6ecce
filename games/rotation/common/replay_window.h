#pragma once
// The frame of the puzzles that replay their own solution (Pegs, Thrannel): the "Game" menu of
// "New Game", "Retry the same Game" (Ctrl+R), "Solution" and "Options"; while the solution
// replays, the "Game" menu and "Options" are off, and every command or click is refused with
// the beep while another, or its waiting sound, still runs.
#include "shell/window/game_window.h"

#include <functional>

class QMenu;

namespace rotation {

class ReplayWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  using Effects = shell::Effects;

  bool solutionRunning() const { return solutionRunning_; }

 protected:
  using GameWindow::GameWindow;

  struct Commands {
    std::function<Effects()> newGame;
    std::function<Effects()> retry;
    QString solutionName;             // the "Solution" item's object name
    std::function<void()> replay;     // plays the solution through, pacing itself
  };
  // The menu; the game adds its own choices to the "Options" it returns.
  QMenu* buildReplayMenu(Commands commands);
  void play(const std::function<Effects()>& command);

 private:
  void runSolution();

  Commands commands_;
  bool solutionRunning_ = false;
};

}  // namespace rotation
