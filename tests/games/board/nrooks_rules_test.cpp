// N-Rooks' rules without a window: the hidden solution and the board laid out from it, the
// clues and the rooks' marks, the drops it refuses, and every new board solved by search.
#include "games/board/nrooks/nrooks_rules.h"

#include "nrooks_test_boards.h"

#include <gtest/gtest.h>

#include <set>

namespace nrooks {
namespace {

using test::BoardOf;

// Checks the solution generator by itself, then whole games, over a range of sizes and fixed
// seeds, so that a failing board can be laid out again from its size and seed. Each generated
// board is inspected first and then played to the end with drops worked out from a searched
// placement. A last test follows one hand-made board move by move, where clues and marks are read
// again as rooks leave and arrive. Fields are numbered row times side plus column.
Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

// Waiting and satisfied clues both count, so a clue that a rook already meets on a new board is
// not missed.
int CountClues(const RooksGame& game) {
  int clues = 0;
  for (int c = 0; c < game.cellCount(); ++c) clues += game.clue(c) != Clue::None;
  return clues;
}

TEST(NRooksSolution, IsAPermutationWithAtMostNLessThreeRooksOnTheDiagonal) {
  for (int n = chesspuzzle::kSmallestSide; n <= chesspuzzle::kLargestSide; ++n)
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      shell::RandomSource random(seed);
      const std::vector<int> column = PlaceRookSolution(n, random);
      ASSERT_EQ(static_cast<int>(column.size()), n);
      // A set drops duplicates, so a size of n means that no two rows share a column.
      EXPECT_EQ(std::set<int>(column.begin(), column.end()).size(), static_cast<std::size_t>(n));
      int onDiagonal = 0;
      for (int row = 0; row < n; ++row) onDiagonal += column[static_cast<std::size_t>(row)] == row;
      EXPECT_LE(onDiagonal, n - 3) << n << " " << seed;
    }
}

TEST(NRooksBoards, EveryNewBoardKeepsOneFixedRookCluesBesideTheSolutionAndIsSolvedBySearch) {
  for (int n = chesspuzzle::kSmallestSide; n <= chesspuzzle::kLargestSide; ++n)
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << n << "x" << n << ", seed " << seed);
      shell::RandomSource random(seed);
      RooksGame game(random);
      game.setSide(n);
      EXPECT_EQ(game.newGame().front(), shell::CaptionEffect(""));
      EXPECT_EQ(game.moves(), 0);
      const std::vector<int>& solution = game.solution();
      ASSERT_EQ(static_cast<int>(solution.size()), n);
      // The solution is searched for a field number here, so it lists fields, unlike the columns
      // by row that PlaceRookSolution returns.
      EXPECT_NE(std::find(solution.begin(), solution.end(), game.fixedRook()), solution.end());
      EXPECT_FALSE(game.draggable(game.fixedRook()));
      int rooks = 0;
      for (int c = 0; c < n * n; ++c) {
        rooks += game.at(c) != kEmpty;
        EXPECT_TRUE(game.clue(c) == Clue::None || game.at(c) == kEmpty) << "a clue field holds no piece";
      }
      EXPECT_EQ(rooks, n);
      EXPECT_GE(CountClues(game), 1);
      EXPECT_LE(CountClues(game), n);
      // The movable rooks fill the first free fields.
      int placed = 0;
      // With n rooks counted above, finding n - 1 here besides the fixed one leaves none for later
      // fields. On a 4x4 board with the fixed rook on 1 and a clue on 5, they would stand on 0, 2
      // and 3.
      for (int c = 0; c < n * n && placed < n - 1; ++c)
        if (c != game.fixedRook() && game.clue(c) == Clue::None) {
          ASSERT_NE(game.at(c), kEmpty) << c;
          ++placed;
        }
      const std::vector<int> placement = test::PlaceRooks(game);
      ASSERT_EQ(static_cast<int>(placement.size()), n);
      // The board may be solved before the list of drops runs out, and the rest are then skipped.
      for (const test::Drop& d : test::DropsToPlacement(game, placement))
        if (!game.solved()) {
          EXPECT_EQ(game.move(d.from, d.to).front(), shell::WaitingSoundEffect(shell::SND_CLICK));
        }
      EXPECT_TRUE(game.solved());
    }
}

TEST(NRooksMoves, RooksAndCluesAreMarkedAndTheFixedRookAndClueFieldsRefuseDrops) {
  RooksGame game;
  // The fixed rook at (0, 1); clues at (1, 1), beside it, and at (3, 3).
  game.setBoard(4, BoardOf({".R..", "...R", "RR..", "...."}), 1, {5, 15});
  EXPECT_EQ(game.clue(5), Clue::Satisfied) << "the fixed rook stands beside it";
  EXPECT_EQ(game.clue(15), Clue::Waiting);
  EXPECT_EQ(game.at(1), kAttackedRook) << "(2, 1) shares its column";
  EXPECT_EQ(game.at(8), kAttackedRook) << "(2, 1) shares its row";
  EXPECT_EQ(game.at(9), kAttackedRook);
  EXPECT_EQ(game.at(7), kSafeRook);
  EXPECT_EQ(game.move(1, 2), Effects{}) << "the fixed rook does not move";
  EXPECT_EQ(game.move(8, 1), Sound(shell::SND_O_NO)) << "onto the fixed rook";
  EXPECT_EQ(game.move(8, 15), Sound(shell::SND_O_NO)) << "onto a clue";
  EXPECT_EQ(game.move(8, 9), Sound(shell::SND_O_NO)) << "onto a rook";
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.move(9, 10), Sound(shell::SND_CLICK)) << "anywhere empty";
  // Moving the rook from field 9 to 10 clears column 1 for the fixed rook, but 8 and 10 still
  // share row 2.
  EXPECT_EQ(game.at(1), kSafeRook);
  EXPECT_EQ(game.at(8), kAttackedRook);
  EXPECT_FALSE(game.optionsEnabled());
  // Field 14 is row 3, column 2, directly left of the clue on 15. The rooks of rows 0 to 3 now
  // stand in columns 1, 3, 0 and 2, and the clue on 5 still has the fixed rook above it.
  EXPECT_EQ(game.move(10, 14), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                                shell::WaitingSoundEffect(shell::SND_OVATION)}))
      << "beside the last clue, every rook alone in its row and column";
  for (int rook : {1, 7, 8, 14}) EXPECT_EQ(game.at(rook), kSafeRook) << rook;
  EXPECT_EQ(game.clue(15), Clue::Satisfied);
  EXPECT_FALSE(game.draggable(14));
}

}  // namespace
}  // namespace nrooks
