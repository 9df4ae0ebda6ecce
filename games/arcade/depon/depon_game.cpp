/*
 * Plays the engine in simulated time: play sets up a rule set and restarts the clock, step runs
 * the ticks that fall due, and the input methods pass keys, pointer moves and clicks on while a
 * game runs. After each of these engine calls, drain takes the queued events and turns them into
 * the status, the score, the rising interval and the sounds handed back. A game must be started
 * with play first, because set-up leaves the engine in its ended state and step and input then do
 * nothing to it.
 */
#include "games/arcade/depon/depon_game.h"

#include <algorithm>

#include "shell/core/rounding.h"

namespace depon {
namespace {

struct PlayEntry {
  Play play;
  const char* name;
};
constexpr PlayEntry kPlays[] = {
    {Play::Marathon, "Marathon"}, {Play::LineClear, "Line Clear"}, {Play::TimeClear, "Time Clear"},
    {Play::Garbage, "Garbage"},   {Play::ThreeD, "3D Mode"},
};

}  // namespace

DePonGame::DePonGame(Rnd rnd) : engine_(std::move(rnd)) {
  // The -1 leaves the number of starting tiles to the engine: 5/12 of the 60 cells, which is 25.
  engine_.InitPanelDePon(kSheetWidth, kSheetHeight, kColumns, kRows, kTile, -1, 8, 0, 1, 2);
  // Set-up queues events of its own; dropping them keeps them out of the first game's drain.
  engine_.TakeEvents();
}

template <typename Call>
Effects DePonGame::call(Call&& engineCall) {
  Effects effects;
  engineCall();
  drain(effects);
  return effects;
}

void DePonGame::drain(Effects& effects) {
  for (const Event& event : engine_.TakeEvents()) {
    switch (event.kind) {
      case EventKind::MapLoaded:
        status_.clear();
        shownScore_ = 0;
        break;
      case EventKind::ScoreChanged:
        shownScore_ = event.args.at(0);
        break;
      case EventKind::RaiseLevel:
        if (engine_.IncreaseSpeed) {
          // 500 becomes 450, then 405. An interval of 4 gives 3.6 and rounds back to 4, so the
          // test below stops the shortening there.
          const int shorter = shell::Round(engine_.TimerBigInterval * 0.9);
          if (shorter > 0 && shorter < engine_.TimerBigInterval) {
            engine_.TimerBigInterval = shorter;
            // A timer given a new interval starts it afresh.
            nextRise_ = now_ + shorter;
          }
          engine_.IncreaseSpeed = false;
        }
        break;
      case EventKind::PDPGameOver:
        status_ = "Game Over";
        effects.push_back(shell::SoundEffect(shell::SND_OVER));
        break;
      case EventKind::PDPGameWon:
        status_ = "Round Clear";
        effects.push_back(shell::SoundEffect(shell::SND_OVATION));
        break;
      case EventKind::Sound:
        effects.push_back(shell::SoundEffect(event.args.at(0)));
        break;
      default:
        break;
    }
  }
}

Effects DePonGame::play(Play play) {
  return call([this, play] {
    engine_.reset();
    status_.clear();
    engine_.gameover = false;
    if (play == Play::ThreeD) {
      engine_.Init3DMode();
      // InitGrid must not reset here, since a reset turns the cylinder back into the flat field.
      engine_.InitGrid(false);
    } else {
      engine_.InitGrid(true);
    }
    if (play == Play::LineClear) {
      // Set after InitGrid, whose reset returns Lines to 0 and Mode to marathon. From -5, five
      // rows must rise before the round can be won.
      engine_.Lines = -5;
      engine_.Mode = cDePon::kLineClear;
    } else if (play == Play::TimeClear) {
      // 120000 / 500 gives 240 rising ticks, counted down by IncreaseOffset.
      engine_.Currtime = shell::Round(static_cast<double>(kTimeClearMs) / engine_.TimerBigInterval);
      engine_.Mode = cDePon::kTimeClear;
    } else if (play == Play::Garbage) {
      engine_.doGarbage = 3;
    }
    for (const PlayEntry& entry : kPlays)
      if (entry.play == play) modeName_ = entry.name;
    now_ = 0;
    nextTick_ = kTickMs;
    nextRise_ = engine_.TimerBigInterval;
  });
}

Effects DePonGame::step(int ms) {
  Effects effects;
  const long long until = now_ + ms;
  // The ticks due within the step, earliest first; an animation tick goes before a rising tick
  // of the same moment, whatever the step's length.
  while (running()) {
    const long long next = std::min(nextTick_, nextRise_);
    if (next > until) break;
    now_ = next;
    if (nextTick_ == next) {
      nextTick_ += kTickMs;
      engine_.DecrementOffsets(-1);
    } else {
      // Moved on before the engine call, so that a level rise drained below can replace it.
      nextRise_ += engine_.TimerBigInterval;
      engine_.IncreaseOffset(engine_.Speed);
    }
    drain(effects);
  }
  now_ = until;
  return effects;
}

Effects DePonGame::keyDown(int keyCode) {
  if (!running()) return {};
  return call([this, keyCode] { engine_.KeyDown(keyCode); });
}

Effects DePonGame::mouseMove(double x, double y) {
  if (!running()) return {};
  return call([this, x, y] { engine_.MouseMove(x, y); });
}

Effects DePonGame::click() {
  if (!running()) return {};
  return call([this] { engine_.Action(4); });
}

}  // namespace depon
