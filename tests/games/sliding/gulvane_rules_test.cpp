// Gulvane's rules without a window: the ten levels as laid out, each proved solvable by a
// search over (cell, pieces taken) whose keys are then played through the game, slides that
// stop at walls and the edge taking every piece on their way, the solve that stops a slide on
// the tenth piece, and the level commands.
#include "games/sliding/gulvane/gulvane_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace gulvane {
namespace {

using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

// What a key that does not solve the level returns, even when the piece cannot move.
const Effects kClick = {shell::SoundEffect(shell::SND_CLICK)};

// The solving key returns the caption and the ovation with no click before them, so a comparison
// with this also proves that the click is absent.
Effects Solved(int level) {
  return {shell::CaptionEffect("L " + std::to_string(level) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

TEST(GulvaneLevels, EachHasItsStartItsWallsAndTenPiecesOnFreeDistinctCells) {
  // Each entry is a level's start cell and its number of walls, in level order.
  const std::pair<MazeCell, int> expected[kLevelCount] = {
      {{9, 18}, 8}, {{8, 18}, 16}, {{0, 0}, 11}, {{5, 9}, 18}, {{0, 0}, 13},
      {{1, 17}, 19}, {{0, 18}, 20}, {{0, 18}, 21}, {{1, 11}, 16}, {{7, 18}, 24}};
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const GulvaneLevel& level = Levels()[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(level.start, expected[n - 1].first);
    EXPECT_EQ(level.wallCount, expected[n - 1].second);
    // Holds each cell taken so far, beginning with the start. Inserting a cell that is already
    // there returns false in second, so a single set catches a wall on the start, a piece on a
    // wall and two pieces together.
    std::set<std::pair<int, int>> used{{level.start.x, level.start.y}};
    // Only the first wallCount entries of walls belong to the level, so the loop stops there and
    // not at the end of the array.
    for (int i = 0; i < level.wallCount; ++i) {
      const MazeCell wall = level.walls[static_cast<std::size_t>(i)];
      EXPECT_TRUE(OnBoard(wall));
      EXPECT_TRUE(used.insert({wall.x, wall.y}).second) << "wall " << i;
    }
    for (const MazeCell piece : level.pieces) {
      EXPECT_TRUE(OnBoard(piece));
      EXPECT_TRUE(used.insert({piece.x, piece.y}).second) << "piece " << piece.x << ", " << piece.y;
    }
  }
}

// One game object plays the ten levels in turn, so startLevel() must also clear the solved state
// and the taken pieces left by the level before.
TEST(GulvaneLevels, EveryLevelIsSolvedByTheSearchsKeysPlayedThroughTheGame) {
  GulvaneGame game;
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const std::vector<int> keys = ShortestSolution(Levels()[static_cast<std::size_t>(n - 1)]);
    ASSERT_FALSE(keys.empty());
    game.startLevel(n);
    // Each key but the last must give the plain click, so the level may not end early. Writing i +
    // 1 < size() avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) ASSERT_EQ(game.key(keys[i]), kClick) << "key " << i;
    EXPECT_EQ(game.key(keys.back()), Solved(n));
    EXPECT_TRUE(game.solved());
    EXPECT_EQ(game.piecesTaken(), kPieceCount);
  }
}

// Level 1: start (9, 18); walls (16, 18) and (9, 0) in the way; a piece at (13, 18).
TEST(GulvaneSlide, StopsBeforeAWallOrAtTheEdgeAndTakesThePiecesOnItsWay) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    MazeCell end;
    int taken;
  };
  // Worked from the start at (9, 18): right passes 10 to 15, takes the piece at 13 and stops
  // because 16 is a wall. Going left afterwards crosses 13 again, and the count stays at 1.
  const Case cases[] = {
      {"right to the wall, over a piece", {kWallRight}, {15, 18}, 1},
      {"left to the edge", {kWallLeft}, {0, 18}, 0},
      {"up to the wall in row 0", {kWallUp}, {9, 1}, 0},
      {"down against the touched edge", {kWallDown}, {9, 18}, 0},
      {"right again, against the wall beside it", {kWallRight, kWallRight}, {15, 18}, 1},
      {"left over the start and on, the piece not taken twice", {kWallRight, kWallLeft}, {0, 18}, 1},
      {"up column 0 to the wall at (0, 13), over (0, 14)", {kWallLeft, kWallUp}, {0, 14}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case keeps pieces taken in one case out of the next one's count.
    GulvaneGame game;
    game.startLevel(1);
    for (int key : c.keys) EXPECT_EQ(game.key(key), kClick);
    EXPECT_EQ(game.piece(), c.end);
    EXPECT_EQ(game.piecesTaken(), c.taken);
  }
}

TEST(GulvaneSlide, TheTenthPieceEndsTheSlideOnItsCellWithTheOvationAloneAndFreezesTheKeys) {
  GulvaneLevel row;
  row.start = {0, 0};
  row.wallCount = 1;
  row.walls[0] = {4, 5};
  // The first nine pieces fill (1, 0) to (9, 0) and the tenth lies at (0, 18). The wall at (4, 5)
  // is on neither column 0 nor row 0, so it does not affect these slides.
  for (int i = 0; i < kPieceCount; ++i) row.pieces[static_cast<std::size_t>(i)] = {i < 9 ? i + 1 : 0, i < 9 ? 0 : 18};
  GulvaneGame game;
  // The order matters: startLevel() sets the number shown in the caption, then setLayout()
  // replaces the board while the number stays 7.
  game.startLevel(7);
  game.setLayout(row);
  EXPECT_EQ(game.key(kWallDown), kClick) << "the first piece, at the bottom";
  EXPECT_EQ(game.key(kWallUp), kClick);
  // Nine pieces remain, in columns 1 to 9 of row 0. The slide would otherwise run on to the edge
  // at column 18, but taking the ninth ends it at column 9.
  EXPECT_EQ(game.key(kWallRight), Solved(7));
  EXPECT_EQ(game.piece(), (MazeCell{9, 0})) << "the slide stops where the last piece lay";
  for (int key : {kWallLeft, kWallDown, kWallRight}) EXPECT_EQ(game.key(key), Effects{});
  EXPECT_EQ(game.piece(), (MazeCell{9, 0}));
  // retry() reloads the numbered level and drops the layout set by hand, so the start is level 7's
  // (0, 18).
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 7")});
  EXPECT_EQ(game.piece(), (MazeCell{0, 18})) << "level 7's own layout again";
  EXPECT_EQ(game.piecesTaken(), 0);
  EXPECT_FALSE(game.solved());
}

TEST(GulvaneSlide, TheStartCellsPieceIsTakenByTheFirstKeyEvenWhenNothingMoves) {
  GulvaneLevel corner;
  corner.start = {0, 0};
  // Puts pieces at (0, 0), (0, 2) and so on to (0, 18), the first of them under the start cell.
  for (int i = 0; i < kPieceCount; ++i) corner.pieces[static_cast<std::size_t>(i)] = {0, 2 * i};
  GulvaneGame game;
  game.setLayout(corner);
  // The piece is already at the left edge and cannot move, yet the key still collects what lies on
  // its own cell.
  EXPECT_EQ(game.key(kWallLeft), kClick);
  EXPECT_EQ(game.piecesTaken(), 1);
  EXPECT_EQ(game.key(0), Effects{}) << "not an arrow";
  // The remaining nine pieces are on the way down, and the last is at the bottom edge. No level
  // was started, so the caption shows level 1.
  EXPECT_EQ(game.key(kWallDown), Solved(1));
  EXPECT_EQ(game.piece(), (MazeCell{0, 18}));
}

TEST(GulvaneCommands, NextWrapsAfterTenRetryKeepsTheLevelAndRandomDrawsEveryLevel) {
  // A fixed seed makes the draws below the same on each run.
  shell::RandomSource random(7);
  GulvaneGame game(random);
  EXPECT_EQ(game.startLevel(10), Effects{shell::CaptionEffect("L 10")});
  EXPECT_EQ(game.nextLevel(), Effects{shell::CaptionEffect("L 1")});
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 1")});
  EXPECT_EQ(game.nextLevel(), Effects{shell::CaptionEffect("L 2")});
  EXPECT_EQ(game.piece(), (MazeCell{8, 18}));
  std::set<int> drawn;
  // With ten equally likely levels, 200 draws would miss a given one with a chance of 0.9 to the
  // power 200, less than one in a billion.
  for (int i = 0; i < 200; ++i) {
    game.randomLevel();
    drawn.insert(game.level());
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
}  // namespace gulvane
