// How a moved piece slides across the chess windows' boards.
#include "games/board/chessboard/chess_slide.h"

#include <gtest/gtest.h>

#include <utility>

namespace chessboard {
namespace {

TEST(ChessSlide, StepsFollowTheDistanceAndTheKnightsLegsEndTogether) {
  struct Case {
    int dCols, dRows;
    bool knight;
    SlideStep step;
  };
  const Case cases[] = {
      {0, -1, false, {0, -4}},  {1, 1, false, {4, 4}},   {0, 2, false, {0, 8}},   {-7, 0, false, {-13, 0}},
      {7, -7, false, {13, -13}}, {1, -2, true, {4, -8}}, {-2, 1, true, {-8, 4}}, {3, 0, false, {9, 0}},
  };
  for (const Case& c : cases) {
    const SlideStep s = SlideStepFor(c.dCols, c.dRows, c.knight);
    EXPECT_EQ(std::pair(s.x, s.y), std::pair(c.step.x, c.step.y)) << c.dCols << "," << c.dRows;
  }
  const std::vector<BoardPoint> knight = SlideFrames({16, 98}, {57, 16}, SlideStepFor(1, -2, true));
  ASSERT_FALSE(knight.empty());
  EXPECT_EQ(knight.back(), (BoardPoint{57, 16}));
  // Both legs reach the destination on the last frame or the one before it.
  EXPECT_GE(knight[knight.size() - 2].x, 56);
  EXPECT_LE(knight[knight.size() - 2].y, 20);
  EXPECT_TRUE(SlideFrames({16, 16}, {16, 16}, {8, 8}).empty());
  EXPECT_TRUE(SlideFrames({16, 16}, {57, 16}, {-8, 0}).empty()) << "a step away from the target never ends";
}

}  // namespace
}  // namespace chessboard
