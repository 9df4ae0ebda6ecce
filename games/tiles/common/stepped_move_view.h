#pragma once
// How a same-image game's window plays a move that paces itself: the rules say how long each
// step waits (a piece travelling, a group vanishing, a pause, new images blinking), the window
// waits in the shell's frame loop and redraws after every step.
#include <functional>

#include "shell/core/effects.h"

namespace shell {
class GameWindow;
}

namespace tiles {

struct MoveSteps {
  std::function<bool()> busy;
  std::function<int()> stepMs;
  std::function<shell::Effects()> step;
};

template <class Game>
MoveSteps StepsOf(Game& game) {
  return {[&game] { return game.busy(); }, [&game] { return game.stepMs(); }, [&game] { return game.step(); }};
}

// Runs a move's steps to their end while the game is busy, each stepMs() after the last one
// ended; the game may change its pace between steps. Stops when the frame loop is stopped
// (the window or the program closes).
void RunSteps(shell::GameWindow& window, const MoveSteps& steps);
template <class Game>
void RunSteps(shell::GameWindow& window, Game& game) {
  RunSteps(window, StepsOf(game));
}

// The player's command as one command of the window: it runs and its effects play, then the
// rules step on to the move's end. Refused with the beep while another command runs, so that
// no new board or second move starts inside it.
void PlaySteppedMove(shell::GameWindow& window, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw, const MoveSteps& steps);
template <class Game>
void PlaySteppedMove(shell::GameWindow& window, Game& game, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw) {
  PlaySteppedMove(window, command, redraw, StepsOf(game));
}

}  // namespace tiles
