#pragma once
// How the same-image games run a move that paces itself (groups vanishing one after another,
// new images blinking, a red cross shown for a second): the player's command and the rest of
// its move run as one command of the window, so that New Game and the board are refused with
// the beep until the move has ended. While game.busy(), game.step() comes game.stepMs() after
// the last step's effects have played.
#include <functional>

#include "shell/window/game_window.h"

namespace tiles {

template <class Game>
void PlayPacedMove(shell::GameWindow& window, Game& game, const std::function<shell::Effects()>& command,
                   const std::function<void()>& redraw) {
  window.run(
      [&] {
        const shell::Effects first = command();
        redraw();
        window.playEffects(first);
        bool stepped = true;
        while (game.busy() && stepped && !window.isRetired()) {
          const int ms = game.stepMs();
          stepped = false;  // stays false when the frame loop was stopped: the window or the program closes
          window.runFrames(ms, [&game, ms] { return game.busy() && game.stepMs() == ms; },
                           [&] {
                             stepped = true;
                             return game.step();
                           });
        }
        return shell::Effects{};
      },
      {.beepWhenRefused = true});
}

}  // namespace tiles
