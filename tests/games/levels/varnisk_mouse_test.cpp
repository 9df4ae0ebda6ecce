// Varnisk's mouse and level commands on the model: lifting tray pieces, dropping them on empty
// and occupied cells, turning pieces with either button, the frozen level ignoring the mouse,
// and "next" requests folding into one.
#include "games/levels/varnisk/varnisk_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/levels/varnisk_test_levels.h"

namespace varnisk {
namespace {

// Plays small made-up levels on a VarniskGame without a window and checks cell codes, beams,
// sounds and the caption. PlayerHost records what the game sends out, and Played ties it to a
// random source, a fake clock and the game. Loading happens in Played's constructor, so mouse
// events work at once and change the board without a frame. Level commands rebuild the board only
// in runFrame, so tests call frames(1) after them.
struct PlayerHost : FrameHost {
  std::vector<int> sounds;
  std::string status;
  void setCaptionStatus(const std::string& text) override { status = text; }
  void playSound(int number) override { sounds.push_back(number); }
};

// The middle of a cell in buffer pixels.
int MidOf(int index) { return index * kCellPixels + kCellPixels / 2; }

// The game is built from levels, random and host, so these three must be declared before it.
struct Played {
  std::vector<LevelText> levels;
  shell::RandomSource random{3};
  PlayerHost host;
  VarniskGame game;
  std::int64_t now = 50000;
  // The texts are moved into the member first, and the game is then given that member, not the
  // emptied argument.
  explicit Played(std::vector<LevelText> texts) : levels(std::move(texts)), game(levels, random, host) {
    game.loadLevel(nullptr);
  }
  VarniskCell& at(int row, int column) { return game.board.cells[std::size_t(row)][std::size_t(column)]; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game.runFrame(now += kFrameMs, nullptr);
  }
  // A press on one cell, moves through the others, and the release on the last.
  void drag(Place from, Place to, int button = kLeftButton) {
    game.mouseDown(button, MidOf(from.second), MidOf(from.first));
    game.mouseMove(MidOf(from.second) + 20, MidOf(from.first));
    game.mouseMove(MidOf(to.second), MidOf(to.first));
    game.mouseUp(button, MidOf(to.second), MidOf(to.first));
  }
  // Press and release share one point with no move between them, so a click can turn a piece but
  // not lift it.
  void click(Place at, int button) {
    game.mouseDown(button, MidOf(at.second), MidOf(at.first));
    game.mouseUp(button, MidOf(at.second), MidOf(at.first));
  }
};

// A laser firing right along row 5, a red coin above the beam, a wall, a fixed mirror and a
// turnable one; the tray holds two mirrors (at column 23, rows 1 and 2).
LevelText TrayFixture() {
  // Places are row, then column. Loading takes the "=r" mark off the code and keeps it as the
  // rotatable flag, so "MR_8=r" reads back as "MR_8". Of the two tray mirrors only the first has
  // the mark.
  return Level({{{5, 2}, "LS_3:2"}, {{3, 8}, "CO_2"}, {{7, 4}, "WA_1"}, {{9, 9}, "MR_2"}, {{9, 11}, "MR_8=r"},
                {{11, 11}, "MD_4=r"}, {{11, 13}, "LR_3:2"}},
               {"MR_8=r", "MR_1"});
}

TEST(VarniskMouse, TurningFollowsTheButtonAndWrapsRound) {
  struct Case {
    Place place;
    std::string before;
    int button;
    std::string after;
  };
  // The right button adds one to the number after the underscore and the left takes one away. MR
  // and LR wrap at 8 and MD at 4, while the colour after the colon stays: LR_1:3 turned left
  // becomes LR_8:3.
  const Case cases[] = {
      {{9, 11}, "MR_8", kRightButton, "MR_1"}, {{9, 11}, "MR_1", kLeftButton, "MR_8"},
      {{9, 11}, "MR_5", kLeftButton, "MR_4"},  {{11, 11}, "MD_4", kRightButton, "MD_1"},
      {{11, 11}, "MD_1", kLeftButton, "MD_4"}, {{11, 13}, "LR_3:2", kRightButton, "LR_4:2"},
      {{11, 13}, "LR_1:3", kLeftButton, "LR_8:3"},
      {{9, 11}, "MR_3", 4, "MR_3"},  // a middle button leaves it as it is
      {{9, 9}, "MR_2", kRightButton, "MR_2"},  // a fixed mirror never turns
  };
  for (const Case& c : cases) {
    Played g({TrayFixture()});
    // Only the code is replaced, so the cell keeps the rotatable flag from loading and a case can
    // start from any position.
    g.at(c.place.first, c.place.second).code = c.before;
    g.click(c.place, c.button);
    EXPECT_EQ(g.at(c.place.first, c.place.second).code, c.after) << c.before << " button " << c.button;
    // The cursor goes to the clicked column even in the cases where nothing turns.
    EXPECT_EQ(g.game.cursorColumn, c.place.second);
    EXPECT_TRUE(g.host.sounds.empty()) << "a turn is silent";
  }
}

TEST(VarniskMouse, ATurnedRotatingLaserFiresItsColourTheNewWay) {
  Played g({TrayFixture()});
  g.click({11, 13}, kRightButton);
  ASSERT_EQ(g.at(11, 13).code, "LR_4:2");
  // Direction 4 is down-right: the next cell that way carries red light.
  EXPECT_EQ(g.game.board.beams[12][14].colour[8], PaletteColour(2));
  // The colour index is the beam's direction plus 4, the side the light comes in from: direction 4
  // gives 8 above, and the old direction 3 gives 7 here.
  EXPECT_EQ(g.game.board.beams[11][14].colour[7], 0u) << "no longer fires right";
}

TEST(VarniskMouse, PressingAFixedPieceAndReleasingOverATurnableOneTurnsThatOne) {
  Played g({TrayFixture()});
  // The fixed mirror cannot be lifted, so no drag begins and the release counts as a left click on
  // the cell below it, taking MR_8 back to MR_7.
  g.drag({9, 9}, {9, 11});
  EXPECT_EQ(g.at(9, 9).code, "MR_2") << "nothing lifted";
  EXPECT_EQ(g.at(9, 11).code, "MR_7");
  EXPECT_TRUE(g.host.sounds.empty());
}

TEST(VarniskMouse, PickingUpLeavesTheCellAndTheBeamsRunAsIfTheHoleWereThere) {
  // The tray mirror placed in the beam turns it up onto the coin; lifting it again lets the
  // beam run on at once, before the drop.
  Played g({TrayFixture()});
  // The laser's beam along row 5 meets the mirror at column 8 and goes up to the coin in row 3.
  // Direction 1 plus 4 gives colour index 5.
  g.drag({1, 23}, {5, 8});
  ASSERT_EQ(g.at(5, 8).code, "MR_8");
  ASSERT_NE(g.game.board.beams[3][8].colour[5], 0u) << "the coin is lit from below";
  // The button is not released in the rest of this test, so the checks see the piece while it is
  // still in the air.
  g.game.mouseDown(kLeftButton, MidOf(8), MidOf(5));
  g.game.mouseMove(MidOf(9), MidOf(5));
  EXPECT_EQ(g.game.draggedCode, "MR_8");
  EXPECT_EQ(g.at(5, 8).code, "");
  EXPECT_TRUE(g.at(5, 8).movable) << "the flags stay for the piece's return";
  EXPECT_EQ(g.game.board.beams[3][8].colour[5], 0u);
  EXPECT_EQ(g.game.cursorColumn, 8) << "the cursor stays on the origin until the drop";
  // Sound 7 goes with a pick-up and 9 with a drop; the last 7 is the second lift, which has no
  // drop yet.
  EXPECT_EQ(g.host.sounds, (std::vector<int>{7, 9, 7}));
}

TEST(VarniskMouse, DropsOnOccupiedCellsFallBackSilently) {
  // The wall, the fixed mirror and the coin come from the fixture. The other three places hold
  // none of its pieces and must still refuse a drop.
  const Place targets[] = {{0, 5}, {7, 4}, {9, 9}, {3, 8}, {1, 22}, {17, 30}};
  for (const Place to : targets) {
    Played g({TrayFixture()});
    g.drag({1, 23}, to);
    EXPECT_EQ(g.at(1, 23).code, "MR_8") << to.first << "," << to.second;
    EXPECT_EQ(g.game.draggedCode, "");
    EXPECT_EQ(g.host.sounds, std::vector<int>{7}) << "only the pick-up sounds";
    EXPECT_EQ(g.game.cursorColumn, 23);
  }
}

TEST(VarniskMouse, ATrayPieceDroppedOnTheBoardOrInTheTrayStaysMovableAndTurnable) {
  Played g({TrayFixture()});
  g.drag({1, 23}, {14, 20});  // an empty tray cell
  EXPECT_EQ(g.at(1, 23).code, "");
  EXPECT_EQ(g.at(14, 20).code, "MR_8");
  EXPECT_TRUE(g.at(14, 20).movable);
  EXPECT_TRUE(g.at(14, 20).rotatable);
  // The flags travel with the piece, so it can be lifted again from its new cell and still be
  // turned there.
  g.drag({14, 20}, {6, 6});
  EXPECT_EQ(g.at(6, 6).code, "MR_8");
  g.click({6, 6}, kRightButton);
  EXPECT_EQ(g.at(6, 6).code, "MR_1");
  g.drag({2, 23}, {4, 4});
  EXPECT_FALSE(g.at(4, 4).rotatable) << "a tray piece without the mark never turns";
  // Three drags give three pairs of 7 and 9; the click between them adds nothing.
  EXPECT_EQ(g.host.sounds, (std::vector<int>{7, 9, 7, 9, 7, 9}));
}

TEST(VarniskMouse, EmptyCellsOutsidePressesAndTheRightButtonLiftNothing) {
  Played g({TrayFixture()});
  g.drag({6, 6}, {8, 8});
  // A right press on a tray piece starts no drag, and the release falls on an empty cell, so there
  // is nothing to turn either.
  g.drag({1, 23}, {8, 8}, kRightButton);
  g.game.mouseDown(kLeftButton, -20, MidOf(1));  // left of the frame
  // The pointer passes over a tray piece with the button down, but a press that began outside must
  // not pick it up on the way.
  g.game.mouseMove(MidOf(23), MidOf(1));
  g.game.mouseMove(MidOf(8), MidOf(8));
  EXPECT_TRUE(g.game.pressOutside);
  g.game.mouseUp(kLeftButton, MidOf(8), MidOf(8));
  EXPECT_EQ(g.at(1, 23).code, "MR_8");
  EXPECT_EQ(g.at(8, 8).code, "");
  EXPECT_TRUE(g.host.sounds.empty());
}

TEST(VarniskMouse, AFrozenOrWaitingLevelIgnoresTheMouseButTakesCommands) {
  for (const bool waiting : {false, true}) {
    // Two levels are needed so that the next command has a second one to go to.
    Played g({TrayFixture(), TrayFixture()});
    (waiting ? g.game.waitingForMines : g.game.frozen) = true;
    g.drag({1, 23}, {6, 6});
    g.click({9, 11}, kRightButton);
    EXPECT_EQ(g.at(1, 23).code, "MR_8");
    EXPECT_EQ(g.at(9, 11).code, "MR_8");
    // An ignored press must leave no trace, or a later move could act as if the button were still
    // down.
    EXPECT_FALSE(g.game.leftHeld);
    g.game.nextLevel();
    g.frames(1);
    EXPECT_EQ(g.game.levelNumber, 2);
    // Loading a level clears both flags, which is what makes the mouse work again below.
    EXPECT_FALSE(g.game.frozen || g.game.waitingForMines);
    g.drag({1, 23}, {6, 6});
    EXPECT_EQ(g.at(6, 6).code, "MR_8") << "the fresh level takes the mouse";
  }
}

TEST(VarniskMouse, NextRequestsBeforeAFrameAdvanceOneLevelAndWrapAfterTheLast) {
  std::vector<LevelText> levels(kLevelCount, TrayFixture());
  struct Case {
    int from, nexts, to;
  };
  // The first request moves the number at once and later ones are swallowed until a frame runs:
  // from 3, one, two or three requests all give 4. From 23, the last level, two requests give 1.
  for (const Case c : {Case{3, 1, 4}, Case{3, 2, 4}, Case{3, 3, 4}, Case{23, 2, 1}}) {
    Played g(levels);
    g.game.levelNumber = c.from;
    for (int k = 0; k < c.nexts; ++k) g.game.nextLevel();
    EXPECT_EQ(g.game.levelNumber, c.to) << "the request is there before the frame";
    g.frames(1);
    EXPECT_EQ(g.game.levelNumber, c.to);
    EXPECT_EQ(g.host.status, "L " + std::to_string(c.to));
    g.game.nextLevel();
    g.frames(1);
    // The frame has used up the request, so a new one counts: 4 leads to 5, and 1 leads to 2.
    EXPECT_EQ(g.game.levelNumber, c.to % kLevelCount + 1) << "after the frame next works again";
  }
}

TEST(VarniskMouse, RandomAndRetryRebuildTheLevelAtTheNextFrame) {
  std::vector<LevelText> levels(kLevelCount, TrayFixture());
  Played g(levels);
  // Changes the board first, so that the rebuild has something visible to undo.
  g.drag({1, 23}, {6, 6});
  g.game.retryLevel();
  EXPECT_EQ(g.at(6, 6).code, "MR_8") << "nothing happens before the frame";
  g.frames(1);
  EXPECT_EQ(g.at(6, 6).code, "");
  EXPECT_EQ(g.at(1, 23).code, "MR_8");
  std::vector<int> drawn;
  for (int k = 0; k < 40; ++k) {
    // Each draw needs its own frame, since the level is rebuilt there.
    g.game.randomLevel();
    g.frames(1);
    drawn.push_back(g.game.levelNumber);
  }
  EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 1);
  EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), kLevelCount);
  // At least one of the 40 draws must differ from the first, which a command stuck on one level
  // would fail.
  EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](int n) { return n != drawn[0]; }), 0);
}

}  // namespace
}  // namespace varnisk
