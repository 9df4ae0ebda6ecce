// Kalvost's rules: the run clues of a line, the deal and its starting hint, clicks that find or
// miss, the last wrong move, and the solution.
#include "games/logic/kalvost/kalvost_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalvost {
namespace {

// The pattern needs at least kSide characters, as it is read without a length check. Only '#' is a
// smiley; any other character is an empty cell.
std::array<bool, kSide> Line(const char* cells) {
  std::array<bool, kSide> line{};
  for (int k = 0; k < kSide; ++k) line[k] = cells[k] == '#';
  return line;
}

// Row and column clues differ only in the separator. The cases cover a line without smileys, which
// reads "0" and not blank, a full line, and runs that touch the last cell, which must be closed by
// the end of the line and not by a gap.
TEST(KalvostRules, LineCluesListTheRunsInOrder) {
  struct Case {
    const char* cells;
    const char* row;
    const char* column;
  };
  for (const Case& c : {Case{"#.#.#.#.#.", "1-1-1-1-1", "1\n1\n1\n1\n1"}, Case{"##########", "10", "10"},
                        Case{"..........", "0", "0"}, Case{"###.##...#", "3-2-1", "3\n2\n1"},
                        Case{".........#", "1", "1"}, Case{"#........#", "1-1", "1\n1"}}) {
    EXPECT_EQ(LineClue(Line(c.cells), "-"), c.row) << c.cells;
    EXPECT_EQ(LineClue(Line(c.cells), "\n"), c.column) << c.cells;
  }
}

TEST(KalvostRules, TheGameReadsItsCluesFromRowsAndColumns) {
  KalvostGame game;
  // CellIndex takes the row first. Row 2 reads "#.##......", giving "1-2", and column 2 has
  // smileys in rows 2 and 4 with a gap between, giving a 1 for each.
  game.layOut({CellIndex(2, 0), CellIndex(2, 2), CellIndex(2, 3), CellIndex(4, 2)});
  EXPECT_EQ(game.RowClue(2), "1-2");
  EXPECT_EQ(game.RowClue(4), "1");
  EXPECT_EQ(game.RowClue(0), "0");
  EXPECT_EQ(game.ColumnClue(2), "1\n1");
  EXPECT_EQ(game.ColumnClue(3), "1");
}

TEST(KalvostRules, ContinueDealsTheChosenSmileysAndOpensTheGrid) {
  shell::RandomSource random(3);
  KalvostGame game(random);
  EXPECT_FALSE(game.dealt());
  EXPECT_TRUE(game.continueShown());
  EXPECT_FALSE(game.solutionEnabled());
  // One game serves all the choices, so each turn also shows that a deal leaves nothing of the
  // previous one behind in the counts. newGame at the end of a turn enables the options again
  // before the next setOptions.
  for (int wanted : kSmileyChoices) {
    game.setOptions({wanted, 5, false});
    game.continueGame();
    int smileys = 0;
    // smiley() adds 0 or 1 for each cell, so this counts the board itself and checks smileyTotal()
    // against it.
    for (int cell = 0; cell < kCells; ++cell) smileys += game.smiley(cell);
    EXPECT_EQ(smileys, wanted);
    EXPECT_EQ(game.smileyTotal(), wanted);
    EXPECT_EQ(game.wrongLeft(), 5);
    EXPECT_TRUE(game.gridOpen());
    EXPECT_FALSE(game.optionsEnabled());
    EXPECT_FALSE(game.continueShown());
    EXPECT_TRUE(game.solutionEnabled());
    // New Game closes the grid and keeps the board on view.
    EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
    EXPECT_FALSE(game.gridOpen());
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_FALSE(game.solutionEnabled());
    EXPECT_EQ(game.smileyTotal(), wanted);
  }
}

TEST(KalvostRules, TheHintStaysInsideTheGridAndCountsItsCrossingCellOnce) {
  shell::RandomSource random(11);
  KalvostGame game(random);
  game.setOptions({50, 7, true});
  std::array<int, kSide> rows{}, columns{};
  // No newGame is needed between deals here; continueGame replaces the board, the hint and the
  // counters each time.
  for (int deal = 0; deal < 400; ++deal) {
    game.continueGame();
    const int r = game.hintRow(), c = game.hintColumn();
    // An assertion and not an expectation, since r and c index the tallies right below.
    ASSERT_TRUE(r >= 0 && r < kSide && c >= 0 && c < kSide) << r << "," << c;
    ++rows[r];
    ++columns[c];
    int expected = 0, marked = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      // Cells are numbered row by row: cell 37 lies in row 3, column 7. Each cell is visited once,
      // so a smiley where the hint's row and column cross adds one to the expected count.
      const bool onHint = cell / kSide == r || cell % kSide == c;
      expected += onHint && game.smiley(cell);
      marked += game.mark(cell) != Mark::None;
      ASSERT_EQ(game.mark(cell) != Mark::None, onHint) << cell;
      if (onHint) ASSERT_EQ(game.mark(cell), game.smiley(cell) ? Mark::Found : Mark::Crossed);
    }
    // Ten cells in the row and ten in the column share one: 10 + 10 - 1 = 19.
    ASSERT_EQ(marked, 19);
    ASSERT_EQ(game.smileysFound(), expected);
    ASSERT_EQ(game.wrongLeft(), 7) << "the hint spends no wrong move";
  }
  // every row and column is drawn, the tenth ones too
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 0), 0);
  EXPECT_EQ(std::count(columns.begin(), columns.end(), 0), 0);
}

TEST(KalvostRules, AHintThatCoversEverySmileySolvesAtOnce) {
  // The smileys lie only on the row and column that the hint will draw (read ahead from a twin
  // generator of the same seed), so the hint finds them all.
  shell::RandomSource probe(5);
  // The row is drawn before the column, matching the order in which the game draws its hint;
  // swapping the two draws would put the smileys on the wrong lines.
  const int r = probe.below(10), c = probe.below(10);
  shell::RandomSource random(5);
  KalvostGame game(random);
  game.setOptions({10, 7, true});
  // Some of these cells can coincide. With r = 4 and c = 5 all five differ, with r = 0 and c = 5
  // there are four, and with r = 0 and c = 0 only three, which is why the total is checked as at
  // least 3.
  const Effects effects = game.layOut({CellIndex(r, 0), CellIndex(r, 9), CellIndex(0, c), CellIndex(9, c),
                                       CellIndex(r, c)});
  // Solved by the deal itself, so there is no click sound ahead of the caption and the ovation.
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.status(), "Solved");
  EXPECT_GE(game.smileyTotal(), 3);
  EXPECT_EQ(game.smileysFound(), game.smileyTotal());
  EXPECT_FALSE(game.gridOpen());
}

TEST(KalvostRules, ClicksFindSmileysAndSpendWrongMovesOnEmptyCells) {
  KalvostGame game;
  // layOut takes its smileys from the list, not from the option's 10: finding the three laid below
  // solves the game. The 5 wrong moves do come from the options.
  game.setOptions({10, 5, false});
  game.layOut({CellIndex(0, 0), CellIndex(0, 1), CellIndex(5, 5)});
  EXPECT_EQ(game.click(CellIndex(0, 0)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.smileysFound(), 1);
  EXPECT_EQ(game.mark(CellIndex(0, 0)), Mark::Found);
  EXPECT_EQ(game.click(CellIndex(3, 3)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.wrongLeft(), 4);
  EXPECT_EQ(game.mark(CellIndex(3, 3)), Mark::Crossed);
  // Found and crossed cells take no more clicks.
  EXPECT_TRUE(game.click(CellIndex(0, 0)).empty());
  EXPECT_TRUE(game.click(CellIndex(3, 3)).empty());
  EXPECT_EQ(game.smileysFound(), 1);
  EXPECT_EQ(game.wrongLeft(), 4);
  game.click(CellIndex(0, 1));
  // The last smiley adds the caption and the ovation after the usual click, in that order.
  EXPECT_EQ(game.click(CellIndex(5, 5)), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                                  shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.status(), "Solved");
  EXPECT_TRUE(game.click(CellIndex(7, 7)).empty()) << "a closed grid takes no clicks";
}

TEST(KalvostRules, TheLastWrongMoveFailsWithOneSmileyLeft) {
  KalvostGame game;
  game.setOptions({10, 5, false});
  game.layOut({CellIndex(0, 0), CellIndex(9, 9)});
  game.click(CellIndex(0, 0));
  // Four empty cells in row 1 take the wrong moves from 5 to 1, so the next miss is the last one.
  for (int k = 1; k <= 4; ++k) game.click(CellIndex(1, k));
  ASSERT_EQ(game.wrongLeft(), 1);
  // A failure plays its sound after the click and sends no caption effect, unlike a win.
  EXPECT_EQ(game.click(CellIndex(2, 2)),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.wrongLeft(), 0);
  EXPECT_EQ(game.status(), "Failed");
  EXPECT_FALSE(game.gridOpen());
  EXPECT_TRUE(game.click(CellIndex(9, 9)).empty());
}

TEST(KalvostRules, ClueMarksToggleOnlyWhileTheGridIsOpen) {
  KalvostGame game;
  // A game that has dealt nothing has its grid closed, so this toggle is ignored.
  game.toggleRowMark(3);
  EXPECT_FALSE(game.rowMarked(3));
  game.layOut({CellIndex(0, 0)});
  game.toggleRowMark(3);
  game.toggleColumnMark(4);
  EXPECT_TRUE(game.rowMarked(3));
  EXPECT_TRUE(game.columnMarked(4));
  game.toggleRowMark(3);
  EXPECT_FALSE(game.rowMarked(3));
  game.showSolution();
  // The solution has closed the grid, so the toggle does nothing and the mark set earlier stays.
  game.toggleColumnMark(4);
  EXPECT_TRUE(game.columnMarked(4));
  // a new deal clears the marks
  game.layOut({CellIndex(0, 0)});
  EXPECT_FALSE(game.columnMarked(4));
}

TEST(KalvostRules, TheSolutionShowsEverySmileyAndClosesTheGrid) {
  KalvostGame game;
  game.layOut({CellIndex(0, 0), CellIndex(4, 4)});
  // No effect is returned, yet status() changes: the game's own status text and the window's
  // caption are separate.
  EXPECT_TRUE(game.showSolution().empty()) << "the caption status is left as it was";
  EXPECT_TRUE(game.solutionShown());
  EXPECT_EQ(game.status(), "Solution");
  EXPECT_FALSE(game.gridOpen());
  EXPECT_FALSE(game.continueShown());
  EXPECT_TRUE(game.click(CellIndex(0, 0)).empty());
}

}  // namespace
}  // namespace kalvost
