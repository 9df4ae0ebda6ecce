/*
 * Plays the bottle engine in game time and turns its queued events into score, level, phase and
 * effects for the window. step() moves clockMs_ from one due moment to the next, and gameTick()
 * and mainTick() each set their own next due time. Engine calls here that can raise events are
 * followed by handleEvents(), which may change the phase and so end the loop in step(). start()
 * leaves the score and virus_ alone, so a new game needs reset() before it.
 */
#include "games/arcade/drmario/drmario_game.h"

#include <algorithm>
#include <utility>

#include "shell/core/random.h"
#include "shell/core/rounding.h"

namespace drmario {
namespace {

// What the window passes the engine's two ticks, in pixels.
constexpr int kBottlePixels = 4;
constexpr int kPillPixels = 1;

int IntervalOf(int speed) { return kSpeedIntervalsMs[std::clamp(speed, 0, 2)]; }

}  // namespace

DrMarioGame::DrMarioGame(Rnd rnd)
    : rnd_(rnd ? std::move(rnd) : Rnd([] { return static_cast<double>(shell::Rnd()); })), engine_(rnd_) {
  reset();
}

// The old due times may stay, since step() does nothing while the phase is Waiting and start()
// sets both clocks.
Effects DrMarioGame::reset() {
  Effects effects{shell::CaptionEffect("")};
  engine_ = DrMarioCLS(rnd_);
  engine_.RandomizeBoard(kFirstLevelViruses, kLevelRows);
  handleEvents(effects);
  virus_ = kFirstLevelViruses;
  level_ = 1;
  score_ = 0;
  phase_ = Phase::Waiting;
  paused_ = false;
  startShape_ = false;
  return effects;
}

Effects DrMarioGame::start() {
  Effects effects;
  engine_.RandomizeBoard(kFirstLevelViruses, kFirstLevelRows);
  handleEvents(effects);
  level_ = 1;
  tickMs_ = IntervalOf(speed_);
  phase_ = Phase::Playing;
  paused_ = false;
  restartClocks();
  return effects;
}

void DrMarioGame::exit() { phase_ = Phase::Closed; }

void DrMarioGame::restartClocks() {
  tickDue_ = clockMs_ + tickMs_;
  mainDue_ = clockMs_ + kMainTickMs;
}

void DrMarioGame::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // Going on starts both clocks afresh; the wait between levels keeps what is left of it.
  if (!paused) restartClocks();
}

void DrMarioGame::setSpeed(int speed) {
  speed_ = std::clamp(speed, 0, 2);
  // This drops the cuts made by pulled pills: at medium speed an interval worn down to 45 ms is 50
  // ms again.
  tickMs_ = IntervalOf(speed_);
  tickDue_ = clockMs_ + tickMs_;
}

Effects DrMarioGame::keyDown(int key) {
  Effects effects;
  if (phase_ != Phase::Playing || paused_) return effects;
  engine_.KeyDown(key);
  handleEvents(effects);
  return effects;
}

Effects DrMarioGame::step(int ms) {
  Effects effects;
  if (!playing()) return effects;
  const long long target = clockMs_ + std::max(ms, 0);
  while (playing()) {
    // Due at the same moment, the end of the wait goes first, then the game tick, then the other.
    const long long tick = phase_ == Phase::Playing ? tickDue_ : target + 1;
    // A clock that does not run in this phase gets target + 1, which lies past the step and so is
    // not run.
    const long long wait = phase_ == Phase::Between ? betweenEnd_ : target + 1;
    const long long next = std::min({wait, tick, mainDue_});
    if (next > target) break;
    clockMs_ = next;
    // The coming level has one virus more: 4 becomes 5, and 5 - 3 gives level 2. The bottle is
    // still empty here; the next gameTick() fills it.
    if (next == wait) {
      ++virus_;
      level_ = virus_ - 3;
      tickMs_ = IntervalOf(speed_);
      tickDue_ = clockMs_ + tickMs_;
      startShape_ = false;
      phase_ = Phase::Playing;
    } else if (next == tick) {
      gameTick(effects);
    } else {
      mainTick();
    }
  }
  clockMs_ = target;
  return effects;
}

void DrMarioGame::gameTick(Effects& effects) {
  // Set before the engine runs, since a PulledTile event may shorten tickMs_ and set tickDue_
  // again.
  tickDue_ = clockMs_ + tickMs_;
  if (engine_.TileCount() == 0) {
    engine_.RandomizeBoard(virus_, kLevelRows);
  } else {
    engine_.DecrementOffsets(kBottlePixels);
    handleEvents(effects);
    // If the bottle was won just above, the engine is stopped and this does nothing.
    engine_.DecrementCurrentTile(kPillPixels);
  }
  handleEvents(effects);
}

void DrMarioGame::mainTick() {
  mainDue_ = clockMs_ + kMainTickMs;
  if (phase_ == Phase::Between) startShape_ = !startShape_;
  else engine_.SwitchViral();
}

void DrMarioGame::handleEvents(Effects& effects) {
  for (const Event& e : engine_.takeEvents()) {
    switch (e.kind) {
      case Event::VirusChanged: virusLabel_ = e.value; break;
      case Event::VirusKilled: score_ += DrMarioCLS::score(speed_, e.value); break;
      case Event::Sound: effects.push_back(shell::SoundEffect(e.value)); break;
      case Event::PulledTile:
        // The tenth pill cuts the interval: 100 ms becomes 90, and 81 after ten more. A result of
        // 0 is not taken, so time moves on between ticks.
        if (++pills_ < kPillsPerSpeedUp) break;
        pills_ = 0;
        if (const int shorter = shell::Round(tickMs_ * 0.9); shorter > 0) tickMs_ = shorter;
        tickDue_ = clockMs_ + tickMs_;
        break;
      case Event::LostGame:
        virus_ = kFirstLevelViruses;
        phase_ = Phase::Over;
        effects.push_back(shell::CaptionEffect("Game Over"));
        effects.push_back(shell::SoundEffect(shell::SND_OVER));
        break;
      case Event::WonGame:
        phase_ = Phase::Between;
        betweenEnd_ = clockMs_ + kBetweenLevelsMs;
        effects.push_back(shell::SoundEffect(shell::SND_OVATION));
        break;
      case Event::TilesCleared: break;
    }
  }
}

}  // namespace drmario
