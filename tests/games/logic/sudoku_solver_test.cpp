/*
 * Runs SudokuSolver on stored, generated, contradictory and ambiguous boards and judges its
 * answers with the separate brute-force counter of the test support. A solve works on the board in
 * place, so the tests keep a copy to compare: a success may only fill in digits, and a failure
 * must leave the board as it was. Several tests solve more than once with one solver, which also
 * shows that nothing is left over between solves.
 */
#include "games/logic/sudoku/sudoku_solver.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "games/logic/sudoku_test_support.h"

namespace sudoku {
namespace {

using sudoku_test::BoardOf;
using sudoku_test::CountSolutions;
using sudoku_test::FullAndValid;

// Solves and checks that the answer is full, valid and keeps every shown digit and frozen cell.
void ExpectSolvedKeeping(SudokuSolver& solver, const Board& puzzle, const std::string& what) {
  Board board = puzzle;
  const SolveResult result = solver.SolveSudoku(board);
  ASSERT_TRUE(result.solved) << what;
  EXPECT_TRUE(FullAndValid(board)) << what;
  // A count below the cap shows that the search ended by itself and was not cut off.
  EXPECT_LT(result.placements, kPlacementCap) << what;
  for (int i = 0; i < kCells; ++i) {
    if (ShownDigit(puzzle[i]) != 0) {
      ASSERT_EQ(board[i], puzzle[i]) << what << " cell " << i;
    }
    // An empty frozen cell has to gain a digit and stay frozen, so 10 may become 14 but not 4.
    ASSERT_EQ(IsFrozen(board[i]), IsFrozen(puzzle[i])) << what << " cell " << i;
  }
}

TEST(SudokuSolver, SolvesTheStoredAndAThousandGeneratedPuzzles) {
  SudokuSolver solver;
  for (int level = 0; level < kLevels; ++level) {
    ExpectSolvedKeeping(solver, BoardOf(StoredPuzzle(level)), "stored " + std::to_string(level + 1));
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      shell::RandomSource random(seed);
      ExpectSolvedKeeping(solver, GenerateSudoku(level, random),
                          "level " + std::to_string(level + 1) + " seed " + std::to_string(seed));
    }
  }
}

TEST(SudokuSolver, OpenDigitsCountLikeGivens) {
  // Digits of open cells (from a loaded file) and an empty frozen cell take part as shown.
  SudokuSolver solver;
  Board board = BoardOf(StoredPuzzle(2));
  const Board solution = *sudoku_test::FirstSolution(board);
  // The digit comes from a known solution, so the board stays solvable: cell 0 now holds it as an
  // open code below 10, and cell 1 is frozen without a digit.
  board[0] = solution[0];
  board[1] = 10;
  ExpectSolvedKeeping(solver, board, "mixed codes");
}

TEST(SudokuSolver, RepeatedDigitsFailWithoutSearching) {
  struct Case {
    const char* unit;
    int a, b;
  };
  // Cell numbers are row * 9 + column: 72 is row 8, column 0, and 20 is row 2, column 2, in the
  // same box as 0. Cells 40 and 44 share row 4, where a frozen 7 (code 17) meets an open 7.
  const Case cases[] = {{"row", 0, 8}, {"column", 0, 72}, {"box", 0, 20}, {"open and given", 40, 44}};
  SudokuSolver solver;
  for (const Case& c : cases) {
    Board board{};
    board[c.a] = 17;
    board[c.b] = c.a == 40 ? 7 : 17;
    const Board before = board;
    const SolveResult result = solver.SolveSudoku(board);
    EXPECT_FALSE(result.solved) << c.unit;
    EXPECT_EQ(result.placements, 0) << c.unit;
    EXPECT_EQ(board, before) << c.unit;
  }
  // The failures leave the model empty for the next solve.
  ExpectSolvedKeeping(solver, BoardOf(StoredPuzzle(4)), "after failures");
}

TEST(SudokuSolver, ConsistentBoardsWithoutSolutionFail) {
  std::vector<Board> boards;
  // Cells 0 and 1 can hold only 8 or 9, and a 9 below each leaves both wanting the 8.
  Board pinched{};
  // Cells 2 to 8 get the frozen digits 1 to 7. Cells 27 and 55 lie in columns 0 and 1 but in
  // different rows and boxes, so their two nines do not clash.
  for (int i = 2; i < 9; ++i) pinched[i] = 10 + i - 1;
  pinched[27] = 19;
  pinched[55] = 19;
  boards.push_back(pinched);
  // Stored puzzles with one wrong digit added where no peer shows it.
  for (int level : {1, 3, 4}) {
    const Board board = BoardOf(StoredPuzzle(level));
    const Board solution = *sudoku_test::FirstSolution(board);
    bool found = false;
    for (int cell = 0; cell < kCells && !found; ++cell) {
      for (int d = 1; d <= 9 && !found && board[cell] == 0; ++d) {
        Board wrong = board;
        wrong[cell] = d;
        // The clash test comes first because it is cheap; the full count runs only for a wrong
        // digit that no peer shows.
        found = d != solution[cell] && sudoku_test::CanHold(sudoku_test::Digits(board), cell, d) &&
                CountSolutions(wrong) == 0;
        if (found) boards.push_back(wrong);
      }
    }
  }
  ASSERT_EQ(boards.size(), 4u);
  SudokuSolver solver;
  for (const Board& fixture : boards) {
    ASSERT_EQ(CountSolutions(fixture), 0);
    Board board = fixture;
    EXPECT_FALSE(solver.SolveSudoku(board).solved);
    EXPECT_EQ(board, fixture);
  }
}

TEST(SudokuSolver, AnEmptyBoardGetsTheDrawnDigitInCellZeroAndIsFilled) {
  for (int code : {0, 10}) {
    shell::RandomSource random(2026);
    // A second source with the same seed foretells the digit that the solver will draw from the
    // first.
    shell::RandomSource copy(2026);
    const int digit = copy.below(9) + 1;
    Board board;
    board.fill(code);
    SudokuSolver solver;
    ASSERT_TRUE(solver.SolveSudoku(board, random).solved);
    EXPECT_TRUE(FullAndValid(board));
    EXPECT_EQ(board[0], code + digit);
    for (int c : board) EXPECT_EQ(IsFrozen(c), code == 10);
  }
}

TEST(SudokuSolver, SeveralSolutionsGiveTheFirstWithTheLowestDigitInTheLowestCell) {
  // A full grid less the four corners of a rectangle a b / b a that spans two boxes: two solutions.
  const Board grid = *sudoku_test::FirstSolution(BoardOf(StoredPuzzle(0)));
  for (int r1 = 0; r1 < 9; ++r1) {
    // Both rows stay within one band of three (r1 = 4 leaves only r2 = 5), and c2 starts in the
    // next box (c1 = 4 gives 6). Swapping a and b then keeps each row, column and box complete.
    for (int r2 = r1 + 1; r2 < r1 / 3 * 3 + 3; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 / 3 * 3 + 3; c2 < 9; ++c2) {
          const int a = grid[r1 * 9 + c1], b = grid[r1 * 9 + c2];
          if (grid[r2 * 9 + c2] != a || grid[r2 * 9 + c1] != b) continue;
          Board board = grid;
          for (int cell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) board[cell] = 0;
          ASSERT_EQ(CountSolutions(board), 2);
          SudokuSolver solver;
          ASSERT_TRUE(solver.SolveSudoku(board).solved);
          EXPECT_TRUE(FullAndValid(board));
          // This corner has the lowest cell number of the four, so the smaller digit must land
          // here.
          EXPECT_EQ(board[r1 * 9 + c1], std::min(a, b));
          return;
        }
      }
    }
  }
  FAIL() << "the grid has no such rectangle";
}

TEST(SudokuSolver, TheCapEndsTheSearchWithNoSolution) {
  // With a cap of 5 the search must stop at exactly five placements and put the puzzle back.
  SudokuSolver solver(5);
  const Board puzzle = BoardOf(StoredPuzzle(4));
  Board board = puzzle;
  const SolveResult result = solver.SolveSudoku(board);
  EXPECT_FALSE(result.solved);
  EXPECT_EQ(result.placements, 5);
  EXPECT_EQ(board, puzzle);
}

TEST(SudokuSolver, CodesOutOfRangeShowNothing) {
  Board board;
  board.fill(0);
  // These codes lie on both sides of 0 to 19, and the extremes would expose arithmetic that
  // overflows; the solver must fill such cells like empty ones.
  board[3] = -3;
  board[4] = 25;
  board[5] = INT_MAX;
  board[6] = INT_MIN;
  SudokuSolver solver;
  ASSERT_TRUE(solver.SolveSudoku(board).solved);
  EXPECT_TRUE(FullAndValid(board));
}

}  // namespace
}  // namespace sudoku
