// The Yamb table: which cells may be written, what evaluating and writing a cell do, the end of
// a game, and whole computer games of every variant and player count.
#include "games/yamb/yamb/yamb_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/yamb/yamb/yamb_computer.h"
#include "tests/games/yamb/yamb_test_tables.h"

namespace yamb {
using yamb_test::TableAtThrow;
using yamb_test::TableWith;
using yamb_test::WriteByHand;

namespace {

// Takes the player counted from 1, while the tables count from 0. The cells come out in ascending
// order, which the comparisons with Range and Join rely on.
std::vector<int> WritableCells(const YambGame& game, int player) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (game.gYambWritable[std::size_t(player - 1)][std::size_t(cell)]) cells.push_back(cell);
  return cells;
}

// Both ends are included.
std::vector<int> Range(int first, int last) {
  std::vector<int> cells;
  for (int cell = first; cell <= last; ++cell) cells.push_back(cell);
  return cells;
}

// Sorts the result so that it compares equal to the ascending list from WritableCells, whatever
// order the parts are given in. Duplicates stay.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

// lastDie is an index, one less than the number of dice. The variant number is 2 for six dice plus
// 1 for the extra throw, so six dice with it give 3. Six dice allow one throw fewer than five.
TEST(YambTable, TheFourVariants) {
  struct Case {
    int dice;
    bool extraThrow;
    int lastDie, throws, variant;
  };
  for (const Case& c : {Case{5, false, 4, 3, 0}, Case{5, true, 4, 4, 1}, Case{6, false, 5, 2, 2}, Case{6, true, 5, 3, 3}}) {
    YambGame game;
    game.SetDice(c.dice, c.extraThrow);
    EXPECT_EQ(game.lastDie, c.lastDie) << c.dice << " " << c.extraThrow;
    EXPECT_EQ(game.throwsPerTurn, c.throws) << c.dice << " " << c.extraThrow;
    EXPECT_EQ(game.VariantIndex(), c.variant) << c.dice << " " << c.extraThrow;
  }
}

// Cells are numbered column by column, 13 to a column: top-down 0 to 12, bottom-up 13 to 25, free
// 26 to 38, announced 39 to 51. The ordered columns offer one cell at a time, the other two
// whatever is unwritten.
TEST(YambTable, TheColumnsOrderTheirCells) {
  YambGame game = TableWith({{1, 2, 3, 4, 5}, 1, 3, "CH"});
  // A fresh table: the top-down Ones, the bottom-up Yamb, every free and announced cell.
  EXPECT_EQ(WritableCells(game, 1), Join({0, 25}, Range(26, 51)));
  WriteByHand(game, 1, {{0, 1}, {25, 0}, {30, 5}});
  // Writing 0 moves the top-down column on to 1, writing 25 moves the bottom-up column to 24, and
  // writing 30 merely takes that free cell away.
  EXPECT_EQ(WritableCells(game, 1), Join({1, 24}, Join(Range(26, 29), Range(31, 51))));
  EXPECT_EQ(WritableCells(game, 2), Join({0, 25}, Range(26, 51))) << "the other player's table is its own";

  // A row out of play is skipped by both ordered columns, and nobody may write it.
  game.rowInPlay[kTwos] = false;
  game.rowInPlay[kPoker] = false;
  // The changed options reach gYambWritable through this call, so it has to follow each change of
  // rows or columns before the cells are read.
  game.ApplyTableOptions();
  for (int column = 0; column < kColumns; ++column) {
    EXPECT_FALSE(game.gYambWritable[0][std::size_t(CellOf(column, kTwos))]) << column;
    EXPECT_FALSE(game.gYambWritable[0][std::size_t(CellOf(column, kPoker))]) << column;
  }
  // Ones is written and Twos is out, so Threes is next from the top; from the bottom Yamb is
  // written and Poker is out, so Straight is next.
  EXPECT_TRUE(game.gYambWritable[0][std::size_t(CellOf(kTopDown, kThrees))]);
  EXPECT_TRUE(game.gYambWritable[0][std::size_t(CellOf(kBottomUp, kStraight))]);

  // With every row out of play no cell is playable.
  game.rowInPlay.fill(false);
  game.ApplyTableOptions();
  // Rows have no fallback: switching them all off leaves an empty table, whereas switching all
  // columns off brings the four back.
  EXPECT_EQ(game.CellsInPlay(), 0);
  EXPECT_TRUE(WritableCells(game, 1).empty());
  EXPECT_TRUE(WritableCells(game, 2).empty());
}

TEST(YambTable, TopDownSkipsARowOutOfPlayToItsNextCell) {
  YambGame game = TableWith({{1, 2, 3, 4, 5}});
  game.rowInPlay[kMin] = false;
  game.ApplyTableOptions();
  WriteByHand(game, 1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
  EXPECT_FALSE(game.Writable(CellOf(kTopDown, kMin)));
  EXPECT_TRUE(game.Writable(CellOf(kTopDown, kMax)));
  // The lowest writable cell is the top-down column's single open one, as the six before it are
  // written and Min is skipped.
  EXPECT_EQ(WritableCells(game, 1)[0], CellOf(kTopDown, kMax));
}

TEST(YambTable, TheLastTopDownCellIsPlayableAndThenNone) {
  YambGame game = TableWith({{1, 2, 3, 4, 5}});
  // A written zero counts as written, since gYambWritten is kept apart from the value; the column
  // moves on after each one.
  for (int row = 0; row < kYamb; ++row) WriteByHand(game, 1, {{CellOf(kTopDown, row), 0}});
  EXPECT_TRUE(game.Writable(CellOf(kTopDown, kYamb)));
  WriteByHand(game, 1, {{CellOf(kTopDown, kYamb), 0}});
  for (int row = 0; row < kRows; ++row) EXPECT_FALSE(game.Writable(CellOf(kTopDown, row))) << row;
}

TEST(YambTable, TheOnlyColumnSwitchedOffBringsAllFourBack) {
  YambGame game = TableWith({{1, 2, 3, 4, 5}});
  game.columnChoice = {false, false, true, false};
  game.ApplyTableOptions();
  EXPECT_EQ(game.CellsInPlay(), kRows);
  game.columnChoice[kFree] = false;
  game.ApplyTableOptions();
  EXPECT_EQ(game.gYambColumnOn, (std::array<bool, kColumns>{true, true, true, true}));
  // The fallback also overwrites the player's choice, so the setting and the columns in use agree
  // afterwards.
  EXPECT_EQ(game.columnChoice, game.gYambColumnOn);
  EXPECT_EQ(game.CellsInPlay(), kCells);
}

// EvaluateCell leaves its result in the game's eval fields, so they are read straight after each
// call. A zero with kNotConsidered means the cell is no candidate, which differs from a cell that
// merely scores zero.
TEST(YambTable, TheAnnouncedColumnIsWorthNothingUntilItsCellIsAnnounced) {
  YambGame game = TableWith({{6, 6, 6, 6, 6}, 1, 3, "H"});
  for (int cell = CellOf(kAnnounced, 0); cell < kCells; ++cell) {
    game.EvaluateCell(cell);
    EXPECT_EQ(game.evalValue, 0) << cell;
    EXPECT_EQ(game.evalClass, kNotConsidered) << cell;
  }
  game.announcedCell = CellOf(kAnnounced, kYamb);
  game.EvaluateCell(CellOf(kAnnounced, kYamb));
  // Five sixes make 30, and the Yamb is worth 50 more than that. In faceCount the index is the
  // face less one, so the five sixes stand at index 5.
  EXPECT_EQ(game.evalValue, 80);
  EXPECT_EQ(game.faceCount, (std::array<int, 6>{0, 0, 0, 0, 0, 5}));
  // Once a cell is announced, every other cell is worth nothing.
  for (int cell : {CellOf(kFree, kYamb), CellOf(kTopDown, kOnes), CellOf(kAnnounced, kPoker)}) {
    game.EvaluateCell(cell);
    EXPECT_EQ(game.evalValue, 0) << cell;
    EXPECT_EQ(game.evalClass, kNotConsidered) << cell;
  }
}

// The free column has Min 20 and Max 10, so its three ones count 0. The cell still has its write
// flag and a class of its own, so it may be filled with that zero.
TEST(YambTable, OnesAreWorthNothingInAColumnWhoseMaxIsBelowItsMin) {
  YambGame game = TableWith({{1, 1, 1, 2, 3}, 2, 3, "H"});
  WriteByHand(game, 1, {{CellOf(kFree, kMin), 20}, {CellOf(kFree, kMax), 10}});
  game.EvaluateCell(CellOf(kFree, kOnes));
  EXPECT_EQ(game.evalValue, 0);
  EXPECT_EQ(game.evalClass, 2);
  EXPECT_TRUE(game.evalWriteFlag);
  // The top-down column has neither Min nor Max written, so the three ones give 3.
  game.EvaluateCell(CellOf(kTopDown, kOnes));
  EXPECT_EQ(game.evalValue, 3) << "another column's Ones count as ever";
}

TEST(YambTable, AWriteStoresTheValueForTheCurrentPlayerAlone) {
  YambGame game = TableWith({{5, 5, 5, 2, 2}, 2, 3, "HH"});
  // Player 2 is current from here, which is index 1 in the tables below.
  game.BeginTurn(2);
  game.gYambThrow = 2;
  ASSERT_TRUE(game.WriteCell(CellOf(kFree, kFull), true));
  EXPECT_TRUE(game.gYambWritten[1][std::size_t(CellOf(kFree, kFull))]);
  EXPECT_FALSE(game.gYambWritten[0][std::size_t(CellOf(kFree, kFull))]);
  EXPECT_EQ(game.gYambValue[1][std::size_t(CellOf(kFree, kFull))], 39);
  EXPECT_FALSE(game.Writable(CellOf(kFree, kFull)));
  EXPECT_TRUE(game.wroteThisTurn);
  EXPECT_EQ(game.gYambCellsWritten, 1);
  EXPECT_EQ(game.playerTotal[1], 39);
  // columnSums holds four numbers per column, so the free column's begin at 4 * kFree.
  EXPECT_EQ(game.columnSums[4 * kFree + 2], 39);
  // The order counts: the table, the written cell, then the sound. 35 is the free column's first
  // cell, 26, plus row 9. TakeEffects also empties the list, which later tests use to drop earlier
  // effects.
  EXPECT_EQ(game.TakeEffects(), (shell::Effects{YambEffect(YambShow::Table), YambEffect(YambShow::WrittenCell, 35),
                                                shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
}

TEST(YambTable, AWriteIsRefusedWithoutAChangeOutsideTheTableOrOnACellNotFree) {
  YambGame game = TableWith({{5, 5, 5, 2, 2}, 1, 3, "H"});
  WriteByHand(game, 1, {{CellOf(kFree, kFull), 39}});
  const YambGame before = game;
  // The first four numbers lie outside 0 to 51. Of the rest, top-down Twos waits for Ones,
  // bottom-up Ones waits for the rows below it, and the free Full is already written.
  for (int cell : {-1, 52, 255, 300, CellOf(kTopDown, kTwos), CellOf(kBottomUp, kOnes), CellOf(kFree, kFull)}) {
    // 77 marks the pending value: if a refused write stored it, the comparison with the earlier
    // copy would show it.
    game.evalValue = 77;
    EXPECT_FALSE(game.WriteCell(cell, false)) << cell;
    EXPECT_FALSE(game.WriteCell(cell, true)) << cell;
  }
  EXPECT_EQ(game.gYambWritten, before.gYambWritten);
  EXPECT_EQ(game.gYambValue, before.gYambValue);
  EXPECT_EQ(game.gYambCellsWritten, before.gYambCellsWritten);
  EXPECT_FALSE(game.wroteThisTurn);
  EXPECT_TRUE(game.TakeEffects().empty());
}

TEST(YambTable, TheLastWriteOfTheLastPlayerEndsTheGame) {
  // One cell in play for each of two players: the free Yamb.
  YambGame game = TableWith({{2, 2, 2, 2, 2}, 1, 3, "HH"});
  game.columnChoice = {false, false, true, false};
  game.rowInPlay.fill(false);
  game.rowInPlay[kYamb] = true;
  game.ApplyTableOptions();
  ASSERT_TRUE(game.WriteCell(CellOf(kFree, kYamb), true));
  EXPECT_FALSE(game.gameOver) << "the second player has not written";
  EXPECT_FALSE(game.WriteCell(CellOf(kFree, kYamb), true)) << "one write of a cell";
  shell::RandomSource random(1);
  game.Throw(random);
  EXPECT_EQ(game.gYambCurPlayer, 2);
  EXPECT_EQ(game.gYambThrow, 1);
  // Drops the effects gathered so far, so that the list checked below belongs to the last write.
  game.TakeEffects();
  ASSERT_TRUE(game.WriteCell(CellOf(kFree, kYamb), true));
  EXPECT_TRUE(game.gameOver);
  EXPECT_EQ(game.gYambCellsWritten, 2);
  const shell::Effects effects = game.TakeEffects();
  // Stops the test on a short list, where size() - 2 would wrap around and index far outside it.
  ASSERT_GE(effects.size(), 2u);
  EXPECT_EQ(effects[effects.size() - 2], YambEffect(YambShow::GameOver));
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  EXPECT_FALSE(game.AllCellsInPlay()) << "a game with cells out of play stays out of the statistics";
}

TEST(YambTable, AThrowPassesTheTurnAfterAWriteOrTheLastThrowAndKeepsHeldDice) {
  YambGame game = TableWith({{1, 1, 1, 1, 1}, 0, 3, "HHH"});
  // With player 3 of 3 current and no throw made, the first throw passes the turn on and wraps to
  // player 1.
  game.gYambCurPlayer = 3;
  shell::RandomSource random(5);
  game.Throw(random);
  EXPECT_EQ(game.gYambCurPlayer, 1);
  EXPECT_EQ(game.gYambThrow, 1);
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(game.dice[std::size_t(i)] >= 1 && game.dice[std::size_t(i)] <= 6);
  game.held = {1, 0, 1, 0, 0, 0};
  const Dice first = game.dice;
  game.Throw(random);
  EXPECT_EQ(game.gYambThrow, 2);
  EXPECT_EQ(game.dice[0], first[0]);
  EXPECT_EQ(game.dice[2], first[2]);
  game.Throw(random);
  // The fourth call finds the three throws used up, so it becomes the next player's first throw.
  game.Throw(random);
  EXPECT_EQ(game.gYambCurPlayer, 2) << "after the third throw the next player throws";
  EXPECT_EQ(game.gYambThrow, 1);
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{})) << "a new turn frees the dice";
  // Both marks are set by hand; the throw that passes the turn must clear the announcement, or the
  // next player would be bound to it.
  game.announcedCell = CellOf(kAnnounced, kFull);
  game.wroteThisTurn = true;
  game.Throw(random);
  EXPECT_EQ(game.gYambCurPlayer, 3) << "a write passes the turn at the next throw";
  EXPECT_EQ(game.gYambThrow, 1);
  EXPECT_EQ(game.announcedCell, kNoCell);
}

TEST(YambTable, AThrowWithCountsOutOfRangeStillGoesToAPlayerOfTheGame) {
  struct Case {
    int players, throwsPerTurn, current, expectedPlayer;
  };
  // Counts are brought into range before the turn passes. No players count as one; nine players
  // with player 5 current give 1, not 6; player -4 is taken as the first, so player 2 follows; and
  // zero throws per turn still allow a first throw.
  for (const Case& c : {Case{0, 3, 1, 1}, Case{2, 0, 2, 1}, Case{9, 3, 5, 1}, Case{3, 3, -4, 2}}) {
    SCOPED_TRACE(testing::Message() << c.players << " players, " << c.throwsPerTurn << " throws, player " << c.current);
    YambGame game = TableWith({{1, 1, 1, 1, 1}, 0, 3, "HHHHH"});
    game.gYambPlayers = c.players;
    game.throwsPerTurn = c.throwsPerTurn;
    game.gYambCurPlayer = c.current;
    shell::RandomSource random(3);
    game.Throw(random);
    EXPECT_EQ(game.gYambCurPlayer, c.expectedPlayer);
    EXPECT_EQ(game.gYambThrow, 1);
  }
}

TEST(YambTable, TheTimerMicrosecondsSkipDrawsBeforeEachDie) {
  YambGame still = TableWith({{1, 1, 1, 1, 1}, 0});
  YambGame timed = still;
  // Both sources start from the same seed, so a difference in the dice can come only from the
  // clock value handed to Throw.
  shell::RandomSource a(9);
  shell::RandomSource b(9);
  still.Throw(a, [] { return std::int64_t(0); });
  timed.Throw(b, [] { return std::int64_t(7); });
  // This holds for the chosen seed; with another, five dice could agree by chance, about once in
  // 6^5 = 7776.
  EXPECT_NE(still.dice, timed.dice);
}

struct Variant {
  int dice;
  bool extraThrow;
};
// Listed in the order of VariantIndex, so the position here is the variant number.
constexpr Variant kVariants[] = {{5, false}, {5, true}, {6, false}, {6, true}};

// Every cell in play written once, nothing else, and the totals those of the cells.
void ExpectFinished(const YambGame& game) {
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(game.gameOver);
  EXPECT_EQ(game.gYambCellsWritten, game.CellsInPlay() * game.gYambPlayers);
  for (int p = 0; p < game.gYambPlayers; ++p) {
    for (int cell = 0; cell < kCells; ++cell) {
      const bool inPlay = game.gYambColumnOn[std::size_t(ColumnOf(cell))] && game.rowInPlay[std::size_t(RowOf(cell))];
      EXPECT_EQ(game.gYambWritten[std::size_t(p)][std::size_t(cell)], inPlay) << "player " << p + 1 << " cell " << cell;
    }
    int total = 0;
    for (int column = 0; column < kColumns; ++column) {
      const std::size_t first = std::size_t(CellOf(column, 0));
      // Adds up the columns afresh from the stored cells, so the running playerTotal is checked
      // against an independent sum.
      total += SumColumn(&game.gYambValue[std::size_t(p)][first], &game.gYambWritten[std::size_t(p)][first]).sum4;
    }
    EXPECT_EQ(game.playerTotal[std::size_t(p)], total) << "player " << p + 1;
  }
}

YambGame NewComputerGame(const Variant& v, int players) {
  YambGame game;
  game.SetDice(v.dice, v.extraThrow);
  game.gYambPlayers = players;
  game.playerType.fill('C');
  game.gYambTesting = true;
  // Comes after the dice, players and types are set, since it prepares the table from them. A
  // caller that changes rows or columns later has to call it again.
  game.PrepareNewGame();
  return game;
}

TEST(YambComputerGames, EveryVariantAndPlayerCountPlaysToItsEnd) {
  for (const Variant& v : kVariants)
    for (int players = 1; players <= kMaxPlayers; ++players)
      for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << v.dice << " dice, extra " << v.extraThrow << ", " << players
                                        << " players, seed " << seed);
        YambGame game = NewComputerGame(v, players);
        YambComputer computer;
        shell::RandomSource random(seed);
        ASSERT_TRUE(PlayComputerGame(game, computer, random));
        ExpectFinished(game);
        EXPECT_TRUE(game.TakeEffects().empty()) << "a test game has no effects";
      }
}

TEST(YambComputerGames, ATableWithRowsAndColumnsOutOfPlayEndsWhenItsCellsAreWritten) {
  for (const Variant& v : kVariants) {
    YambGame game = NewComputerGame(v, 3);
    game.columnChoice = {true, false, true, true};
    game.rowInPlay[kMin] = false;
    game.rowInPlay[kFull] = false;
    game.rowInPlay[kYamb] = false;
    game.PrepareNewGame();
    YambComputer computer;
    shell::RandomSource random(11);
    ASSERT_TRUE(PlayComputerGame(game, computer, random));
    ExpectFinished(game);
    // Three players, three columns on, and 13 - 3 = 10 rows in play give 90 writes.
    EXPECT_EQ(game.gYambCellsWritten, 3 * 3 * 10);
  }
}

// The first game runs through PlayComputerGame, the second through the same steps by hand: throw,
// decide, apply. Equal tables at the end show that both draw the same random numbers and take the
// same decisions.
TEST(YambComputerGames, TheSameSeedPlaysTheSameGameAndAnnouncesOnlyAtTheFirstThrow) {
  YambGame first = NewComputerGame(kVariants[0], 2);
  YambGame second = first;
  YambComputer computer;
  shell::RandomSource a(42);
  shell::RandomSource b(42);
  ASSERT_TRUE(PlayComputerGame(first, computer, a));
  int announcements = 0;
  // The first throw passes the turn, so starting from the last player gives it to player 1.
  second.gYambCurPlayer = second.gYambPlayers;
  while (!second.gameOver) {
    second.Throw(b);
    if (second.gYambCellsWritten == 0) {
      EXPECT_EQ(second.gYambCurPlayer, 1) << "player 1 throws first";
    }
    const YambDecision decision = computer.DecideAfterRoll(second);
    if (decision.announce != kNoCell) {
      ++announcements;
      EXPECT_EQ(second.gYambThrow, 1);
      EXPECT_EQ(ColumnOf(decision.announce), kAnnounced);
    }
    second.ApplyDecision(decision);
  }
  EXPECT_EQ(first.gYambValue, second.gYambValue);
  // Without an announcement the checks inside the loop would not have run, and the test would
  // prove nothing about them.
  EXPECT_GT(announcements, 0);
}

}  // namespace

}  // namespace yamb
