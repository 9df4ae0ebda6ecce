// Emberlin's rules: level 1 placed and slid as a player would, the clicks that change nothing,
// a blocked click that fails the level at once, placing that never ends it, the last slide
// that solves it, and the retry that brings the empty board back.
#include "games/levels/emberlin/emberlin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace emberlin {
namespace {

using shell::CaptionEffect;
using shell::SoundEffect;

// Level 1 as shipped; level 2 boxes the top-left corner in; level 3 is one empty cell.
LevelTable FixtureLevels() {
  LevelTable table = EmberlinLevels();
  table[1].text = "-+---+-------------------";
  table[2].text = "+++-";
  return table;
}

class EmberlinRulesTest : public ::testing::Test {
 protected:
  shell::RandomSource random{7};
  EmberlinGame game{random, FixtureLevels()};
  int at(int x, int y) const { return game.board().at(x, y); }
};

TEST_F(EmberlinRulesTest, LevelOneIsPlacedThenSlidUntilTheNextCellIsNotEmpty) {
  EXPECT_EQ(game.goToLevel(1), Effects{CaptionEffect("L 1")});
  EXPECT_EQ(game.boardSize(), 5);
  EXPECT_EQ(at(3, 1), kBlack);
  EXPECT_EQ(at(1, 1), kEmpty) << "the o is an empty cell like any other";
  EXPECT_EQ(at(5, 0), kOff);
  EXPECT_TRUE(game.PlayArrowCell(3, 1).empty()) << "a black cell before placing";
  EXPECT_FALSE(game.board().placed());

  EXPECT_EQ(game.PlayArrowCell(1, 1), Effects{SoundEffect(9)});
  EXPECT_EQ(at(1, 1), kPiece);
  EXPECT_EQ(game.PlayArrowCell(4, 1), Effects{SoundEffect(9)});
  EXPECT_EQ(game.board().pieceX, 2) << "the black cell at (3, 1) stops it";
  EXPECT_EQ(at(1, 1), kArrowRight);
  EXPECT_EQ(at(2, 1), kPiece);

  EXPECT_EQ(game.PlayArrowCell(2, 3), Effects{SoundEffect(9)}) << "a click short of the end slides it all the way";
  EXPECT_EQ(game.board().pieceY, 4);
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(at(2, y), kArrowDown) << y;
  EXPECT_EQ(at(2, 4), kPiece);
  EXPECT_FALSE(game.ended());
}

TEST_F(EmberlinRulesTest, ClicksThatReachNoSlideChangeNothing) {
  game.goToLevel(1);
  game.PlayArrowCell(1, 1);
  game.PlayArrowCell(4, 1);  // the piece on (2, 1), an arrow on (1, 1)
  // Diagonal ones, the arrow, the black cell, the piece, and cells off the board.
  const struct {
    int x, y;
  } clicks[] = {{3, 2}, {0, 0}, {1, 1}, {3, 1}, {2, 1}, {5, 1}, {2, 5}, {-1, 1}, {2, -1}};
  const ArrowBoard before = game.board();
  const int changes = game.changes();
  for (const auto& click : clicks) {
    EXPECT_TRUE(game.PlayArrowCell(click.x, click.y).empty()) << click.x << ", " << click.y;
    EXPECT_EQ(game.board().cells, before.cells);
  }
  EXPECT_EQ(game.changes(), changes);
}

TEST_F(EmberlinRulesTest, ABlockedClickMovesNothingAndFailsAtOnceWhenNoWayIsLeft) {
  game.goToLevel(1);
  game.PlayArrowCell(1, 1);
  game.PlayArrowCell(1, 0);  // up to (1, 0): left and right are still free
  EXPECT_EQ(game.PlayArrowCell(1, 4), Effects{}) << "down is its own arrow: blocked at once";
  EXPECT_FALSE(game.ended());

  game.goToLevel(2);
  EXPECT_EQ(game.PlayArrowCell(0, 0), Effects{SoundEffect(9)}) << "placing in a boxed corner does not fail";
  EXPECT_FALSE(game.ended());
  const int changes = game.changes();
  EXPECT_EQ(game.PlayArrowCell(4, 0), (Effects{CaptionEffect("L 2 :-("), SoundEffect(4)}));
  EXPECT_EQ(game.changes(), changes) << "nothing moved";
  EXPECT_TRUE(game.failed());
  EXPECT_TRUE(game.PlayArrowCell(0, 3).empty()) << "the ended level takes no clicks";
}

TEST_F(EmberlinRulesTest, PlacingOnTheLastEmptyCellDoesNotSolve) {
  game.goToLevel(3);
  EXPECT_EQ(game.boardSize(), 2);
  EXPECT_EQ(game.PlayArrowCell(1, 1), Effects{SoundEffect(9)});
  EXPECT_FALSE(game.ended());
}

// Plays a stored way: the start cell, then a click on the next cell of each slide's way.
std::vector<Effects> Replay(EmberlinGame& game, const std::string& solution) {
  std::vector<Effects> played{game.PlayArrowCell(solution[0] - '0', solution[1] - '0')};
  for (const char letter : solution.substr(2)) {
    const Direction& way = *std::find_if(kDirections.begin(), kDirections.end(), [&](const Direction& d) { return d.letter == letter; });
    played.push_back(game.PlayArrowCell(game.board().pieceX + way.dx, game.board().pieceY + way.dy));
  }
  return played;
}

TEST_F(EmberlinRulesTest, TheSlideOverTheLastEmptyCellSolvesAndRetryBringsTheEmptyBoardBack) {
  game.goToLevel(1);
  const std::vector<Effects> played = Replay(game, EmberlinLevels()[0].solution);
  EXPECT_EQ(played.back(), (Effects{SoundEffect(9), CaptionEffect("L 1 :-)"), SoundEffect(8)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.board().EmptyCount(), 0);
  EXPECT_TRUE(game.PlayArrowCell(0, 0).empty());

  EXPECT_EQ(game.retry(), Effects{CaptionEffect("L 1")});
  EXPECT_FALSE(game.ended());
  EXPECT_FALSE(game.board().placed());
  EXPECT_EQ(game.board().cells, ArrowBoard::FromText(EmberlinLevels()[0].text).cells);

  game.goToLevel(2);
  game.PlayArrowCell(0, 0);
  game.PlayArrowCell(4, 0);
  ASSERT_TRUE(game.failed());
  game.retry();
  EXPECT_FALSE(game.ended());
  EXPECT_EQ(game.board().EmptyCount(), 23);
  EXPECT_EQ(game.PlayArrowCell(2, 0), Effects{SoundEffect(9)}) << "placing again";
}

TEST(EmberlinLevelCheck, NamesWhatBreaksALevel) {
  const struct {
    const char* text;
    int level;
    const char* fault;  // empty for a sound level
  } cases[] = {
      {"------o-+--+-------++----", 1, ""},
      {"------o-+--+-------++----", 11, "25 characters, not 36"},
      {"------o-+--+-------++-x--", 1, "a character other than +, - and o"},
      {"------o-+--+-------+-----", 1, "3 black cells"},
      {"-+++--o-+--+-------++----", 1, "7 black cells"},
      {"------o-+--+---o---++----", 1, "2 o cells"},
      {"--------+--+-------++----", 1, "0 o cells"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckLevel(c.text, c.level), c.fault) << c.text << " as level " << c.level;
}

}  // namespace
}  // namespace emberlin
