#pragma once
// How a line or shifting game's window plays a move that paces itself: the player's command
// runs and its effects play, then the rules step on, each step stepMs() after the last one
// ended, while they are busy (images vanishing, a pause, new images blinking). Refused with
// the beep while another command runs, so that no new board or second move starts inside it.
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

void PlaySteppedMove(shell::GameWindow& window, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw, const MoveSteps& steps);

// The same for rules with busy(), stepMs() and step().
template <class Game>
void PlaySteppedMove(shell::GameWindow& window, Game& game, const std::function<shell::Effects()>& command,
                     const std::function<void()>& redraw) {
  PlaySteppedMove(window, command, redraw,
                  {[&game] { return game.busy(); }, [&game] { return game.stepMs(); }, [&game] { return game.step(); }});
}

}  // namespace tiles
