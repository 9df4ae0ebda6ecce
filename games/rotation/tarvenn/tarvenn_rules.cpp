/*
 * Keeps the state of a Tarvenn game: the colours on the 34 slots, the mixing and the win. A click
 * becomes a turn number in TurnAtSlot, ApplyTurn carries it out on one ring, and winTest compares
 * the result with the start. Mixing runs through the same turnAtSlot as the player's clicks, and
 * gameState_ tells the two apart, so only turns made in play sound or win. The order is newGame,
 * then pressContinue, then clicks.
 */
#include "games/rotation/tarvenn/tarvenn_rules.h"

#include "games/rotation/common/cycle_turn.h"

namespace tarvenn {

using rotation::CycleWay;

// kLeftRing lists its slots clockwise on the screen and kRightRing counterclockwise, so the same
// CycleWay turns the two rings opposite ways. Slots 11 and 22 are in both lists, which is how
// balls pass between the rings.
void ApplyTurn(Balls& balls, int turn) {
  switch (turn) {
    case 0: rotation::TurnCycle(balls, kLeftRing, CycleWay::FromNext); break;
    case 1: rotation::TurnCycle(balls, kLeftRing, CycleWay::FromPrevious); break;
    case 2: rotation::TurnCycle(balls, kRightRing, CycleWay::FromNext); break;
    case 3: rotation::TurnCycle(balls, kRightRing, CycleWay::FromPrevious); break;
    default: break;
  }
}

namespace {

// Regions 0 and 1 are the left ring's right and left halves, 2 and 3 the right ring's left and
// right halves; the crossings have none.
int RegionOf(int slot) {
  if (slot == 11 || slot == 22) return -1;
  // Slot 0 has to be caught here, before the next test takes the rest of 0 to 9.
  if (slot == 0 || slot == 10 || (slot >= 12 && slot <= 16)) return 0;
  if (slot <= 9) return 1;
  if ((slot >= 17 && slot <= 21) || slot == 23 || slot == 33) return 2;
  // Slots 24 to 32 are left.
  return 3;
}

}  // namespace

// The left button gives turn 0 or 3, both counterclockwise, and the right button 1 or 2, both
// clockwise. With another button the region number is itself the turn: slot 5 lies in region 1 and
// turns the left ring clockwise.
int TurnAtSlot(int slot, int button) {
  if (slot < 0 || slot >= kSlots) return -1;
  const int region = RegionOf(slot);
  if (region < 0) return -1;
  if (button == 1) return region <= 1 ? 0 : 3;
  if (button == 2) return region <= 1 ? 1 : 2;
  return region;
}

Balls StartPosition() {
  Balls balls{};
  for (int slot = 0; slot < kSlots; ++slot) balls[static_cast<std::size_t>(slot)] = slot <= 10 ? kRed : slot <= 22 ? kBlack : kBlue;
  return balls;
}

TarvennGame::TarvennGame(shell::RandomSource& random) : random_(&random) {}

Effects TarvennGame::newGame() {
  solvedFlag_ = false;
  gameState_ = kIdle;
  startColor_ = ballColor_ = StartPosition();
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects TarvennGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  gameState_ = kMixing;
  // Level 5 makes 5 x 60 = 300 draws. A draw that hits a crossing, slot 11 or 22, turns nothing,
  // so the number of turns can be lower.
  for (int k = 0; k < mixLevel_ * kTurnsPerLevel; ++k) {
    // Two separate statements fix the order, slot before button; inside one call the order of
    // evaluation would be open and the same random sequence could give another mix.
    const float r = random_->rnd();
    const float s = random_->rnd();
    turnAtSlot(static_cast<int>(r * kSlots), static_cast<int>(s * 2) + 1);
  }
  gameState_ = kPlaying;
  // If the mix happens to end on the start colours, the game is won at once.
  return winTest();
}

Effects TarvennGame::click(int slot, int button) {
  if (solvedFlag_ || continueShown_) return {};
  return turnAtSlot(slot, button);
}

Effects TarvennGame::turnAtSlot(int slot, int button) {
  const int turn = TurnAtSlot(slot, button);
  if (turn < 0) return {};
  ApplyTurn(ballColor_, turn);
  Effects effects;
  if (gameState_ == kPlaying) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  const Effects won = winTest();
  effects.insert(effects.end(), won.begin(), won.end());
  return effects;
}

// Colours are compared, not single balls, so balls of one colour may change places. Going back to
// kIdle keeps a win from being reported twice.
Effects TarvennGame::winTest() {
  if (gameState_ != kPlaying || ballColor_ != startColor_) return {};
  gameState_ = kIdle;
  solvedFlag_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace tarvenn
