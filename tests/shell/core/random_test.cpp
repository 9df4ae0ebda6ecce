#include "shell/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {

namespace {

std::vector<int> Draws(RandomSource& source, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(source.below(1000));
  return out;
}

// A search that draws from a generator of its own leaves the program's sequence as it was.
TEST(RandomSource, AnOwnGeneratorNeverDisturbsTheSharedOne) {
  std::int16_t seed = 77, use = 1;
  SeedRandom(seed, use);
  const std::vector<int> expected = Draws(SharedRandom(), 20);

  use = 1;
  SeedRandom(seed, use);
  RandomSource own(5);
  Draws(own, 500);
  EXPECT_EQ(Draws(SharedRandom(), 20), expected);
}

TEST(RandomSource, SeedingReplaysAndBelowStaysInRange) {
  RandomSource a, b;
  std::int16_t seed = 0, use = 0;
  SeedRandom(seed, use, a);  // draws a new seed into seed
  EXPECT_GE(seed, 0);
  EXPECT_LT(seed, 32000);
  use = 1;
  SeedRandom(seed, use, b);
  EXPECT_EQ(use, 0);
  EXPECT_EQ(Draws(a, 50), Draws(b, 50));
  for (double n : {0.0, 0.5, -3.0}) EXPECT_EQ(a.below(n), 0) << n;
  for (int i = 0; i < 1000; ++i) {
    const int v = a.below(7.9);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
}

}  // namespace

}  // namespace shell
