#include "games/race/race_step_window.h"

namespace race {

void StepWindow::play(const std::function<shell::Effects()>& command) {
  hunt::PlayThenComputer(
      *this, command, {[this] { return stepsDue(); }, [this] { return step(); }, stepMs_}, [this] { redraw(); }, true);
}

// The steps let go first; the new game follows once their command has ended.
void StepWindow::newGame(std::function<shell::Effects()> command) {
  stopFrames();
  whenIdle([this, command] { play(command); });
}

}  // namespace race
