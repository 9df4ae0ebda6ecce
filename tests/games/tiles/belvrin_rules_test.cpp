// Belvrin's rules without a window: the deal for every group size, the complete groups that
// vanish, the arrows that never wear out, the win, and that every deal can be solved.
#include "games/tiles/belvrin/belvrin_rules.h"

#include "shift_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace belvrin {
namespace {

using D = ShiftDirection;

Effects Click() { return {shell::WaitingSoundEffect(shell::SND_CLICK)}; }
Effects Groups() { return {shell::WaitingSoundEffect(shell::SND_BOTTLE)}; }

int ItemOf(int k) {
  for (int i = 0; i < static_cast<int>(kGroupSizes.size()); ++i)
    if (kGroupSizes[i] == k) return i;
  return -1;
}

// Cell i holds image i % 50 + 1 (its twin five rows below), so that with k = 2 no shift of a
// row or column at the top brings a pair together.
Board FarPairs() {
  Board board{};
  for (int cell = 0; cell < kCells; ++cell) board[cell] = static_cast<std::int16_t>(cell % 50 + 1);
  return board;
}

// A game after "Continue" on a position laid out by hand.
BelvrinGame Playing(int k, const Board& pictures, const Board& removed = {}) {
  BelvrinGame game;
  game.setSizeItem(ItemOf(k));
  game.newGame();
  game.pressContinue();
  game.settle();
  game.setPosition(pictures, removed);
  return game;
}

Effects Settled(BelvrinGame& game, Effects effects) {
  while (game.busy())
    for (const shell::Effect& e : game.step()) effects.push_back(e);
  return effects;
}

TEST(BelvrinDeal, EachGroupSizeDealsKCopiesOfEveryImage) {
  for (int k : kGroupSizes)
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << k << " seed " << seed);
      shell::RandomSource random(seed);
      BelvrinGame game(random);
      game.setSizeItem(ItemOf(k));
      EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
      EXPECT_EQ(game.groupSize(), k);
      std::map<int, int> count;
      for (int cell = 0; cell < kCells; ++cell) {
        ++count[game.pictures()[cell]];
        EXPECT_EQ(game.removed()[cell], 0);
      }
      ASSERT_EQ(static_cast<int>(count.size()), 100 / k);
      for (auto [image, n] : count) {
        EXPECT_GE(image, 1);
        EXPECT_LE(image, 100 / k);
        EXPECT_EQ(n, k);
      }
      EXPECT_TRUE(game.continueShown());
      EXPECT_TRUE(game.optionsEnabled());
      EXPECT_TRUE(game.pressArrow(D::Up, 0).empty()) << "no shift before \"Continue\"";
    }
  BelvrinGame game;
  EXPECT_EQ(game.groupSize(), 25) << "25 at start";
}

TEST(BelvrinGroups, OnlyAllKCopiesJoinedInAnyShapeVanish) {
  // k = 4: image 1 on an L of four, image 2 on four cells of which one stands apart.
  Board board = FarPairs();
  for (int cell : {0, 1, 2, 12}) board[cell] = 1;
  for (int cell : {50, 51, 52, 63}) board[cell] = 2;
  // The other images are far pairs, never four together.
  BelvrinGame game;
  game.setSizeItem(ItemOf(4));
  game.newGame();
  game.setPosition(board, {});
  game.pressContinue();
  EXPECT_EQ(game.step(), Groups());
  for (int cell : {0, 1, 2, 12}) EXPECT_TRUE(game.marked(cell)) << cell;
  EXPECT_EQ(game.stepMs(), kGroupPauseMs);
  EXPECT_TRUE(game.step().empty());
  EXPECT_EQ(game.removedCount(), 4);
  EXPECT_EQ(game.moves(), 0) << "\"Continue\" is no move";
  for (int cell : {0, 1, 2, 12}) EXPECT_FALSE(game.cellShown(cell));
  for (int cell : {50, 51, 52, 63}) EXPECT_TRUE(game.cellShown(cell));
  // Shifting row 6 left brings the 2 from 63 to 62, below 52: the group is complete.
  EXPECT_EQ(Settled(game, game.pressArrow(D::Left, 6)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                              shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.removedCount(), 8);
  EXPECT_EQ(game.moves(), 1);
}

TEST(BelvrinGroups, RemovedCellsMoveWithTheShiftsAndNeverJoinAGroup) {
  // k = 2: a removed 7 on 44 beside a 7 on 45.
  Board board = FarPairs(), removed{};
  board[44] = board[45] = 7;
  removed[44] = kRemoved;
  BelvrinGame game = Playing(2, board, removed);
  EXPECT_EQ(game.removedCount(), 1);
  EXPECT_EQ(Settled(game, game.pressArrow(D::Left, 4)), Click()) << "no group of the 7 and the removed 7";
  EXPECT_EQ(game.removed()[43], kRemoved) << "the removed flag moved with its cell";
  EXPECT_EQ(game.pictures()[43], 7);
  EXPECT_FALSE(game.cellShown(43));
  EXPECT_EQ(game.removed()[44], 0);
  EXPECT_EQ(game.pictures()[44], 7);
  EXPECT_EQ(game.removedCount(), 1);
}

TEST(BelvrinArrows, NeverWearOutAndTheGameCannotBeLost) {
  BelvrinGame game = Playing(2, FarPairs());
  for (int shift = 0; shift < 300; ++shift) {
    const bool top = shift % 2 == 0;
    ASSERT_EQ(Settled(game, game.pressArrow(top ? D::Right : D::Left, top ? 0 : 9)), Click()) << shift;
  }
  EXPECT_EQ(game.moves(), 300);
  EXPECT_EQ(game.removedCount(), 0);
  EXPECT_TRUE(game.acceptsMoves());
}

TEST(BelvrinWin, TheLastGroupEmptiesTheBoardAndTheCaptionTellsTheShifts) {
  // k = 50: 1s above, 2s below, but for the corners 0 and 99, which hold each other's image.
  Board pictures{};
  for (int cell = 0; cell < kCells; ++cell) pictures[cell] = cell < 50 ? 1 : 2;
  std::swap(pictures[0], pictures[99]);
  BelvrinGame game = Playing(50, pictures);
  // Column 9 down takes the 1 from 99 round to 9, beside the other 1s.
  EXPECT_EQ(Settled(game, game.pressArrow(D::Down, 9)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                                                shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.removedCount(), 50);
  EXPECT_FALSE(game.won());
  // Column 0 up takes the 2 from 0 round to 90, above nothing but beside the other 2s.
  EXPECT_EQ(Settled(game, game.pressArrow(D::Up, 0)),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_BOTTLE),
                     shell::CaptionEffect("M 2 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
  EXPECT_EQ(game.removedCount(), 100);
  EXPECT_FALSE(game.acceptsMoves());
  EXPECT_TRUE(game.pressArrow(D::Up, 9).empty());
  EXPECT_EQ(game.moves(), 2);
}

// Every deal can be emptied: one image after another, its copies are walked onto the first
// cells of a snake through the board (any run of a snake's cells is joined), where they vanish.
TEST(BelvrinSolvable, EveryGroupSizeDealsABoardThatShiftsEmpty) {
  std::vector<int> snake;
  for (int r = 0; r < kSide; ++r)
    for (int i = 0; i < kSide; ++i) snake.push_back(r * kSide + (r % 2 == 0 ? i : kSide - 1 - i));
  for (int k : kGroupSizes)
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << k << " seed " << seed);
      shell::RandomSource random(seed);
      BelvrinGame game(random);
      game.setSizeItem(ItemOf(k));
      game.newGame();
      game.pressContinue();
      game.settle();
      for (int image = 1; image <= 100 / k && !game.won(); ++image) {
        const auto present = [&game, image] {
          std::vector<bool> on(kCells);
          for (int c = 0; c < kCells; ++c) on[c] = game.pictures()[c] == image && game.removed()[c] == 0;
          return on;
        };
        tiles::test::ShiftSolver solver({kSide, present,
                                         [&game](D d, int line) {
                                           game.pressArrow(d, line);
                                           game.settle();
                                         },
                                         [&] {
                                           const std::vector<bool> on = present();
                                           return game.won() || std::find(on.begin(), on.end(), true) == on.end();
                                         }});
        solver.fill(std::vector<int>(snake.begin(), snake.begin() + k));
        const std::vector<bool> left = present();
        ASSERT_EQ(std::find(left.begin(), left.end(), true), left.end()) << "image " << image << " still there";
      }
      EXPECT_TRUE(game.won());
      EXPECT_EQ(game.removedCount(), 100);
    }
}

}  // namespace
}  // namespace belvrin
