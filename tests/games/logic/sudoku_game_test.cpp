/*
 * Plays the game through the calls a window would make and checks the cells shown, the effects
 * handed back and the undo records. A left press opens the picker on a cell and pick() writes the
 * digit there; a right press freezes an open digit or deletes a frozen one. board() keeps the
 * puzzle as play began, while shownBoard() includes the player's changes, which is why retry can
 * be checked against board(). A win or a shown solution ends play until a command such as retry
 * starts it again.
 */
#include "games/logic/sudoku/sudoku_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "games/logic/sudoku/sudoku_saved_game.h"
#include "games/logic/sudoku_test_support.h"

namespace sudoku {
namespace {

using shell::CaptionEffect;
using shell::MessageEffect;
using shell::WaitingSoundEffect;

class SudokuGameTest : public ::testing::Test {
 protected:
  SudokuGameTest() : random_(5), game_(random_) { game_.setLevel(SudokuGame::kLoadLevel); }

  // With true it finds a frozen cell holding a digit, with false an open cell holding none; open
  // digits and empty frozen cells match neither. It reads the cells as they are now, so the answer
  // can change after a move, and it is -1 when nothing matches.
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
  // Levels count from 0, so 5 is one past the last: the call is refused without effects and level
  // 0 stays.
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
  // Undo brings back the digit but not the freeze, so the given returns as an open cell and the
  // next right press freezes it.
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
    // Fills the empty cell found before this one, so the loop always runs one behind and ends with
    // a single empty cell, the one in last.
    if (last >= 0) {
      game_.leftPress(last);
      game_.pick(solution[last]);
    }
    last = i;
  }
  game_.leftPress(last);
  // Picks a wrong digit whatever the right one is: 4 becomes 5 and 9 wraps to 1. The board is now
  // full but not solved, so play must go on.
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
  // Still solved means that the right press on a given deleted nothing after the win.
  EXPECT_TRUE(IsBoardSolved(game_.shownBoard()));
}

TEST_F(SudokuGameTest, TheSolutionIsShownInOpenCellsUntilARetry) {
  const Board puzzle = game_.board();
  // Deletes a given first, so that the retry below has to bring it back, frozen, to match the
  // puzzle.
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
  // Cells 0 and 8 are the two ends of the first row, so the same digit in both rules out a
  // solution.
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

TEST_F(SudokuGameTest, UndoRecordsNameTheCodeTheCellAndTheTextBefore) {
  const int given = firstCell(true);
  const int open = firstCell(false);
  const int digit = game_.cells()[given].digit;
  // Records hold the cell as at least two digits, so cell 7 is written 07.
  const auto cell = [](int index) { return std::string(index < 10 ? "0" : "") + std::to_string(index); };
  game_.rightPress(given);
  game_.leftPress(open);
  game_.pick(4);
  game_.leftPress(open);
  game_.pick(6);
  // A deletion is recorded with 23 and a pick with 21, oldest first. The last part is the cell's
  // text before the move: empty for the first pick, 4 for the second. Undo works from the end, so
  // the cell goes back to 4 before it is empty again.
  EXPECT_EQ(game_.undoRecords(), (std::vector<std::string>{"23-" + cell(given) + "-" + std::to_string(digit),
                                                           "21-" + cell(open) + "-", "21-" + cell(open) + "-4"}));
  game_.undo();
  EXPECT_EQ(game_.cells()[open], (ShownCell{4, false}));
  game_.undo();
  game_.undo();
  EXPECT_EQ(game_.cells()[given], (ShownCell{digit, false}));
}

// Each of these starts play afresh after a shown solution: the board takes presses again and
// the undo list is empty.
TEST_F(SudokuGameTest, ClearingCommandsEmptyTheUndoListAndEndAShownSolution) {
  const std::string file = GameFileText(sudoku_test::BoardOf(StoredPuzzle(0)));
  // Kept as functions so that each command runs after a solution has been shown for it, not while
  // this table is built.
  const std::pair<const char*, std::function<Effects()>> commands[] = {
      {"new game", [&] { return game_.newGame(); }},
      {"retry", [&] { return game_.retry(); }},
      {"set-up", [&] { return game_.setUpOwn(); }},
      {"level", [&] { return game_.setLevel(4); }},
      {"load", [&] { return game_.load(file); }},
  };
  for (const auto& [what, command] : commands) {
    game_.rightPress(firstCell(true));
    ASSERT_EQ(game_.solve(), Effects{CaptionEffect("Solution")}) << what;
    command();
    EXPECT_TRUE(game_.active()) << what;
    EXPECT_FALSE(game_.solutionShown()) << what;
    EXPECT_TRUE(game_.undoRecords().empty()) << what;
  }
}

TEST_F(SudokuGameTest, ALoadedFileIsPlayedAndRetriedAsItWas) {
  Board loaded = sudoku_test::BoardOf(StoredPuzzle(1));
  loaded[0] = 10;  // an empty frozen cell
  loaded[1] = 0;
  loaded[2] = 7;   // an open digit
  game_.rightPress(firstCell(true));
  EXPECT_EQ(game_.load(GameFileText(loaded)), (Effects{CaptionEffect(""), MessageEffect("Game loaded!")}));
  EXPECT_EQ(game_.shownBoard(), loaded);
  EXPECT_EQ(game_.gameFileText(), GameFileText(loaded));
  EXPECT_FALSE(game_.canUndo());
  game_.leftPress(0);
  EXPECT_FALSE(game_.pickerShown()) << "the empty frozen cell takes no digit";
  // Freezes the open 7 and then fills another cell, so the retry has two different changes to take
  // back.
  game_.rightPress(2);
  game_.leftPress(1);
  game_.pick(3);
  game_.retry();
  EXPECT_EQ(game_.shownBoard(), loaded);
}

TEST_F(SudokuGameTest, AFailedLoadChangesNothing) {
  // A puzzle with a deleted given (one undo record) and the picker open.
  const Board puzzle = game_.board();
  // Loading the puzzle first clears the undo list, and the right press then leaves exactly one
  // record. The picker is opened last so that it is up when the next file is tried.
  const auto prepare = [&] {
    game_.load(GameFileText(puzzle));
    game_.rightPress(firstCell(true));
    game_.leftPress(firstCell(false));
  };
  prepare();
  const Board shown = game_.shownBoard();
  const std::vector<std::string> undo = game_.undoRecords();
  const auto unchanged = [&] {
    return game_.shownBoard() == shown && game_.board() == puzzle && game_.undoRecords() == undo &&
           game_.pickerShown();
  };
  ASSERT_EQ(undo.size(), 1u);
  EXPECT_EQ(game_.load(std::nullopt), Effects{MessageEffect("Load error!")});
  EXPECT_TRUE(unchanged());

  // Mangled files: each either loads whole or is refused without a trace.
  const std::string good = GameFileText(sudoku_test::BoardOf(StoredPuzzle(3)));
  // The fixed seed gives the same mangled files on each run, so a failure can be repeated.
  std::mt19937 draw(73);
  for (int round = 0; round < 400; ++round) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(draw() % 8);
    for (int e = 0; e < edits; ++e) {
      // The place may be one past the end: an insertion there appends, while erasing and replacing
      // are skipped. Adding 1 also keeps the remainder defined when earlier edits have emptied the
      // text.
      const std::size_t at = draw() % (text.size() + 1);
      const char c = static_cast<char>(draw() % 256);
      switch (draw() % 3) {
        case 0: text.insert(at, 1, c); break;
        case 1: if (at < text.size()) text.erase(at, 1 + draw() % 40); break;
        default: if (at < text.size()) text[at] = c; break;
      }
    }
    const Effects effects = game_.load(text);
    if (effects == Effects{MessageEffect("Load error!")}) {
      ASSERT_TRUE(unchanged()) << text;
      continue;
    }
    ASSERT_EQ(effects, (Effects{CaptionEffect(""), MessageEffect("Game loaded!")})) << text;
    // An accepted file must have been taken over exactly as the parser reads it, not just reported
    // as loaded.
    ASSERT_EQ(game_.board(), *ParseGameFile(text));
    for (int code : game_.board()) ASSERT_TRUE(code >= 0 && code <= 19);
    prepare();  // back to the state the refusals are measured against
  }
}

}  // namespace
}  // namespace sudoku
