// The computer's Yamb player on small tables: what it aims at, what it keeps, when it announces
// and when it writes.
#include "games/yamb/yamb/yamb_computer.h"

#include <gtest/gtest.h>

#include <set>

#include "games/yamb/yamb/yamb_holds.h"
#include "tests/games/yamb/yamb_test_tables.h"

namespace yamb {
using yamb_test::TableAtThrow;
using yamb_test::TableWith;
using yamb_test::WriteByHand;

namespace {

// The decision for the table, carried out on it.
YambDecision Decide(YambGame& game) {
  YambComputer computer;
  // Copied before deciding, because the decision must only be returned: the game changes in
  // ApplyDecision below. After Decide, a test can therefore read the outcome from the game itself,
  // such as the held dice, the target and the written value.
  const YambGame before = game;
  const YambDecision decision = computer.DecideAfterRoll(game);
  EXPECT_EQ(game.gYambWritten, before.gYambWritten) << "deciding changes nothing";
  EXPECT_EQ(game.held, before.held) << "deciding changes nothing";
  game.ApplyDecision(decision);
  return decision;
}

// The four choices stand for the top-down, bottom-up, free and announced columns, in that order.
// ApplyTableOptions must follow a change to them to bring it onto the table.
void OnlyAnnouncedColumn(YambGame& game) {
  game.columnChoice = {false, false, false, true};
  game.ApplyTableOptions();
}

// A set of kCells different numbers whose least is 1 and greatest is kCells must hold each number
// from 1 to kCells. A rank entered twice would make the set smaller.
TEST(YambComputer, TheRankTablesHoldEveryRankOnce) {
  for (const auto* ranks : {&prefRank, &sacrificeRank}) {
    std::set<int> seen(ranks->begin(), ranks->end());
    EXPECT_EQ(seen.size(), std::size_t(kCells));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), kCells);
  }
  // The set check would also pass with the ranks in another order, so a few cells near both ends
  // are pinned: 1 is the cell taken first, 52 the one taken last.
  EXPECT_EQ(prefRank[CellOf(kBottomUp, kYamb)], 1);
  EXPECT_EQ(prefRank[CellOf(kBottomUp, kOnes)], 52);
  EXPECT_EQ(sacrificeRank[CellOf(kAnnounced, kTwos)], 5);
  EXPECT_EQ(sacrificeRank[CellOf(kFree, kMax)], 52);
}

// The dice 1, 2, 4, 5, 6 make no combination, and at the third throw something must be written.
// The cell given up is the bottom-up Yamb, the first cell open in that column.
TEST(YambComputer, AtTheLastThrowWithNothingGoodItGivesUpTheBottomUpYambFirst) {
  YambGame game = TableWith({{1, 2, 4, 5, 6}, 3});
  const YambDecision decision = Decide(game);
  EXPECT_EQ(decision.write, CellOf(kBottomUp, kYamb));
  EXPECT_TRUE(game.Written(CellOf(kBottomUp, kYamb)));
  EXPECT_EQ(game.Value(CellOf(kBottomUp, kYamb)), 0);
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{})) << "a 0 written shows every die free";

  // It comes before a cell merely worth aiming at, which is written once the Yamb is gone.
  YambGame ones = TableWith({{1, 1, 1, 4, 6}, 3});
  // Leaves the bottom-up and the free column, so that the choice is between the bottom-up Yamb and
  // the three 1s in the free Ones.
  ones.columnChoice = {false, true, true, false};
  ones.ApplyTableOptions();
  // Copied before the first decision, since Decide also writes on the table it is given.
  YambGame onesLater = ones;
  EXPECT_EQ(Decide(ones).write, CellOf(kBottomUp, kYamb));
  WriteByHand(onesLater, 1, {{CellOf(kBottomUp, kYamb), 0}});
  EXPECT_EQ(Decide(onesLater).write, CellOf(kFree, kOnes));
  EXPECT_EQ(onesLater.Value(CellOf(kFree, kOnes)), 3);

  // A good cell that may be written comes before it.
  YambGame yamb = TableWith({{3, 3, 3, 3, 3}, 3});
  EXPECT_EQ(Decide(yamb).write, CellOf(kBottomUp, kYamb));
  // Five 3s are 15, and a Yamb adds 50: 65.
  EXPECT_EQ(yamb.Value(CellOf(kBottomUp, kYamb)), 65);
  // The bottom-up Yamb is open here too, yet the made Full is written and the Yamb is kept for
  // later.
  YambGame full = TableWith({{3, 3, 3, 5, 5}, 3});
  EXPECT_EQ(Decide(full).write, CellOf(kFree, kFull));
}

TEST(YambComputer, WithTheBottomUpYambGoneItSacrificesInRankOrder) {
  YambGame game = TableWith({{1, 2, 4, 5, 6}, 3});
  WriteByHand(game, 1, {{CellOf(kBottomUp, kYamb), 0}});
  // The top-down column is written from Ones down to Poker, because its Yamb can be given up only
  // once it is the column's next cell.
  for (int row = kOnes; row <= kPoker; ++row) WriteByHand(game, 1, {{CellOf(kTopDown, row), 0}});
  std::vector<int> written;
  for (int turn = 0; turn < 4; ++turn) {
    // A turn takes one write, so each decision needs a new turn. The throw and the dice are then
    // set again, to give the same poor last throw four times.
    game.BeginTurn(1);
    game.gYambThrow = 3;
    // With five dice the sixth place is not in play, so its 0 does not matter.
    game.dice = {1, 2, 4, 5, 6, 0};
    written.push_back(Decide(game).write);
  }
  // The bottom-up Yamb is already gone. The other three Yambs follow, and then the announced Twos,
  // whose sacrifice rank is 5. The announced cells are written here without an announcement, as 0
  // at the last throw.
  EXPECT_EQ(written, (std::vector<int>{CellOf(kAnnounced, kYamb), CellOf(kTopDown, kYamb), CellOf(kFree, kYamb),
                                       CellOf(kAnnounced, kTwos)}));
  // While the top-down Yamb is not that column's next cell, the free Yamb follows the announced.
  YambGame early = TableWith({{1, 2, 4, 5, 6}, 3});
  WriteByHand(early, 1, {{CellOf(kBottomUp, kYamb), 0}, {CellOf(kAnnounced, kYamb), 0}});
  EXPECT_EQ(Decide(early).write, CellOf(kFree, kYamb));
}

// With Ones and Twos written, Threes is next in the top-down column. The dice have no 3, so it
// scores 0, but it still goes before the announced Yamb, which would be the next sacrifice.
TEST(YambComputer, AtTheLastThrowAnOrderedColumnsMiddleFaceComesBeforeASacrifice) {
  YambGame game = TableWith({{1, 2, 4, 5, 6}, 3});
  WriteByHand(game, 1, {{CellOf(kTopDown, kOnes), 0}, {CellOf(kTopDown, kTwos), 0}, {CellOf(kBottomUp, kYamb), 0}});
  EXPECT_EQ(Decide(game).write, CellOf(kTopDown, kThrees));
  EXPECT_EQ(game.Value(CellOf(kTopDown, kThrees)), 0);
}

TEST(YambComputer, AtAMiddleThrowWithNothingBetterItKeepsItsTarget) {
  YambGame game = TableWith({{1, 1, 2, 2, 6}, 2});
  game.columnChoice = {false, false, true, false};
  game.ApplyTableOptions();
  // Leaves the Straight and the Yamb open in the one column in play. The dice 1, 1, 2, 2, 6 at the
  // second throw are too far from both to give a new target.
  for (int row = 0; row < kRows; ++row)
    if (row != kStraight && row != kYamb) WriteByHand(game, 1, {{CellOf(kFree, row), 0}});
  // Copied before the target is set, so the two games differ in nothing else.
  YambGame aimless = game;
  game.targetCell = CellOf(kFree, kStraight);
  const YambDecision decision = Decide(game);
  EXPECT_EQ(decision.target, CellOf(kFree, kStraight));
  // Aiming at the Straight, it keeps one 2 and the 6. The second 2 is thrown again, and so are the
  // 1s, which have no place in 2 to 6.
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(Decide(aimless).target, kNoCell) << "no earlier target, none now";
  EXPECT_EQ(aimless.held, (std::array<std::uint8_t, kMaxDice>{}));
}

struct AnnouncementCase {
  const char* what;
  std::initializer_list<int> dice;
  int row;         // the announced row it writes at the first throw
  // The dice that count plus the row's own addition: a Triple of 4s is 12 + 10 = 22, the Full 19 +
  // 20 = 39, the Poker 16 + 40 = 56 and the Yamb 30 + 50 = 80.
  int value;
};

// One decision names the same cell as announcement and as write. It does not wait for better dice:
// the Triple is written with two dice still free, and the Poker with one.
TEST(YambComputer, AnAnnouncedCombinationMadeAtTheFirstThrowIsWrittenAtOnce) {
  const AnnouncementCase cases[] = {
      {"Triple, two dice free", {4, 4, 4, 1, 2}, kTriple, 22},
      {"Full", {3, 3, 3, 5, 5}, kFull, 39},
      {"Straight", {1, 2, 3, 4, 5}, kStraight, 45},
      {"Poker, one die free", {4, 4, 4, 4, 1}, kPoker, 56},
      {"Yamb", {6, 6, 6, 6, 6}, kYamb, 80},
  };
  for (const AnnouncementCase& c : cases) {
    YambGame game = TableWith({c.dice, 1});
    OnlyAnnouncedColumn(game);
    const YambDecision decision = Decide(game);
    const int cell = CellOf(kAnnounced, c.row);
    EXPECT_EQ(decision.announce, cell) << c.what;
    EXPECT_EQ(decision.write, cell) << c.what;
    EXPECT_EQ(game.Value(cell), c.value) << c.what;
    EXPECT_TRUE(game.wroteThisTurn) << c.what;
  }
}

// Even five 6s, with no other column in play, bring no announcement at the second or third throw.
// The first-throw game at the end shows that the same set-up does announce when it may.
TEST(YambComputer, AnnouncementsComeOnlyAtTheFirstThrow) {
  for (int throwNumber = 2; throwNumber <= 3; ++throwNumber) {
    YambGame game = TableWith({{6, 6, 6, 6, 6}, throwNumber});
    OnlyAnnouncedColumn(game);
    const YambDecision decision = Decide(game);
    EXPECT_EQ(decision.announce, kNoCell) << throwNumber;
    EXPECT_EQ(game.announcedCell, kNoCell) << throwNumber;
  }
  YambGame first = TableWith({{6, 6, 6, 6, 2}, 1});
  OnlyAnnouncedColumn(first);
  EXPECT_NE(Decide(first).announce, kNoCell);
  EXPECT_EQ(ColumnOf(first.announcedCell), kAnnounced);
}

struct LaterThrowCase {
  const char* what;
  TableAtThrow table;
  int row;         // announced at the first throw
  bool writesNow;  // at this throw, before the last
  // Compared only in the cases that do not write yet; entry i belongs to die i.
  std::array<std::uint8_t, kMaxDice> held;
};

// Five dice that make the Full, Straight or Yamb are all held, so there is nothing left to throw
// and the cell is written. With six dice the same combinations leave one die free, and the turn
// goes on.
TEST(YambComputer, AnAnnouncementAtALaterThrowIsWrittenOnceEveryDieIsHeldOrAtTheLastThrow) {
  const LaterThrowCase cases[] = {
      {"Poker keeps four and throws the fifth", {{3, 3, 3, 3, 5}, 2}, kPoker, false, {1, 1, 1, 1, 0, 0}},
      {"five dice: Full made", {{2, 5, 2, 5, 5}, 2}, kFull, true, {1, 1, 1, 1, 1, 0}},
      {"five dice: Straight made", {{6, 2, 5, 3, 4}, 2}, kStraight, true, {1, 1, 1, 1, 1, 0}},
      {"five dice: Yamb made", {{4, 4, 4, 4, 4}, 2}, kYamb, true, {1, 1, 1, 1, 1, 0}},
      {"six dice: Full made waits", {{2, 5, 2, 5, 5, 1}, 2, 3}, kFull, false, {1, 1, 1, 1, 1, 0}},
      {"six dice: Straight made waits", {{6, 2, 5, 3, 4, 4}, 2, 3}, kStraight, false, {1, 1, 1, 1, 1, 0}},
      {"Sixes are thrown for", {{6, 6, 6, 6, 2}, 2}, kSixes, false, {1, 1, 1, 1, 0, 0}},
  };
  for (const LaterThrowCase& c : cases) {
    YambGame game = TableWith(c.table);
    const int cell = CellOf(kAnnounced, c.row);
    // Set by hand, as if announced at the first throw. No target is set, so the target checked
    // below must follow from the announcement.
    game.announcedCell = cell;
    const YambDecision decision = Decide(game);
    EXPECT_EQ(decision.target, cell) << c.what;
    EXPECT_EQ(decision.announce, kNoCell) << c.what;
    EXPECT_EQ(decision.write, c.writesNow ? cell : kNoCell) << c.what;
    // The cell has been written and the turn is over, so the last-throw check below does not
    // apply.
    if (c.writesNow) continue;
    EXPECT_EQ(game.held, c.held) << c.what;
    // The last throw writes it, whatever the dice make.
    game.gYambThrow = game.throwsPerTurn;
    // The dice are the same as before and only the throw has moved on, so the write comes from the
    // throw number.
    EXPECT_EQ(Decide(game).write, cell) << c.what;
  }
}

// Five 2s are all held for the bottom-up Yamb, which is written at the first throw with two throws
// unused: 10 + 50 = 60.
TEST(YambComputer, EveryDieHeldForTheTargetWritesBeforeTheLastThrow) {
  YambGame game = TableWith({{2, 2, 2, 2, 2}, 1});
  const YambDecision decision = Decide(game);
  EXPECT_EQ(decision.write, CellOf(kBottomUp, kYamb));
  EXPECT_EQ(game.Value(CellOf(kBottomUp, kYamb)), 60);
  EXPECT_EQ(game.held, (std::array<std::uint8_t, kMaxDice>{1, 1, 1, 1, 1, 0}));

  // Short of that, it keeps the target and throws again.
  YambGame aiming = TableWith({{2, 2, 2, 2, 5}, 1});
  // The free column alone, so that the open bottom-up Yamb does not draw the choice.
  aiming.columnChoice = {false, false, true, false};
  aiming.ApplyTableOptions();
  const YambDecision aim = Decide(aiming);
  // Four 2s already make the Poker it aims at, but the 5 is not held, so it throws on instead of
  // writing.
  EXPECT_EQ(aim.write, kNoCell);
  EXPECT_EQ(aim.target, CellOf(kFree, kPoker));
  EXPECT_EQ(aiming.targetCell, aim.target);
  EXPECT_EQ(aiming.held, (std::array<std::uint8_t, kMaxDice>{1, 1, 1, 1, 0, 0}));
  EXPECT_FALSE(aiming.wroteThisTurn);
}

struct HoldCase {
  const char* what;
  TableAtThrow table;
  int cell;
  std::array<std::uint8_t, kMaxDice> held;
};

// Asks for the held dice directly for a given cell, without a decision. The cell need not be one
// that could be written now: the top-down Max is asked for on an empty table.
TEST(YambComputer, TheDiceItKeepsForItsTarget) {
  // In the first Straight case 1, 2, 4 and 2, 4, 6 are equally near, three dice each, and the
  // higher run is kept. In the second, 1, 2, 3 beats 2, 3. A Poker holds four dice even when all
  // five are alike, and Min lets a 3 go.
  const HoldCase cases[] = {
      {"Full: both pairs, the odd die thrown", {{3, 3, 5, 5, 6}, 1}, CellOf(kFree, kFull), {1, 1, 1, 1, 0, 0}},
      {"Full: three of the most, two of the next", {{4, 4, 4, 4, 1, 1}, 1, 3}, CellOf(kFree, kFull), {1, 1, 1, 0, 1, 1}},
      {"Full: of three pairs, the highest and the lowest", {{5, 5, 2, 2, 3, 3}, 1, 3}, CellOf(kFree, kFull),
       {1, 1, 1, 1, 0, 0}},
      {"Straight: one 2, the 4 and the 6", {{1, 2, 2, 4, 6}, 1}, CellOf(kFree, kStraight), {0, 1, 0, 1, 1, 0}},
      {"Straight: the low one when it is nearer", {{1, 2, 3, 3, 3}, 1}, CellOf(kFree, kStraight), {1, 1, 1, 0, 0, 0}},
      {"Max with Min empty: the 6 and the 5", {{6, 5, 3, 2, 1}, 1}, CellOf(kTopDown, kMax), {1, 1, 0, 0, 0, 0}},
      {"Max in the free column too", {{6, 5, 3, 2, 1}, 2}, CellOf(kFree, kMax), {1, 1, 0, 0, 0, 0}},
      {"Min keeps the low dice", {{1, 2, 3, 6, 5}, 1}, CellOf(kFree, kMin), {1, 1, 0, 0, 0, 0}},
      {"Poker: four of the most", {{3, 3, 3, 3, 3}, 1}, CellOf(kFree, kPoker), {1, 1, 1, 1, 0, 0}},
      {"Poker: a tie goes to the higher face", {{2, 2, 5, 5, 1}, 1}, CellOf(kFree, kPoker), {0, 0, 1, 1, 0, 0}},
      {"Triple: three while a Full is open", {{4, 4, 4, 4, 1}, 1}, CellOf(kFree, kTriple), {1, 1, 1, 0, 0, 0}},
      {"Fours: every 4", {{4, 1, 4, 4, 4, 4}, 1, 3}, CellOf(kFree, kFours), {1, 0, 1, 1, 1, 1}},
      {"nothing for no cell", {{6, 6, 6, 6, 6}, 1}, kNoCell, {0, 0, 0, 0, 0, 0}},
  };
  for (const HoldCase& c : cases) {
    const YambGame game = TableWith(c.table);
    EXPECT_EQ(ChooseDiceToHold(game, c.cell), c.held) << c.what;
  }
  // With every Full written, a Triple keeps all of its face.
  YambGame noFull = TableWith({{4, 4, 4, 4, 1}, 1});
  // The same dice as in the Triple case above, where the fourth 4 was let go. With the free Full
  // written and both ordered columns off, it is kept as well.
  WriteByHand(noFull, 1, {{CellOf(kFree, kFull), 0}});
  noFull.columnChoice = {false, false, true, true};
  noFull.ApplyTableOptions();
  EXPECT_EQ(ChooseDiceToHold(noFull, CellOf(kFree, kTriple)), (std::array<std::uint8_t, kMaxDice>{1, 1, 1, 1, 0, 0}));
}

TEST(YambComputer, ItAnnouncesAtTheFirstThrowTheCellItAimsAtInTheAnnouncedColumn) {
  YambGame game = TableWith({{1, 1, 2, 4, 6}, 1});
  OnlyAnnouncedColumn(game);
  const YambDecision decision = Decide(game);
  // Asserted first, because the comparisons below would also hold if nothing were announced and
  // the target were kNoCell too.
  ASSERT_NE(decision.announce, kNoCell);
  EXPECT_EQ(decision.target, decision.announce);
  EXPECT_EQ(game.announcedCell, decision.announce);
  EXPECT_EQ(game.targetCell, decision.announce);
  // The next throw keeps aiming at it, as announced.
  game.gYambThrow = 2;
  // The dice have not changed; at the second throw the decision keeps to the announced cell
  // instead of choosing afresh.
  EXPECT_EQ(Decide(game).target, decision.announce);
}

}  // namespace

}  // namespace yamb
