/*
 * Checks shell::Round against a table of ties, values just beside a tie and whole numbers, on both
 * sides of zero.
 */
#include "shell/core/rounding.h"

#include <gtest/gtest.h>

namespace {

// 18.5 lies as near to 18 as to 19 and goes to the even 18, while 18.6 goes to 19.
TEST(Round, GoesToTheNearestWholeNumberAndHalvesToTheEvenOne) {
  const struct {
    double x;
    int rounded;
  } cases[] = {{0.0, 0},  {0.49, 0}, {0.5, 0},   {0.51, 1},  {1.5, 2},   {2.5, 2},   {3.5, 4},  {18.5, 18},
               {18.6, 19}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.51, -3}, {-0.2, 0}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(shell::Round(c.x), c.rounded) << c.x;
}

}  // namespace
