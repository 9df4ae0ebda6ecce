#pragma once
// Nim on one row of 16 slots: the left side (the user) and the right side (a person or the
// computer) take 1, 2 or 3 matches from their own end in turn; in one variant whoever takes
// the last match wins, in the other that player loses. A move is shown in two steps: the
// taken matches tip over (beginTake), then vanish (finishTake).
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace nim {

using shell::Effects;

inline constexpr int kSlotCount = 16;
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
// slotState values
inline constexpr int kEmpty = 0;
inline constexpr int kMatch = 1;
inline constexpr int kTaking = 3;

enum PlayerKind { kHuman = 0, kLevel1 = 1, kLevel2 = 2 };
using Slots = std::array<int, kSlotCount>;

// The number of matches the computer takes facing `left` matches (at least 1).
class NimPlayer {
 public:
  int choose(int left, int level, int lastLoses, shell::RandomSource& random) const;
};

class NimGame {
 public:
  // The options as the menus hold them; read at Continue.
  int variantChoice = 0;   // 0 last match wins, 1 last match loses
  int opponentChoice = kLevel2;
  int firstChoice = 2;     // left, right, random

  const Slots& slotStates() const { return slotState_; }
  int startCount() const { return startCount_; }
  int matchesLeft() const;
  int sideToMove() const { return sideToMove_; }
  int lastLoses() const { return lastLoses_; }
  bool gameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  int playerKind(int side) const { return playerKind_[side]; }
  bool computerToMove() const { return !gameOver_ && !taking_ && playerKind_[sideToMove_] != kHuman; }
  bool taking() const { return taking_; }

  // The load: a row of a new count, waiting for Continue, no turn text.
  void Load(shell::RandomSource& random);
  // A row of a new count, waiting for Continue; the caption cleared.
  Effects NewGame(shell::RandomSource& random);
  // The start step: the variant, first side and opponent from the options.
  Effects Continue(shell::RandomSource& random);

  // The number of matches a click on slot k takes for the side to move; 0 when refused.
  int countForClick(int slot) const;
  // Tips the c matches nearest the mover's end and passes the turn; the click sound to wait for.
  Effects beginTake(int count);
  // The tipped matches vanish: the turn text, and the end test.
  Effects finishTake();
  // The computer's count for the side to move.
  int computerCount(const NimPlayer& player, shell::RandomSource& random) const;

  // Both steps at once, for a test that plays without a window.
  Effects take(int count);
  Slots& slotsForTests() { return slotState_; }

 private:
  void SetUpRow(bool newCount, shell::RandomSource& random);
  Effects ShowRow();
  Effects CheckNimOver();

  Slots slotState_{};
  int startCount_ = 0;
  std::array<int, 2> playerKind_{kHuman, kLevel1};
  int sideToMove_ = kLeft;
  int firstSide_ = kLeft;
  int lastLoses_ = 0;
  bool gameOver_ = true;
  bool taking_ = false;
  bool turnShown_ = false;
  bool continueShown_ = true;
};

}  // namespace nim
