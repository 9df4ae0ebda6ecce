// Clarvenn's rules played press by press: the kinds and best-score keys of the option pairs,
// selecting and the neighbours a swap needs, the swaps that stay, remove or come back like a
// boomerang, the pace of a move, the options and the free turns.
#include "games/tiles/clarvenn/clarvenn_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "clarvenn_test_boards.h"

namespace clarvenn {
namespace {

using shell::BeepEffect;
using shell::WaitingSoundEffect;
using test::Cell;
using test::Laid;

// What the second press of a swap returns by itself; everything later comes from step().
const Effects kSwapSound{WaitingSoundEffect(shell::SND_CLICK)};

// The key number is four times the skill plus the pictures to collect less two: 4 to collect at
// skill 1 gives 4 + 2, so "Hisc6". Each skill level adds two kinds.
TEST(ClarvennOptions, EachPairDealsItsKindsAndKeepsItsOwnBestScoreKey) {
  const struct {
    int collect, skill, kinds;
    const char* key;
  } cases[] = {
      {2, 0, 25, "Hisc0"}, {3, 0, 12, "Hisc1"}, {4, 0, 10, "Hisc2"}, {5, 0, 8, "Hisc3"},
      {2, 1, 27, "Hisc4"}, {3, 1, 14, "Hisc5"}, {4, 1, 12, "Hisc6"}, {5, 1, 10, "Hisc7"},
      {2, 2, 29, "Hisc8"}, {3, 2, 16, "Hisc9"}, {4, 2, 14, "Hisc10"}, {5, 2, 12, "Hisc11"},
  };
  // A set drops duplicates, so twelve entries at the end prove that no two pairs share a best
  // score.
  std::set<std::string> keys;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(KindCount(c.collect, c.skill), c.kinds);
    EXPECT_EQ(BestScoreKey(c.collect, c.skill), c.key);
    keys.insert(BestScoreKey(c.collect, c.skill));
  }
  EXPECT_EQ(keys.size(), 12u);
}

TEST(ClarvennOptions, ABoardIsDealtFromTheFirstKindsOfItsPair) {
  shell::RandomSource random(5);
  ClarvennGame game(random);
  EXPECT_EQ(game.collect(), 3);
  EXPECT_EQ(game.skill(), 1);
  for (int collect = kFewestToCollect; collect <= kMostToCollect; ++collect)
    for (int skill = 0; skill < kSkills; ++skill) {
      SCOPED_TRACE(testing::Message() << collect << "," << skill);
      game.setCollect(collect);
      game.setSkill(skill);
      // Kinds are pooled over five deals. The set is sorted, so a first entry of 1, a last entry
      // of kinds() and a size of kinds() together prove that no kind is skipped and none lies
      // outside the range.
      std::set<int> seen;
      for (int deal = 0; deal < 5; ++deal) {
        game.newGame();
        seen.insert(game.cells().begin(), game.cells().end());
      }
      EXPECT_EQ(*seen.begin(), 1);
      EXPECT_EQ(*seen.rbegin(), game.kinds());
      EXPECT_EQ(static_cast<int>(seen.size()), game.kinds());
    }
}

// Cells are numbered row by row, ten to a row. So 9 and 10 follow each other but lie at opposite
// ends of two rows, 0 and 11 touch only at a corner, and 100 is already off the board.
TEST(ClarvennNeighbours, OnlyCellsSharingAnEdgeAreNeighbours) {
  const struct {
    int a, b;
    bool neighbours;
  } cases[] = {{0, 1, true}, {0, 10, true}, {55, 45, true}, {55, 54, true}, {9, 10, false},
               {10, 9, false}, {0, 11, false}, {3, 5, false}, {4, 4, false}, {99, 100, false}};
  for (const auto& c : cases) EXPECT_EQ(Neighbours(c.a, c.b), c.neighbours) << c.a << " " << c.b;
}

class ClarvennTest : public ::testing::Test {
 protected:
  // Swaps from with to and runs the move to its end: the effects of every step after the swap.
  Effects swap(int from, int to) {
    // Needs a game that is idle with nothing selected, and two neighbouring cells; otherwise this
    // press would count as the second one, or the next would beep instead of swapping.
    EXPECT_EQ(game.press(from), Effects{});
    EXPECT_EQ(game.press(to), kSwapSound);
    EXPECT_EQ(game.phase(), ClarvennGame::Phase::Swapped);
    Effects effects;
    // The swap sound is checked above and left out of the result, which holds only what the steps
    // return, in order.
    while (game.busy()) {
      const Effects more = game.step();
      effects.insert(effects.end(), more.begin(), more.end());
    }
    return effects;
  }
  // True once the falling and filling are finished: neither a gap nor a removed picture is left.
  bool full() const {
    return std::none_of(game.cells().begin(), game.cells().end(),
                        [](std::int16_t v) { return v == kEmpty || v == kRemoved; });
  }

  // Declared before the game because members are built in this order and the game takes the source
  // in its constructor. The fixed seed repeats the same deals on every run.
  shell::RandomSource random{3};
  ClarvennGame game{random};
};

TEST_F(ClarvennTest, PressingSelectsAndAPressThatIsNoNeighbourDeselects) {
  game.setCells(Laid({}));
  EXPECT_EQ(game.press(Cell(0, 5)), Effects{});
  EXPECT_EQ(game.selected(), Cell(0, 5));
  EXPECT_FALSE(game.optionsEnabled()) << "the first press locks the options";
  EXPECT_EQ(game.press(Cell(0, 5)), Effects{}) << "the selected cell again: no beep";
  EXPECT_EQ(game.selected(), kNoSelection);

  const struct {
    const char* name;
    int from, to;
  } refused[] = {{"two columns away", Cell(0, 5), Cell(0, 7)},
                 {"the end of a row and the start of the next", Cell(0, 9), Cell(1, 0)},
                 {"a diagonal", Cell(3, 3), Cell(4, 4)}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    const Cells before = game.cells();
    // The refused press below drops the selection instead of moving it to the new cell, so each
    // case starts again with a first press.
    game.press(r.from);
    EXPECT_EQ(game.press(r.to), Effects{BeepEffect()});
    EXPECT_EQ(game.selected(), kNoSelection);
    EXPECT_EQ(game.cells(), before);
    EXPECT_FALSE(game.busy());
  }
}

TEST_F(ClarvennTest, ASwapStaysRemovesOrComesBack) {
  // With 3 to collect, the selected picture A moves from the first cell to the second.
  const struct {
    const char* name;
    std::vector<std::string> rows;
    Effects after;
    int score;
    std::vector<std::string> left;  // the board after a move that removed nothing
  } cases[] = {
      {"beside one equal picture it stays, silently", {"ABA"}, {}, 0, {"BAA"}},
      {"beside two connected equal pictures the three go", {"ABAA"}, {WaitingSoundEffect(shell::SND_BOTTLE)}, 3, {}},
      {"touching none, with no group behind, it comes back", {"AB"}, {WaitingSoundEffect(shell::SND_O_NO)}, 0, {"AB"}},
      {"the picture it swapped with forms a group: it stays", {"AB", "B", "B"},
       {WaitingSoundEffect(shell::SND_BOTTLE)}, 3, {}},
      {"coming back, the group it left is removed: the boomerang", {"AB", "A", "A"},
       {WaitingSoundEffect(shell::SND_BOTTLE)}, 3, {}},
      {"coming back, the other's group where it came from goes too", {"ABBB"},
       {WaitingSoundEffect(shell::SND_BOTTLE)}, 3, {}},
      {"two equal pictures in a pair stay, silently", {"AA"}, {}, 0, {"AA"}},
      {"two equal pictures in a group of three go", {"AAA"}, {WaitingSoundEffect(shell::SND_BOTTLE)}, 3, {}},
      {"a group of five scores five", {"ABAAA", "-A"}, {WaitingSoundEffect(shell::SND_BOTTLE)}, 5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the score back to zero for each case. It must come before setCells, since it deals a
    // board of its own over the cells.
    game.newGame();
    game.setCells(Laid(c.rows));
    // For "ABAAA" over "-A" the swap gives "BAAAA" with an A below the second cell, five joined.
    // For "ABBB" it gives "BABB", where neither picture forms a group; swapping back restores the
    // three Bs, and those are removed.
    EXPECT_EQ(swap(Cell(0, 0), Cell(0, 1)), c.after);
    EXPECT_EQ(game.score(), c.score);
    // After a removal the gaps are refilled from the random source, so only a move that removed
    // nothing has a board to compare; the others are checked for score and fullness.
    if (!c.left.empty()) {
      EXPECT_EQ(game.cells(), Laid(c.left));
    }
    EXPECT_TRUE(full());
  }
}

TEST_F(ClarvennTest, AMovePausesAfterTheSwapAndTheSwapBackAndFallsInSteps) {
  // Moving A right gives "BA" above the two other As, which it no longer touches. It has to come
  // back, and the column of three is then complete.
  game.setCells(Laid({"AB", "A", "A"}));
  game.press(Cell(0, 0));
  game.press(Cell(0, 1));
  EXPECT_EQ(game.cells()[Cell(0, 1)], 1) << "swapped at once";
  // stepMs() is the wait before the next step: half a second to see the swap, the same for the
  // swap back, then 50 ms for each falling step.
  EXPECT_EQ(game.stepMs(), 500);
  EXPECT_EQ(game.step(), Effects{});
  EXPECT_EQ(game.phase(), ClarvennGame::Phase::SwappedBack);
  EXPECT_EQ(game.cells()[Cell(0, 0)], 1) << "swapped back";
  EXPECT_EQ(game.stepMs(), 500);
  EXPECT_EQ(game.step(), Effects{WaitingSoundEffect(shell::SND_BOTTLE)});
  for (int row = 0; row < 3; ++row) EXPECT_EQ(game.cells()[Cell(row, 0)], kRemoved) << "the money bag, row " << row;
  EXPECT_EQ(game.phase(), ClarvennGame::Phase::Falling);
  EXPECT_EQ(game.stepMs(), 50);
  // Read before the fall: row 3 lies just under the three removed cells, and pictures below a gap
  // must not move.
  const std::int16_t beneath = game.cells()[Cell(3, 0)];
  int frames = 0;
  while (game.busy()) {
    game.step();
    ++frames;
  }
  EXPECT_EQ(frames, 4) << "three rows fall away, then the fill";
  EXPECT_EQ(game.cells()[Cell(3, 0)], beneath);
  EXPECT_TRUE(full());
}

TEST_F(ClarvennTest, TheOptionsDealANewBoardOnlyUntilTheFirstPress) {
  // The game starts at skill 1, so 2 to collect gives 27 kinds; raising the skill to 2 gives 29.
  game.setCollect(2);
  EXPECT_EQ(game.kinds(), 27);
  game.setSkill(2);
  EXPECT_EQ(game.kinds(), 29);
  EXPECT_TRUE(full());
  game.press(Cell(4, 4));
  game.setCollect(5);
  game.setSkill(0);
  EXPECT_EQ(game.collect(), 2);
  EXPECT_EQ(game.skill(), 2);
  game.newGame();
  EXPECT_TRUE(game.optionsEnabled());
  game.setCollect(5);
  // 12 kinds belong to 5 to collect at skill 2, so New Game kept that skill; the ignored
  // setSkill(0) would have given 8.
  EXPECT_EQ(game.kinds(), 12);
}

TEST_F(ClarvennTest, TurningIsFreeAndClearsTheSelection) {
  game.setCells(Laid({"ABC"}));
  game.press(Cell(0, 0));
  // The expected board is turned on a copy taken before the call, so the comparison does not
  // depend on when the game turns its own cells.
  Cells turned = game.cells();
  shell::RotateBoardLeft(turned);
  EXPECT_EQ(game.turn(Turn::Left), Effects{shell::OwnEffect(static_cast<int>(Turn::Left))});
  EXPECT_EQ(game.selected(), kNoSelection) << "the ring does not turn with the board";
  EXPECT_EQ(game.step(), Effects{WaitingSoundEffect(shell::SND_ROTATE)});
  EXPECT_EQ(game.cells(), turned);

  // While a swap waits, a turn and presses are ignored and New Game beeps.
  game.setCells(Laid({"AB"}));
  game.press(Cell(0, 0));
  game.press(Cell(0, 1));
  ASSERT_TRUE(game.busy());
  EXPECT_EQ(game.turn(Turn::Right), Effects{});
  EXPECT_EQ(game.press(Cell(5, 5)), Effects{});
  EXPECT_EQ(game.newGame(), Effects{BeepEffect()});
  game.settle();
  // A found no equal picture and came back. The board is as it was laid, so the ignored turn,
  // press and New Game left no trace.
  EXPECT_EQ(game.cells(), Laid({"AB"}));
}

}  // namespace
}  // namespace clarvenn
