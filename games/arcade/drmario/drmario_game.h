#pragma once
// A game of Dr. Mario, level after level: the bottle engine driven by two clocks on game time.
// The game tick (100, 50 or 25 ms by speed, 10 percent shorter every tenth pill) runs the bottle
// and the pill; the 500 ms tick swaps the virus pictures, or blinks the start shape while
// "Waiting..." shows for 4 s after a cleared level. step(ms) runs every tick that falls due in
// order, so any step size plays the same game.
#include <functional>

#include "games/arcade/drmario/drmario_rules.h"
#include "shell/core/effects.h"

namespace drmario {

using shell::Effects;

inline constexpr int kSpeedIntervalsMs[3] = {100, 50, 25};
inline constexpr int kMainTickMs = 500;
inline constexpr int kBetweenLevelsMs = 4000;
inline constexpr int kPillsPerSpeedUp = 10;
inline constexpr int kFirstLevelViruses = 4;
inline constexpr int kFirstLevelRows = 12;
inline constexpr int kLevelRows = 7;

class DrMarioGame {
 public:
  enum class Phase {
    Waiting,  // for "Continue"; a first bottle shows
    Playing,
    Between,  // "Waiting..." after a cleared level
    Over,     // lost: the last frame stays
    Closed,
  };

  explicit DrMarioGame(Rnd rnd = {});

  // The new-game set-up: a fresh bottle to look at, level 1 to come, the score 0.
  Effects reset();
  // "Continue": level 1's bottle and the clocks start.
  Effects start();
  void exit();
  Effects step(int ms);
  Effects keyDown(int key);
  void setPaused(bool paused);
  // The speed index 0..2; the game tick takes its interval at once.
  void setSpeed(int speed);

  Phase phase() const { return phase_; }
  bool playing() const { return (phase_ == Phase::Playing || phase_ == Phase::Between) && !paused_; }
  bool paused() const { return paused_; }
  int speed() const { return speed_; }
  int tickMs() const { return tickMs_; }
  bool tickRunning() const { return phase_ == Phase::Playing && !paused_; }
  int level() const { return level_; }
  long long score() const { return score_; }
  int virusLabel() const { return virusLabel_; }
  bool waitingShown() const { return phase_ == Phase::Between; }
  bool startShapeShown() const { return startShape_; }
  bool previewShown() const { return phase_ != Phase::Between && !paused_; }
  const DrMarioCLS& engine() const { return engine_; }
  DrMarioCLS& engine() { return engine_; }
  long long clockMs() const { return clockMs_; }

 private:
  void gameTick(Effects& effects);
  void mainTick();
  void handleEvents(Effects& effects);
  void restartClocks();

  Rnd rnd_;
  DrMarioCLS engine_;
  Phase phase_ = Phase::Waiting;
  bool paused_ = false;
  int speed_ = 1;
  int tickMs_ = kSpeedIntervalsMs[1];
  int virus_ = kFirstLevelViruses;  // viruses of the coming level
  int level_ = 1;
  long long score_ = 0;
  int virusLabel_ = 0;
  int pills_ = 0;  // kept across games, as the speed-ups count them
  bool startShape_ = false;
  long long clockMs_ = 0;
  long long tickDue_ = 0;
  long long mainDue_ = 0;
  long long betweenEnd_ = 0;
};

}  // namespace drmario
