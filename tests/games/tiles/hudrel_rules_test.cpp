// Hudrel's rules without a window: the deal of each group size, the target and cross rules,
// selecting and swapping with the moves it refuses, groups made and broken again, the win, and
// the target draw's way out when no other kind is left to group.
#include "games/tiles/hudrel/hudrel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hudrel {
namespace {

constexpr int At(int row, int column) { return row * kSide + column; }

// Small letters have higher character codes than capitals, so one comparison tells them apart: 'c'
// gives 2, and 'C' gives 2 + 26 = 28.
std::int16_t KindOf(char c) { return static_cast<std::int16_t>(c >= 'a' ? c - 'a' : c - 'A' + 26); }

// A board from eight rows of eight characters: 'a' to 'z' kinds 0 to 25, 'A' to 'F' 26 to 31.
Board BoardOf(const std::vector<std::string>& rows) {
  // Needs eight full rows of eight, as the characters are read without a bounds check.
  Board board{};
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      board[static_cast<std::size_t>(At(r, c))] =
          KindOf(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  return board;
}

// Sixteen kinds of four, each in a 2 x 2 block: every kind grouped.
const std::vector<std::string> kBlocks{"aabbccdd", "aabbccdd", "eeffgghh", "eeffgghh",
                                       "iijjkkll", "iijjkkll", "mmnnoopp", "mmnnoopp"};

// The blocks with the a at (0, 1) and the b at (0, 2) traded: only kinds a and b ungrouped.
std::vector<std::string> TwoApart() {
  // Row 0 becomes "ababccdd": the a at (0,2) and the b at (0,1) each lose touch with the rest of
  // their kind.
  std::vector<std::string> rows = kBlocks;
  rows[0] = "abab" + rows[0].substr(4);
  return rows;
}

// The last caption wins, as it is the one left standing; "(none)" marks effects without a caption.
std::string Caption(const Effects& effects) {
  std::string text = "(none)";
  for (const shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::Caption) text = e.text;
  return text;
}

// Keeps the sounds in playing order and skips effects of other kinds.
std::vector<int> Sounds(const Effects& effects) {
  std::vector<int> sounds;
  for (const shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::SoundAndWait) sounds.push_back(e.value);
  return sounds;
}

// The whole list must be a single beep, so a refusal that also brought a caption or a sound would
// fail.
bool Beeps(const Effects& effects) { return effects == Effects{shell::BeepEffect()}; }

// What must hold after a target is drawn: the cross lies on an ungrouped image of the target kind
// and nothing is selected. The ASSERT comes first because crossed() is then used as an index,
// which kNone is not.
void ExpectSoundTarget(const HudrelGame& game) {
  ASSERT_NE(game.crossed(), kNone);
  EXPECT_EQ(game.board()[static_cast<std::size_t>(game.crossed())], game.target());
  EXPECT_FALSE(game.grouped(game.crossed()));
  EXPECT_EQ(game.selected(), kNone);
}

TEST(HudrelDeal, EachGroupSizeDealsKCopiesOfEachKindWithAnUngroupedTarget) {
  for (int item = 0; item < static_cast<int>(kGroupSizes.size()); ++item)
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      shell::RandomSource random(seed);
      HudrelGame game(random);
      game.setSizeItem(item);
      const int k = kGroupSizes[static_cast<std::size_t>(item)];
      const Effects effects = game.newGame();
      // 64 / k kinds with k copies each fill the 64 cells exactly; for k = 4 that is 16 kinds of
      // four.
      for (int kind = 0; kind < 64 / k; ++kind)
        EXPECT_EQ(std::count(game.board().begin(), game.board().end(), kind), k) << k;
      EXPECT_EQ(effects.front(), shell::CaptionEffect(""));
      // A fresh deal announces the total number of kinds, not the number still apart.
      EXPECT_EQ(Caption(effects), "Groups left:" + std::to_string(64 / k)) << "even with groups complete in the deal";
      ExpectSoundTarget(game);
      EXPECT_EQ(game.moves(), 0);
      EXPECT_TRUE(game.optionsEnabled());
    }
}

TEST(HudrelDeal, ADealLyingGroupedIsWonAtOnceWithNoTarget) {
  HudrelGame game;
  const Effects effects = game.setBoard(BoardOf(kBlocks));
  EXPECT_TRUE(game.won());
  EXPECT_EQ(game.groupedCount(), 64);
  EXPECT_EQ(game.crossed(), kNone);
  EXPECT_EQ(Caption(effects), "M 0 :-)");
  EXPECT_EQ(Sounds(effects), std::vector<int>{shell::SND_OVATION});
  // A closed board answers with no effects at all, unlike a refused press during play, which
  // beeps.
  EXPECT_TRUE(game.select(0).empty()) << "the board is closed";
  EXPECT_TRUE(game.move(1).empty());
}

TEST(HudrelTarget, WhenTheStaleTargetIsTheOnlyKindLeftApartItStaysTheTarget) {
  // Pairs lying side by side but for the two a cells at the ends of row 0.
  const Board board = BoardOf({"abbccdda", "eeffgghh", "iijjkkll", "mmnnoopp",
                               "qqrrsstt", "uuvvwwxx", "yyzzAABB", "CCDDEEFF"});
  // The target and its cross are drawn at random, so the rule is tried with twenty seeds.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    shell::RandomSource random(seed);
    HudrelGame game(random);
    game.setSizeItem(0);
    // Putting the cross on (0,0) makes kind 0 the target, which the next setBoard() then finds as
    // the old one.
    game.setBoard(board, At(0, 0));
    ASSERT_EQ(game.target(), 0);
    const Effects effects = game.setBoard(board);  // dealt anew: no other kind to draw
    // The caption counts all 32 pairs of the deal, while groupsLeft() counts the one kind really
    // apart.
    EXPECT_EQ(Caption(effects), "Groups left:32");
    EXPECT_EQ(game.groupsLeft(), 1);
    EXPECT_EQ(game.target(), 0);
    ExpectSoundTarget(game);
    // Either a may carry the cross, as both belong to the ungrouped kind.
    EXPECT_TRUE(game.crossed() == At(0, 0) || game.crossed() == At(0, 7)) << game.crossed();
  }
}

TEST(HudrelTarget, AGroupedCrossDrawsAnotherKindStillApart) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    shell::RandomSource random(seed);
    HudrelGame game(random);
    std::vector<std::string> rows = TwoApart();
    rows[6] = "mnmnoopp";  // m and n apart as well
    game.setBoard(BoardOf(rows), At(0, 0));
    // Kinds a, b, m and n are apart. The swap below joins a and b at once, so 4 falls to 2 and the
    // new target must be m (12) or n (13).
    ASSERT_EQ(game.groupsLeft(), 4);
    ASSERT_TRUE(game.select(At(0, 2)).empty());
    const Effects effects = game.move(At(0, 1));
    EXPECT_EQ(Caption(effects), "Groups left:2") << "a and b both grouped by the one swap";
    EXPECT_EQ(Sounds(effects), std::vector<int>{shell::SND_CLICK});
    ExpectSoundTarget(game);
    EXPECT_TRUE(game.target() == 12 || game.target() == 13) << game.target();
  }
}

TEST(HudrelMoves, RefusedSelectionsAndSwapsOnlyBeep) {
  HudrelGame game;
  std::vector<std::string> rows = kBlocks;
  rows[0] = "ababccdd";
  rows[1] = "adbbccda";  // a at (0,0) (0,2) (1,0) (1,7)
  // The cross on (0,2) makes a the target and leaves the other three a cells free to be selected.
  game.setBoard(BoardOf(rows), At(0, 2));
  ASSERT_EQ(game.target(), 0);
  struct Case {
    const char* what;
    bool right;
    int cell;
  };
  const std::vector<Case> before{
      {"right on the crossed cell", true, At(0, 2)},
      {"right on another kind", true, At(0, 1)},
  };
  for (const Case& c : before) EXPECT_TRUE(Beeps(game.select(c.cell))) << c.what;
  EXPECT_TRUE(game.optionsEnabled()) << "a refused right press leaves Options open";
  EXPECT_TRUE(Beeps(game.move(At(0, 1)))) << "left with nothing selected";
  EXPECT_FALSE(game.optionsEnabled()) << "a refused left press closes Options";
  ASSERT_TRUE(game.select(At(1, 7)).empty());
  EXPECT_EQ(game.selected(), At(1, 7));
  // Cell (2,0) has index 16, right after the selected (1,7) with index 15, so a test of neighbours
  // by index alone would wrongly accept it.
  const std::vector<Case> swaps{
      {"the first cell of the next row", false, At(2, 0)},
      {"a cell two away", false, At(1, 5)},
      {"a diagonal neighbour", false, At(0, 6)},
  };
  for (const Case& c : swaps) EXPECT_TRUE(Beeps(game.move(c.cell))) << c.what;
  // A new selection may replace the old one without a move between. Its neighbour (1,0) is also an
  // a, and trading two equal images is refused.
  ASSERT_TRUE(game.select(At(0, 0)).empty());
  EXPECT_TRUE(Beeps(game.move(At(1, 0)))) << "a neighbour of the target kind";
  // None of the refusals counted as a move or changed the board.
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.board(), BoardOf(rows));
}

TEST(HudrelMoves, AGroupBrokenAgainRaisesTheCountAndAllGroupedWins) {
  HudrelGame game;
  game.setBoard(BoardOf(TwoApart()), At(0, 0));
  ASSERT_TRUE(game.select(At(1, 1)).empty());
  EXPECT_EQ(Caption(game.move(At(1, 2))), "Groups left:2") << "a steps into b's block: both still apart";
  EXPECT_EQ(game.selected(), At(1, 2)) << "the selection follows the image";
  EXPECT_EQ(Caption(game.move(At(1, 1))), "Groups left:2");
  // The a trades places with the e at (2,1), which lands at (1,1), away from the other three. The
  // count rises from 2 to 3, and (2,0) is no longer grouped though its own image never moved.
  EXPECT_EQ(Caption(game.move(At(2, 1))), "Groups left:3") << "e's block is broken";
  EXPECT_FALSE(game.grouped(At(2, 0)));
  EXPECT_EQ(Caption(game.move(At(1, 1))), "Groups left:2");
  EXPECT_TRUE(game.grouped(At(2, 0)));
  ASSERT_TRUE(game.select(At(0, 2)).empty());
  const Effects effects = game.move(At(0, 1));
  EXPECT_TRUE(game.won());
  // Four moves went out and back with the first a; the swap at (0,1) is the fifth and joins both a
  // and b.
  EXPECT_EQ(game.moves(), 5);
  EXPECT_EQ(Caption(effects), "M 5 :-)");
  EXPECT_EQ(Sounds(effects), std::vector<int>{shell::SND_OVATION}) << "no click after the win";
  EXPECT_EQ(game.crossed(), kNone);
  EXPECT_EQ(game.selected(), kNone);
}

}  // namespace
}  // namespace hudrel
