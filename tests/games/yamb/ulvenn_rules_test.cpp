// Micro Ulvenn: the rows' values over colours and throws, the refusals of the cell, die and
// header clicks, the announced column, and whole games up to the best total.
#include "games/yamb/ulvenn/ulvenn_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace ulvenn {
using yamb::CellOf;
using yamb::kAnnounced;
using yamb::kBottomUp;
using yamb::kFree;
using yamb::kTopDown;

namespace {

TEST(UlvennValues, RowsOverColoursAndThrows) {
  struct Case {
    std::array<int, kDice> dice;
    int throwNumber;
    std::array<int, 7> values;  // Pair, Triple, Two pairs, Full, Diff, Poker, Ulvenn
  };
  // Each row has a base value, 10 for Pair up to 70 for Ulvenn in steps of ten, plus 2 on the
  // first throw, 1 on the second and nothing on the third. Two pairs and Full need two different
  // colours, so five equal dice score 0 in both, though they count as Pair, Triple, Poker and
  // Ulvenn.
  const Case cases[] = {
      {{1, 1, 1, 2, 2}, 1, {12, 22, 32, 42, 0, 0, 0}},
      {{4, 4, 4, 4, 4}, 1, {12, 22, 0, 0, 0, 62, 72}},
      {{4, 4, 4, 4, 4}, 2, {11, 21, 0, 0, 0, 61, 71}},
      {{4, 4, 4, 4, 4}, 3, {10, 20, 0, 0, 0, 60, 70}},
      {{1, 2, 3, 4, 5}, 3, {0, 0, 0, 0, 50, 0, 0}},
      {{6, 2, 3, 4, 5}, 1, {0, 0, 0, 0, 52, 0, 0}},
      {{3, 3, 3, 3, 5}, 2, {11, 21, 0, 0, 0, 61, 0}},
      {{3, 3, 5, 5, 1}, 3, {10, 0, 30, 0, 0, 0, 0}},
      {{6, 6, 6, 1, 2}, 3, {10, 20, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    for (int row = kPair; row <= kUlvenn; ++row)
      EXPECT_EQ(UlvennValue(row, CountColours(c.dice), c.throwNumber), c.values[std::size_t(row - kPair)])
          << "row " << row << " throw " << c.throwNumber << " dice " << c.dice[0] << c.dice[1] << c.dice[2]
          << c.dice[3] << c.dice[4];
}

// What a refused action returns: the beep and no other effect.
const shell::Effects kBeep{shell::BeepEffect()};

class UlvennGameTest : public ::testing::Test {
 protected:
  void SetUp() override { game.load(random); }
  // A throw whose dice are then set by hand.
  void throwAs(std::array<int, kDice> dice) {
    // The real throw comes first so that the throw number and the turn move on as in play; only
    // the colours are replaced. After a write it starts the next turn.
    game.throwDice(random);
    game.dice = dice;
  }
  // Throws until the turn's throw number is reached.
  void throwTo(int n, std::array<int, kDice> dice) {
    // Throws at least once, so n must lie ahead: 1 to 3, and above the current number unless a
    // write has ended the turn. A fourth throw is refused and leaves the number at 3, so the loop
    // would not end for an n already passed.
    do game.throwDice(random);
    while (game.throwNumber != n);
    game.dice = dice;
  }
  UlvennGame game;
  shell::RandomSource random{3};
};

TEST_F(UlvennGameTest, TheLoadLeavesTwentyEightCellsOfRowsSixToTwelve) {
  EXPECT_EQ(game.rowsInPlay, 7);
  EXPECT_EQ(game.cellsInPlay(), 28);
  for (int row = 0; row < kFirstRow; ++row) EXPECT_FALSE(game.rowInPlay[std::size_t(row)]);
  std::vector<int> writable;
  for (int cell = 0; cell < kCells; ++cell)
    if (game.writable[std::size_t(cell)]) writable.push_back(cell);
  // The two ordered columns open with one cell each, at opposite ends, while the other two are
  // open in all seven rows: 2 + 2 * 7 = 16 cells to start with.
  std::vector<int> expected{CellOf(kTopDown, kPair), CellOf(kBottomUp, kUlvenn)};
  for (int column : {kFree, kAnnounced})
    for (int row = kPair; row <= kUlvenn; ++row) expected.push_back(CellOf(column, row));
  // The expected cells were gathered column by column, the writable ones by ascending number, so
  // they are sorted before the comparison.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(writable, expected);
  EXPECT_TRUE(game.okShown);
  EXPECT_FALSE(game.diceShown);
  EXPECT_FALSE(game.totalShown);
}

TEST_F(UlvennGameTest, ThrowsGoOneToThreeThenBeepUntilAWrite) {
  // The flags of clickCell are the right button, then Ctrl.
  EXPECT_EQ(game.clickCell(CellOf(kFree, kPair), false, false), kBeep);  // nothing thrown yet
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(game.throwDice(random), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
    EXPECT_EQ(game.throwNumber, n);
    for (int colour : game.dice) EXPECT_TRUE(colour >= 1 && colour <= kColours);
  }
  EXPECT_EQ(game.throwDice(random), kBeep);
  EXPECT_EQ(game.throwNumber, 3);
  // Ctrl forces the write whatever the dice show, and a write is what ends the turn.
  game.clickCell(CellOf(kFree, kPair), false, true);
  // The next throw opens the new turn: it counts from 1 again and forgets the write.
  game.throwDice(random);
  EXPECT_EQ(game.throwNumber, 1);
  EXPECT_FALSE(game.wroteThisTurn);
}

TEST_F(UlvennGameTest, HeldDiceKeepTheirColourUntilTheNextTurn) {
  throwAs({2, 2, 2, 5, 6});
  game.clickDie(0);
  game.clickDie(2);
  EXPECT_EQ(game.held, (std::array<bool, kDice>{true, false, true, false, false}));
  game.throwDice(random);
  EXPECT_EQ(game.dice[0], 2);
  EXPECT_EQ(game.dice[2], 2);
  game.clickCell(CellOf(kFree, kUlvenn), false, true);
  // Once a cell is written the dice cannot be held any more, as the coming throw belongs to a new
  // turn and releases them all.
  EXPECT_EQ(game.clickDie(1), kBeep);  // written in this turn
  game.throwDice(random);
  EXPECT_EQ(game.held, (std::array<bool, kDice>{}));
}

TEST_F(UlvennGameTest, CellRefusalsAndForcedWrites) {
  const int pair = CellOf(kFree, kPair);
  throwAs({1, 2, 3, 4, 5});
  EXPECT_EQ(game.clickCell(pair, false, false), kBeep);  // no pair among the dice
  EXPECT_FALSE(game.written[std::size_t(pair)]);
  // Ctrl forces a zero but does not override the order of a column: Pair has to be written before
  // Triple here.
  EXPECT_EQ(game.clickCell(CellOf(kTopDown, kTriple), false, true), kBeep);  // not its turn in the column
  EXPECT_EQ(game.clickCell(CellOf(kFree, kPair), true, false), kBeep);      // a right click outside the column
  // With Ctrl the cell is taken although the dice hold no pair, and it gets 0.
  EXPECT_EQ(game.clickCell(pair, false, true),
            (shell::Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_TRUE(game.written[std::size_t(pair)]);
  EXPECT_EQ(game.value[std::size_t(pair)], 0);
  EXPECT_EQ(game.lastWritten, pair);
  // The five different dice would fit Diff, so only the write already made this turn can be the
  // reason for the refusal.
  EXPECT_EQ(game.clickCell(CellOf(kFree, kDiff), false, false), kBeep);  // one write a turn
  EXPECT_EQ(game.clickCell(pair, false, true), kBeep);
}

TEST_F(UlvennGameTest, TheAnnouncedColumn) {
  const int diff = CellOf(kAnnounced, kDiff);
  const int pair = CellOf(kAnnounced, kPair);
  throwAs({1, 2, 3, 4, 5});
  EXPECT_EQ(game.clickCell(diff, false, false), kBeep);  // not announced
  // A right click announces the cell during the first throw.
  EXPECT_EQ(game.clickCell(diff, true, false), (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.announced, diff);
  game.clickCell(pair, true, false);  // another cell is announced: nothing changes
  EXPECT_EQ(game.announced, diff);
  // The dice would fit this cell as well, but while an announcement stands only the announced cell
  // may be written. The next line shows that Ctrl does not get round it.
  EXPECT_EQ(game.clickCell(CellOf(kFree, kDiff), false, false), kBeep);  // bound to the announcement
  EXPECT_EQ(game.clickCell(CellOf(kFree, kDiff), false, true), kBeep);
  // A second right click on the announced cell takes the announcement back.
  game.clickCell(diff, true, false);  // withdrawn
  EXPECT_EQ(game.announced, kNoCell);
  game.clickCell(diff, true, false);
  // One more throw in the same turn; the announcement made at the first throw stays in force.
  throwTo(2, {1, 2, 3, 4, 6});
  EXPECT_EQ(game.clickCell(pair, true, false), kBeep);  // announcing is for the first throw
  game.clickCell(diff, false, false);
  // Five different colours on the second throw: 50 + 1.
  EXPECT_EQ(game.value[std::size_t(diff)], 51);
}

TEST_F(UlvennGameTest, AnUnannouncedCellOfTheAnnouncedColumnTakesOnlyCtrlAndGetsZero) {
  const int ulvenn = CellOf(kAnnounced, kUlvenn);
  // Five equal dice on the second throw would be worth 71 in an announced cell.
  throwTo(2, {3, 3, 3, 3, 3});
  EXPECT_EQ(game.clickCell(ulvenn, false, false), kBeep);
  // Without an announcement the dice do not count, so the forced write stores 0 even though they
  // fit the row.
  game.clickCell(ulvenn, false, true);
  EXPECT_TRUE(game.written[std::size_t(ulvenn)]);
  EXPECT_EQ(game.value[std::size_t(ulvenn)], 0);
}

TEST_F(UlvennGameTest, HeadersChangeTheTableOnlyBeforeTheFirstThrow) {
  EXPECT_TRUE(game.clickColumn(kFree).empty());
  EXPECT_FALSE(game.columnOn[kFree]);
  EXPECT_TRUE(game.clickRowHeader(kDiff).empty());
  // One column and one row are off, which leaves three columns of six rows.
  EXPECT_EQ(game.cellsInPlay(), 3 * 6);
  EXPECT_FALSE(game.writable[std::size_t(CellOf(kAnnounced, kDiff))]);
  // From the first throw the shape of the table is fixed until a new game.
  game.throwDice(random);
  EXPECT_EQ(game.clickColumn(kFree), kBeep);
  EXPECT_EQ(game.clickRowHeader(kDiff), kBeep);
  game.newGame();
  // A header click is a switch. It turns the column on here, so newGame had left it off, just as
  // it keeps the rows.
  EXPECT_TRUE(game.clickColumn(kFree).empty());
  EXPECT_TRUE(game.columnOn[kFree]);
  EXPECT_FALSE(game.rowInPlay[kDiff]);  // the rows chosen stay
}

TEST_F(UlvennGameTest, TheLastColumnSwitchedOffBringsAllFourBack) {
  // The first three clicks switch a column off each. The fourth would leave none, so all four come
  // back on.
  for (int column = 0; column < kColumns; ++column) game.clickColumn(column);
  EXPECT_EQ(game.columnOn, (std::array<bool, kColumns>{true, true, true, true}));
}

TEST_F(UlvennGameTest, NoRowInPlayBeeps) {
  // Rows, unlike columns, can all be switched off. The throw is then refused, since there would be
  // no cell to write.
  for (int row = kPair; row <= kUlvenn; ++row) game.clickRowHeader(row);
  EXPECT_EQ(game.throwDice(random), kBeep);
  EXPECT_FALSE(game.diceShown);
}

// Every cell made at the first throw: top-down from Pair, bottom-up from Ulvenn, free and
// announced in any order.
TEST_F(UlvennGameTest, APerfectGameReachesTheBestTotal) {
  // Indexed by row - kPair. Five equal dice serve Pair and Triple too, while Two pairs and Full
  // need the second colour.
  const std::array<std::array<int, kDice>, 7> best{{
      {1, 1, 1, 1, 1},  // Pair
      {1, 1, 1, 1, 1},  // Triple
      {1, 1, 2, 2, 2},  // Two pairs
      {1, 1, 2, 2, 2},  // Full
      {1, 2, 3, 4, 5},  // Diff
      {1, 1, 1, 1, 2},  // Poker
      {1, 1, 1, 1, 1},  // Ulvenn
  }};
  std::vector<int> order;
  for (int row = kPair; row <= kUlvenn; ++row) order.push_back(CellOf(kTopDown, row));
  // Bottom-up has to be filled from Ulvenn back to Pair, otherwise its cells would be refused.
  for (int row = kUlvenn; row >= kPair; --row) order.push_back(CellOf(kBottomUp, row));
  for (int row = kPair; row <= kUlvenn; ++row) order.push_back(CellOf(kFree, row));
  for (int row = kUlvenn; row >= kPair; --row) order.push_back(CellOf(kAnnounced, row));
  shell::Effects last;
  for (int cell : order) {
    ASSERT_FALSE(game.gameOver);
    throwAs(best[std::size_t(yamb::RowOf(cell) - kPair)]);
    // Each cell written ended its turn, so every throwAs is a first throw and earns the full bonus
    // of 2.
    ASSERT_EQ(game.throwNumber, 1);
    // The announcement has to come between the throw and the write, or the left click would be
    // refused.
    if (yamb::ColumnOf(cell) == kAnnounced) game.clickCell(cell, true, false);
    last = game.clickCell(cell, false, false);
    ASSERT_TRUE(game.written[std::size_t(cell)]) << cell;
  }
  // The last write sounds like any other, and the end of the game follows it.
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver);
  EXPECT_FALSE(game.okShown);
  EXPECT_FALSE(game.panelsEnabled);
  // 12 + 22 + 32 + 42 + 52 + 62 + 72 = 294 in each column, and four columns make 1176.
  EXPECT_EQ(game.columnTotal, (std::array<int, kColumns>{294, 294, 294, 294}));
  EXPECT_EQ(game.total, 1176);
  // A finished game refuses throws until newGame clears the totals and shows OK again.
  EXPECT_EQ(game.throwDice(random), kBeep);
  game.newGame();
  EXPECT_EQ(game.total, 0);
  EXPECT_EQ(game.cellsWritten, 0);
  EXPECT_TRUE(game.okShown);
}

}  // namespace

}  // namespace ulvenn
