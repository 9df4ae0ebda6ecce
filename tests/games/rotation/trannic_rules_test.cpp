// Trannic's rules: the two group turns of the places, the fifteen frames of a move and where
// they draw each apple, the jumping apple drawn above the rest, clicks off the row or during a
// move ignored, New Game refused during a move, and a shuffle never coming out solved.
#include "games/rotation/trannic/trannic_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/games/rotation/turn_group_support.h"

namespace trannic {
namespace {

std::array<int, kApples> PlacesOf(const TrannicGame& game) {
  std::array<int, kApples> places{};
  for (int k = 0; k < kApples; ++k) places[static_cast<std::size_t>(k)] = game.apples()[static_cast<std::size_t>(k)].loc;
  return places;
}

// Runs the rest of the move shown; the number of frames after the first.
int FinishMove(TrannicGame& game, Effects& effects) {
  int frames = 0;
  while (game.AnimStep(effects)) ++frames;
  return frames + 1;
}

TEST(TrannicRules, EachGroupTurnMovesItsFourPlaces) {
  struct Case {
    int m;
    std::array<int, kApples> after;
  };
  for (const Case& c : std::vector<Case>{{0, {1, 2, 3, 0, 4, 5, 6}}, {1, {0, 1, 2, 6, 3, 4, 5}}}) {
    for (int place = 0; place < kApples; ++place) {
      piece apple;
      apple.PieceCon(place);
      apple.reset(place);
      apple.doMove(c.m);
      EXPECT_EQ(apple.loc, c.after[static_cast<std::size_t>(place)]) << c.m << " " << place;
    }
  }
}

TEST(TrannicRules, TheTwoGroupsReachEveryOrderOfTheApples) {
  std::vector<rotation_test::Turn> turns;
  for (int m : {0, 1})
    for (int times : {1, 3})  // a turn and its opposite
      turns.push_back([m, times](rotation_test::Places& places) {
        for (int t = 0; t < times; ++t) {
          rotation_test::Places moved(places.size());
          for (int place = 0; place < kApples; ++place) {
            piece apple;
            apple.reset(place);
            apple.doMove(m);
            moved[static_cast<std::size_t>(apple.loc)] = places[static_cast<std::size_t>(place)];
          }
          places = moved;
        }
      });
  EXPECT_TRUE(rotation_test::TurnsReachEveryArrangement(turns, kApples));
}

TEST(TrannicRules, AMoveShowsFifteenFramesAtEvenSpeedWithTheJumperAbove) {
  shell::RandomSource random(8u);
  TrannicGame game(random);
  game.pressContinue();
  game.setPlaces({0, 1, 2, 3, 4, 5, 6});
  // A click on the left half: the first frame at once.
  EXPECT_EQ(game.click(100, 50), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_TRUE(game.animating());
  EXPECT_DOUBLE_EQ(game.layers().layerX[0], 14 + 75.0 / 15);
  EXPECT_DOUBLE_EQ(game.layers().layerX[3], 14 + 225 - 225.0 / 15);
  EXPECT_DOUBLE_EQ(game.layers().layerX[5], 14 + 375);
  EXPECT_EQ(game.layers().layerZ[3], 2) << "the jumping apple";
  EXPECT_EQ(game.layers().layerZ[1], 1);
  EXPECT_EQ(game.layers().layerZ[5], 0) << "the right group stays";
  EXPECT_TRUE(game.click(100, 50).empty()) << "ignored during the move";
  EXPECT_EQ(game.newGame(), Effects{shell::BeepEffect()});
  Effects effects;
  EXPECT_EQ(FinishMove(game, effects), 14);
  EXPECT_FALSE(game.animating());
  EXPECT_DOUBLE_EQ(game.layers().layerX[3], 14);
  EXPECT_EQ(PlacesOf(game), (std::array<int, kApples>{1, 2, 3, 0, 4, 5, 6}));
  EXPECT_TRUE(effects.empty());
}

TEST(TrannicRules, FourTurnsOfAGroupRestoreTheRowAndTheLastMoveWins) {
  for (double x : {60.0, 480.0}) {
    SCOPED_TRACE(x);
    shell::RandomSource random(8u);
    TrannicGame game(random);
    game.pressContinue();
    game.setPlaces({0, 1, 2, 3, 4, 5, 6});
    Effects last;
    for (int turn = 0; turn < 4; ++turn) {
      last = game.click(x, 20);
      FinishMove(game, last);
    }
    EXPECT_EQ(PlacesOf(game), (std::array<int, kApples>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(last, (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                             shell::SoundEffect(shell::SND_OVATION)}));
    EXPECT_EQ(game.gameState(), 0);
    EXPECT_TRUE(game.click(x, 20).empty()) << "solved";
  }
}

TEST(TrannicRules, ClicksOffTheRowOrBeforeContinueDoNothing) {
  shell::RandomSource random(8u);
  TrannicGame game(random);
  EXPECT_TRUE(game.click(100, 50).empty()) << "before Continue";
  game.pressContinue();
  for (auto [x, y] : std::vector<std::pair<double, double>>{{13, 50}, {538, 50}, {100, 10}, {100, 98}, {300, 130}})
    EXPECT_TRUE(game.click(x, y).empty()) << x << "," << y;
  EXPECT_FALSE(game.click(537, 97).empty()) << "the last point of the row";
}

TEST(TrannicRules, AShuffleThatComesOutInOrderIsShuffledAgain) {
  // A seed whose first shuffle leaves every apple in its place.
  std::uint32_t ordered = 0;
  for (std::uint32_t seed = 1; seed < 200000 && ordered == 0; ++seed) {
    shell::RandomSource random(seed);
    std::array<int, kApples> places{0, 1, 2, 3, 4, 5, 6};
    shell::ShuffleEntries(places.begin(), kApples, random);
    if (places == std::array<int, kApples>{0, 1, 2, 3, 4, 5, 6}) ordered = seed;
  }
  ASSERT_NE(ordered, 0u);
  shell::RandomSource random(ordered);
  TrannicGame game(random);
  game.pressContinue();
  EXPECT_NE(PlacesOf(game), (std::array<int, kApples>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(game.gameState(), 1);
  EXPECT_FALSE(game.continueShown());
}

}  // namespace
}  // namespace trannic
