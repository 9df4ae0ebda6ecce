// Murnath's rules without a window: the room test's touching and nesting blobs, drag steps and
// the anchor, the reshape cycle and its offsets, the win in each corner form, the level
// commands, and every level solved by its stored move list played through the mouse.
#include "games/sliding/murnath/murnath_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace murnath {
namespace {

const char* const kSolutions[] = {
#include "data/murnath/solutions.inc"
};

// The levels, numbered from 1, for which tools/murnath_solver has found no list yet: they
// stay named here, so that none is taken for proven.
const std::vector<int> kLevelsWithoutAList = {};

using Button = MurnathGame::Button;

// A game on an open 40 x 30 board with the blobs given; the first is selected by a press on it.
MurnathGame Laid(const std::vector<Blob>& blobs, int width = 40, int height = 30) {
  MurnathGame game;
  game.setPosition(width, height, blobs);
  return game;
}

void PressOn(MurnathGame& game, int blob, Button button = Button::Left) {
  const auto [x, y] = game.GripPixel(blob);
  ASSERT_GE(x, 0) << "blob " << blob << " cannot be picked";
  game.mouseDown(button, static_cast<float>(x), static_cast<float>(y));
  ASSERT_EQ(game.selBlob(), blob);
}

TEST(MurnathRoom, PairsTouchAndNestAsTheShapesAllow) {
  struct Case {
    int a, b, dx, dy;
    bool fits;
  };
  const Case cases[] = {
      {kRound, kRound, 6, 0, true},  {kRound, kRound, 5, 0, false}, {kRound, kRound, 4, 4, false},
      {kRound, kTall, 3, 0, true},   {kRound, kTall, 2, 0, false},  {kRound, kWide, 0, 3, true},
      {kTall, kTall, 2, 4, true},    {kTall, kTall, 3, 3, true},    {kTall, kTall, 3, 4, true},
      {kTall, kTall, 3, 5, true},    {kTall, kTall, 1, 4, false},   {kTall, kTall, 3, 11, false},
      {kTall, kTall, 4, 0, true},    {kTall, kTall, 0, 12, true},   {kTall, kTall, 3, 0, false},
      {kWide, kWide, 4, 2, true},    {kWide, kWide, 5, 3, true},    {kWide, kWide, 4, 1, false},
      {kWide, kWide, 12, 0, true},   {kWide, kWide, 0, 4, true},    {kTall, kWide, 6, 0, true},
      {kTall, kWide, 7, 1, true},    {kTall, kWide, 7, 7, true},    {kTall, kWide, 1, 7, true},
      {kTall, kWide, 0, 7, true},    {kTall, kWide, 6, 1, false},   {kTall, kWide, 5, 7, false},
      {kWide, kTall, 6, 1, false},   {kWide, kTall, 0, 6, true},    {kTall, kWide, 8, 3, true},
  };
  for (const Case& c : cases) {
    const Blob a{c.a, 10, 10}, b{c.b, 10 + c.dx, 10 + c.dy};
    EXPECT_EQ(PairFits(a, b), c.fits) << c.a << " and " << c.b << " at " << c.dx << "," << c.dy;
    EXPECT_EQ(PairFits(b, a), c.fits) << "the other way round";
  }
}

TEST(MurnathRoom, TheBoardHoldsBoxesEdgesIncluded) {
  MurnathGame game = Laid({{kRound, 4, 4}}, 20, 15);
  PressOn(game, 0);
  EXPECT_TRUE(game.stepBlob(0, -1, 0)) << "to x = 3: the box touches the left edge";
  EXPECT_FALSE(game.stepBlob(0, -1, 0));
  EXPECT_EQ(game.blob(0).x, 3);
  MurnathGame tall = Laid({{kTall, 18, 9}}, 20, 15);
  EXPECT_FALSE(tall.stepBlob(0, 0, 1)) << "y + 6 would pass the bottom edge 15";
  EXPECT_TRUE(tall.stepBlob(0, 0, -1));
}

TEST(MurnathDrag, StepsOneUnitAndKeepsTheAnchorWhenRefused) {
  MurnathGame open = Laid({{kRound, 10, 10}});
  PressOn(open, 0);
  open.mouseMove(true, 150 + 10, 150 + 10);
  EXPECT_EQ(open.blob(0), (Blob{kRound, 10, 10})) << "under 15 pixels nothing moves";
  open.mouseMove(true, 150 + 20, 150 + 20);
  EXPECT_EQ(open.blob(0), (Blob{kRound, 10, 11})) << "equal pulls step vertically";

  // Pulled 60 pixels into a touching neighbour: four refused steps, the anchor still follows.
  MurnathGame game = Laid({{kRound, 10, 10}, {kRound, 16, 10}});
  PressOn(game, 0);
  for (int px = 155; px <= 210; px += 5) game.mouseMove(true, static_cast<float>(px), 150);
  EXPECT_EQ(game.blob(0).x, 10);
  EXPECT_FLOAT_EQ(game.anchorX(), 150 + 60);
  game.mouseMove(true, 210 - 15, 150);
  EXPECT_EQ(game.blob(0).x, 9) << "15 pixels back steps one unit left";
  game.mouseMove(false, 100, 150);
  EXPECT_EQ(game.blob(0).x, 9) << "only the left button alone drags";
  game.mouseUp();
  game.mouseMove(true, 0, 150);
  EXPECT_EQ(game.blob(0).x, 9) << "released";
}

TEST(MurnathPick, ThePressSelectsTheLastBlobHitOrNone) {
  MurnathGame game = Laid({{kRound, 10, 5}, {kRound, 16, 5}});
  game.mouseDown(Button::Left, 13 * kUnit, 5 * kUnit);
  EXPECT_EQ(game.selBlob(), 1) << "midway between two touching blobs";
  game.mouseDown(Button::Left, 30 * kUnit, 20 * kUnit);
  EXPECT_EQ(game.selBlob(), -1);
  game.mouseMove(true, 35 * kUnit, 20 * kUnit);
  EXPECT_EQ(game.blob(1).x, 16);
  MurnathGame tall = Laid({{kTall, 10, 10}});
  tall.mouseDown(Button::Left, 150, 150);
  EXPECT_EQ(tall.selBlob(), -1) << "a tall blob's waist is no lobe";
  tall.mouseDown(Button::Left, 150, 150 + 4 * kUnit);
  EXPECT_EQ(tall.selBlob(), 0);
}

TEST(MurnathReshape, TheCycleTriesItsShapesAtTheirOffsets) {
  struct Case {
    std::vector<Blob> blobs;
    int width, height;
    Blob after;
  };
  const Case cases[] = {
      {{{kTall, 5, 10}}, 40, 30, {kWide, 6, 10}},                      // wide at (+1, 0)
      {{{kTall, 4, 10}}, 40, 30, {kWide, 6, 10}},                      // wide at (+2, 0)
      {{{kTall, 3, 10}}, 40, 30, {kRound, 3, 10}},                     // no wide: round in place
      {{{kRound, 10, 10}}, 40, 30, {kTall, 10, 10}},                   // round tries tall first
      {{{kRound, 10, 3}}, 40, 30, {kWide, 10, 3}},                     // no tall within two units
      {{{kWide, 10, 10}, {kRound, 10, 5}}, 40, 30, {kRound, 10, 11}},  // round at (0, +1)
      {{{kRound, 3, 3}}, 6, 6, {kRound, 3, 3}},                        // room for no other shape
      {{{kWide, 6, 2}}, 12, 4, {kWide, 6, 2}},
  };
  for (const Case& c : cases) {
    MurnathGame game = Laid(c.blobs, c.width, c.height);
    PressOn(game, 0, Button::Right);
    EXPECT_EQ(game.blob(0), c.after) << c.blobs[0].shape << " at " << c.blobs[0].x << "," << c.blobs[0].y;
  }
}

TEST(MurnathWin, TheMasterSolvesInEachCornerFormAfterADragOrAReshape) {
  for (const Blob& corner : {Blob{kRound, 3, 16}, Blob{kTall, 2, 13}, Blob{kWide, 6, 17}}) {
    Blob start = corner;
    start.x += 1;
    MurnathGame game = Laid({start, {kRound, 20, 5}}, 26, 19);
    PressOn(game, 0);
    const auto [x, y] = game.GripPixel(0);
    const Effects effects = game.mouseMove(true, static_cast<float>(x - kUnit), static_cast<float>(y));
    ASSERT_EQ(game.blob(0), corner);
    EXPECT_TRUE(game.solved());
    EXPECT_EQ(effects, (Effects{shell::CaptionEffect("L 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
    // Solved: presses, drags and reshapes do nothing.
    game.mouseMove(true, static_cast<float>(x + kUnit), static_cast<float>(y));
    game.mouseDown(Button::Right, static_cast<float>(x), static_cast<float>(y));
    EXPECT_EQ(game.blob(0), corner);
    EXPECT_FALSE(game.stepBlob(1, 1, 0));
  }
  // Round at (6, 16): no tall fits under the bottom edge, the neighbour refuses a wide shape
  // in place and one unit left, right or up, so the wide shape lands one unit down, in the corner.
  MurnathGame game = Laid({{kRound, 6, 16}, {kRound, 11, 12}}, 26, 19);
  const auto [x, y] = game.GripPixel(0);
  const Effects effects = game.mouseDown(Button::Right, static_cast<float>(x), static_cast<float>(y));
  EXPECT_EQ(game.blob(0), (Blob{kWide, 6, 17}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect("L 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
}

TEST(MurnathLevels, TheCommandsStartLevelsAndWrapAround) {
  MurnathGame game;
  EXPECT_EQ(game.GoToLevel(14), (Effects{shell::CaptionEffect("L 15")}));
  EXPECT_EQ(game.blobCount(), 18);
  EXPECT_EQ(game.boardW(), 32);
  EXPECT_EQ(game.nextLevel(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_EQ(game.blobCount(), 10);
  EXPECT_EQ(game.boardH(), 19);
  EXPECT_EQ(game.blob(0), (Blob{kWide, 18, 2}));
  game.stepBlob(0, 1, 0);
  game.retry();
  EXPECT_EQ(game.blob(0), (Blob{kWide, 18, 2})) << "retry lays the level afresh";
  shell::RandomSource random(7);
  MurnathGame drawn(random);
  for (int i = 0; i < 40; ++i) {
    drawn.randomLevel();
    ASSERT_GE(drawn.levelNo(), 0);
    ASSERT_LT(drawn.levelNo(), kLevelCount);
  }
}

TEST(MurnathLevels, EveryBlobHasRoomAtTheStartOfEveryLevel) {
  for (int level = 0; level < kLevelCount; ++level) {
    MurnathGame game;
    game.GoToLevel(level);
    const SizeGroup size = SizeOfGroup(level / 5);
    ASSERT_EQ(game.blobCount(), size.blobs);
    for (int i = 0; i < game.blobCount(); ++i) {
      const HalfSize half = BoxHalf(game.blob(i).shape);
      EXPECT_GE(game.blob(i).x - half.w, 0) << level + 1 << "/" << i;
      EXPECT_LE(game.blob(i).y + half.h, game.boardH()) << level + 1 << "/" << i;
      for (int o = i + 1; o < game.blobCount(); ++o)
        EXPECT_TRUE(PairFits(game.blob(i), game.blob(o))) << "level " << level + 1 << ": " << i << " and " << o;
    }
    EXPECT_FALSE(game.masterHome());
  }
}

// The stored lists, played as a player would: a press on the blob and a pull of one unit, or
// a right-click; each move must change the board, and the last one solves the level.
TEST(MurnathLevels, EveryLevelIsSolvedByItsMoveList) {
  ASSERT_EQ(std::size(kSolutions), static_cast<std::size_t>(kLevelCount));
  const std::string letters = "LRUD";
  const int stepX[] = {-1, 1, 0, 0}, stepY[] = {0, 0, -1, 1};
  std::vector<int> without;
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const std::string list = kSolutions[level];
    if (list.empty()) {
      without.push_back(level + 1);
      continue;
    }
    MurnathGame game;
    game.GoToLevel(level);
    Effects last;
    for (std::size_t at = 0; at < list.size();) {
      std::size_t used = 0;
      const int blob = std::stoi(list.substr(at), &used);
      const char letter = list[at + used];
      at += used + 2;
      ASSERT_FALSE(game.solved()) << "solved before the list ended";
      const Blob before = game.blob(blob);
      PressOn(game, blob, letter == 'S' ? Button::Right : Button::Left);
      if (letter != 'S') {
        const auto kind = letters.find(letter);
        ASSERT_NE(kind, std::string::npos);
        const auto [x, y] = game.GripPixel(blob);
        last = game.mouseMove(true, static_cast<float>(x + kUnit * stepX[kind]),
                              static_cast<float>(y + kUnit * stepY[kind]));
      }
      game.mouseUp();
      ASSERT_NE(game.blob(blob), before) << "move " << blob << letter << " changed nothing";
    }
    EXPECT_TRUE(game.solved());
  }
  EXPECT_EQ(without, kLevelsWithoutAList);
}

}  // namespace
}  // namespace murnath
