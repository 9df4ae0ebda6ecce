// Trenwyk 2048's slides and merges as a table of lines and directions, and its keys played
// through to the new tile and the end of a game.
#include "games/logic/trenwyk/trenwyk_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace trenwyk {
namespace {

using Line = std::array<int, kSide>;

// The cell k steps from the side a direction slides to, on line 0.
std::pair<int, int> LineCell(int direction, int k) {
  switch (direction) {
    case kLeft: return {k, 0};
    case kRight: return {kSide - 1 - k, 0};
    case kUp: return {0, k};
    default: return {0, kSide - 1 - k};
  }
}

int KeyOf(int direction) {
  switch (direction) {
    case kLeft: return kKeyLeft;
    case kRight: return kKeyRight;
    case kUp: return kKeyUp;
    default: return kKeyDown;
  }
}

// A board of one line, written from the side the key slides to; the rest empty but for a
// lone 8 in the far corner, off that line and already against the side.
Tiles BoardOf(int direction, const Line& line) {
  Tiles tiles{};
  for (int k = 0; k < kSide; ++k) {
    const auto [c, r] = LineCell(direction, k);
    tiles[c][r] = line[k];
  }
  return tiles;
}

Line LineOf(const TrenwykGame& game, int direction) {
  Line line{};
  for (int k = 0; k < kSide; ++k) {
    const auto [c, r] = LineCell(direction, k);
    line[k] = game.tile(c, r);
  }
  return line;
}

int TileCount(const TrenwykGame& game) {
  int n = 0;
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) n += game.tile(c, r) != 0;
  return n;
}

struct SlideCase {
  Line before;
  Line after;
  int score;
};

TEST(TrenwykSlide, EveryDirectionSlidesAndMergesEachTileOnce) {
  const std::vector<SlideCase> cases = {
      {{2, 2, 2, 2}, {4, 4, 0, 0}, 2},     {{2, 2, 4, 0}, {4, 4, 0, 0}, 1},
      {{0, 0, 0, 2}, {2, 0, 0, 0}, 0},     {{2, 0, 2, 0}, {4, 0, 0, 0}, 1},
      {{4, 4, 8, 8}, {8, 16, 0, 0}, 5},    {{2, 4, 2, 4}, {2, 4, 2, 4}, 0},
      {{8, 0, 8, 8}, {16, 8, 0, 0}, 3},    {{1024, 1024, 0, 0}, {2048, 0, 0, 0}, 10},
  };
  for (int direction = kLeft; direction <= kDown; ++direction)
    for (const SlideCase& c : cases) {
      TrenwykGame game;
      game.layOut(BoardOf(direction, c.before));
      const Effects effects = game.PlayKey(KeyOf(direction));
      EXPECT_EQ(LineOf(game, direction), c.after) << "direction " << direction << " from " << c.before[0] << " "
                                                  << c.before[1] << " " << c.before[2] << " " << c.before[3];
      EXPECT_EQ(game.score(), c.score);
      ASSERT_FALSE(effects.empty());
      EXPECT_EQ(effects.front(), shell::CaptionEffect("S " + std::to_string(c.score)));
    }
}

TEST(TrenwykKeys, AKeyThatChangesNothingAddsNoTileAndPlaysNoSound) {
  TrenwykGame game;
  game.layOut(BoardOf(kLeft, {2, 4, 0, 0}));
  EXPECT_EQ(game.PlayKey(kKeyLeft), Effects{shell::CaptionEffect("S 0")});
  EXPECT_EQ(TileCount(game), 2);
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(game.PlayKey(kKeyUp), Effects{shell::CaptionEffect("S 0")}) << "line 0 is the top row";
}

TEST(TrenwykKeys, OtherKeysAndKeysWhileATileIsPendingDoNothing) {
  TrenwykGame game;
  game.layOut(BoardOf(kLeft, {0, 0, 2, 2}));
  for (const int key : {0, 32, 36, 41, 65, 13}) EXPECT_EQ(game.PlayKey(key), Effects{}) << key;
  const Effects moved = game.PlayKey(kKeyLeft);
  EXPECT_EQ(moved, (Effects{shell::CaptionEffect("S 1"), shell::WaitingSoundEffect(shell::SND_CLICK),
                            shell::OwnEffect(kAddTileEffect)}));
  EXPECT_TRUE(game.busy());
  EXPECT_EQ(game.PlayKey(kKeyRight), Effects{});
  EXPECT_EQ(game.tile(0, 0), 4);
  EXPECT_EQ(game.addTileAndEndTest(), Effects{});
  EXPECT_FALSE(game.busy());
  EXPECT_EQ(TileCount(game), 2);
  EXPECT_EQ(game.addTileAndEndTest(), Effects{}) << "one tile a key";
  EXPECT_EQ(TileCount(game), 2);
}

TEST(TrenwykTiles, NewTilesAreTwosDrawnLightUntilTheNextKeyRedraws) {
  shell::RandomSource random(99);
  TrenwykGame game(random);
  EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(TileCount(game), 2);
  for (int key = 0; key < 200 && !game.over(); ++key) {
    const int before = TileCount(game);
    const Effects effects = game.PlayKey(kKeyLeft + key % 4);
    if (game.busy()) {
      for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r) EXPECT_FALSE(game.fresh(c, r)) << "the moved board is drawn anew";
      game.addTileAndEndTest();
      int fresh = 0;
      for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
          if (game.fresh(c, r)) {
            ++fresh;
            EXPECT_EQ(game.tile(c, r), 2);
          }
      EXPECT_EQ(fresh, 1);
      EXPECT_LE(TileCount(game), before + 1);
    }
  }
}

TEST(TrenwykEnd, ABlockedBoardEndsTheGameAndLaterKeysDoNothing) {
  TrenwykGame game;
  // One empty cell, at the top of the last column: up slides that column, the new 2 lands at
  // its foot, and the board then holds no two equal neighbours.
  game.layOut({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {0, 4, 2, 4}}});
  ASSERT_EQ(game.tile(3, 0), 0);
  game.PlayKey(kKeyUp);
  EXPECT_EQ(game.addTileAndEndTest(),
            (Effects{shell::CaptionEffect("S 0 - Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.over());
  EXPECT_EQ(game.PlayKey(kKeyDown), Effects{});
}

TEST(TrenwykEnd, A2048TileEndsTheGameAtOnce) {
  TrenwykGame game;
  game.layOut(BoardOf(kLeft, {1024, 1024, 0, 0}));
  game.PlayKey(kKeyLeft);
  EXPECT_EQ(game.addTileAndEndTest(),
            (Effects{shell::CaptionEffect("S 10 - Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.PlayKey(kKeyRight), Effects{});
}

}  // namespace
}  // namespace trenwyk
