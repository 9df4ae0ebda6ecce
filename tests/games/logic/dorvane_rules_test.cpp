// Dorvane's rules: the deals' limits and clues, the neighbour counts, and the moves' bookkeeping
// from a reveal to the win and the loss.
#include "games/logic/dorvane/dorvane_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace dorvane {
namespace {

using shell::Effect;

// The pixel a press lands on for cell (x, y): the middle of its picture.
int At(int line) { return kGridOrigin + kPitch * line + 10; }

// Thirty smileys: the diagonal's first 15 cells and the 15 cells one right of it, wrapping.
std::vector<int> DiagonalSmileys() {
  std::vector<int> cells;
  for (int k = 0; k < kSide; ++k) {
    cells.push_back(CellIndex(k, k));
    cells.push_back(CellIndex((k + 1) % kSide, k));
  }
  return cells;
}

TEST(DorvaneRules, DealsKeepThirtySmileysAtMostSevenALineWithRightCluesAndCrossedEmptyLines) {
  shell::RandomSource random(7);
  DorvaneGame game(random);
  int crossedLines = 0;
  for (int deal = 0; deal < 1000; ++deal) {
    game.newGame();
    int smileys = 0;
    for (int j = 0; j < kSide; ++j) {
      int inColumn = 0, inRow = 0;
      for (int k = 0; k < kSide; ++k) {
        inColumn += game.value(j, k) == kSmiley;
        inRow += game.value(k, j) == kSmiley;
      }
      smileys += inColumn;
      ASSERT_LE(inColumn, kMostInLine);
      ASSERT_LE(inRow, kMostInLine);
      ASSERT_EQ(game.columnClue(j), inColumn);
      ASSERT_EQ(game.rowClue(j), inRow);
      for (int k = 0; k < kSide; ++k) {
        // a cell is crossed at the deal exactly when its column or row is without smileys
        ASSERT_EQ(game.crossed(j, k), game.columnClue(j) == 0 || game.rowClue(k) == 0) << deal;
        ASSERT_FALSE(game.revealed(j, k));
      }
      crossedLines += (inColumn == 0) + (inRow == 0);
    }
    ASSERT_EQ(smileys, kSmileyCount) << deal;
  }
  EXPECT_GT(crossedLines, 0) << "the deals should have had some empty lines to cross";
}

TEST(DorvaneRules, NumberCellsCountTheirFourNeighboursAndTheEdgeCountsNone) {
  DorvaneGame game;
  // Smileys around (1, 1) on all four sides, and two in the corner (14, 14)'s neighbours.
  game.layOut({CellIndex(1, 0), CellIndex(0, 1), CellIndex(2, 1), CellIndex(1, 2), CellIndex(13, 14),
               CellIndex(14, 13)});
  struct Case {
    int x, y, count;
  };
  for (const Case& c : {Case{1, 1, 4}, Case{0, 0, 2}, Case{2, 2, 2}, Case{14, 14, 2}, Case{3, 1, 1}, Case{7, 7, 0},
                        Case{14, 0, 0}, Case{0, 2, 2}}) {
    EXPECT_EQ(game.value(c.x, c.y), c.count) << c.x << "," << c.y;
  }
  EXPECT_EQ(game.value(1, 0), kSmiley);
  EXPECT_EQ(game.columnClue(1), 2);
  EXPECT_EQ(game.rowClue(1), 2);
  EXPECT_EQ(game.columnClue(5), 0);
}

TEST(DorvaneRules, PressesOutsideTheGridAreIgnoredWithoutClosingTheOptions) {
  DorvaneGame game;
  game.layOut(DiagonalSmileys());
  for (auto [x, y] : {std::pair{29, 100}, {100, 29}, {374, 100}, {100, 374}, {0, 0}, {380, 380}}) {
    EXPECT_TRUE(game.press(false, x, y).empty()) << x << "," << y;
  }
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.movesMade(), 0);
  // The grid's outermost accepted pixels still reach the corner cells.
  game.press(true, 30, 30);
  game.press(false, 373, 373);
  EXPECT_TRUE(game.revealed(14, 14));
  EXPECT_FALSE(game.optionsEnabled());
}

TEST(DorvaneRules, ARevealCostsAMoveAndASmileyGivesTwoBack) {
  DorvaneGame game;
  game.layOut(DiagonalSmileys());
  EXPECT_EQ(game.press(false, At(5), At(0)), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.movesLeft(), 14);
  EXPECT_EQ(game.press(false, At(3), At(3)), (shell::Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.movesLeft(), 15);
  EXPECT_EQ(game.smileysFound(), 1);
  EXPECT_EQ(game.movesMade(), 2);
  // A revealed cell beeps and costs nothing; a right press crosses at no cost.
  EXPECT_EQ(game.press(false, At(3), At(3)), (shell::Effects{shell::BeepEffect()}));
  EXPECT_EQ(game.press(true, At(9), At(2)), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_TRUE(game.crossed(9, 2));
  EXPECT_FALSE(game.revealed(9, 2));
  EXPECT_EQ(game.movesLeft(), 15);
  EXPECT_EQ(game.movesMade(), 2);
  // A crossed cell may still be revealed.
  game.press(false, At(9), At(2));
  EXPECT_TRUE(game.revealed(9, 2));
}

TEST(DorvaneRules, AZeroCellCrossesItsNeighbours) {
  DorvaneGame game;
  game.layOut(DiagonalSmileys());
  ASSERT_EQ(game.value(7, 1), 0);
  game.press(false, At(7), At(1));
  for (auto [x, y] : {std::pair{7, 0}, {6, 1}, {8, 1}, {7, 2}}) EXPECT_TRUE(game.crossed(x, y)) << x << "," << y;
  EXPECT_FALSE(game.crossed(7, 1));
  EXPECT_FALSE(game.crossed(8, 2));
}

TEST(DorvaneRules, WithOneMoveLeftASmileyLeavesTwoAndANumberLoses) {
  DorvaneGame game;
  game.setSkill(1);
  game.layOut(DiagonalSmileys());
  ASSERT_EQ(game.movesLeft(), 10);
  for (int x = 4; x < 13; ++x) game.press(false, At(x), At(0));
  ASSERT_EQ(game.movesLeft(), 1);
  game.press(false, At(0), At(0));
  EXPECT_EQ(game.movesLeft(), 2);
  EXPECT_FALSE(game.gameOver());
  game.press(false, At(13), At(0));
  const shell::Effects last = game.press(false, At(14), At(1));
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-("),
                                  shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.movesLeft(), 0);
  EXPECT_EQ(game.press(false, At(5), At(5)), (shell::Effects{shell::BeepEffect()}));
  EXPECT_EQ(game.press(true, At(6), At(5)), (shell::Effects{shell::BeepEffect()}));
}

TEST(DorvaneRules, TheThirtiethSmileyWins) {
  DorvaneGame game;
  game.layOut(DiagonalSmileys());
  shell::Effects last;
  for (int cell : DiagonalSmileys()) last = game.press(false, At(cell / kSide), At(cell % kSide));
  EXPECT_EQ(last, (shell::Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.smileysFound(), kSmileyCount);
  EXPECT_EQ(game.movesLeft(), 15 + kSmileyCount);
  EXPECT_EQ(game.movesMade(), kSmileyCount);
  EXPECT_EQ(game.press(false, At(5), At(0)), (shell::Effects{shell::BeepEffect()}));
  // A new game opens the options and clears the caption status.
  EXPECT_EQ(game.newGame(), (shell::Effects{shell::CaptionEffect("")}));
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.smileysFound(), 0);
}

TEST(DorvaneRules, TheSkillSetsTheMovesAtOnceAndForLaterDeals) {
  DorvaneGame game;
  game.newGame();
  for (auto [skill, moves] : {std::pair{1, 10}, {0, 15}, {1, 10}}) {
    game.setSkill(skill);
    EXPECT_EQ(game.movesLeft(), moves);
    game.newGame();
    EXPECT_EQ(game.movesLeft(), moves);
  }
}

TEST(DorvaneRules, TheSolutionEndsTheGameAndClosesTheOptions) {
  DorvaneGame game;
  game.newGame();
  EXPECT_EQ(game.showSolution(), (shell::Effects{shell::CaptionEffect("Solution")}));
  EXPECT_TRUE(game.solutionShown());
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.press(false, At(1), At(1)), (shell::Effects{shell::BeepEffect()}));
  game.newGame();
  EXPECT_FALSE(game.solutionShown());
}

}  // namespace
}  // namespace dorvane
