#pragma once
// Whether two programs' copies of one card table agree: the same scores, hand points and
// played cards, each side seen from its own seat.
#include "games/cards/corvane/corvane_table.h"

#include <gtest/gtest.h>

namespace corvane_test {

// A side's number as seen from seat 0: with two tables seat 1 sees the sides the other way
// round, with four the odd seats do.
inline int AbsoluteSide(int seat, int side) { return (side + seat % 2) % 2; }

// Seat `seat`'s table against seat 0's.
inline ::testing::AssertionResult SameScoresAndTricks(const corvane::CardTable& first, const corvane::CardTable& other,
                                                      int seat) {
  for (int side = 0; side < 2; ++side) {
    const int at = AbsoluteSide(seat, side);
    if (other.MatchScore[side] != first.MatchScore[at] || other.HandPoints[side] != first.HandPoints[at]) {
      return ::testing::AssertionFailure() << "seat " << seat << " side " << side << " scores differ: "
                                           << other.MatchScore[side] << "+" << other.HandPoints[side] << " against "
                                           << first.MatchScore[at] << "+" << first.HandPoints[at];
    }
  }
  if (other.TricksDone != first.TricksDone || other.CardPlayed != first.CardPlayed) {
    return ::testing::AssertionFailure() << "seat " << seat << " holds other tricks";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace corvane_test
