#pragma once
// How the line games' windows pace a move of their rules: groups vanishing a second apart, new
// images blinking 150 ms apart. The rules say how long the next step waits (stepMs) and take it
// (step); the window redraws and plays each step's effects. Runs inside one of the window's
// commands, and ends early when the frame loop is stopped (the window or the program closes).
#include "shell/window/game_window.h"

#include <functional>

namespace tiles {

template <class Game>
void StepMoveToItsEnd(shell::GameWindow& window, Game& game) {
  int steps = 0;
  while (game.busy() && !window.isRetired()) {
    const int ms = game.stepMs(), before = steps;
    window.runFrames(ms, [&game, ms] { return game.busy() && game.stepMs() == ms; },
                     [&game, &steps] {
                       ++steps;
                       return game.step();
                     });
    if (steps == before) break;
  }
}

// Runs one of the player's commands and then its move to the end, as one command of the
// window's: refused while another runs, the window redrawn and the command's own effects
// played before the move's first step.
template <class Game>
void RunMove(shell::GameWindow& window, Game& game, const std::function<void()>& redraw,
             const std::function<shell::Effects()>& command,
             shell::GameWindow::RunOptions options = {.beepWhenRefused = true}) {
  window.run(
      [&] {
        const shell::Effects first = command();
        redraw();
        window.playEffects(first);
        StepMoveToItsEnd(window, game);
        return shell::Effects{};
      },
      options);
}

}  // namespace tiles
