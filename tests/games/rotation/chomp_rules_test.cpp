// Chomp through its rules: the table against a brute-force solver, the computer's first
// candidate and its fallback, and the ends for either side.
#include "games/rotation/chomp/chomp_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace chomp {

namespace {

// Whether the player to move loses from r, by trying every bite (memoised by key).
bool Loses(const RowLengths& r, std::map<int, bool>& memo) {
  // The outcome depends on the row lengths alone, so one memo serves a whole sweep and each
  // position is solved once, however many paths lead to it.
  const int key = PositionKey(r);
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  // A position stays lost until some bite proves otherwise. With {1, 0, 0, 0} only the poisoned
  // place is left, the loops find no bite, and the player to move loses.
  bool loses = true;
  // Both loops stop once loses turns false, since a single bite that leaves the opponent lost is
  // enough to win.
  for (int row = 1; row <= kRows && loses; ++row)
    for (int cut = 0; cut < r[std::size_t(row - 1)] && loses; ++cut) {
      if (row == 1 && cut == 0) continue;  // the poisoned place
      RowLengths after = r;
      // A bite shortens its own row and each row above it to at most cut places. From {3, 2, 1,
      // 0}, row 2 with cut 1 gives {3, 1, 1, 0}, so the lengths still never grow upwards.
      for (int up = row; up <= kRows; ++up) after[std::size_t(up - 1)] = std::min(after[std::size_t(up - 1)], cut);
      // The recursion ends because cut is below the bitten row's length, so each bite removes at
      // least one place.
      if (Loses(after, memo)) loses = false;
    }
  return memo[key] = loses;
}

// Every position of at most 4 rows of at most `longest` places, r1 >= r2 >= r3 >= r4, r1 >= 1.
template <class F>
void ForEachPosition(int longest, F f) {
  // Each row is bounded by the one below it, which skips shapes that bites cannot produce. With
  // longest 6 this makes 209 positions: 210 non-increasing quadruples less the empty board.
  for (int r1 = 1; r1 <= longest; ++r1)
    for (int r2 = 0; r2 <= r1; ++r2)
      for (int r3 = 0; r3 <= r2; ++r3)
        for (int r4 = 0; r4 <= r3; ++r4) f(RowLengths{r1, r2, r3, r4});
}

// Works on its own copy, so the caller can still report the position before the bite. {3, 1, 0, 0}
// with bite {1, 2} becomes {2, 1, 0, 0}.
RowLengths After(RowLengths r, ChompBite bite) {
  for (int up = bite.row; up <= kRows; ++up) r[std::size_t(up - 1)] = std::min(r[std::size_t(up - 1)], bite.cut);
  return r;
}

// Comparing whole sets catches an error in either direction: a losing position absent from the
// table fails, and so does a table entry that the solver finds won or that lies outside these
// rows.
TEST(ChompRules, TheTableHoldsExactlyTheLosingPositionsOfRowsUpToSix) {
  std::map<int, bool> memo;
  std::set<int> losing;
  ForEachPosition(6, [&](const RowLengths& r) {
    if (Loses(r, memo)) losing.insert(PositionKey(r));
  });
  EXPECT_EQ(losing, std::set<int>(LeaveTable().begin(), LeaveTable().end()));
}

// Lost positions are skipped, because no bite from them can leave the opponent lost.
TEST(ChompRules, FromEveryWonPositionOfShortRowsTheComputerLeavesALosingOne) {
  const ChompPlayer player;
  std::map<int, bool> memo;
  ForEachPosition(6, [&](const RowLengths& r) {
    if (Loses(r, memo)) return;
    // A fresh generator with the same seed for each position keeps a result independent of the
    // positions visited before it.
    shell::RandomSource random(1);
    const ChompBite bite = player.choose(r, true, random);
    // The bite must remove something. ASSERT here leaves only the lambda, so the sweep goes on
    // with the next position.
    ASSERT_LT(bite.cut, r[std::size_t(bite.row - 1)]) << PositionKey(r);
    EXPECT_TRUE(Loses(After(r, bite), memo)) << PositionKey(r);
  });
}

TEST(ChompRules, TheFirstCandidateInOrderIsTaken) {
  struct Case {
    RowLengths r;
    ChompBite bite;
  };
  // The numbers in these notes are row lengths written smallest first without zeros. {3, 1, 0, 0}
  // is 13, and biting row 1 down to 2 gives {2, 1, 0, 0}, which is 12.
  const Case cases[] = {
      {{3, 1, 0, 0}, {1, 2}},  // 13 leaves 12
      {{1, 1, 0, 0}, {2, 0}},  // 11: the piece above the poison
      {{3, 2, 1, 0}, {1, 2}},  // 123 leaves 122 before 113 and 23
      {{3, 3, 2, 1}, {1, 2}},  // 1233 leaves 1222 before 1133
  };
  const ChompPlayer player;
  for (const Case& c : cases) {
    shell::RandomSource random(1);
    const ChompBite bite = player.choose(c.r, false, random);
    EXPECT_EQ(bite.row, c.bite.row) << PositionKey(c.r);
    EXPECT_EQ(bite.cut, c.bite.cut) << PositionKey(c.r);
  }
}

TEST(ChompRules, WithoutATableMoveTheComputerBitesTheEndOfARow) {
  const ChompPlayer player;
  // The full board has no bite that reaches a table position, so it exercises the fallback.
  // Without randomness that takes the last place of the top row: row 4, cut 6.
  const RowLengths full{7, 7, 7, 7};
  shell::RandomSource random(1);
  const ChompBite exact = player.choose(full, false, random);
  EXPECT_EQ(exact.row, 4);
  EXPECT_EQ(exact.cut, 6);
  // With randomness each row passes down by the same draws as a copy of the generator makes.
  std::set<int> rows;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    // Equal seeds make both generators yield the same sequence, so the copy predicts the draws
    // that choose will use.
    shell::RandomSource random(seed), copy(seed);
    const ChompBite bite = player.choose(full, true, random);
    int expected = 1;
    // Each comparison takes a new draw, and only when the one before it failed, so the order
    // matters. Draws of 0.3 and 0.6 give row 3; 0.3, 0.4 and 0.5 fall through to row 1.
    if (copy.rnd() > 0.4f) expected = 4;
    else if (copy.rnd() > 0.5f) expected = 3;
    else if (copy.rnd() > 0.67f) expected = 2;
    EXPECT_EQ(bite.row, expected) << seed;
    EXPECT_EQ(bite.cut, 6);
    rows.insert(bite.row);
  }
  // Makes sure the sixty seeds really reached each of the four outcomes.
  EXPECT_EQ(rows, (std::set<int>{1, 2, 3, 4}));
}

TEST(ChompRules, BitesTakeTheRectangleAndTheEndNamesTheBiter) {
  shell::RandomSource random(2);
  ChompGame game;
  game.opponentChoice = kOppoHuman;
  game.firstChoice = 0;
  EXPECT_EQ(game.Continue(random), Effects{shell::CaptionEffect("Your turn")});
  EXPECT_FALSE(game.canHumanBite(1, 1)) << "the poisoned place";
  // A bite has two steps: beginBite only marks the rectangle from row 2, column 3 upwards and to
  // the right, and finishBite removes it, leaving two places in rows 2 to 4.
  game.beginBite(2, 3);
  EXPECT_EQ(game.place(4, 7), kBeingBitten);
  EXPECT_EQ(game.place(2, 2), kPiece);
  EXPECT_FALSE(game.canHumanBite(1, 2)) << "while the bite is shown";
  game.finishBite();
  EXPECT_EQ(game.rowLengths(), (RowLengths{7, 2, 2, 2}));
  EXPECT_EQ(game.afterHumanBite(), Effects{shell::CaptionEffect("Oppo's turn")});
  EXPECT_FALSE(game.canHumanBite(3, 3)) << "already eaten";
  game.beginBite(1, 2);
  game.finishBite();
  EXPECT_EQ(game.rowLengths(), (RowLengths{1, 1, 1, 1}));
  EXPECT_EQ(game.afterHumanBite(), Effects{shell::CaptionEffect("Your turn")});
  // The third bite belongs to the first player again. It clears rows 2 to 4 and leaves just the
  // poisoned place, so whoever made it wins.
  game.beginBite(2, 1);
  game.finishBite();
  EXPECT_EQ(game.afterHumanBite(), (Effects{shell::CaptionEffect("You won"), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.canHumanBite(1, 2));
}

TEST(ChompRules, AHumanOpponentsLastBiteIsOpposWin) {
  shell::RandomSource random(2);
  ChompGame game;
  game.opponentChoice = kOppoHuman;
  game.firstChoice = 1;
  game.Continue(random);
  // Laid after Continue so that Oppo, who goes first here, is already to move. Biting place 2 then
  // leaves only the poison and ends the game in one bite.
  game.setRowsForTests({2, 0, 0, 0});
  game.beginBite(1, 2);
  game.finishBite();
  EXPECT_EQ(game.afterHumanBite(), (Effects{shell::CaptionEffect("Oppo won"), shell::WaitingSoundEffect(shell::SND_OVER)}));
}

}  // namespace

}  // namespace chomp
