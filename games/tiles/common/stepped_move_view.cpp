/*
 * Plays a move to its end inside a single window command, waiting in the frame loop between steps.
 */
#include "games/tiles/common/stepped_move_view.h"

#include "shell/window/game_window.h"

namespace tiles {

void RunSteps(shell::GameWindow& window, const MoveSteps& steps) {
  while (steps.busy() && !window.isRetired()) {
    const int ms = steps.stepMs();
    bool stepped = false;
    // The loop runs for as long as the pace stays the same; a new stepMs() ends it, and the outer
    // loop starts another with the new wait.
    window.runFrames(ms, [&steps, ms] { return steps.busy() && steps.stepMs() == ms; },
                     [&] {
                       stepped = true;
                       return steps.step();
                     });
    if (!stepped) break;  // the frame loop was stopped: the window or the program closes
  }
}

void PlaySteppedMove(shell::GameWindow& window, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw, const MoveSteps& steps) {
  window.run(
      [&] {
        const shell::Effects first = command();
        redraw();
        window.playEffects(first);
        RunSteps(window, steps);
        // The command's effects were already played above, before the steps, so none are handed
        // back.
        return shell::Effects{};
      },
      {.beepWhenRefused = true});
}

}  // namespace tiles
