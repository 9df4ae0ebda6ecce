#pragma once
// How a same-image game's window plays a move that paces itself: the rules say how long each
// step waits (a piece travelling, a group vanishing, new images blinking), the window waits in
// the shell's frame loop and redraws after every step.
#include "shell/window/game_window.h"

namespace tiles {

// Runs a move's steps to their end while the game is busy, each game.stepMs() after the last
// one ended; the game may change its pace between steps. Stops when the frame loop is stopped
// (the window or the program closes).
template <class Game>
void RunSteps(shell::GameWindow& window, Game& game) {
  while (game.busy() && !window.isRetired()) {
    const int ms = game.stepMs();
    bool stepped = false;
    window.runFrames(ms, [&game, ms] { return game.busy() && game.stepMs() == ms; },
                     [&game, &stepped] {
                       stepped = true;
                       return game.step();
                     });
    if (!stepped) break;
  }
}

}  // namespace tiles
