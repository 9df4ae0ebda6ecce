// Ustrim's rules without a window: the deal of each size, the targeted eating and the clicks
// that only cost a move, the crossed image eaten with and without a white neighbour (the
// forced choice and its restore), and the win on the last image.
#include "games/tiles/ustrim/ustrim_rules.h"

#include "ustrim_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ustrim {
namespace {

using test::BoardOf;
using test::kOneEaten;

constexpr int At(int row, int column) { return row * 4 + column; }

const Effects kEats{shell::WaitingSoundEffect(shell::SND_BOTTLE)};
const Effects kMisses{shell::WaitingSoundEffect(shell::SND_O_NO)};

TEST(UstrimDeal, EachSizeDealsNOfEachKindWithOneCrossAndOneWhiteField) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      shell::RandomSource random(seed);
      UstrimGame game(random);
      game.setSide(side);
      EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
      const Board& board = game.board();
      const auto used = board.kinds.begin() + side * side;
      for (int kind = 1; kind <= side; ++kind) EXPECT_EQ(std::count(board.kinds.begin(), used, kind), side) << side;
      EXPECT_EQ(board.whiteCount(), 1);
      ASSERT_NE(game.crossed(), kNone);
      EXPECT_FALSE(board.isWhite(game.crossed()));
      EXPECT_EQ(game.moves(), 0);
      EXPECT_TRUE(game.optionsEnabled());
    }
}

TEST(UstrimEating, OnlyATargetImageBesideAWhiteFieldIsEaten) {
  struct Case {
    const char* what;
    int cell;
    Effects effects;
    bool eaten;
  };
  const std::vector<Case> cases{
      {"the target kind beside the white field", At(0, 0), kEats, true},
      {"another kind beside the white field", At(1, 1), kMisses, false},
      {"the target kind away from any white field", At(3, 1), kMisses, false},
  };
  for (const Case& c : cases) {
    shell::RandomSource random(7);
    UstrimGame game(random);
    game.setBoard(BoardOf(kOneEaten), At(1, 3));  // the target is kind 1
    EXPECT_EQ(game.press(c.cell), c.effects) << c.what;
    EXPECT_EQ(game.board().isWhite(c.cell), c.eaten) << c.what;
    EXPECT_EQ(game.moves(), 1) << "every click on an image counts: " << c.what;
    EXPECT_FALSE(game.optionsEnabled());
    ASSERT_NE(game.crossed(), kNone);
    EXPECT_FALSE(game.board().isWhite(game.crossed()));
    if (!c.eaten) {
      EXPECT_EQ(game.crossed(), At(1, 3)) << "a miss keeps the cross: " << c.what;
    }
  }
}

TEST(UstrimEating, AClickOnAWhiteFieldOnlyBeeps) {
  UstrimGame game;
  game.setBoard(BoardOf(kOneEaten), At(1, 3));
  EXPECT_EQ(game.press(At(1, 0)), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());
}

TEST(UstrimCross, TheCrossedImageBesideAWhiteFieldIsEatenWithoutPenalty) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    shell::RandomSource random(seed);
    UstrimGame game(random);
    game.setBoard(BoardOf(kOneEaten), At(0, 0));
    EXPECT_EQ(game.press(At(0, 0)), kEats);
    EXPECT_EQ(game.board().whiteCount(), 2) << "nothing restored";
    EXPECT_TRUE(game.board().isWhite(At(1, 0)));
    ASSERT_NE(game.crossed(), kNone);
    EXPECT_FALSE(game.board().isWhite(game.crossed()));
  }
}

TEST(UstrimCross, AForcedChoiceRestoresAnotherWhiteFieldWithItsOldImage) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    shell::RandomSource random(seed);
    UstrimGame game(random);
    // Two white fields, a 1 at (1, 0) and a 2 at (3, 3); the crossed 4 at (0, 3) touches neither.
    game.setBoard(BoardOf({"1234", "a341", "3412", "412b"}), At(0, 3));
    EXPECT_EQ(game.press(At(0, 3)), kEats);
    EXPECT_TRUE(game.board().isWhite(At(0, 3)));
    EXPECT_EQ(game.board().whiteCount(), 2) << "one eaten, one given back";
    const int restored = game.board().isWhite(At(1, 0)) ? At(3, 3) : At(1, 0);
    EXPECT_FALSE(game.board().isWhite(restored));
    EXPECT_EQ(game.board().kind(restored), restored == At(1, 0) ? 1 : 2) << "the field shows its old image";
    ASSERT_NE(game.crossed(), kNone);
    EXPECT_FALSE(game.board().isWhite(game.crossed()));
  }
}

TEST(UstrimWin, TheLastImageIsTheCrossedOneAndEatingItWins) {
  UstrimGame game;
  game.setBoard(BoardOf({"abcd", "bcda", "cdab", "dab4"}), At(3, 3));
  const Effects effects = game.press(At(3, 3));
  EXPECT_TRUE(game.won());
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE), shell::CaptionEffect("M 1 :-)"),
                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.crossed(), kNone);
  EXPECT_TRUE(game.press(At(0, 0)).empty()) << "the won board is frozen";
}

// Every deal can be eaten to the end: a player who eats an image of the target beside a white
// field when there is one, and else the crossed image, always gets there.
TEST(UstrimWin, EveryDealOfEachSizeIsEatenToTheEnd) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      shell::RandomSource random(seed);
      UstrimGame game(random);
      game.setSide(side);
      game.newGame();
      for (int click = 0; click < 100 * side * side && !game.won(); ++click) game.press(test::NextClick(game));
      EXPECT_TRUE(game.won()) << side << " seed " << seed;
    }
}

}  // namespace
}  // namespace ustrim
