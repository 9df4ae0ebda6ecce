// Osmerk through its rules: the boards dealt, the runs a click takes for either side, the
// table and the level-3 computer against a brute-force solver, taking everything back, and
// back and forward keeping or dropping the moves after.
#include "games/rotation/osmerk/osmerk_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace osmerk {

namespace {

// Checks the rules against an independent solver. Loses searches the game tree by recursion and
// keeps its answers in a memo map that the calling test owns, while ForEachBoard feeds it the 4096
// ordered boards of zero to seven pennies a row. For play, Started returns a game already past
// Continue with the row counts a test asks for. The tests then make moves with TakePennies, where
// the side to move decides which end is taken, and read results from the counts, the returned
// effects and afterShow.
int Total(const RowCounts& r) { return r[0] + r[1] + r[2] + r[3]; }

// Whether the player to move loses from r: a single penny left means the other left it.
bool Loses(const RowCounts& r, std::map<RowCounts, bool>& memo) {
  if (Total(r) == 1) return true;
  if (auto it = memo.find(r); it != memo.end()) return it->second;
  // A board is losing until some move hands the opponent a losing one. From {2, 0, 0, 0} keeping 1
  // leaves a losing board, so it wins; from {1, 1, 1, 0} each move leaves two single pennies,
  // which win, so it loses. An empty board would also come out as losing, having no moves, so the
  // board sweeps skip it first.
  bool loses = true;
  for (int row = 0; row < kRows && loses; ++row)
    for (int keep = 0; keep < r[std::size_t(row)] && loses; ++keep) {
      RowCounts after = r;
      after[std::size_t(row)] = keep;
      // Emptying the board is not a legal move, so it must not count as a way to win.
      if (Total(after) >= 1 && Loses(after, memo)) loses = false;
    }
  // The key keeps the row order, so rearranged boards are solved separately. The recursion ends
  // because each move lowers the total.
  return memo[r] = loses;
}

template <class F>
void ForEachBoard(F f) {
  for (int a = 0; a <= 7; ++a)
    for (int b = 0; b <= 7; ++b)
      for (int c = 0; c <= 7; ++c)
        for (int d = 0; d <= 7; ++d) f(RowCounts{a, b, c, d});
}

// The rows are set last so that they replace whatever board NewGame dealt. The fixed seed keeps
// the setup repeatable.
OsmerkGame Started(int opponent, int first, const RowCounts& rows) {
  shell::RandomSource random(3);
  OsmerkGame game;
  game.NewGame(random);
  game.opponentChoice = opponent;
  game.firstChoice = first;
  game.Continue(random);
  game.setRowsForTests(rows);
  return game;
}

TEST(OsmerkRules, EveryRowOfANewBoardHoldsOneRunOfThreeToSeven) {
  shell::RandomSource random(8);
  OsmerkGame game;
  std::set<int> lengths;
  for (int deal = 0; deal < 50; ++deal) {
    game.NewGame(random);
    for (int row = 0; row < kRows; ++row) {
      // With -1 in both ends an empty row fails the run check too: its count is 0, but last -
      // first + 1 gives 1.
      int first = -1, last = -1, count = 0;
      for (int c = 0; c < kColumns; ++c)
        if (game.penny(row, c)) {
          if (first < 0) first = c;
          last = c;
          ++count;
        }
      // A gap makes the span longer than the count: pennies at 1, 2 and 4 count 3 but span 4.
      EXPECT_EQ(count, last - first + 1) << "one run";
      EXPECT_LE(first, 2);
      EXPECT_GE(last, 4);
      lengths.insert(count);
    }
  }
  EXPECT_EQ(lengths, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST(OsmerkRules, TheTableIsExactlyTheLosingBoardsInItsOrder) {
  const auto& table = LosingTable();
  // A fatal check, because the lines after it index into the table.
  ASSERT_EQ(table.size(), 49u);
  EXPECT_EQ(table.front(), (RowCounts{1, 0, 0, 0}));
  EXPECT_EQ(table[1], (RowCounts{1, 1, 1, 0}));
  EXPECT_EQ(table[5], (RowCounts{3, 2, 1, 0}));
  EXPECT_EQ(table.back(), (RowCounts{7, 7, 7, 7}));
  std::map<RowCounts, bool> memo;
  std::set<RowCounts> losing;
  ForEachBoard([&](RowCounts r) {
    if (Total(r) == 0 || !Loses(r, memo)) return;
    // Sorting downwards folds rearranged boards into the table's form: {0, 3, 2, 1} and {1, 2, 3,
    // 0} both become {3, 2, 1, 0}.
    std::sort(r.begin(), r.end(), std::greater<>());
    losing.insert(r);
  });
  EXPECT_EQ(losing, std::set<RowCounts>(table.begin(), table.end()));
}

TEST(OsmerkRules, LevelThreeLeavesALosingBoardFromEveryWinningOne) {
  const OsmerkPlayer player;
  std::map<RowCounts, bool> memo;
  shell::RandomSource random(5);
  int winning = 0;
  ForEachBoard([&](const RowCounts& r) {
    if (Total(r) < 2 || Loses(r, memo)) return;
    ++winning;
    const OsmerkMove move = player.choose(r, 3, random);
    // A failure here leaves only the lambda, so the sweep goes on with the next board. The target
    // is the count left in the row, so it has to be below the present count.
    ASSERT_LT(move.target, r[std::size_t(move.row)]);
    RowCounts after = r;
    after[std::size_t(move.row)] = move.target;
    EXPECT_TRUE(Loses(after, memo)) << r[0] << r[1] << r[2] << r[3];
  });
  // Guards against a sweep that passes because it skipped nearly everything.
  EXPECT_GT(winning, 3000);
}

TEST(OsmerkRules, FacingATableBoardTheComputerTakesOnePennyFromARow) {
  const OsmerkPlayer player;
  std::set<int> rows;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    shell::RandomSource random(seed);
    // {3, 0, 2, 1} is the table board {3, 2, 1, 0} rearranged, so no move wins. The expected
    // targets are 2 in row 0, 1 in row 2 and 0 in row 3.
    const OsmerkMove move = player.choose({3, 0, 2, 1}, 3, random);
    EXPECT_NE(move.row, 1) << "an empty row";
    EXPECT_EQ(move.target, RowCounts({3, 0, 2, 1})[std::size_t(move.row)] - 1);
    rows.insert(move.row);
  }
  EXPECT_EQ(rows, (std::set<int>{0, 2, 3}));
}

TEST(OsmerkRules, YouTakeFromTheLeftEndAndOppoFromTheRight) {
  OsmerkGame game = Started(0, 0, {7, 7, 5, 3});
  game.TakePennies(0, 6, false);  // You, the last penny: the whole row
  EXPECT_EQ(game.rowCounts(), (RowCounts{0, 7, 5, 3}));
  EXPECT_TRUE(game.ringed(0, 3));
  EXPECT_EQ(game.sideToMove(), kOppo);
  game.TakePennies(1, 0, false);  // Oppo, the first penny: the whole row
  EXPECT_EQ(game.rowCounts(), (RowCounts{0, 0, 5, 3}));
  // Row 2 holds columns 0 to 4. You clear 0 and 1, Oppo clears 3 and 4, and only column 2 is left.
  game.TakePennies(2, 1, false);  // You: columns 0 and 1
  EXPECT_FALSE(game.penny(2, 1));
  EXPECT_TRUE(game.penny(2, 2));
  game.TakePennies(2, 3, false);  // Oppo: columns 3 and 4
  EXPECT_TRUE(game.penny(2, 2));
  EXPECT_FALSE(game.penny(2, 3));
  EXPECT_FALSE(game.canTake(2, 4, false)) << "no penny there";
}

TEST(OsmerkRules, TakingEveryPennyIsTakenBackWithItsSoundAndTheSamePlayerGoesOn) {
  OsmerkGame game = Started(0, 0, {0, 3, 0, 0});
  EXPECT_EQ(game.TakePennies(1, 2, false), Effects{shell::SoundEffect(shell::SND_O_NO)});
  EXPECT_EQ(game.rowCounts(), (RowCounts{0, 3, 0, 0}));
  EXPECT_FALSE(game.anyRinged());
  EXPECT_EQ(game.sideToMove(), kYou);
  EXPECT_EQ(game.movesMade(), 0);
  EXPECT_EQ(game.afterShow(), Effects{shell::CaptionEffect("Your turn")});
}

TEST(OsmerkRules, LeavingOnePennyEndsTheGameForWhoeverLeftIt) {
  OsmerkGame game = Started(0, 0, {0, 3, 0, 0});
  EXPECT_EQ(game.TakePennies(1, 1, false), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.afterShow(), (Effects{shell::SoundEffect(shell::SND_OVER), shell::CaptionEffect("You won")}));
  EXPECT_EQ(game.endState(), 2);
  EXPECT_FALSE(game.canTake(1, 2, false));
  game.BackOneMove();
  EXPECT_EQ(game.endState(), 0) << "backing up resumes play";
  // You take column 0, so columns 1 and 2 remain; Oppo's click on 2 takes just that one and leaves
  // the last penny.
  game.TakePennies(1, 0, false);
  game.TakePennies(1, 2, false);  // Oppo leaves one of the remaining two
  EXPECT_EQ(game.afterShow(), (Effects{shell::SoundEffect(shell::SND_OVER), shell::CaptionEffect("Oppo won")}));
}

TEST(OsmerkRules, BackAndForwardKeepTheMovesAfterUnlessADifferentMoveIsMade) {
  OsmerkGame game = Started(0, 0, {7, 7, 7, 7});
  game.TakePennies(0, 1, false);
  game.TakePennies(1, 5, false);
  game.TakePennies(2, 0, false);
  game.BackOneMove();
  game.BackOneMove();
  EXPECT_EQ(game.movesMade(), 1);
  EXPECT_EQ(game.movesKept(), 3);
  EXPECT_EQ(game.rowCounts(), (RowCounts{5, 7, 7, 7}));
  // Repeating the kept move only steps along the list, so the third move can still be replayed. A
  // different move cuts the list behind it, leaving two.
  game.TakePennies(1, 5, false);  // the same move again
  EXPECT_EQ(game.movesKept(), 3);
  game.ForwardOneMove();
  EXPECT_EQ(game.rowCounts(), (RowCounts{5, 5, 6, 7}));
  EXPECT_EQ(game.ForwardOneMove(), Effects{}) << "nothing more to replay";
  game.BackOneMove();
  game.BackOneMove();
  game.TakePennies(1, 4, false);  // a different move
  EXPECT_EQ(game.movesKept(), 2);
  EXPECT_EQ(game.ForwardOneMove(), Effects{});
}

TEST(OsmerkRules, TheComputerCutsTheRowToTheTargetFromTheRight) {
  // Three moves win here: emptying either row of three, or cutting the row of two to one. The test
  // therefore asks the solver about the result instead of naming a move.
  OsmerkGame game = Started(3, 1, {3, 2, 1, 3});  // a winning board for the computer
  EXPECT_TRUE(game.computerToMove());
  shell::RandomSource random(1);
  const OsmerkGame::Place place = game.computerMove(OsmerkPlayer{}, random);
  game.TakePennies(place.row, place.column, true);
  RowCounts after = game.rowCounts();
  std::map<RowCounts, bool> memo;
  EXPECT_TRUE(Loses(after, memo));
  EXPECT_EQ(game.chosenRow(), place.row);
  EXPECT_FALSE(game.computerToMove());
}

}  // namespace

}  // namespace osmerk
