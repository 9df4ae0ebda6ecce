// Velquist's deals and its solved test, played through the digit menu as the window plays it.
#include "games/logic/velquist/velquist_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velquist {
namespace {

// Exercises the rules object directly, on seeded random deals and on one fixed block. The grid has
// a ring around the 4 x 4 inner cells: row 0 and column 0 hold the running sums, the last row and
// column hold the targets. Play takes two calls in order, rightPress to select a cell by the index
// computed here and chooseDigit to write into it. With six columns, row 2, column 5 is index 17.
constexpr int Cell(int row, int column) { return column + N * row; }

// A failed ASSERT leaves only this helper, not the test that called it; the digit is then not
// written and the caller's later checks run on.
void Put(VelquistGame& game, int row, int column, int digit) {
  ASSERT_TRUE(game.rightPress(Cell(row, column))) << row << "," << column;
  game.chooseDigit(digit);
}

// Every white cell given its generated digit but the last, which is left for the test.
void FillAllButLast(VelquistGame& game, int& lastRow, int& lastColumn) {
  // Each white cell overwrites the one before, so the references end on the last white cell in row
  // order. It has to be known before the second pass, which skips it.
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c)
      if (game.solution(r, c) != kBlack) {
        lastRow = r;
        lastColumn = c;
      }
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c)
      if (game.solution(r, c) != kBlack && !(r == lastRow && c == lastColumn)) Put(game, r, c, game.solution(r, c));
}

TEST(VelquistDeal, EveryDealHasSevenSpreadBlackCellsAndTargetsThatItsDigitsMeet) {
  // The fixed seed makes a failing deal repeatable. One game object serves all the deals, so
  // anything left over from the previous deal would show up too.
  shell::RandomSource random(2024);
  VelquistGame game(random);
  for (int deal = 0; deal < 1000; ++deal) {
    game.newGame();
    int black = 0;
    // Rows, columns and digits count from 1, so slot 0 of these arrays stays unused.
    std::array<int, N> inRow{}, inColumn{};
    std::array<int, 10> digits{};
    for (int r = 1; r <= kInner; ++r)
      for (int c = 1; c <= kInner; ++c) {
        const int d = game.solution(r, c);
        if (d == kBlack) {
          ++black, ++inRow[r], ++inColumn[c];
          EXPECT_EQ(game.grid(r, c), kBlack);
          continue;
        }
        // This has to stop the test, because d is the index into digits on the next line.
        ASSERT_TRUE(d >= 1 && d <= 9) << d;
        ++digits[d];
        EXPECT_EQ(game.grid(r, c), 0) << "a new board shows no digit";
      }
    ASSERT_EQ(black, kBlackCells) << "deal " << deal;
    for (int i = 1; i <= kInner; ++i) {
      // Seven black cells in four rows with at most two in each means three rows of two and one of
      // one; the same holds for columns.
      EXPECT_LE(inRow[i], 2);
      EXPECT_LE(inColumn[i], 2);
    }
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(digits[d], 1) << "digit " << d;
    for (int i = 1; i <= kInner; ++i) {
      int rowSum = 0, columnSum = 0;
      for (int j = 1; j <= kInner; ++j) {
        // The maximum turns the negative black marker into 0, so a row of 5 4 # 8 adds up to 17.
        rowSum += std::max(game.solution(i, j), 0);
        columnSum += std::max(game.solution(j, i), 0);
      }
      // Targets stand at the far end of each row and column, while the running sums at the near
      // end start from zero.
      EXPECT_EQ(game.grid(i, N - 1), rowSum);
      EXPECT_EQ(game.grid(N - 1, i), columnSum);
      EXPECT_EQ(game.grid(0, i), 0);
      EXPECT_EQ(game.grid(i, 0), 0);
    }
    // The corner target is the sum of 1 to 9. The two corners where targets and running sums would
    // meet are black.
    EXPECT_EQ(game.grid(N - 1, N - 1), 45);
    EXPECT_EQ(game.grid(N - 1, 0), kBlack);
    EXPECT_EQ(game.grid(0, N - 1), kBlack);
    EXPECT_FALSE(game.solved());
  }
}

TEST(VelquistDeal, NewGameClearsTheCaptionStatus) {
  VelquistGame game;
  EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
}

// A deal whose white cells hold a 2 x 2 block at rows 1-2, columns 1-2: adding k to two opposite
// corners and taking it from the other two keeps every sum, so the block 2 1 / 4 5 solves it
// too, and 3 0 / 3 6 meets every sum with digits twice.
//   1 2 # #
//   5 4 # 8
//   3 # 6 #
//   # # 7 9
Grid BlockFixture() {
  const int B = kBlack;
  // The ring stays zero here; layOut works out the targets and empties the white cells, keeping
  // these digits as the solution.
  Grid g{};
  const int inner[4][4] = {{1, 2, B, B}, {5, 4, B, 8}, {3, B, 6, B}, {B, B, 7, 9}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) g[r + 1][c + 1] = inner[r][c];
  return g;
}

TEST(VelquistSolved, ABoardOfZerosOrOfARepeatedDigitIsNotSolved) {
  VelquistGame game;
  game.layOut(BlockFixture());
  EXPECT_FALSE(game.CheckVelquist()) << "nine zeros repeat a digit";

  // The tables write black as -1, the value of kBlack. Row 1 gives 3 + 0 = 3 like 1 + 2, and
  // column 1 gives 3 + 3 + 3 = 9 like 1 + 5 + 3, so every sum is right while 3 and 6 repeat.
  const int shifted[4][4] = {{3, 0, -1, -1}, {3, 6, -1, 8}, {3, -1, 6, -1}, {-1, -1, 7, 9}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (shifted[r][c] != kBlack) Put(game, r + 1, c + 1, shifted[r][c]);
  // Confirms that the sums really match, so the refusal below can only come from the digits.
  for (int i = 1; i <= kInner; ++i) {
    EXPECT_EQ(game.grid(0, i), game.grid(N - 1, i)) << "column " << i;
    EXPECT_EQ(game.grid(i, 0), game.grid(i, N - 1)) << "row " << i;
  }
  EXPECT_FALSE(game.solved());
}

TEST(VelquistPlay, DigitsGoIntoTheSumsAndZeroTakesThemOut) {
  VelquistGame game;
  game.layOut(BlockFixture());
  Put(game, 2, 4, 8);
  EXPECT_EQ(game.grid(2, 0), 8);
  EXPECT_EQ(game.grid(0, 4), 8);
  Put(game, 2, 1, 5);
  // The row holds 8 + 5 = 13, while column 1 has only the 5; the corner keeps the total over the
  // whole board.
  EXPECT_EQ(game.grid(2, 0), 13);
  EXPECT_EQ(game.grid(0, 1), 5);
  EXPECT_EQ(game.grid(0, 0), 13);
  // Choosing 0 empties the cell and subtracts its digit: 13 - 8 leaves 5 in the row and in the
  // corner.
  ASSERT_TRUE(game.rightPress(Cell(2, 4)));
  EXPECT_EQ(game.chooseDigit(0), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.grid(2, 4), 0);
  EXPECT_EQ(game.grid(2, 0), 5);
  EXPECT_EQ(game.grid(0, 4), 0);
  EXPECT_EQ(game.grid(0, 0), 5);
}

TEST(VelquistPlay, OnlyWhiteInnerCellsOpenTheMenu) {
  VelquistGame game;
  game.layOut(BlockFixture());
  EXPECT_TRUE(game.rightPress(Cell(1, 1)));
  EXPECT_FALSE(game.rightPress(Cell(1, 3))) << "black";
  // Takes in ring corners and edges on all four sides, so neither sums nor targets can be
  // overwritten.
  for (const int ring : {Cell(0, 0), Cell(0, 2), Cell(3, 0), Cell(5, 5), Cell(5, 0), Cell(0, 5), Cell(2, 5)})
    EXPECT_FALSE(game.rightPress(ring)) << ring;
  // Valid indices run from 0 to N * N - 1; these are the first values past each end.
  EXPECT_FALSE(game.rightPress(-1));
  EXPECT_FALSE(game.rightPress(N * N));
}

TEST(VelquistPlay, TheLastRightDigitSolvesWithASmileAndTheOvation) {
  shell::RandomSource random(7);
  VelquistGame game(random);
  game.newGame();
  int r = 0, c = 0;
  FillAllButLast(game, r, c);
  EXPECT_FALSE(game.solved());
  ASSERT_TRUE(game.rightPress(Cell(r, c)));
  // The order counts: the click for the digit comes before the caption and the ovation for the
  // win.
  EXPECT_EQ(game.chooseDigit(game.solution(r, c)),
            (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                     shell::SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.grid(0, 0), 45);
  EXPECT_FALSE(game.rightPress(Cell(r, c))) << "a solved board takes no digit";
  // No cell is selected after the refused press, so the digit has no effect and yields no effects.
  EXPECT_EQ(game.chooseDigit(1), Effects{});
  EXPECT_EQ(game.grid(r, c), game.solution(r, c));
}

TEST(VelquistSolution, FillsTheGeneratedDigitsAndOnASolvedBoardOnlySetsTheCaption) {
  shell::RandomSource random(11);
  VelquistGame game(random);
  game.newGame();
  // Put needs a white cell at (1, 1), which this seed provides; another seed could deal a black
  // one there.
  Put(game, 1, 1, 9);
  EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_TRUE(game.solved());
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) EXPECT_EQ(game.grid(r, c), game.solution(r, c));

  // Solved by the player with a filling of their own: "Solution" keeps it.
  VelquistGame other;
  other.layOut(BlockFixture());
  // The same sums with the block mirrored, and again nine different digits, so the board is solved
  // although it differs from the stored solution.
  const int mirrored[4][4] = {{2, 1, -1, -1}, {4, 5, -1, 8}, {3, -1, 6, -1}, {-1, -1, 7, 9}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (mirrored[i][j] != kBlack) Put(other, i + 1, j + 1, mirrored[i][j]);
  ASSERT_TRUE(other.solved());
  // A copy, not a reference, so a board refilled by showSolution would differ from it.
  const Grid before = other.grid();
  EXPECT_EQ(other.showSolution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_EQ(other.grid(), before);
}

}  // namespace
}  // namespace velquist
