/*
 * Holds the ten pieces and applies wheel turns to them. newGame lays out the solved position and
 * waits, pressContinue shuffles it and opens play, and turn moves a wheel until IsSolved stops the
 * game. The variant can change only during the wait, so the pieces and the goal stay of one kind.
 */
#include "games/rotation/gimbrel/gimbrel_rules.h"

#include <utility>

#include "games/rotation/common/cycle_turn.h"

namespace gimbrel {

using rotation::CycleWay;

void TurnWheel(Pieces& pieces, int turn) {
  if (turn < 0 || turn >= kTurns) return;
  // Turns 0 and 1 take the left wheel, 2 and 3 the right; even turns go counterclockwise.
  rotation::TurnCycle(pieces, turn < 2 ? kLeftWheel : kRightWheel,
                      turn % 2 == 0 ? CycleWay::FromNext : CycleWay::FromPrevious);
}

Pieces StartPosition(int variant) {
  Pieces pieces{};
  for (int place = 0; place < kPlaces; ++place)
    pieces[static_cast<std::size_t>(place)] =
        variant == kTenDigits ? place : place <= 2 ? kRed : place <= 6 ? kYellow : kGreen;
  return pieces;
}

bool IsSolved(const Pieces& pieces, int variant) {
  if (variant == kTenDigits) return pieces == StartPosition(kTenDigits);
  // The middle row needs no test. Turns and shuffles only move pieces, so with three reds above
  // and three greens below, the four yellows must fill it.
  for (int place : {0, 1, 2})
    if (pieces[static_cast<std::size_t>(place)] != kRed) return false;
  for (int place : {7, 8, 9})
    if (pieces[static_cast<std::size_t>(place)] != kGreen) return false;
  return true;
}

GimbrelGame::GimbrelGame(shell::RandomSource& random) : random_(&random) {}

Effects GimbrelGame::newGame() {
  idleFlag_ = true;
  slotPiece_ = StartPosition(gameVariant_);
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects GimbrelGame::chooseVariant(int variant) {
  if (!continueShown_) return {};
  // Any value other than kTenDigits falls back to three colours.
  gameVariant_ = variant == kTenDigits ? kTenDigits : kThreeColours;
  return newGame();
}

Effects GimbrelGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  slotPiece_ = StartPosition(gameVariant_);
  for (int i = 0; i < kPlaces; ++i) {
    const int j = static_cast<int>(random_->rnd() * static_cast<float>(kPlaces - i));
    std::swap(slotPiece_[static_cast<std::size_t>(i)], slotPiece_[static_cast<std::size_t>(j)]);
  }
  idleFlag_ = false;
  return {};
}

Effects GimbrelGame::turn(int arrow) {
  if (idleFlag_ || continueShown_ || arrow < 0 || arrow >= kTurns) return {};
  TurnWheel(slotPiece_, arrow);
  Effects effects{shell::SoundEffect(shell::SND_CLICK)};
  if (IsSolved(slotPiece_, gameVariant_)) {
    // Refuses further turns; play opens again only after newGame and pressContinue.
    idleFlag_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return effects;
}

}  // namespace gimbrel
