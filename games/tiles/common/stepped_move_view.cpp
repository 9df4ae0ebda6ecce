#include "games/tiles/common/stepped_move_view.h"

#include "shell/window/game_window.h"

namespace tiles {

void PlaySteppedMove(shell::GameWindow& window, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw, const MoveSteps& steps) {
  window.run(
      [&] {
        const shell::Effects first = command();
        redraw();
        window.playEffects(first);
        int stepped = 0;
        while (steps.busy() && !window.isRetired()) {
          const int ms = steps.stepMs(), before = stepped;
          window.runFrames(ms, [&steps, ms] { return steps.busy() && steps.stepMs() == ms; },
                           [&] {
                             ++stepped;
                             return steps.step();
                           });
          if (stepped == before) break;  // the frame loop was stopped: the window or the program closes
        }
        return shell::Effects{};
      },
      {.beepWhenRefused = true});
}

}  // namespace tiles
