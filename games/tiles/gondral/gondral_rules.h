#pragma once
// Gondral: a 10 x 10 board of balls that never runs empty. A click on three or more connected
// equal balls (jokers join any group) removes them, the balls above fall and new ones fill
// every gap in place. A bomb, a horizontal and a vertical ladder go off when clicked and
// score nothing; a group of gems scores 50, any other group 1, however large. The board
// turns for free while nothing moves. There is no end; the score may be kept as the best.
// No member is named emit or slots: the window includes this beside Qt, whose keywords they are.
#include <array>
#include <cstdint>
#include <functional>

#include "games/tiles/drop/drop_gravity.h"
#include "games/tiles/drop/drop_types.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace gondral {

using drop::Cells;
using drop::Marks;
using drop::Turn;
using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = 100;

// Cell values: 0..4 the five balls, then the joker, the empty cell (only between a removal and
// the refill) and the pieces that go off or score.
inline constexpr std::int16_t kJoker = 5;
inline constexpr std::int16_t kEmpty = drop::kEmpty;
inline constexpr std::int16_t kBomb = 11;
inline constexpr std::int16_t kHorizontalLadder = 12;
inline constexpr std::int16_t kVerticalLadder = 13;
inline constexpr std::int16_t kGem = 14;

// What a removed cell shows until the fall: the bomb's flames, the ladders' weight, or the
// money bag of a group.
inline constexpr std::int16_t kNoOverlay = -1;
inline constexpr std::int16_t kFlames = 7;
inline constexpr std::int16_t kMoneyBag = 8;
inline constexpr std::int16_t kWeight = 10;

inline constexpr int kGroupPoints = 1;
inline constexpr int kGemGroupPoints = 50;
inline constexpr int kFallStepMs = 50;

// A new cell for a gap, from the draws of rnd in [0, 1): about one in eleven is a joker or a
// special piece, a quarter of those special (bomb, the two ladders and the gem alike).
std::int16_t DrawRefillValue(const std::function<float()>& rnd);

class GondralGame {
 public:
  enum class Phase {
    Idle,
    Removing,  // the removed cells show their overlay while the sound plays
    Falling,   // a step every 50 ms, then the refill
    Turning,   // the window animates the board as it stands, then the next step turns it
  };

  // Starts a new game, drawing from random (the program's one generator unless a copy is
  // given its own).
  explicit GondralGame(shell::RandomSource& random = shell::SharedRandom());

  // Score 0 and a full new board; beeps while a move runs.
  Effects newGame();
  Effects click(int cell);
  // Turning is free; ignored while a move runs.
  Effects turn(Turn t);

  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Falling ? kFallStepMs : 0; }
  Effects step();
  void settle() {
    while (busy()) step();
  }

  const Cells& cells() const { return cells_; }
  std::int16_t overlay(int cell) const { return overlay_[cell]; }
  int score() const { return score_; }
  Phase phase() const { return phase_; }

  // Lays out a board by hand (for tests and replays); gaps are refilled at once.
  void setCells(const Cells& cells);

 private:
  void refill();
  void startRemoval(std::int16_t picture);

  shell::RandomSource* random_;
  Cells cells_{};
  Marks marks_{};
  std::array<std::int16_t, kCells> overlay_{};
  int score_ = 0;
  Phase phase_ = Phase::Idle;
  Turn pendingTurn_ = Turn::Right;
  drop::Fall fall_;
};

}  // namespace gondral
