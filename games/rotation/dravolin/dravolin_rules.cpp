/*
 * Holds the puzzle's state and turns clicks into moves. newGame shows a goal and waits,
 * pressContinue deals and starts play, and click turns a circle until winTest finds a goal and
 * ends the game. Moves change the parts directly, while captions and sounds are returned as
 * effects for the caller.
 */
#include "games/rotation/dravolin/dravolin_rules.h"

#include "games/rotation/common/cycle_turn.h"

namespace dravolin {

void TurnCircle(Parts& parts, int turn) {
  if (turn < 0 || turn >= 2 * kCircles) return;
  // Half the turn number is the circle and its parity the direction: turn 5 is circle 2,
  // clockwise.
  rotation::TurnCycle(parts, kCircleParts[static_cast<std::size_t>(turn / 2)],
                      turn % 2 == 0 ? rotation::CycleWay::FromNext : rotation::CycleWay::FromPrevious);
}

int CircleAt(double x, double y, int button) {
  bool inside = false;
  for (const Centre& c : kCircleCentre)
    inside = inside || (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < kCircleRadius * kCircleRadius;
  // A point on a dividing line belongs to no circle. Elsewhere the quarter decides, even where two
  // circles overlap.
  if (!inside || x == kBoardCentre.x || y == kBoardCentre.y) return -1;
  if (button != 1 && button != 2) return -1;
  const bool left = x < kBoardCentre.x;
  // Circles are numbered clockwise from the top left, so bottom right is 2 and bottom left 3. A
  // right click at (120, 50) gives circle 1 and turn 3.
  const int circle = y < kBoardCentre.y ? (left ? 0 : 1) : (left ? 3 : 2);
  return 2 * circle + (button == 2 ? 1 : 0);
}

int WhichGoal(const Parts& parts) {
  if (parts == goalOne) return 1;
  if (parts == goalTwo) return 2;
  return 0;
}

DravolinGame::DravolinGame(shell::RandomSource& random) : random_(&random) {}

Effects DravolinGame::newGame() {
  inPlay_ = false;
  const int shown = WhichGoal(partColor_);
  solvedFlag_ = false;
  if (shown == 1) {
    partColor_ = goalTwo;
  } else if (shown == 2) {
    partColor_ = goalOne;
  } else {
    partColor_ = random_->below(2) == 0 ? goalOne : goalTwo;
  }
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects DravolinGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  Parts pool = goalOne;
  int poolSize = kParts;
  for (int i = 0; i < kParts; ++i) {
    const int k = random_->below(poolSize);
    partColor_[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(k)];
    // The last part still in the pool fills the gap left by the drawn one. No part is dealt twice,
    // so there are three of each colour.
    pool[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(poolSize - 1)];
    --poolSize;
  }
  // Must be set before the test, as winTest reports nothing outside play.
  inPlay_ = true;
  return winTest();
}

Effects DravolinGame::click(double x, double y, int button) {
  if (solvedFlag_ || continueShown_) return {};
  const int turn = CircleAt(x, y, button);
  if (turn < 0) return {};
  TurnCircle(partColor_, turn);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  const Effects won = winTest();
  effects.insert(effects.end(), won.begin(), won.end());
  return effects;
}

Effects DravolinGame::winTest() {
  if (!inPlay_ || WhichGoal(partColor_) == 0) return {};
  inPlay_ = false;
  solvedFlag_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace dravolin
