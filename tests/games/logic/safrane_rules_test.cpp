// Safrane's deals, the solved test judged on the touching sides only, and the drops.
#include "games/logic/safrane/safrane_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace safrane {
namespace {

// Exercises deals, the solved test and drops on SafraneGame alone, with no window. An Arrangement
// is indexed by square and holds the block lying there, so the in-order one puts block k on square
// k and serves as the solved board. Calling `setSide` deals at once, which is why a replacement
// shuffler has to be installed before it. Where a test needs known digits, `layOut` then replaces
// the dealt blocks, and drops are judged by the ordered Effects they return.
Arrangement InOrder(int squares) {
  Arrangement on(squares);
  std::iota(on.begin(), on.end(), 0);
  return on;
}

// A 2 x 2 board whose touching sides match in order, every margin digit its own.
const std::vector<Block> kTwoByTwo = {{5, 1, 5, 2}, {1, 6, 6, 3}, {7, 4, 2, 7}, {4, 8, 3, 8}};

TEST(SafraneDeals, EveryDealIsAShuffleOfBlocksThatMatchInOrder) {
  for (int n = kMinSide; n <= kMaxSide; ++n) {
    for (int digits : {kMinDigits, kMaxDigits}) {
      for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << n << "x" << n << " digits " << digits << " seed " << seed);
        shell::RandomSource random(seed);
        SafraneGame game(random);
        game.setDigits(digits);
        game.setSide(n);
        Arrangement on(game.squares());
        for (int s = 0; s < game.squares(); ++s) on[s] = game.blockOn(s);
        // Sorting a copy gives 0, 1, 2 and so on exactly when no block is missing or lies on two
        // squares.
        std::sort(on.begin(), on.end());
        EXPECT_EQ(on, InOrder(game.squares()));
        EXPECT_FALSE(game.CheckSafraneSolved());
        EXPECT_TRUE(game.inPlay());
        for (int k = 0; k < game.squares(); ++k) {
          const Block& b = game.block(k);
          for (int digit : {b.left, b.right, b.top, b.bottom}) EXPECT_TRUE(digit >= 0 && digit < digits);
        }
        // Block k on square k matches everywhere.
        std::vector<Block> blocks;
        for (int k = 0; k < game.squares(); ++k) blocks.push_back(game.block(k));
        game.layOut(blocks, InOrder(game.squares()));
        EXPECT_TRUE(game.CheckSafraneSolved());
      }
    }
  }
}

TEST(SafraneDeals, AShuffleThatLeavesTheBoardSolvedIsDealtAgain) {
  SafraneGame game;
  int shuffles = 0;
  game.setShuffler([&](int squares) {
    Arrangement on = InOrder(squares);
    // The first two shuffles come back solved and are rejected; the third exchanges squares 0 and
    // 3, so block 3 ends on square 0.
    if (++shuffles == 3) std::swap(on[0], on[3]);
    return on;
  });
  game.setSide(2);
  EXPECT_EQ(game.deals(), 3);
  EXPECT_EQ(game.blockOn(0), 3);
  EXPECT_EQ(game.moves(), 0);
}

TEST(SafraneDeals, AfterAHundredSolvedDealsPlayStartsAndTheFirstDropWins) {
  SafraneGame game;
  // This shuffler never breaks the order, so the dealing ends only because the attempts are
  // capped.
  game.setShuffler(InOrder);
  game.setSide(2);
  EXPECT_EQ(game.deals(), kDealAttempts);
  EXPECT_TRUE(game.inPlay());
  // The block goes back to its own square, so there is no click, but the move is counted and the
  // solved test still runs.
  const Effects won = game.DropBlock(1, 1);
  EXPECT_EQ(won, (Effects{shell::CaptionEffect("M 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
}

TEST(SafraneSolvedTest, OnlyTouchingSidesCount) {
  struct Case {
    const char* what;
    int block;
    int Block::*side;
    bool solved;
  };
  const Case cases[] = {
      {"a left margin", 0, &Block::left, true},   {"a top margin", 1, &Block::top, true},
      {"a right margin", 3, &Block::right, true}, {"a bottom margin", 2, &Block::bottom, true},
      {"a side across", 1, &Block::left, false},  {"a side down", 2, &Block::top, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SafraneGame game;
    game.setSide(2);
    std::vector<Block> blocks = kTwoByTwo;
    // The digit 9 occurs nowhere in kTwoByTwo, so changing a touching side must break its match:
    // block 1's left becomes 9 against block 0's right, which is 1.
    blocks[c.block].*c.side = 9;
    game.layOut(blocks, InOrder(4));
    EXPECT_EQ(game.CheckSafraneSolved(), c.solved);
  }
}

class SafraneDrops : public testing::Test {
 protected:
  void SetUp() override {
    game.setSide(2);
    // Blocks 0 and 1 have changed places, which leaves the board a single swap away from solved.
    game.layOut(kTwoByTwo, {1, 0, 2, 3});
  }
  SafraneGame game;
};

TEST_F(SafraneDrops, ADropOnTheBlocksOwnSquareCountsAMoveWithoutASound) {
  EXPECT_TRUE(game.DropBlock(2, 2).empty());
  EXPECT_EQ(game.moves(), 1);
  EXPECT_EQ(game.blockOn(2), 2);
}

TEST_F(SafraneDrops, ADropOutsideEverySquareCountsNothing) {
  // Both arguments are squares, the one the block leaves and the one it lands on; -1 stands for a
  // landing outside the grid.
  EXPECT_TRUE(game.DropBlock(0, -1).empty());
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.blockOn(0), 1);
}

TEST_F(SafraneDrops, AWinInTwelveMovesFixesEveryBlockOnItsOwnSquare) {
  // Eleven drops in place raise the count without moving a block, so the swap that follows is move
  // 12.
  for (int i = 0; i < 11; ++i) game.DropBlock(i % 4, i % 4);
  EXPECT_FALSE(game.fixedLook());
  const Effects won = game.DropBlock(1, 0);
  // The effects are compared in order: the click of the swap, then the caption, then the ovation.
  EXPECT_EQ(won, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 12 :-)"),
                          shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.fixedLook());
  EXPECT_FALSE(game.inPlay());
  for (int s = 0; s < 4; ++s) EXPECT_EQ(game.blockOn(s), s);
  EXPECT_TRUE(game.DropBlock(0, 1).empty()) << "blocks are still after the win";
  EXPECT_EQ(game.moves(), 12);
}

TEST_F(SafraneDrops, SolutionStopsPlayWithTheBlocksOnTheirOwnSquares) {
  EXPECT_EQ(game.showSolution(), (Effects{shell::CaptionEffect("Solution")}));
  EXPECT_EQ(game.blockOn(0), 0);
  EXPECT_TRUE(game.DropBlock(0, 1).empty());
  // The refused drop is not counted either.
  EXPECT_EQ(game.moves(), 0);
  game.newGame();
  EXPECT_TRUE(game.inPlay());
  EXPECT_FALSE(game.fixedLook());
}

}  // namespace
}  // namespace safrane
