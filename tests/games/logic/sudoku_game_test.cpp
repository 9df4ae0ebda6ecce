#include "games/logic/sudoku/sudoku_game.h"

#include <gtest/gtest.h>

#include "games/logic/sudoku_test_support.h"

namespace sudoku {
namespace {

using shell::CaptionEffect;
using shell::MessageEffect;
using shell::WaitingSoundEffect;

class SudokuGameTest : public ::testing::Test {
 protected:
  SudokuGameTest() : random_(5), game_(random_) { game_.setLevel(SudokuGame::kLoadLevel); }

  int firstCell(bool frozen) const {
    for (int i = 0; i < kCells; ++i)
      if (game_.cells()[i].frozen == frozen && (game_.cells()[i].digit != 0) == frozen) return i;
    return -1;
  }

  shell::RandomSource random_;
  SudokuGame game_;
};

TEST_F(SudokuGameTest, ANewGameShowsTheLevelsGivensFrozen) {
  EXPECT_EQ(game_.level(), 2);
  EXPECT_TRUE(game_.active());
  EXPECT_EQ(sudoku_test::Givens(game_.shownBoard()), 28);
  for (const ShownCell& cell : game_.cells()) EXPECT_EQ(cell.frozen, cell.digit != 0);
  EXPECT_EQ(game_.setLevel(0), Effects{CaptionEffect("")});
  EXPECT_EQ(sudoku_test::Givens(game_.shownBoard()), 47);
  EXPECT_TRUE(game_.setLevel(5).empty());
  EXPECT_EQ(game_.level(), 0);
}

TEST_F(SudokuGameTest, ThePickerOpensOnOpenCellsAndHighlightsTheirDigit) {
  const int given = firstCell(true);
  const int open = firstCell(false);
  game_.leftPress(given);
  EXPECT_FALSE(game_.pickerShown());
  game_.leftPress(open);
  ASSERT_TRUE(game_.pickerShown());
  EXPECT_EQ(game_.pickerDigit(), 0);
  EXPECT_EQ(game_.pick(5), Effects{WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_FALSE(game_.pickerShown());
  EXPECT_EQ(game_.cells()[open], (ShownCell{5, false}));
  game_.leftPress(open);
  EXPECT_EQ(game_.pickerDigit(), 5);
  game_.hidePicker();
  EXPECT_TRUE(game_.pick(3).empty());  // no picker, no choice
  EXPECT_EQ(game_.cells()[open].digit, 5);
}

TEST_F(SudokuGameTest, RightPressesFreezeDeleteAndUndoBringsBack) {
  const int given = firstCell(true);
  const int open = firstCell(false);
  const int digit = game_.cells()[given].digit;
  game_.leftPress(open);
  game_.rightPress(open);  // an empty cell: only the picker goes
  EXPECT_FALSE(game_.pickerShown());
  EXPECT_EQ(game_.cells()[open], ShownCell{});
  EXPECT_FALSE(game_.canUndo());

  game_.rightPress(given);
  EXPECT_EQ(game_.cells()[given], ShownCell{});
  ASSERT_TRUE(game_.canUndo());
  game_.undo();
  EXPECT_EQ(game_.cells()[given], (ShownCell{digit, false}));
  EXPECT_FALSE(game_.canUndo());
  EXPECT_TRUE(game_.undo().empty());

  game_.rightPress(given);  // open with a digit: frozen, nothing to undo
  EXPECT_EQ(game_.cells()[given], (ShownCell{digit, true}));
  EXPECT_FALSE(game_.canUndo());
}

TEST_F(SudokuGameTest, TheLastRightDigitWinsAndAWrongOneDoesNot) {
  const Board solution = *sudoku_test::FirstSolution(game_.board());
  int last = -1;
  for (int i = 0; i < kCells; ++i) {
    if (game_.cells()[i].digit != 0) continue;
    if (last >= 0) {
      game_.leftPress(last);
      game_.pick(solution[last]);
    }
    last = i;
  }
  game_.leftPress(last);
  game_.pick(solution[last] % 9 + 1);
  EXPECT_TRUE(game_.active());
  game_.leftPress(last);
  const Effects won = game_.pick(solution[last]);
  EXPECT_EQ(won, (Effects{WaitingSoundEffect(shell::SND_CLICK), CaptionEffect(":-)"),
                          WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_FALSE(game_.active());
  game_.leftPress(0);
  game_.rightPress(firstCell(true));
  EXPECT_FALSE(game_.pickerShown());
  EXPECT_TRUE(IsBoardSolved(game_.shownBoard()));
}

TEST_F(SudokuGameTest, TheSolutionIsShownInOpenCellsUntilARetry) {
  const Board puzzle = game_.board();
  game_.rightPress(firstCell(true));
  EXPECT_EQ(game_.solve(), Effects{CaptionEffect("Solution")});
  EXPECT_TRUE(IsBoardSolved(game_.shownBoard()));
  EXPECT_FALSE(game_.active());
  EXPECT_TRUE(game_.solutionShown());
  game_.leftPress(firstCell(false));
  EXPECT_FALSE(game_.pickerShown());

  game_.retry();
  EXPECT_EQ(game_.shownBoard(), puzzle);
  EXPECT_TRUE(game_.active());
  EXPECT_FALSE(game_.canUndo());
}

TEST_F(SudokuGameTest, NoSolutionLeavesTheBoardAsItWasAndActive) {
  game_.setUpOwn();
  for (const ShownCell& cell : game_.cells()) EXPECT_EQ(cell, ShownCell{});
  for (int cell : {0, 8}) {
    game_.leftPress(cell);
    game_.pick(4);
  }
  const Board before = game_.shownBoard();
  EXPECT_EQ(game_.solve(), Effects{MessageEffect("No solution!")});
  EXPECT_EQ(game_.shownBoard(), before);
  EXPECT_TRUE(game_.active());
  EXPECT_TRUE(game_.canUndo());
}

TEST_F(SudokuGameTest, AnEmptyOwnBoardIsFilledFromADrawnFirstDigit) {
  game_.setUpOwn();
  EXPECT_EQ(game_.solve(), Effects{CaptionEffect("Solution")});
  EXPECT_TRUE(sudoku_test::FullAndValid(game_.shownBoard()));
  for (const ShownCell& cell : game_.cells()) EXPECT_FALSE(cell.frozen);
}

}  // namespace
}  // namespace sudoku
