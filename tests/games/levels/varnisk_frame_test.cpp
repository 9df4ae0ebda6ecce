// Varnisk's frame stepped with a fake clock: coins, black coins, barrels and their chains, mines,
// the countdown before a level with mines is solved, the beam pulse and what a frame draws.
#include "games/levels/varnisk/varnisk_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/levels/varnisk_test_levels.h"

namespace varnisk {
namespace {

// Stands in for the window and keeps what the game tells it, so the tests can compare texts and
// sound numbers.
struct Host : FrameHost {
  std::vector<std::string> statuses;
  std::vector<int> sounds;
  void setCaptionStatus(const std::string& text) override {
    // Repeats of the same text are dropped, so the list shows the changes however often the game
    // sets its status.
    if (statuses.empty() || statuses.back() != text) statuses.push_back(text);
  }
  void playSound(int number) override { sounds.push_back(number); }
  int count(int sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
};

enum Kind { kCell, kMine, kLine, kSprite, kPresent };
// One recorded call. For cells and sprites a and b are the position on the sheet and c and d that
// on the canvas; for a mine they are frame, x and y; lines use the last three fields.
struct Drawn {
  Kind kind;
  int a = 0, b = 0, c = 0, d = 0;
  Colour colour = 0;
  int width = 0;
  Line line{};
};
struct Recorder : FrameCanvas {
  std::vector<Drawn> calls;
  // A clear from the game also wipes the record, so what remains is what is visible on the canvas.
  void clear() override { calls.clear(); }
  void copyCell(int sx, int sy, int x, int y) override { calls.push_back({kCell, sx, sy, x, y}); }
  void drawSprite(int sx, int sy, int x, int y) override { calls.push_back({kSprite, sx, sy, x, y}); }
  void drawMine(int frame, int x, int y) override { calls.push_back({kMine, frame, x, y}); }
  void drawLine(const Line& line, Colour colour, int width) override {
    calls.push_back({kLine, 0, 0, 0, 0, colour, width, line});
  }
  void present() override { calls.push_back({kPresent}); }
  // Beams are drawn 3 wide and the cursor 2 wide, so the width tells the two kinds of line apart.
  std::vector<Drawn> lines(int width) const {
    std::vector<Drawn> found;
    for (const Drawn& call : calls)
      if (call.kind == kLine && call.width == width) found.push_back(call);
    return found;
  }
};

// The clock value, in milliseconds, at which a 32-bit counter starts again from 0.
constexpr std::int64_t kWrap = std::int64_t(1) << 32;

// A game on fixture levels, its clock stepping 100 ms a frame.
struct Game {
  // Members are initialised in the order they are declared, so levels, random and host must stay
  // above game, whose constructor takes them.
  std::vector<LevelText> levels;
  shell::RandomSource random{7};
  Host host;
  VarniskGame game;
  std::int64_t now;
  explicit Game(std::vector<LevelText> texts, std::int64_t start = 100000)
      : levels(std::move(texts)), game(levels, random, host), now(start) {
    game.loadLevel(nullptr);
  }
  VarniskCell& at(int row, int column) { return game.board.cells[std::size_t(row)][std::size_t(column)]; }
  void frames(int n, FrameCanvas* canvas = nullptr) {
    // The clock moves before the frame runs, so the first frame sees the start time plus one step.
    for (int i = 0; i < n; ++i) game.runFrame(now += kFrameMs, canvas);
  }
  void oneMine(int row, int column, int dx, int dy) {
    // Replaces the level's own mines, whose speeds are random, by one with a known place and
    // speed.
    game.board.mines = {Mine{column * kCellPixels, row * kCellPixels, dx, dy}};
  }
};

TEST(VarniskFrame, CoinsScoreTheBeamsAtTheirSides) {
  struct Case {
    const char* name;
    Codes codes;
    Place coin;
    bool lit;
  };
  // A coin needs its own colour along one line. Two red beams crossing light four sides and do not
  // count, whereas a beam reflected back on itself lights the same two sides again and does.
  const Case cases[] = {
      {"its own colour", {{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}}, {5, 6}, true},
      {"two of its colour crossing", {{{5, 2}, "LS_3:2"}, {{2, 6}, "LS_5:2"}, {{5, 6}, "CO_2"}}, {5, 6}, false},
      {"its own colour and another", {{{5, 2}, "LS_3:2"}, {{2, 6}, "LS_5:4"}, {{5, 6}, "CO_2"}}, {5, 6}, false},
      {"another colour", {{{5, 2}, "LS_3:3"}, {{5, 6}, "CO_2"}}, {5, 6}, false},
      {"red and blue merged into magenta",
       {{{5, 5}, "PR_1"}, {{2, 5}, "LS_5:2"}, {{5, 8}, "LS_7:4"}, {{8, 5}, "CO_7"}}, {8, 5}, true},
      {"reflected straight back", {{{2, 5}, "LS_5:2"}, {{4, 5}, "CO_2"}, {{6, 5}, "MR_1"}}, {4, 5}, true},
      {"no beam", {{{5, 2}, "LS_1:2"}, {{5, 6}, "CO_2"}}, {5, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g({Level(c.codes)});
    g.game.leftHeld = true;  // keeps the level open, so every frame judges again
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
      g.frames(1);
      EXPECT_EQ(g.game.litCoins, c.lit ? 1 : 0);
      shown.push_back(g.at(c.coin.first, c.coin.second).frame);
    }
    // A lit coin spins through its frames; any other rests on frame 1.
    EXPECT_EQ(shown, (c.lit ? std::vector<int>{2, 3, 4} : std::vector<int>{1, 1, 1}));
  }
}

TEST(VarniskFrame, ACoinLosingItsBeamTurnsOnToItsRestingFrame) {
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}})});
  g.game.leftHeld = true;
  g.frames(3);
  // The cell is changed directly, which leaves the beam map as it was, so the trace has to be run
  // by hand.
  g.at(5, 4).code = "WL_1";  // cuts the beam
  g.game.board.traceBeams();
  std::vector<int> shown;
  for (int i = 0; i < 9; ++i) g.frames(1), shown.push_back(g.at(5, 6).frame);
  // The coin stood on frame 4 when the beam was cut. It goes on through 8 and round to 0 before it
  // rests on 1 instead of jumping there.
  EXPECT_EQ(shown, (std::vector<int>{5, 6, 7, 8, 0, 1, 1, 1, 1}));
}

TEST(VarniskFrame, ABlackCoinTouchedByAnyBeamStopsOnFrameOneAndBlocksTheSolve) {
  // The red coin is lit, so the level would be solved if the green beam did not run down column 8
  // into the black coin.
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}, {{2, 8}, "LS_5:3"}, {{6, 8}, "CB_*"}})});
  g.frames(1);
  EXPECT_EQ(g.game.litBlackCoins, 1);
  g.frames(10);
  // A touched black coin would show some other frame after this many steps if it kept spinning.
  EXPECT_EQ(g.at(6, 8).frame, 1);
  EXPECT_FALSE(g.game.solved);
  EXPECT_FALSE(g.game.frozen);

  // The same board without the green laser, to show that the beam and not the mere presence of the
  // black coin holds back the solve.
  Game free({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}, {{6, 8}, "CB_*"}})});
  free.frames(1);
  EXPECT_TRUE(free.game.solved) << "an untouched black coin spins and blocks nothing";
}

TEST(VarniskFrame, AllCoinsSpinningSolvesTheLevelAtOnce) {
  // The two beams cross at (5, 8), where no coin stands, so each coin sees one colour.
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}, {{2, 8}, "LS_5:4"}, {{6, 8}, "CO_4"}})});
  g.frames(1);
  EXPECT_TRUE(g.game.solved);
  EXPECT_TRUE(g.game.frozen);
  EXPECT_EQ(g.host.sounds, std::vector<int>{8});
  EXPECT_EQ(g.host.statuses.back(), "L 1 :-)");
  // Further frames run on the solved level, in which the sound must not play again.
  g.frames(5);
  EXPECT_EQ(g.host.count(8), 1) << "declared once";
}

TEST(VarniskFrame, HoldingTheLeftButtonDelaysTheSolvedTest) {
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}})});
  g.game.leftHeld = true;
  g.frames(5);
  EXPECT_FALSE(g.game.solved);
  EXPECT_FALSE(g.game.frozen);
  g.game.leftHeld = false;
  g.frames(1);
  EXPECT_TRUE(g.game.solved);
}

// The frames, counted from 1, in which sound 2 played.
std::vector<int> BangFrames(Game& g, int frames) {
  std::vector<int> at;
  for (int i = 1; i <= frames; ++i) {
    const std::size_t before = g.host.sounds.size();
    g.frames(1);
    // Walks the sounds added by this one frame; two barrels going off together would list the
    // frame twice.
    for (std::size_t k = before; k < g.host.sounds.size(); ++k)
      if (g.host.sounds[k] == 2) at.push_back(i);
  }
  return at;
}

TEST(VarniskFrame, ALitBarrelExplodesAndSetsOffItsNeighbourLater) {
  // The coin is lit too: the level would be solved but for the barrel.
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 4}, "CO_2"}, {{5, 8}, "BA_*"}, {{6, 9}, "BA_*"}, {{4, 7}, "WL_1"}})});
  const std::vector<int> bangs = BangFrames(g, 30);
  ASSERT_EQ(bangs.size(), 2u);
  EXPECT_EQ(bangs[0], 1);
  // The neighbour goes when an explosion next to it shows frames 4 to 8 of 16.
  EXPECT_GE(bangs[1] - bangs[0], 3);
  // The distance is given as a range because it depends on how far the first explosion has
  // advanced.
  EXPECT_LE(bangs[1] - bangs[0], 8);
  EXPECT_EQ(g.host.statuses.back(), "L 1 :-(");
  EXPECT_FALSE(g.game.solved);
  // Sound 8 belongs to a solved level, so it must stay silent even though the coin was lit
  // throughout the first frame.
  EXPECT_EQ(g.host.count(8), 0);
  EXPECT_TRUE(g.game.frozen);
  // The explosions finish and leave empty cells, the wall they hit included.
  for (int row = 4; row <= 7; ++row)
    for (int column = 7; column <= 10; ++column) EXPECT_EQ(g.at(row, column).code, "") << row << "," << column;
}

TEST(VarniskFrame, TheBlockAroundABarrelExplodes) {
  Game g({Level({{{5, 8}, "BA_*"}, {{4, 7}, "WL_1"}, {{6, 9}, "MR_1"}, {{4, 9}, "BA_*"}, {{5, 10}, "CO_1"}})});
  // A fuse of 1 goes off in the next frame, which sets off the barrel without any beam.
  g.at(5, 8).fuse = 1;
  g.frames(1);
  for (int row = 4; row <= 6; ++row)
    for (int column = 7; column <= 9; ++column) {
      if (row == 4 && column == 9) {
        EXPECT_EQ(g.at(row, column).code, "BA_*");
        // The neighbour does not blow up with the block but gets a fuse of its own, which makes a
        // chain run from barrel to barrel over several frames.
        EXPECT_EQ(g.at(row, column).fuse, 2) << "a neighbouring barrel waits";
      } else {
        EXPECT_EQ(g.at(row, column).code, "EX_*") << row << "," << column;
      }
    }
  // Two columns from the barrel, so just outside the block of three by three cells.
  EXPECT_EQ(g.at(5, 10).code, "CO_1");
}

TEST(VarniskFrame, ExplosionsNeverReachTheFrameSeparatorOrTray) {
  // The barrels stand in three corners of the playing area, so their blocks overlap the frame on
  // two sides and, at column 21, the separator in column 22.
  Game g({Level({{{1, 1}, "BA_*"}, {{16, 21}, "BA_*"}, {{1, 21}, "BA_*"}}, {"MR_1"})});
  ASSERT_EQ(g.game.board.boardRight, 21);
  // A copy, since the frame below changes the grid itself.
  const Grid before = g.game.board.cells;
  g.at(1, 1).fuse = g.at(16, 21).fuse = g.at(1, 21).fuse = 1;
  g.frames(1);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (!g.game.board.isInside(column, row, false))
        EXPECT_EQ(g.at(row, column).code, before[std::size_t(row)][std::size_t(column)].code)
            << row << "," << column;
  // These two cells prove that the barrels did go off; otherwise the unchanged edges would mean
  // nothing.
  EXPECT_EQ(g.at(2, 2).code, "EX_*");
  EXPECT_EQ(g.at(15, 20).code, "EX_*");
}

TEST(VarniskFrame, ABarrelLitByADroppedPieceExplodesInTheNextFrame) {
  // The mirror from the tray turns the beam up into the barrel.
  Game g({Level({{{5, 2}, "LS_3:2"}, {{3, 6}, "BA_*"}}, {"MR_8"})});
  g.frames(3);
  EXPECT_EQ(g.host.count(2), 0);
  // Lifting a piece by hand: the cursor stays on the cell it came from, the code moves to
  // draggedCode and the cell is emptied.
  g.game.cursorColumn = 23, g.game.cursorRow = 1;
  g.game.draggedCode = g.at(1, 23).code;
  g.at(1, 23).code.clear();
  // Pixels (197, 180) divided by 32 give column 6 and row 5, on the beam and two rows below the
  // barrel.
  g.game.dropDragged(6 * kCellPixels + 5, 5 * kCellPixels + 20);
  EXPECT_EQ(g.at(5, 6).code, "MR_8");
  EXPECT_TRUE(g.at(5, 6).movable);
  EXPECT_EQ(g.host.sounds, std::vector<int>{9});
  // The drop has already traced the beams anew, so one more frame is enough for the barrel to be
  // found lit.
  g.frames(1);
  EXPECT_EQ(g.host.count(2), 1);
  EXPECT_EQ(g.at(3, 6).code, "EX_*");
}

TEST(VarniskFrame, AnExplosionDropsThePieceInTheAirFirst) {
  Game g({Level({{{5, 8}, "BA_*"}}, {"MR_1"})});
  g.game.cursorColumn = 23, g.game.cursorRow = 1;
  g.game.draggedCode = "MR_1";
  g.at(1, 23).code.clear();
  // The piece should land under the mouse: (97, 321) is column 3, row 10, well away from the
  // explosion.
  g.game.mouseX = 3 * kCellPixels + 1, g.game.mouseY = 10 * kCellPixels + 1;
  g.at(5, 8).fuse = 1;
  g.frames(1);
  EXPECT_EQ(g.game.draggedCode, "");
  // A piece still in the air would otherwise be lost or stuck once the explosion freezes the
  // board.
  EXPECT_EQ(g.at(10, 3).code, "MR_1");
}

TEST(VarniskFrame, MinesBounceOffObstaclesAndSetOffBarrels) {
  struct Case {
    const char* name;
    Codes codes;
    Place mine;
    int dx;
    bool turns;
  };
  // The mine starts flush with its cell, so a step of 3 pixels overlaps the next column at once.
  // An empty cell turns it if a beam crosses that cell; a barrel does not turn it.
  const Case cases[] = {
      {"a wall", {{{5, 6}, "WL_1"}}, {5, 5}, 3, true},
      {"a piece", {{{5, 6}, "MR_1"}}, {5, 5}, 3, true},
      {"a coin", {{{5, 6}, "CO_3"}}, {5, 5}, 3, true},
      {"a laser", {{{5, 6}, "LS_1:2"}}, {5, 5}, 3, true},
      {"an explosion", {{{5, 6}, "EX_*"}}, {5, 5}, 3, true},
      {"the frame", {}, {5, 1}, -3, true},
      {"a lit empty cell", {{{1, 6}, "LS_5:2"}}, {5, 5}, 3, true},
      {"a dark empty cell", {}, {5, 5}, 3, false},
      {"a barrel", {{{5, 6}, "BA_*"}}, {5, 5}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g({Level(c.codes)});
    g.oneMine(c.mine.first, c.mine.second, c.dx, -3);
    g.frames(1);
    ASSERT_EQ(g.game.board.mines.size(), 1u);
    EXPECT_EQ(g.game.board.mines[0].dx, c.turns ? -c.dx : c.dx);
    // The obstacle is beside the mine, so the vertical speed must keep its sign.
    EXPECT_EQ(g.game.board.mines[0].dy, -3);
  }
}

TEST(VarniskFrame, AMineMeetingABarrelSetsItOff) {
  Game g({Level({{{5, 6}, "BA_*"}})});
  g.oneMine(5, 5, 3, 3);
  g.frames(1);
  // The meeting sets the fuse and the explosion comes one frame later, as with any fuse of 1.
  EXPECT_EQ(g.at(5, 6).fuse, 1);
  g.frames(1);
  EXPECT_EQ(g.host.count(2), 1);
  // The mine's cell (5, 5) lies in the block around the barrel, so the explosion removes the mine
  // too.
  EXPECT_TRUE(g.game.board.mines.empty());
}

TEST(VarniskFrame, AMineStaysInsideAWalledBox) {
  // Walls round rows 5..7 and columns 4..8.
  Codes walls;
  for (int column = 3; column <= 9; ++column) walls[{4, column}] = walls[{8, column}] = "WL_1";
  for (int row = 5; row <= 7; ++row) walls[{row, 3}] = walls[{row, 9}] = "WL_1";
  Game g({Level(walls)});
  g.oneMine(6, 5, 3, -3);
  std::vector<int> xs, ys;
  // Long enough for several crossings: 200 steps of 3 pixels are 600, and the box allows about 130
  // each way.
  for (int i = 0; i < 200; ++i) {
    g.frames(1);
    xs.push_back(g.game.board.mines[0].x);
    ys.push_back(g.game.board.mines[0].y);
  }
  // It overlaps a wall by up to 3 pixels before it turns.
  const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
  const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
  // Each wall is checked from both sides: the mine may not go deeper than one step, and it must
  // really have reached the wall. On the right it is flush at 256, as it is 32 wide and the wall
  // starts at 288.
  EXPECT_GE(*left, 4 * 32 - 3);
  EXPECT_LT(*left, 4 * 32);
  EXPECT_LE(*right, 8 * 32 + 3);
  EXPECT_GT(*right, 8 * 32);
  EXPECT_GE(*top, 5 * 32 - 3);
  EXPECT_LT(*top, 5 * 32);
  EXPECT_LE(*bottom, 7 * 32 + 3);
  EXPECT_GT(*bottom, 7 * 32);
}

LevelText MineLevel(const Codes& extra = {}) {
  // The one coin is lit from the start and the barrel is out of the beam's way, so the level is
  // solved but for the mine that may still reach a barrel.
  Codes codes = {{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}, {{1, 22}, "BA_*"}};
  // insert does not replace an entry that exists, so an extra piece cannot displace the three
  // above.
  codes.insert(extra.begin(), extra.end());
  return Level(codes);
}

std::vector<std::string> WaitingStatuses() {
  std::vector<std::string> texts;
  // Six texts, from 5 down to 0, since the 0 is shown as well.
  for (int s = 5; s >= 0; --s) texts.push_back("L 1 - waiting for mines " + std::to_string(s) + " seconds");
  texts.push_back("L 1 :-)");
  return texts;
}

TEST(VarniskFrame, ALevelWithMinesCountsDownBeforeItIsSolved) {
  // The second start lies 2 seconds before the 32-bit wrap, so the countdown runs across it.
  for (std::int64_t start : {std::int64_t(100000), kWrap - 2000}) {
    SCOPED_TRACE(start);
    Game g({MineLevel()}, start);
    // Drops what loading the level reported, leaving the countdown's texts to be compared.
    g.host.statuses.clear();
    g.oneMine(12, 12, 3, 3);
    g.frames(1);
    EXPECT_TRUE(g.game.waitingForMines);
    EXPECT_TRUE(g.game.frozen);
    EXPECT_EQ(g.game.countdown, 5);
    int frames = 1;
    while (!g.game.solved && frames < 200) g.frames(1), ++frames;
    EXPECT_EQ(g.host.statuses, WaitingStatuses());
    // Each second lasts 11 frames of 100 ms; the frame after the one showing 0 declares it.
    EXPECT_EQ(frames, 1 + 5 * 11 + 1);
    EXPECT_EQ(g.host.sounds, std::vector<int>{8});
    EXPECT_TRUE(g.game.board.mines.empty());
    EXPECT_FALSE(g.game.waitingForMines);
  }
}

TEST(VarniskFrame, AMineReachingTheBarrelDuringTheCountdownFailsTheLevel) {
  Game g({MineLevel({{{10, 11}, "BA_*"}})});
  // The mine starts next to the extra barrel and heads for it, so it touches it in the first step.
  g.oneMine(10, 10, 3, 3);
  g.frames(80);
  EXPECT_EQ(g.host.statuses.back(), "L 1 :-(");
  // The countdown must have begun before the failure, or the test would not cover its being broken
  // off.
  EXPECT_NE(std::find(g.host.statuses.begin(), g.host.statuses.end(), WaitingStatuses()[0]), g.host.statuses.end());
  EXPECT_FALSE(g.game.solved);
  EXPECT_EQ(g.host.count(8), 0);
  // -1 means that no countdown is running.
  EXPECT_EQ(g.game.countdown, -1);
}

TEST(VarniskFrame, ALevelChosenDuringTheCountdownCancelsIt) {
  Game g({MineLevel(), Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_3"}})});
  g.oneMine(12, 12, 3, 3);
  // The number changes every 11 frames, so after 15 it has gone from 5 to 4.
  g.frames(15);
  ASSERT_EQ(g.game.countdown, 4);
  // A request is carried out by the next frame, not by the call.
  g.game.requestLevel(2);
  g.frames(1);
  EXPECT_EQ(g.game.levelNumber, 2);
  EXPECT_EQ(g.game.countdown, -1);
  EXPECT_FALSE(g.game.waitingForMines);
  EXPECT_FALSE(g.game.frozen) << "the new level takes the mouse";
  EXPECT_EQ(g.host.statuses.back(), "L 2");
  // More frames than the old countdown had left. The red beam cannot light the green coin of level
  // 2, so a solve here could only come from the old countdown.
  g.frames(60);
  EXPECT_FALSE(g.game.solved);
}

TEST(VarniskFrame, AnimationsGoOnAcrossTheThirtyTwoBitWrap) {
  // The frames fall at 250, 150 and 50 ms before the wrap and then 50 ms after it, so the wrap
  // lies between the third and the fourth.
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}, {{8, 8}, "LS_1:3"}})}, kWrap - 350);
  g.game.leftHeld = true;
  g.oneMine(12, 12, 3, 3);
  std::vector<int> coin, laser, mine;
  for (int i = 0; i < 8; ++i) {
    g.frames(1);
    coin.push_back(g.at(5, 6).frame);
    laser.push_back(g.at(8, 8).frame);
    mine.push_back(g.game.board.mines[0].frame);
  }
  // Each picture advances by one per frame, as 100 ms exceeds the coin's 20 and the laser's 50.
  // The coin starts on 1 and goes round after 8, the other two after 3.
  EXPECT_EQ(coin, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(laser, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_EQ(mine, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST(VarniskFrame, ThePulseRunsBetweenHalfAndFullGrey) {
  Game g({Level({{{5, 2}, "LS_3:2"}})});
  g.game.leftHeld = true;
  Recorder canvas;
  std::vector<int> grey, red;
  for (int i = 0; i < 20; ++i) {
    canvas.calls.clear();
    g.frames(1, &canvas);
    grey.push_back(int(g.game.pulseLevel & 0xFF));
    // The same byte fills the three channels, so the level works as a mask that dims any beam
    // colour evenly.
    EXPECT_EQ(g.game.pulseLevel, (g.game.pulseLevel & 0xFF) * 0x010101u);
    // Red is the low byte, so the drawn colour of a red beam equals the grey value itself.
    red.push_back(int(canvas.lines(3).at(0).colour));
  }
  // The level moves by 16 a frame between 127 and 255 and shows each end value twice while it
  // turns round.
  const std::vector<int> expected = {143, 159, 175, 191, 207, 223, 239, 255, 255, 239,
                                     223, 207, 191, 175, 159, 143, 127, 127, 143, 159};
  EXPECT_EQ(grey, expected);
  EXPECT_EQ(red, expected) << "a red beam runs from dark red to red";
}

TEST(VarniskFrame, BeamSegmentsOfTheEightSides) {
  struct Case {
    int side;
    Line full, half;
  };
  // At cell (2, 3): X = 64, Y = 96.
  const Case cases[] = {
      {1, {80, 96, 80, 128}, {80, 96, 80, 112}},   {5, {80, 96, 80, 128}, {80, 112, 80, 128}},
      {3, {64, 112, 96, 112}, {80, 112, 96, 112}}, {7, {64, 112, 96, 112}, {64, 112, 80, 112}},
      {2, {64, 128, 96, 96}, {80, 112, 96, 96}},   {6, {64, 128, 96, 96}, {64, 128, 80, 112}},
      {4, {64, 96, 96, 128}, {80, 112, 96, 128}},  {8, {64, 96, 96, 128}, {64, 96, 80, 112}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeamSegment(2, 3, c.side, false), c.full) << c.side;
    EXPECT_EQ(BeamSegment(2, 3, c.side, true), c.half) << c.side;
  }
}

TEST(VarniskFrame, AnimationProgressRoundsHalvesToEven) {
  struct Case {
    int f, frames, progress;
  };
  // Exact halves go to the even neighbour: 2 of 16 is 12.5 and gives 12, while 6 of 16 is 37.5 and
  // gives 38. With 0 frames the result is 0 and nothing is divided.
  const Case cases[] = {{1, 16, 6},  {2, 16, 12}, {3, 16, 19}, {4, 16, 25}, {6, 16, 38}, {8, 16, 50},
                        {10, 16, 62}, {14, 16, 88}, {16, 16, 100}, {1, 9, 11}, {5, 9, 56}, {9, 9, 100},
                        {1, 4, 25},  {0, 4, 0},   {1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(AnimationProgress(c.f, c.frames), c.progress) << c.f << "/" << c.frames;
}

TEST(VarniskFrame, AFrameDrawsCellsMinesBeamsCursorAndThePieceInTheAirInThatOrder) {
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 4}, "MR_4"}}, {"MR_1", "SP_1"})});
  g.oneMine(12, 12, 3, 3);
  g.game.cursorColumn = 23, g.game.cursorRow = 1;  // a tray piece, lifted
  g.game.draggedCode = "MR_1";
  g.at(1, 23).code.clear();
  g.game.mouseX = 300, g.game.mouseY = 200;
  Recorder canvas;
  g.frames(1, &canvas);
  // Runs of the same kind are folded into one entry, which leaves the order of the stages. Beams
  // and cursor are both lines and so share an entry.
  std::vector<Kind> kinds;
  for (const Drawn& call : canvas.calls)
    if (kinds.empty() || kinds.back() != call.kind) kinds.push_back(call.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{kCell, kMine, kLine, kSprite, kPresent}));
  EXPECT_EQ(std::count_if(canvas.calls.begin(), canvas.calls.end(), [](const Drawn& c) { return c.kind == kCell; }),
            kRows * kColumns);

  const SpriteRecord& mirror = VarniskAtlas().lookup("MR_1");
  // The last call is present, so the piece in the air is the one before it. It is centred on the
  // mouse: 300 - 16 = 284 and 200 - 16 = 184.
  const Drawn& sprite = canvas.calls[canvas.calls.size() - 2];
  EXPECT_EQ((std::vector<int>{sprite.a, sprite.b, sprite.c, sprite.d}),
            (std::vector<int>{mirror.column * 32, mirror.row * 32, 284, 184}));
  // The square stays on the cell the piece came from.
  const std::vector<Drawn> cursor = canvas.lines(2);
  ASSERT_EQ(cursor.size(), 4u);
  EXPECT_EQ(cursor[0].line, (Line{736, 32, 736, 64}));
  EXPECT_EQ(cursor[2].line, (Line{768, 64, 768, 32}));
  EXPECT_EQ(cursor[0].colour, kCursorColour);
  // The laser's cell shows a half line towards its firing side.
  const std::vector<Drawn> beams = canvas.lines(3);
  EXPECT_TRUE(std::any_of(beams.begin(), beams.end(), [](const Drawn& b) { return b.line == Line{80, 176, 96, 176}; }));
  // The frame's top edge comes from one pixel further left on the sheet.
  const SpriteRecord& top = VarniskAtlas().lookup("BD_HR2");
  // Cells are recorded row by row from the top left, so entry 5 is row 0, column 5, at x 160.
  const Drawn& topCell = canvas.calls[5];
  EXPECT_EQ((std::vector<int>{topCell.a, topCell.b, topCell.c, topCell.d}),
            (std::vector<int>{top.column * 32 - 1, top.row * 32, 160, 0}));
}

TEST(VarniskFrame, AnimatedCellsAreRedrawnOnlyWhenTheirFrameAdvances) {
  Game g({Level({{{5, 2}, "LS_3:2"}, {{5, 6}, "CO_2"}})});
  g.game.leftHeld = true;
  Recorder canvas;
  g.frames(1, &canvas);
  canvas.calls.clear();
  // The frame is run directly so that 20 ms pass instead of 100. For the coin's 20 ms that is
  // still too soon: the time has to be exceeded, not just reached.
  g.game.runFrame(g.now + 20, &canvas);  // too soon for the laser's 50 ms and the coin's 20 ms
  auto drawnAt = [&](int row, int column) {
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const Drawn& c) {
      return c.kind == kCell && c.c == column * 32 && c.d == row * 32;
    });
  };
  EXPECT_FALSE(drawnAt(5, 2));
  EXPECT_FALSE(drawnAt(5, 6));
  // Cells without animation are drawn again in every frame, which wipes the old beams off them.
  EXPECT_TRUE(drawnAt(5, 3));
  EXPECT_TRUE(drawnAt(0, 0));
}

TEST(VarniskFrame, ClosingClearsTheBoardAndBuildsNothing) {
  Game g({Level({{{5, 2}, "LS_3:2"}})});
  g.game.closing = true;
  g.frames(1);
  EXPECT_EQ(g.at(5, 2).code, "");
  // The frame's corner is part of any level that is built, so an empty one shows that nothing was
  // built after the clearing.
  EXPECT_EQ(g.at(0, 0).code, "");
}

}  // namespace
}  // namespace varnisk
