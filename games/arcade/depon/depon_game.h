#pragma once
// A game of Panel de Pon as its window plays it: the engine set up on the 6 x 10 field of 32-pixel
// tiles, the five rule sets, and one clock in place of the two timers that drive the engine. Each
// 10 ms of game time is an animation tick (DecrementOffsets); each rising interval, 500 ms at the
// start of every game and 10 percent shorter at each level rise, is a rising tick
// (IncreaseOffset). The ticks run in the order of their times, so that stepping by 1 ms and by
// 16 ms plays the same game.
//
// The engine's events are drained after every call: they set the status, the score and the
// rising interval, and turn into the sounds the window plays.
#include <string>

#include "games/arcade/depon/depon_rules.h"
#include "shell/core/effects.h"

namespace depon {

using shell::Effects;

enum class Play { Marathon, LineClear, TimeClear, Garbage, ThreeD };

inline constexpr int kTickMs = 10;
inline constexpr int kColumns = 6, kRows = 10, kTile = 32;
inline constexpr int kSheetWidth = 192, kSheetHeight = 96;
// Time Clear lasts two minutes, counted in rising ticks of the interval at the start.
inline constexpr int kTimeClearMs = 120000;

class DePonGame {
 public:
  explicit DePonGame(Rnd rnd = {});

  Effects play(Play play);
  Effects step(int ms);

  Effects keyDown(int keyCode);
  Effects mouseMove(double x, double y);
  Effects click();

  // A game has started and not ended.
  bool running() const { return engine_.GridWidth > 0 && !engine_.gameover; }
  const cDePon& engine() const { return engine_; }
  cDePon& engine() { return engine_; }
  int risingInterval() const { return engine_.TimerBigInterval; }
  const std::string& modeName() const { return modeName_; }
  const std::string& status() const { return status_; }
  int shownScore() const { return shownScore_; }

 private:
  // Runs an engine call with the clock at its present time and drains what it raised.
  template <typename Call>
  Effects call(Call&& engineCall);
  void drain(Effects& effects);

  cDePon engine_;
  std::string modeName_;
  std::string status_;
  int shownScore_ = 0;
  long long now_ = 0;
  long long nextTick_ = kTickMs;
  long long nextRise_ = 0;
};

}  // namespace depon
