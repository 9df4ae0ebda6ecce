// N-Queens' rules without a window: the new board, the queens marked black while attacked,
// the drops it refuses, and every size brought by search to a placement that solves it.
#include "games/board/nqueens/nqueens_rules.h"

#include "nqueens_test_boards.h"

#include <gtest/gtest.h>

namespace nqueens {
namespace {

using test::BoardOf;

// Drives a QueensGame through setSide and newGame, or through setBoard, and compares the list of
// effects that move returns, so sounds and captions are checked as values and in order. Fields are
// numbered row times side plus column, and the code read from a field tells both that a queen
// stands there and how it is marked. One test takes its drops from a search for a placement; the
// others use boards and moves laid out by hand.
Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

TEST(NQueensBoards, EverySizeStartsWithBlackQueensInTheTopRowAndIsSolvedBySearch) {
  for (int n = chesspuzzle::kSmallestSide; n <= chesspuzzle::kLargestSide; ++n) {
    SCOPED_TRACE(n);
    QueensGame game;
    game.setSide(n);
    EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
    for (int cell = 0; cell < n * n; ++cell) EXPECT_EQ(game.at(cell), cell < n ? kAttackedQueen : kEmpty) << cell;
    EXPECT_EQ(game.moves(), 0);
    const std::vector<int> placement = test::PlaceQueens(n);
    ASSERT_EQ(static_cast<int>(placement.size()), n);
    // Until the last drop at least two queens share the top row, so the board cannot be solved
    // early. For n = 4 the placement 1, 3, 0, 2 gives the drops 0 to 7, 2 to 8 and 3 to 14, while
    // the queen on field 1 stays.
    for (const test::Drop& d : test::DropsToPlacement(n, placement)) {
      ASSERT_FALSE(game.solved());
      EXPECT_EQ(game.move(d.from, d.to).front(), shell::WaitingSoundEffect(shell::SND_CLICK));
    }
    EXPECT_TRUE(game.solved());
    EXPECT_EQ(game.moves(), n - 1);
    for (int row = 0; row < n; ++row) EXPECT_EQ(game.at(row * n + placement[static_cast<std::size_t>(row)]), kSafeQueen);
  }
}

TEST(NQueensMarks, AQueenIsBlackWhileAnotherSharesItsRowColumnOrDiagonalWhateverStandsBetween) {
  struct Case {
    std::vector<std::string> board;
    std::vector<std::string> marked;  // 'W' white, 'B' black
    const char* why;
  };
  const Case cases[] = {
      {{"Q...", "..Q.", "....", "...."}, {"W...", "..W.", "....", "...."}, "a knight's move apart"},
      {{"Q..Q", "....", "....", "...."}, {"B..B", "....", "....", "...."}, "one row"},
      {{"..Q.", "....", "....", "..Q."}, {"..B.", "....", "....", "..B."}, "one column"},
      {{"Q...", ".Q..", "....", "...Q"}, {"B...", ".B..", "....", "...B"}, "one diagonal, a queen between"},
      {{"...Q", "....", ".Q..", "Q..."}, {"...B", "....", ".B..", "B..."}, "the other diagonal"},
      {{".Q..", "...Q", "Q...", "..Q."}, {".W..", "...W", "W...", "..W."}, "a solution"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QueensGame game;
    // BoardOf gives every queen the attacked code, so a white mark below shows that setBoard works
    // the marks out itself.
    game.setBoard(4, BoardOf(c.board));
    for (int cell = 0; cell < 16; ++cell) {
      const char m = c.marked[static_cast<std::size_t>(cell / 4)][static_cast<std::size_t>(cell % 4)];
      EXPECT_EQ(game.at(cell), m == 'W' ? kSafeQueen : m == 'B' ? kAttackedQueen : kEmpty) << cell;
    }
  }
}

TEST(NQueensMoves, AQueenGoesToAnyEmptyFieldAndFourByFourIsSolvedInThreeMoves) {
  QueensGame game;
  game.setSide(4);
  game.newGame();
  EXPECT_EQ(game.move(0, 1), Sound(shell::SND_O_NO)) << "onto another queen";
  EXPECT_EQ(game.move(0, 0), Effects{});
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.move(0, 8), Sound(shell::SND_CLICK)) << "to row 2, column 0, however far";
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.move(2, 14), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.at(1), kAttackedQueen) << "the top row's last two still share it";
  // Field 7 is row 1, column 3, so the queens of rows 0 to 3 now stand in columns 1, 3, 0 and 2.
  EXPECT_EQ(game.move(3, 7), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 3 :-)"),
                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.draggable(1));
}

}  // namespace
}  // namespace nqueens
