/*
 * Keeps two colour arrays of 19 cells, the goal and the board, and turns rings of six on the board
 * until both agree. A pattern is first copied to the board and then mixed by ring turns, so the
 * copy has to come before MixBoard. A player's turn runs in two halves: turn() only records button
 * and centre in pending_, and finishTurn() rotates the ring and compares the board with the goal.
 * While pending_ holds a centre, or once the board is solved, further turns are refused.
 */
#include "games/rotation/bellowin/bellowin_rules.h"

#include <algorithm>

namespace bellowin {
namespace {

// One row for each entry of kCentres in the same order, since RingOf uses the index found there;
// reordering either table alone gives a centre the wrong ring.
constexpr std::array<std::array<int, kRingSize>, 7> kRingCells{{{0, 1, 5, 9, 8, 3},
                                                                 {1, 2, 6, 10, 9, 4},
                                                                 {3, 4, 9, 13, 12, 7},
                                                                 {4, 5, 10, 14, 13, 8},
                                                                 {5, 6, 11, 15, 14, 9},
                                                                 {8, 9, 14, 17, 16, 12},
                                                                 {9, 10, 15, 18, 17, 13}}};

// Patterns drawn again while they come out in one colour; past this the first cell is
// recoloured, so a new game always ends.
constexpr int kPatternDraws = 50;
// Rounds of ten turns while the mixed board still equals the goal.
constexpr int kMixRounds = 1000;

}  // namespace

const std::array<int, kRingSize>* RingOf(int centre) {
  const auto at = std::find(kCentres.begin(), kCentres.end(), centre);
  if (at == kCentres.end()) return nullptr;
  return &kRingCells[static_cast<std::size_t>(at - kCentres.begin())];
}

void RotateRing(Colours& colours, int button, int centre) {
  const std::array<int, kRingSize>* ring = RingOf(centre);
  if (ring == nullptr) return;
  auto colour = [&colours, ring](int position) -> std::int16_t& {
    return colours[static_cast<std::size_t>((*ring)[static_cast<std::size_t>(position)])];
  };
  if (button == kLeftButton) {
    // The colour at position 0 is kept aside because the loop overwrites it first: 1 2 3 4 5 6
    // becomes 2 3 4 5 6 1.
    const std::int16_t first = colour(0);
    for (int p = 0; p < kRingSize - 1; ++p) colour(p) = colour(p + 1);
    colour(kRingSize - 1) = first;
  } else if (button == kRightButton) {
    const std::int16_t last = colour(kRingSize - 1);
    for (int p = kRingSize - 1; p > 0; --p) colour(p) = colour(p - 1);
    colour(0) = last;
  }
}

bool OneColour(const Colours& colours) {
  return std::all_of(colours.begin(), colours.end(), [&colours](std::int16_t c) { return c == colours[0]; });
}

BellowinGame::BellowinGame(shell::RandomSource& random) : random_(&random) {
  NewPattern(kDefaultLevel);
  MixBoard();
}

Effects BellowinGame::chooseLevel(int level) {
  level_ = std::clamp(level, 1, kLevels);
  NewPattern(level_);
  solvedFlag_ = false;
  pending_ = {};
  MixBoard();
  return {shell::CaptionEffect("")};
}

void BellowinGame::NewPattern(int level) {
  for (int draw = 0; draw < kPatternDraws; ++draw) {
    for (std::int16_t& c : goalColor_) c = static_cast<std::int16_t>(random_->below(level + 1) + 1);
    if (!OneColour(goalColor_)) break;
  }
  // The remainder plus one is a different colour, as level + 1 is at least 2: at level 2, 3
  // becomes 1 and 1 becomes 2.
  if (OneColour(goalColor_)) goalColor_[0] = static_cast<std::int16_t>(goalColor_[0] % (level + 1) + 1);
  boardColor_ = goalColor_;
}

void BellowinGame::setPattern(const Colours& pattern) {
  goalColor_ = pattern;
  boardColor_ = pattern;
  solvedFlag_ = false;
  pending_ = {};
  MixBoard();
}

void BellowinGame::turnRandomly(int count) {
  for (int i = 0; i < count; ++i) {
    const int centre = kCentres[static_cast<std::size_t>(random_->below(7))];
    RotateRing(boardColor_, random_->below(2) + 1, centre);
  }
}

void BellowinGame::MixBoard() {
  turnRandomly(1000);
  // A one-colour pattern given to setPattern runs through all the rounds and is then left equal to
  // the goal.
  for (int round = 0; round < kMixRounds && boardColor_ == goalColor_; ++round) turnRandomly(10);
  if (boardColor_ != goalColor_ || OneColour(goalColor_)) return;
  // Some ring holds two colours on any board of more than one; turning it changes the board.
  for (int centre : kCentres) {
    RotateRing(boardColor_, kLeftButton, centre);
    if (boardColor_ != goalColor_) return;
  }
}

Effects BellowinGame::turn(int button, int centre) {
  // The button is not tested here: one that is neither left nor right still becomes pending, and
  // RotateRing later leaves the board as it is.
  if (solvedFlag_ || turning() || RingOf(centre) == nullptr) return {};
  pending_ = {button, centre};
  return {shell::WaitingSoundEffect(shell::SND_CLICK), shell::OwnEffect(kAnimateTurn)};
}

Effects BellowinGame::finishTurn() {
  if (!turning()) return {};
  RotateRing(boardColor_, pending_.button, pending_.centre);
  pending_ = {};
  if (boardColor_ != goalColor_) return {};
  solvedFlag_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace bellowin
