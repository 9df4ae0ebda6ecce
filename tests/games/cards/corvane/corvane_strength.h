#pragma once
// The computer's strength against a player who throws a random card.
#include "games/cards/corvane/corvane_match_driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace corvane_test {

// The computer plays side 1 against a random player on side 0, in matches from seed 1 on,
// until `hands` hands are over: the share of them, in percent, that the computer won with
// more points than the other side.
inline double ComputerHandShare(corvane::CardGame game, std::array<bool, 2> variant, int hands) {
  int played = 0, won = 0;
  for (std::uint32_t seed = 1; played < hands; ++seed) {
    corvane::MatchDriver driver(game, variant, seed, false);
    shell::RandomSource player(seed + 1000);
    const bool ended = driver.Play([&](corvane::CardTable& t) { return corvane::RandomLegalSlot(t, player); },
                                   [&](const corvane::CardTable&, const corvane::MatchDriver::HandEnd& h) {
                                     if (played == hands) return;
                                     ++played;
                                     won += h.points[1] > h.points[0];
                                   });
    EXPECT_TRUE(ended) << "seed " << seed;
    if (!ended) break;
  }
  return 100.0 * won / hands;
}

}  // namespace corvane_test
