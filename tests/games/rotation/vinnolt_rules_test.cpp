// Vinnolt through its rules: the ring of possible cells, placing pieces, the right-button
// preview and its end, and game over.
#include "games/rotation/vinnolt/vinnolt_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vinnolt {

namespace {

std::set<int> CellsIn(const VinnoltGame& game, int state) {
  std::set<int> cells;
  for (int i = 0; i < kCells; ++i)
    if (game.cellState(i) == state) cells.insert(i);
  return cells;
}
std::set<int> EnabledCells(const VinnoltGame& game) {
  std::set<int> cells;
  for (int i = 0; i < kCells; ++i)
    if (game.enabled(i)) cells.insert(i);
  return cells;
}

// A game whose first piece stands on `first`.
VinnoltGame StartedOn(int first) {
  VinnoltGame game;
  game.gridForTests().enabled.fill(true);
  game.MouseDown(first, Button::Left);
  return game;
}

// Ring cells lie three steps away along a row or column, or two steps away on both axes at once.
// With ten cells to a row that is 3, 30, 22 and 18 in cell numbers. From 8, three to the right
// would give 11, which is on the next row, so the ring keeps just 5, 38 and 26.
TEST(VinnoltRules, TheRingLiesOnTheGridWithoutWrapping) {
  struct Case {
    int cell;
    std::set<int> ring;
  };
  for (const Case& c : {Case{0, {3, 30, 22}}, Case{44, {41, 47, 14, 74, 22, 66, 26, 62}}, Case{99, {96, 69, 77}},
                        Case{8, {5, 38, 26}}, Case{21, {24, 51, 3, 43}}, Case{90, {93, 60, 72}}}) {
    const std::vector<int> ring = RingAround(c.cell);
    EXPECT_EQ(std::set<int>(ring.begin(), ring.end()), c.ring) << c.cell;
  }
}

TEST(VinnoltRules, TheFirstPieceIsSilentAndLaterOnesClick) {
  shell::RandomSource random(2);
  VinnoltGame game;
  const Effects first = game.NewVinnoltGame(random);
  EXPECT_EQ(first, Effects{shell::CaptionEffect("")});
  ASSERT_EQ(CellsIn(game, kPiece).size(), 1u);
  // Taken before the next press, while the set holds a single piece, so that the later check can
  // show that the first piece stays where it was.
  const int last = *CellsIn(game, kPiece).begin();
  const std::vector<int> ring = RingAround(last);
  EXPECT_EQ(CellsIn(game, kTarget), std::set<int>(ring.begin(), ring.end()));
  // With no preview shown, the cells drawn as targets and the cells that take a press are the same
  // set.
  EXPECT_EQ(EnabledCells(game), CellsIn(game, kTarget));
  EXPECT_EQ(game.MouseDown(ring.front(), Button::Left), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.placedCount(), 2);
  EXPECT_EQ(game.cellState(last), kPiece);
  EXPECT_EQ(game.MouseDown(last, Button::Left), Effects{}) << "a piece takes no press";
}

TEST(VinnoltRules, PiecesNeverBecomeTargets) {
  VinnoltGame game = StartedOn(0);  // targets 3, 30, 22
  game.MouseDown(22, Button::Left);  // ring of 22: 25, 52, 44, 40, 4 and the piece on 0
  EXPECT_EQ(CellsIn(game, kTarget), (std::set<int>{25, 52, 44, 40, 4}));
  EXPECT_EQ(game.cellState(3), kFree) << "the old ring is cleared";
  // The preview counts from 44 although no piece stands there yet, and 22 drops out because it
  // holds one.
  game.MouseDown(44, Button::Right);  // preview of 44: 41, 47, 14, 74, 66, 26, 62, not 22
  EXPECT_EQ(CellsIn(game, kTarget), (std::set<int>{41, 47, 14, 74, 66, 26, 62}));
}

TEST(VinnoltRules, ThePreviewShowsWithoutEnablingAndTheReleaseBringsTheRingBack) {
  VinnoltGame game = StartedOn(44);
  const std::set<int> ring = CellsIn(game, kTarget);
  EXPECT_EQ(game.MouseDown(47, Button::Right), Effects{});
  EXPECT_TRUE(game.previewShown());
  const std::set<int> preview = CellsIn(game, kTarget);
  // The ring of 47 without 44. Three to the right would be 50, on the next row, so six cells
  // remain.
  EXPECT_EQ(preview, (std::set<int>{17, 77, 25, 69, 29, 65}));  // 44 holds a piece
  // Drawn state and enabled flags are separate arrays, and the preview rewrites the first alone.
  // That is why the two sets differ here.
  EXPECT_EQ(EnabledCells(game), ring) << "the real possible cells stay enabled, the previewed ones are not";
  EXPECT_EQ(game.cellState(41), kFree) << "the real ring looks free meanwhile";
  EXPECT_EQ(game.placedCount(), 1);
  game.MouseUp(Button::Left);
  EXPECT_TRUE(game.previewShown()) << "only the right button ends it";
  game.MouseUp(Button::Right);
  EXPECT_FALSE(game.previewShown());
  EXPECT_EQ(CellsIn(game, kTarget), ring);
  EXPECT_EQ(EnabledCells(game), ring);
}

TEST(VinnoltRules, AGameEndsWhenTheRingIsFull) {
  shell::RandomSource random(9);
  VinnoltGame game;
  game.NewVinnoltGame(random);
  Effects last;
  // Pressing the lowest enabled cell makes the play repeatable. If the game never ended, the bound
  // would stop the loop with `last` still empty and the comparison below would fail.
  for (int move = 0; move < kCells && last.empty(); ++move) {
    const std::set<int> enabled = EnabledCells(game);
    // Guards the dereference of begin() below, which an empty set would make undefined.
    ASSERT_FALSE(enabled.empty());
    const Effects effects = game.MouseDown(*enabled.begin(), Button::Left);
    // An ordinary placement returns the click alone, while the closing one adds the game over
    // sound and the caption, so more than one effect marks the end.
    if (effects.size() > 1) last = effects;
  }
  const std::string score = "S " + std::to_string(game.placedCount()) + " - Game Over";
  EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_OVER),
                           shell::CaptionEffect(score)}));
  EXPECT_TRUE(EnabledCells(game).empty());
}

TEST(VinnoltRules, AFullGridEndsLikeAnyOther) {
  VinnoltGame game = StartedOn(0);
  // A reference into the game, filled after StartedOn because a placement rewrites states and
  // flags. The fields must agree: 99 pieces, a single target on 3 that is also enabled, and a
  // count of 99 that the press brings to 100.
  Grid& grid = game.gridForTests();
  grid.cellState.fill(kPiece);
  grid.enabled.fill(false);
  grid.cellState[3] = kTarget;
  grid.enabled[3] = true;
  grid.placedCount = kCells - 1;
  EXPECT_EQ(game.MouseDown(3, Button::Left),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_OVER),
                     shell::CaptionEffect("S 100 - Game Over")}));
}

}  // namespace

}  // namespace vinnolt
