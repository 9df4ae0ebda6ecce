/*
 * Drives the DropGame model without a window, through clicks, helpers, turns, level changes and
 * the selection of Vossel. Each test puts a small position on the board, acts, and looks at cash,
 * overlays and queued events while the move is still under way. Calling settle then runs the
 * falling and closing to the end, and the resting board is compared row by row. Taking the events
 * empties the queue, so every check of sounds covers what happened since the previous one. Payment
 * comes with the click or purchase, before the board has settled.
 */
#include "games/tiles/drop/drop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drop_test_boards.h"
#include "shell/core/random.h"

namespace drop {
namespace {

using Rows = std::vector<std::string>;
using test::At;
using test::BoardOf;
using test::RowsOf;
using Kind = DropEvent::Kind;

// Full board rows from the bottom rows given, each padded with empty cells.
Rows Padded(Rows bottom) {
  // The last row given becomes the floor: {"324"} turns into nine empty rows above "324.......".
  for (std::string& row : bottom) row.resize(kSide, '.');
  Rows all(kSide - bottom.size(), std::string(kSide, '.'));
  all.insert(all.end(), bottom.begin(), bottom.end());
  return all;
}

// Fixes the random sequence, so that the boards dealt afterwards are the same on each run.
void Seed(std::int16_t seed) {
  std::int16_t use = 1;
  shell::SeedRandom(seed, use);
}

// Keeps only the sound numbers, in order, but takes the whole queue. Events of other kinds are
// gone afterwards, so a test cannot call this and then ask Beeped about the same action.
std::vector<int> Sounds(DropGame& g) {
  std::vector<int> out;
  for (const DropEvent& e : g.takeEvents())
    if (e.kind == Kind::SoundAndWait) out.push_back(e.value);
  return out;
}

// True for exactly one beep; two would fail as well. This also empties the queue.
bool Beeped(DropGame& g) {
  const auto events = g.takeEvents();
  return std::count(events.begin(), events.end(), DropEvent{Kind::Beep, 0}) == 1;
}

// A game on a given position; the new game's events are dropped.
DropGame GameOn(Title t, const Rows& bottomRows) {
  // The constructor already deals a random board, which setCells replaces. The Skill menu is still
  // open here, unlike after GameWithCash, whose clicks close it.
  DropGame g(t);
  g.setCells(BoardOf(bottomRows));
  g.takeEvents();
  return g;
}

TEST(DropGame, NewGameStartsAtLevelOneWithAFullBoard) {
  const struct {
    Title title;
    std::vector<std::int16_t> values;
  } cases[] = {
      {Title::Tandry, {0, 1, 2, 3, 4, 5}},
      {Title::Pasqua, {0, 1, 2, 3, 4, 5}},
      {Title::Gallendo, {0, 1, 2, 3, 4, 5, kCrossPipe}},
      {Title::Vossel, {0, 1, 2, 3, 4, 5}},
  };
  Seed(11);
  for (const auto& t : cases) {
    DropGame g(t.title);
    EXPECT_EQ(g.cash(), 0);
    EXPECT_EQ(g.level(), 1);
    EXPECT_EQ(g.skill(), Skill::Medium);
    EXPECT_TRUE(g.skillMenuEnabled());
    EXPECT_FALSE(g.busy());
    EXPECT_EQ(g.armedHelper(), Helper::None);
    EXPECT_EQ(g.price(Helper::Bomb), 0);
    EXPECT_EQ(g.price(Helper::HorizontalLadder), 0);
    EXPECT_EQ(g.price(Helper::VerticalLadder), 0);
    EXPECT_EQ(g.price(Helper::Heart), 5);
    // Over a few boards every value of the title shows up, and nothing else.
    std::vector<std::int16_t> seen;
    // Five boards give 500 cells. Sorting and dropping repeats leaves the distinct values in
    // ascending order, so the lists above must be ascending too.
    for (int board = 0; board < 5; ++board) {
      g.newGame();
      seen.insert(seen.end(), g.cells().begin(), g.cells().end());
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen, t.values) << static_cast<int>(t.title);
  }
}

TEST(DropGame, TandryJokersAreRare) {
  Seed(5);
  DropGame g(Title::Tandry);
  // 60 boards of 100 cells. With independent draws the standard deviation is about 14, so both
  // bounds lie more than five deviations from 200 and another seed should pass as well.
  int jokers = 0;
  for (int board = 0; board < 60; ++board) {
    g.newGame();
    jokers += static_cast<int>(std::count(g.cells().begin(), g.cells().end(), kJoker));
  }
  // One cell in thirty on average: 200 of 6000.
  EXPECT_GT(jokers, 120);
  EXPECT_LT(jokers, 300);
}

TEST(DropGame, ImageSets) {
  Seed(3);
  // Both -1 here and 11 further down mean cyclical, while 9 is a fixed set. In cyclical mode each
  // new game moves one set on, and 9 wraps round to 0.
  DropGame cyclic(Title::Tandry, -1);
  EXPECT_TRUE(cyclic.cyclical());
  const int first = cyclic.imageSet();
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 10);
  cyclic.newGame();
  EXPECT_EQ(cyclic.imageSet(), (first + 1) % 10);

  DropGame stored(Title::Tandry, 9);
  EXPECT_FALSE(stored.cyclical());
  EXPECT_EQ(stored.imageSet(), 9);
  stored.chooseCyclical();
  EXPECT_EQ(stored.imageSet(), 9) << "the set stays until the next board";
  stored.newGame();
  EXPECT_EQ(stored.imageSet(), 0) << "after Transportation comes Cartoon animals";
  // Choosing a set also ends the cycle, which is why the next new game stays at 4.
  stored.chooseImageSet(4);
  EXPECT_FALSE(stored.cyclical());
  stored.newGame();
  EXPECT_EQ(stored.imageSet(), 4);

  DropGame cyclicalSetting(Title::Tandry, 11);
  EXPECT_TRUE(cyclicalSetting.cyclical());
  DropGame pasqua(Title::Pasqua, 7);
  EXPECT_FALSE(pasqua.cyclical());
  pasqua.chooseImageSet(3);
  EXPECT_EQ(pasqua.imageSet(), 0) << "only Tandry has image sets";
}

TEST(DropGame, AClickRemovesPaysFallsAndClosesColumns) {
  // At counts rows from the floor, so At(1, 0) is the left 1 of the middle row. It is joined to
  // the 1 beside it and the 1 below: three cells, 3$. The 3 then falls to the floor beside 2 and
  // 4, which gives "324".
  DropGame g = GameOn(Title::Tandry, {"3...", "11..", "124."});
  g.clickCell(At(1, 0));
  EXPECT_FALSE(g.skillMenuEnabled());
  EXPECT_TRUE(g.busy());
  EXPECT_EQ(g.cash(), 3);
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_BOTTLE});
  for (int cell : {At(0, 0), At(1, 0), At(1, 1)}) EXPECT_EQ(g.overlay(cell), kMoneyBagPicture);
  EXPECT_EQ(g.overlay(At(0, 1)), kNoOverlay);
  g.clickCell(At(0, 1));  // ignored while the board is busy
  g.settle();
  EXPECT_FALSE(g.busy());
  EXPECT_EQ(RowsOf(g.cells()), Padded({"324......."}));
  EXPECT_EQ(g.overlay(At(0, 0)), kNoOverlay);
  EXPECT_EQ(g.cash(), 3);
}

TEST(DropGame, AClickThatRemovesNothing) {
  DropGame g = GameOn(Title::Tandry, {"12"});
  // A click on an empty cell does not even count as the start of play, whereas the lone image
  // below earns a sound and closes the Skill menu.
  g.clickCell(At(5, 5));  // an empty cell: nothing at all
  EXPECT_TRUE(g.skillMenuEnabled());
  EXPECT_TRUE(Sounds(g).empty());
  g.clickCell(At(0, 0));
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_O_NO});
  EXPECT_FALSE(g.busy());
  EXPECT_FALSE(g.skillMenuEnabled()) << "any click on an image closes the Skill menu";
  EXPECT_EQ(g.cash(), 0);
}

// A game on a given position with cash earned on scratch boards: a row of equal images (in
// Vossel pairs, so the cash must be even), with one more image above that keeps the level.
DropGame GameWithCash(Title t, const Rows& bottomRows, int cash) {
  // Builds the cash by real play, since the purse is filled only through removals. Every pass has
  // to earn something or the loop would not end, so the amount must not leave a row of one image:
  // 10 takes one pass, while 11 would leave 1. Vossel earns 2$ a pass, so 30$ takes fifteen.
  DropGame g(t);
  for (int earned = 0; earned < cash;) {
    const int n = t == Title::Vossel ? 2 : std::min(cash - earned, kSide);
    // The 2 lies on the first 0 and drops to the floor when the row goes, so the board is not
    // cleared and the level stays at 1.
    Cells board = BoardOf({"2", std::string(n, '0')});
    g.setCells(board);
    if (t == Title::Vossel) {
      g.clickCell(At(0, 0));
      g.clickCell(At(0, 1));
      g.cashIn();
    } else {
      g.clickCell(At(0, 0));
    }
    g.settle();
    earned = g.cash();
  }
  EXPECT_EQ(g.cash(), cash);
  g.setCells(BoardOf(bottomRows));
  g.takeEvents();
  return g;
}

// The rows before and after are bottom rows. The picture is the overlay expected on the clicked
// cell before the board settles.
struct HelperCase {
  const char* name;
  Title title;
  Rows before;
  Helper helper;
  int click;
  std::int16_t picture;
  int sound;
  Rows after;
};

TEST(DropGame, HelpersBlastFallAndClose) {
  // In the joker case At(0, 3) - 10 is the cell one row higher, a 5. Taking every 5 leaves 1 and 2
  // of the top row and the 2 of the middle row; they fall onto "1234" and form "21.2". The inner
  // bomb clears three columns completely, so the fourth moves to the left edge.
  const HelperCase cases[] = {
      {"a bomb on a corner hits four cells", Title::Tandry, {"1234", "3412", "1234"}, Helper::Bomb, At(0, 0),
       kFlamesPicture, shell::SND_BOMB, {"..34", "..12", "1234"}},
      {"a bomb inside hits nine cells", Title::Tandry, {"1234", "3412", "1234"}, Helper::Bomb, At(1, 1),
       kFlamesPicture, shell::SND_BOMB, {"4", "2", "4"}},
      {"the horizontal ladder takes the row and the rest falls", Title::Pasqua, {"12", "34", "12"},
       Helper::HorizontalLadder, At(1, 0), 10, shell::SND_WATER, {"12", "12"}},
      {"the vertical ladder empties the column and the right closes up", Title::Gallendo,
       {"12+", "340", "123"}, Helper::VerticalLadder, At(2, 0), 10, shell::SND_WATER, {"2+", "40", "23"}},
      {"the heart on a joker takes every joker", Title::Tandry, {"5152", "2555", "1234"}, Helper::Heart,
       At(0, 3) - 10, 9, shell::SND_YAHOO, {"21.2", "1234"}},
      {"the heart on a selected Vossel ball", Title::Vossel, {"3103"}, Helper::Heart, At(0, 0), 9,
       shell::SND_YAHOO, {"10"}},
  };
  for (const HelperCase& t : cases) {
    SCOPED_TRACE(t.name);
    // 6$ covers every case: a first heart costs 5$, the other helpers are free the first time. The
    // amount is even, as Vossel needs.
    DropGame g = GameWithCash(t.title, t.before, 6);
    // On a Vossel board the ball is selected before the heart is bought, so the later check also
    // shows that using a helper drops the selection.
    if (t.title == Title::Vossel) {
      g.clickCell(t.click);
      g.takeEvents();
      ASSERT_TRUE(g.selection().selected[t.click]);
    }
    g.buyHelper(t.helper);
    EXPECT_EQ(g.armedHelper(), t.helper);
    EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_WOOSH});
    // Read after the purchase, because the heart has been paid for by then and only the click is
    // under test.
    const int cashBefore = g.cash();
    g.clickCell(t.click);
    EXPECT_EQ(Sounds(g), std::vector<int>{t.sound});
    EXPECT_EQ(g.overlay(t.click), t.picture);
    EXPECT_EQ(g.armedHelper(), Helper::None);
    EXPECT_TRUE(g.selection().empty());
    g.settle();
    EXPECT_EQ(RowsOf(g.cells()), Padded(t.after));
    EXPECT_EQ(g.cash(), cashBefore) << "helpers earn nothing";
  }
}

TEST(DropGame, BuyingHelpers) {
  DropGame g = GameWithCash(Title::Tandry, {"12"}, 6);
  // 6$ - 5$ leaves 1$, and the next heart costs 10$. The first bomb is free and raises its own
  // price to the level, 1$.
  g.buyHelper(Helper::Heart);
  EXPECT_EQ(g.cash(), 1);
  EXPECT_EQ(g.price(Helper::Heart), 10);
  g.buyHelper(Helper::Bomb);  // replaces the heart without a refund
  EXPECT_EQ(g.armedHelper(), Helper::Bomb);
  EXPECT_EQ(g.price(Helper::Bomb), 1);
  EXPECT_EQ(g.cash(), 1);
  g.buyHelper(Helper::Heart);  // 10$ with 1$: nothing, not even a sound
  EXPECT_EQ(g.armedHelper(), Helper::Bomb);
  EXPECT_EQ(g.cash(), 1);
  EXPECT_EQ(Sounds(g), (std::vector<int>{shell::SND_WOOSH, shell::SND_WOOSH}));
}

struct TurnCase {
  Turn turn;
  Rows after;
};

TEST(DropGame, TurnsSettleUnderGravity) {
  // A staircase, so that each turn gives a different result. Turned right, the bottom row 1 2 3
  // becomes the left column with 1 on top, and falls to the floor in that order. After a left or
  // half turn the images stand at the right edge and the empty columns close.
  const Rows before = {"1...", "12..", "123."};
  const TurnCase cases[] = {
      {Turn::Right, {"1", "21", "321"}},
      {Turn::Left, {"..3", ".22", "111"}},
      {Turn::Half, {"..1", ".21", "321"}},
  };
  for (const TurnCase& t : cases) {
    SCOPED_TRACE(static_cast<int>(t.turn));
    DropGame g = GameWithCash(Title::Tandry, before, 10);
    // At Medium a turn costs 10$, which uses up the cash. The model announces the turn as its own
    // event and leaves the cells alone until the board is settled, when the rotation sound
    // follows.
    g.turnBoard(t.turn);
    EXPECT_EQ(g.cash(), 0);
    EXPECT_EQ(g.phase(), DropGame::Phase::Turning);
    EXPECT_EQ(g.takeEvents(), (std::vector<DropEvent>{{Kind::Own, static_cast<int>(t.turn)}}));
    EXPECT_EQ(RowsOf(g.cells()), Padded(before)) << "the window animates the board as it stands";
    g.settle();
    EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_ROTATE});
    EXPECT_EQ(RowsOf(g.cells()), Padded(t.after));
  }
}

TEST(DropGame, UpperHelpersNeedEightMoreTheSkill) {
  // One dollar short of the 10$ at Medium. The refusal is silent: no event, no payment.
  DropGame g = GameWithCash(Title::Tandry, {"12"}, 9);
  g.turnBoard(Turn::Right);
  g.randomImage();
  EXPECT_FALSE(g.busy());
  EXPECT_EQ(g.cash(), 9);
  EXPECT_TRUE(g.takeEvents().empty());
}

TEST(DropGame, RandomImageDropsOntoAColumn) {
  Seed(21);
  DropGame g = GameWithCash(Title::Gallendo, {"1111111111"}, 10);
  g.randomImage();
  EXPECT_EQ(g.cash(), 0);
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_CLICK});
  g.settle();
  int above = 0;
  // The column is random, so the test counts images in the second row instead of expecting one
  // place. The floor row must stay as it was.
  for (int c = 0; c < kSide; ++c) {
    EXPECT_EQ(g.cells()[At(0, c)], 1);
    if (g.cells()[At(1, c)] != kEmpty) ++above;
  }
  EXPECT_EQ(above, 1) << "the new image lies on top of one column";

  Cells full;
  full.fill(2);
  DropGame noRoom = GameWithCash(Title::Pasqua, {"0"}, 10);
  // The full board goes in after the cash has been earned, since GameWithCash plays on boards of
  // its own.
  noRoom.setCells(full);
  noRoom.randomImage();
  EXPECT_EQ(noRoom.cash(), 10) << "no empty top cell: nothing is paid";
  EXPECT_FALSE(noRoom.busy());
}

TEST(DropGame, LevelDownAndBestLevel) {
  DropGame g = GameWithCash(Title::Tandry, {"12"}, 4);
  g.levelDown();
  EXPECT_TRUE(Beeped(g)) << "level 1";
  EXPECT_EQ(g.cash(), 4);
  // Saving the best level is refused unless the level is higher than the stored one.
  EXPECT_FALSE(g.saveBest());
  EXPECT_TRUE(Beeped(g)) << "the stored best 1 equals the level";

  // Clear two levels, then go one down.
  for (int level = 0; level < 2; ++level) {
    // Each pair pays 2$ and empties the board, so 4$ becomes 8$ and level 1 becomes 3.
    g.setCells(BoardOf({"11"}));
    g.clickCell(At(0, 0));
    g.settle();
  }
  EXPECT_EQ(g.level(), 3);
  EXPECT_EQ(g.cash(), 8);
  g.buyHelper(Helper::Bomb);
  EXPECT_EQ(g.price(Helper::Bomb), 3);
  g.takeEvents();
  EXPECT_TRUE(g.saveBest());
  EXPECT_EQ(g.bestLevel(), 3);
  // Half of 8$ remains. The bomb rises from 3 by the new level 2 to 5, and the heart doubles from
  // 5 to 10.
  g.levelDown();
  EXPECT_FALSE(Beeped(g));
  EXPECT_EQ(g.level(), 2);
  EXPECT_EQ(g.cash(), 4);
  EXPECT_EQ(g.price(Helper::Bomb), 5);
  EXPECT_EQ(g.price(Helper::Heart), 10);
  EXPECT_EQ(g.armedHelper(), Helper::None) << "a new board disarms";
  EXPECT_EQ(std::count(g.cells().begin(), g.cells().end(), kEmpty), 0);
}

TEST(DropGame, NewGameAndSkill) {
  DropGame g = GameOn(Title::Pasqua, {"111"});
  // The skill can be changed only before the first click. Clearing the three images leads to level
  // 2, yet the menu remains closed until a new game starts.
  g.setSkill(Skill::Hard);
  EXPECT_EQ(g.skill(), Skill::Hard);
  g.clickCell(At(0, 0));
  EXPECT_TRUE(g.busy());
  g.newGame();
  EXPECT_TRUE(Beeped(g)) << "refused while busy";
  g.settle();
  EXPECT_EQ(g.level(), 2);
  g.setSkill(Skill::Easy);
  EXPECT_EQ(g.skill(), Skill::Hard) << "the Skill menu is closed once play began";
  g.newGame();
  EXPECT_EQ(g.level(), 1);
  EXPECT_EQ(g.cash(), 0);
  EXPECT_TRUE(g.skillMenuEnabled());
}

TEST(DropGame, PasquaWays) {
  // Vertically the click takes the three 2s of column 0. Columns 0 and 1 are then empty, and the
  // remaining pair moves two places left.
  DropGame g = GameOn(Title::Pasqua, {"2...", "2...", "2.22"});
  g.chooseWay(PasquaWay::Horizontal);
  EXPECT_TRUE(Sounds(g).empty()) << "already the way";
  g.chooseWay(PasquaWay::Vertical);
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_WOOSH});
  g.clickCell(At(0, 0));
  g.settle();
  EXPECT_EQ(g.cash(), 3);
  EXPECT_EQ(RowsOf(g.cells()), Padded({"22"}));
}

TEST(DropGame, VosselSelectAndCashIn) {
  DropGame g = GameOn(Title::Vossel, {"4...", "3310", "3322"});
  g.cashIn();
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_O_NO}) << "nothing selected";
  g.undoSelection();
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_O_NO});

  // A selection grows only along one line: the diagonal neighbour is refused, the one to the right
  // is accepted. Adding the 2 turns the pair into 3 3 2, which pays nothing but stays selected
  // until it is undone.
  g.clickCell(At(0, 0));
  g.clickCell(At(1, 1));  // diagonal
  g.clickCell(At(0, 1));
  EXPECT_EQ(Sounds(g), (std::vector<int>{shell::SND_CLICK, shell::SND_O_NO, shell::SND_CLICK}));
  g.clickCell(At(0, 1));  // already selected: nothing
  EXPECT_TRUE(Sounds(g).empty());
  EXPECT_EQ(g.combination(), (Combination{"Pair (2$)", 2}));
  g.clickCell(At(0, 2));
  EXPECT_EQ(g.combination().label, "None");
  g.cashIn();
  EXPECT_EQ(Sounds(g), (std::vector<int>{shell::SND_CLICK, shell::SND_O_NO}));
  g.undoSelection();
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_WOOSH});
  EXPECT_EQ(g.selection().values, (Slots{kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot}));

  for (int cell : {At(0, 0), At(1, 0), At(2, 0)}) g.clickCell(cell);  // a column run 3 3 4
  EXPECT_EQ(g.combination().label, "None");
  g.undoSelection();
  for (int cell : {At(1, 0), At(1, 1), At(0, 1), At(0, 0)}) g.clickCell(cell);  // an L: last two refused
  EXPECT_EQ(g.selection().used(), 2);
  g.undoSelection();
  // This time the pair is vertical. When it goes, the 4 above falls two rows to the floor beside 3
  // 2 2.
  for (int cell : {At(0, 0), At(1, 0)}) g.clickCell(cell);
  g.takeEvents();
  g.cashIn();
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_BOTTLE});
  EXPECT_EQ(g.cash(), 2);
  EXPECT_TRUE(g.selection().empty());
  g.settle();
  EXPECT_EQ(RowsOf(g.cells()), Padded({".310", "4322"}));
}

TEST(DropGame, VosselPricesOfLongRuns) {
  const struct {
    const char* row;
    int selected;
    int cash;
  } cases[] = {
      {"44441", 4, 9}, {"44441", 5, 0}, {"55555", 5, 11}, {"01234", 5, 8},
      {"21211", 5, 7}, {"2112", 4, 5},  {"2113", 4, 0},   {"111", 3, 4},
  };
  // The whole selection has to form a combination: four 4s pay 9$, but with the 1 added they pay
  // nothing. The order of the images does not matter, as 2 1 1 2 pays for two pairs.
  for (const auto& t : cases) {
    SCOPED_TRACE(t.row);
    DropGame g = GameOn(Title::Vossel, {t.row});
    for (int c = 0; c < t.selected; ++c) g.clickCell(At(0, c));
    g.cashIn();
    g.settle();
    EXPECT_EQ(g.cash(), t.cash);
  }
}

TEST(DropGame, VosselSelectionDoesNotOutliveItsBoard) {
  DropGame g = GameWithCash(Title::Vossel, {"11"}, 30);
  for (int level = 0; level < 2; ++level) {
    g.setCells(BoardOf({"11"}));
    g.clickCell(At(0, 0));
    g.clickCell(At(0, 1));
    g.cashIn();
    g.settle();
  }
  ASSERT_EQ(g.level(), 3);
  // This is the freshly dealt board of level 3. Two neighbours in a row can be selected whatever
  // they hold, so the random images do no harm here.
  g.clickCell(At(0, 0));
  g.clickCell(At(0, 1));
  ASSERT_EQ(g.selection().used(), 2);
  g.takeEvents();
  g.levelDown();
  EXPECT_TRUE(g.selection().empty()) << "the new board starts unselected";
  g.cashIn();
  EXPECT_EQ(Sounds(g), std::vector<int>{shell::SND_O_NO});
}

}  // namespace
}  // namespace drop
