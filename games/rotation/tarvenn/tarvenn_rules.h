#pragma once
// Tarvenn: two rings of 18 balls that cross at slots 11 and 22, 34 slots in all: red on the
// left ring's outer arc, black in the lens, blue on the right ring's outer arc. "Continue"
// mixes the rings by the player's own turns, so every mix can be turned back; the player turns
// the rings (left button counterclockwise, right clockwise) until the start returns.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace tarvenn {

using shell::Effects;

inline constexpr int kSlots = 34;
inline constexpr int kRingSlots = 18;
inline constexpr int kLevels = 5;
inline constexpr int kTurnsPerLevel = 60;

// Ball codes, also the index of each ball's picture.
enum Ball { kBlue = 0, kBlack = 1, kRed = 2 };
using Balls = std::array<int, kSlots>;

// Each ring in the order its slots follow one another on the screen.
inline constexpr std::array<int, kRingSlots> kLeftRing{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22};
inline constexpr std::array<int, kRingSlots> kRightRing{11, 17, 18, 19, 20, 21, 22, 23, 24,
                                                        25, 26, 27, 28, 29, 30, 31, 32, 33};

// Turns 0 and 1 turn the left ring counterclockwise and clockwise, 2 and 3 the right ring
// clockwise and counterclockwise.
void ApplyTurn(Balls& balls, int turn);
// The turn a click with that button (1 left, 2 right, other) makes on the slot; -1 for none
// (the crossings and slots off the board).
int TurnAtSlot(int slot, int button);
Balls StartPosition();

class TarvennGame {
 public:
  enum State { kIdle = 0, kPlaying = 1, kMixing = 5 };

  explicit TarvennGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame();        // the start position and "Continue"; the caption status cleared
  Effects pressContinue();  // mixes by mixLevel x 60 random turns, then plays
  void chooseLevel(int level) { mixLevel_ = level; }  // takes effect at the next "Continue"
  // A click on a slot (-1 for none): ignored before "Continue" and after a win.
  Effects click(int slot, int button);

  const Balls& ballColor() const { return ballColor_; }
  const Balls& startColor() const { return startColor_; }
  int mixLevel() const { return mixLevel_; }
  int gameState() const { return gameState_; }
  bool solved() const { return solvedFlag_; }
  bool continueShown() const { return continueShown_; }
  // The balls laid by hand during play.
  void setBalls(const Balls& balls) { ballColor_ = balls; }

 private:
  Effects turnAtSlot(int slot, int button);
  Effects winTest();

  shell::RandomSource* random_;
  Balls ballColor_ = StartPosition();
  Balls startColor_ = StartPosition();
  int mixLevel_ = kLevels;
  int gameState_ = kIdle;
  bool solvedFlag_ = false;
  bool continueShown_ = true;
};

}  // namespace tarvenn
