// Selvik's rules without a window: the removal test of a dropped piece, what a removal pays,
// the refused drops, the new pieces of each drop and their blink, and the helpers' prices and
// blasts.
#include "games/tiles/selvik/selvik_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helper_test_boards.h"
#include "shell/core/board10.h"

namespace selvik {
namespace {

using tiles::test::HelperBoardOf;
using tiles::test::Images;
using tiles::test::Sound;

// A game in play on a laid-out board, with its generator.
struct Fixture {
  explicit Fixture(const std::vector<std::string>& rows, int cash = 0, int skill = kDefaultSkill,
                   std::uint32_t seed = 11)
      : random(seed), game(random) {
    // The skill is set before the new game starts. newGame empties the board, so the position has
    // to come last; it leaves the game in play, and drags work without Continue.
    game.setSkill(skill);
    game.newGame();
    game.setPosition(HelperBoardOf(rows), cash);
  }
  // Plays the whole move, the new pieces included, so the game is idle again on return. Tests that
  // look at single steps call startDrag, drop and step themselves.
  Effects move(int from, int to) { return tiles::test::PlayDrag(game, from, to); }
  // Declared before game, because members are built in the order of their declaration and game's
  // constructor takes the generator.
  shell::RandomSource random;
  SelvikGame game;
};

// The count has to match exactly: a 1 beside two pieces stays, and so does a 3 beside four. An
// edge cell has three neighbours at most and a corner two, which is why a 4 on the edge cannot go.
TEST(SelvikRemoval, APieceGoesOnlyWithAsManyNeighboursAsItsNumber) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int cell;
    std::vector<int> removed;
  };
  const Case cases[] = {
      {"a 1 beside one piece takes it", {"31"}, 1, {1, 0}},
      {"a 1 beside two takes nothing", {"312"}, 1, {}},
      {"a 1 alone stays", {"1"}, 0, {}},
      {"a 2 in the corner beside both", {"24", "3"}, 0, {0, 10, 1}},
      {"a 3 beside two stays", {".", "232"}, 11, {}},
      {"a 4 inside with four neighbours", {".1", "141", ".1"}, 11, {11, 1, 21, 10, 12}},
      {"a 4 on the edge never goes", {"141", ".1"}, 1, {}},
      {"a 3 with four neighbours stays", {".1", "131", ".1"}, 11, {}},
      {"an empty cell takes nothing", {".1"}, 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> got = RemovalAt(HelperBoardOf(c.rows), c.cell);
    std::vector<int> want = c.removed;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(SelvikDrop, ARemovalShowsItsCellsPausesAndPaysOnePointAndOneDollar) {
  // The 4 from 99 dropped on 11 has four neighbours: five pieces go for 1 point and 1$.
  Fixture f({".1", "2.3", ".1", "", "", "", "", "", "", ".........4"}, 0, 0);
  f.game.startDrag(99);
  EXPECT_EQ(f.game.drop(11), Sound(shell::SND_CLICK));
  // The drop itself gives just the click. The removal comes with the first step, and the point and
  // the dollar are already booked while its picture still shows.
  EXPECT_EQ(f.game.step(), Sound(shell::SND_BOTTLE));
  for (int cell : {1, 10, 11, 12, 21}) EXPECT_TRUE(f.game.removing(cell)) << cell;
  EXPECT_FALSE(f.game.removing(99));
  EXPECT_EQ(f.game.stepMs(), 1000) << "the removal picture shows a second";
  EXPECT_EQ(f.game.score(), 1);
  EXPECT_EQ(f.game.cash(), 1);
  EXPECT_EQ(f.game.cashText(), "1$");
  f.game.step();
  for (int cell : {1, 10, 11, 12, 21}) EXPECT_FALSE(f.game.removing(cell));
  f.game.settle();
  // The board held five pieces, the dropped 4 and its four neighbours, and all of them went. Skill
  // 0 then brings one.
  EXPECT_EQ(Images(f.game.board()), 1) << "the board emptied, and one new piece on Easy";
}

TEST(SelvikDrop, AFailedRemovalLeavesTheBoardOpenForTheNextDropAndANewGame) {
  Fixture f({"312"}, 0, 2);
  // At cell 50 the 1 has no neighbour where it needs one, so it stays and nothing is paid, yet the
  // three new pieces of skill 2 still arrive.
  EXPECT_EQ(f.move(1, 50), Sound(shell::SND_CLICK));  // the 1 beside nothing there
  EXPECT_FALSE(f.game.busy());
  EXPECT_EQ(f.game.score(), 0);
  EXPECT_EQ(Images(f.game.board()), 6) << "three pieces and the three new ones";
  f.game.startDrag(50);
  EXPECT_EQ(f.game.dragSource(), 50) << "the next drag starts";
  f.game.cancelDrag();
  f.game.newGame();
  EXPECT_EQ(Images(f.game.board()), 0);
  EXPECT_TRUE(f.game.continueShown());
}

TEST(SelvikDrop, RefusedDropsChangeNothing) {
  struct Case {
    const char* what;
    int from;  // -1: no drag started
    int to;
  };
  const Case cases[] = {
      {"onto an occupied cell", 0, 2},
      {"onto its own cell", 0, 0},
      {"from an empty cell", 5, 6},
      {"with no source", -1, 6},
      {"off the board", 0, 100},
  };
  for (const Case& c : cases) {
    Fixture f({"1.2"});
    const Board before = f.game.board();
    if (c.from >= 0) f.game.startDrag(c.from);
    EXPECT_TRUE(f.game.drop(c.to).empty()) << c.what;
    EXPECT_FALSE(f.game.busy()) << c.what;
    EXPECT_EQ(f.game.board(), before) << c.what;
    // A refusal also forgets the source, so the piece has to be picked up again before the next
    // drop.
    EXPECT_EQ(f.game.dragSource(), SelvikGame::kNoSource) << c.what << ": the drag ends";
  }
  // On a full board every drop is onto an occupied cell.
  Fixture full({});
  full.game.setPosition(tiles::test::QuietFullBoard(), 0);
  full.game.startDrag(0);
  EXPECT_TRUE(full.game.drop(55).empty());
  EXPECT_EQ(full.game.board(), tiles::test::QuietFullBoard());
}

TEST(SelvikNewPieces, EachDropBringsKOrAsManyAsThereAreEmptyCells) {
  for (int skill = 0; skill < kSkills; ++skill) {
    Fixture f({"1"}, 0, skill);
    f.move(0, 55);
    // The lone 1 at 55 has no neighbour and stays, so the board holds that piece and skill + 1 new
    // ones: 2, 3 and 4 in all.
    EXPECT_EQ(Images(f.game.board()), 1 + skill + 1) << "skill " << skill;
    for (std::int16_t v : f.game.board()) EXPECT_LE(v, kHighestPiece);
  }
  // Hard with two empty cells: the drop leaves two empty, and only two pieces come.
  Board nearlyFull = tiles::test::QuietFullBoard();
  nearlyFull[98] = kEmpty;
  nearlyFull[99] = kEmpty;
  nearlyFull[0] = 3;  // beside two neighbours: stays
  Fixture f({}, 0, 2);
  f.game.setPosition(nearlyFull, 0);
  f.game.startDrag(0);
  // Cell 99 is a corner with at most two neighbours, so a 3 dropped there cannot set off a removal
  // that would free more cells. The two empty cells are now 0 and 98.
  f.game.drop(99);
  ASSERT_TRUE(f.game.busy());
  f.game.settle();
  EXPECT_EQ(f.game.blink().images().size(), 2u);
  EXPECT_EQ(Images(f.game.board()), 100);
}

TEST(SelvikNewPieces, SevenLooksStep150MsApartOnAFakeClock) {
  Fixture f({"1"}, 0, 1);
  f.game.startDrag(0);
  f.game.drop(55);
  // Nothing waits in real time here: each pass adds the wait the game asks for and then steps at
  // once.
  int clock = 0;
  std::vector<int> lookTimes;
  std::vector<bool> flips;
  while (f.game.busy()) {
    // Looks count from 0, so the size of the list equals the look number just the first time a
    // look is seen, and each start time is noted once.
    if (f.game.blink().running() && static_cast<int>(lookTimes.size()) == f.game.blink().look()) {
      lookTimes.push_back(clock);
      flips.push_back(f.game.blink().upsideDown());
    }
    clock += f.game.stepMs();
    f.game.step();
  }
  ASSERT_EQ(lookTimes.size(), 7u);
  for (int s = 0; s < 7; ++s) {
    EXPECT_EQ(lookTimes[s] - lookTimes[0], 150 * s) << "look " << s;
    EXPECT_EQ(flips[s], s % 2 == 1) << "blue on even looks, yellow on odd";
  }
  // The seventh look lasts its 150 ms as well and the game is idle right after it, 1050 ms after
  // the first look began.
  EXPECT_EQ(clock - lookTimes[0], 7 * 150);
  for (const tiles::NewImage& image : f.game.blink().images())
    EXPECT_EQ(f.game.board()[image.cell], image.kind);
}

TEST(SelvikHelpers, PricesRiseByKAndTheHeartDoublesToItsCap) {
  Fixture f({}, 100000, 2);
  for (int want : {0, 3, 6, 9}) {
    EXPECT_EQ(f.game.price(Helper::Bomb), want);
    EXPECT_EQ(f.game.buyHelper(Helper::Bomb), Sound(shell::SND_WOOSH));
  }
  // The price doubles from 5 to 5 * 512 = 2560 and then stays there. All the purchases in this
  // test, bombs included, come to 10253$, so the 100000$ cover them.
  for (int want : {5, 10, 20, 40, 80, 160, 320, 640, 1280, 2560, 2560, 2560}) {
    EXPECT_EQ(f.game.price(Helper::Heart), want);
    f.game.buyHelper(Helper::Heart);
  }
  Fixture poor({}, 4, 0);
  EXPECT_TRUE(poor.game.buyHelper(Helper::Heart).empty()) << "5$ with 4$";
  EXPECT_EQ(poor.game.cash(), 4);
  EXPECT_EQ(poor.game.armedHelper(), Helper::None);
}

TEST(SelvikHelpers, EachKindClearsTheShellsCellsForNothing) {
  const std::vector<std::string> rows{"1234123412", "2341234123", "3412341234", "4123412341", "1234123412",
                                      "2341234123", "3412341234", "4123412341", "1234123412", "2341234123"};
  for (Helper kind : {Helper::Bomb, Helper::HorizontalLadder, Helper::VerticalLadder, Helper::Heart}) {
    Fixture f(rows, 100, 0);
    const Board before = f.game.board();
    f.game.buyHelper(kind);
    const int cash = f.game.cash();
    // The piece at 0 is not carried along: unless the blast reaches it, cell 0 must come out
    // unchanged like the other cells.
    f.move(0, 44);  // a helper acts on the drop's cell, whatever it holds
    // The helper's number is passed on as the shell's blast kind, so the two numberings have to
    // agree. The cells are worked out from the board as it was before the drop.
    std::vector<int> hit = shell::BlastHitCells(before, 44, static_cast<int>(kind));
    const Board& after = f.game.board();
    const std::vector<tiles::NewImage>& fresh = f.game.blink().images();
    for (int cell = 0; cell < kCells; ++cell) {
      const bool isHit = std::find(hit.begin(), hit.end(), cell) != hit.end();
      // The board was full, so the new pieces can land just in cleared cells; those cells are left
      // out of the check for empty.
      const bool isNew = std::any_of(fresh.begin(), fresh.end(), [cell](auto& n) { return n.cell == cell; });
      if (isHit && !isNew) EXPECT_EQ(after[cell], kEmpty) << "kind " << static_cast<int>(kind) << " cell " << cell;
      if (!isHit) EXPECT_EQ(after[cell], before[cell]) << "kind " << static_cast<int>(kind) << " cell " << cell;
    }
    EXPECT_EQ(f.game.score(), 0);
    EXPECT_EQ(f.game.cash(), cash) << "a clearance pays nothing";
    EXPECT_EQ(f.game.armedHelper(), Helper::None);
  }
}

TEST(SelvikCash, PlainAfterANewGameAndARemovalSpacedAfterAPurchase) {
  shell::RandomSource random(3);
  SelvikGame game(random);
  game.newGame();
  EXPECT_EQ(game.cashText(), "0$");
  game.setPosition(HelperBoardOf({"1.1"}), 7);
  // The 1 from cell 2 lands beside the 1 in cell 0, has the one neighbour it needs and goes, which
  // turns 7$ into 8$.
  game.startDrag(2);
  game.drop(1);
  game.settle();
  EXPECT_EQ(game.cashText(), "8$");
  game.buyHelper(Helper::Bomb);
  EXPECT_EQ(game.cashText(), " 8$") << "even a purchase for 0$";
  game.buyHelper(Helper::Heart);
  // The heart's first price is 5$, so 8$ become 3$, and the leading space stays.
  EXPECT_EQ(game.cashText(), " 3$");
  EXPECT_EQ(BestKeyOf(0), "Hisc0");
  EXPECT_EQ(BestKeyOf(2), "Hisc2");
}

}  // namespace
}  // namespace selvik
