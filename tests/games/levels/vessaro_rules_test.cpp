// Vessaro's move rule on level 3 (steps, jumps over empty cells and over black pieces, the clicks
// that do nothing), a position with nothing in reach and its retry, and the replay's frames: the
// first step after two of them, a step a frame, the end a frame after the last step, with the
// level commands refused meanwhile and the board locked after it.
#include "games/levels/vessaro/vessaro_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vessaro {
namespace {

using shell::Effects;

class VessaroRules : public ::testing::Test {
 protected:
  VessaroRules() { game.goToLevel(3); }

  std::vector<int> board() const {
    std::vector<int> cells;
    for (int y = 0; y < kBoardSize; ++y)
      for (int x = 0; x < kBoardSize; ++x) cells.push_back(game.at(x, y));
    return cells;
  }

  shell::RandomSource random{7};
  VessaroGame game{random};
};

const Effects kClick = {shell::WaitingSoundEffect(shell::SND_CLICK)};

TEST_F(VessaroRules, LevelThreeIsLaidOutFromItsPath) {
  EXPECT_EQ(game.white(), (Square{4, 2}));
  EXPECT_EQ(game.blackCount(), 11);
  for (Square s : {Square{4, 4}, {2, 4}, {0, 4}, {1, 4}, {1, 5}, {1, 3}, {1, 1}, {3, 1}, {5, 1}, {4, 1}, {4, 0}})
    EXPECT_EQ(game.at(s.x, s.y), kBlack) << s.x << "," << s.y;
}

TEST_F(VessaroRules, AClickEatsABlackPieceOneOrTwoCellsAwayInTheRowOrColumn) {
  struct Case {
    std::vector<Square> clicks;
    Square white;
    int blacks;
  };
  const Case cases[] = {
      {{{4, 4}}, {4, 4}, 10},                  // a jump over the empty (4, 3)
      {{{4, 1}}, {4, 1}, 10},                  // a step up, which the path eats last but one
      {{{4, 0}}, {4, 0}, 10},                  // a jump over the black (4, 1)
      {{{3, 1}}, {4, 2}, 11},                  // a diagonal neighbour
      {{{5, 1}}, {4, 2}, 11},
      {{{4, 3}}, {4, 2}, 11},                  // an empty cell
      {{{4, 2}}, {4, 2}, 11},                  // the white piece itself
      {{{4, 4}, {1, 4}}, {4, 4}, 10},          // three cells away in the row
      {{{4, 4}, {2, 4}, {0, 4}}, {0, 4}, 8},   // the jump over (1, 4) leaves it
      {{{4, 4}, {2, 4}, {0, 4}, {1, 4}}, {1, 4}, 7},
  };
  for (const Case& c : cases) {
    game.retry();
    int moves = 0;
    for (Square s : c.clicks) {
      const Effects effects = game.click(s.x, s.y);
      if (!effects.empty()) {
        EXPECT_EQ(effects, kClick);
        ++moves;
      }
    }
    EXPECT_EQ(game.white(), c.white) << c.clicks.size() << " clicks to " << c.white.x << "," << c.white.y;
    EXPECT_EQ(game.blackCount(), c.blacks) << c.white.x << "," << c.white.y;
    EXPECT_EQ(game.at(c.white.x, c.white.y), kWhite);
    EXPECT_FALSE(game.ended());
    EXPECT_LE(moves, static_cast<int>(c.clicks.size()));
  }
  game.retry();
  game.click(4, 0);
  EXPECT_EQ(game.at(4, 1), kBlack) << "a black piece jumped over stays";
}

TEST_F(VessaroRules, TheLastClickSoundsBeforeTheSmileyAndTheOvation) {
  const std::vector<Square> path = PathCells(ReadPathLevel(VessaroLevels()[2]));
  for (std::size_t k = 0; k + 1 < path.size(); ++k) EXPECT_EQ(game.click(path[k].x, path[k].y), kClick);
  EXPECT_EQ(game.click(path.back().x, path.back().y),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("L 3 :-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_TRUE(game.click(4, 2).empty()) << "the board takes no clicks after the solve";
}

TEST_F(VessaroRules, NothingInReachStaysSilentAndRetryRebuildsTheLevel) {
  const std::vector<int> start = board();
  game.click(4, 1);
  game.click(4, 0);
  const std::vector<int> stuck = board();
  for (int y = 0; y < kBoardSize; ++y)
    for (int x = 0; x < kBoardSize; ++x) EXPECT_TRUE(game.click(x, y).empty()) << x << "," << y;
  EXPECT_EQ(board(), stuck);
  EXPECT_FALSE(game.ended());
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 3")});
  EXPECT_EQ(board(), start);
  EXPECT_EQ(game.white(), (Square{4, 2}));
}

TEST_F(VessaroRules, TheReplayWalksThePathOnItsFramesAndLocksTheBoard) {
  game.click(4, 4);
  EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("L 3")});
  EXPECT_EQ(game.white(), (Square{4, 2})) << "laid out again";
  EXPECT_TRUE(game.replaying());
  const std::vector<Square> path = PathCells(ReadPathLevel(VessaroLevels()[2]));
  int ms = 0;
  std::vector<int> stepTimes;
  Square was = game.white();
  while (game.replaying()) {
    // Meanwhile clicks, level commands and a second "Solution" change nothing.
    EXPECT_TRUE(game.click(was.x, was.y + 1).empty());
    EXPECT_TRUE(game.nextLevel().empty());
    EXPECT_TRUE(game.showSolution().empty());
    EXPECT_EQ(game.level(), 3);
    EXPECT_TRUE(game.replayTick().empty());
    ms += kReplayTickMs;
    if (!(game.white() == was)) {
      EXPECT_EQ(game.white(), path[stepTimes.size()]);
      stepTimes.push_back(ms);
      was = game.white();
    }
  }
  ASSERT_EQ(stepTimes.size(), 11u);
  EXPECT_EQ(stepTimes.front(), 1000);
  EXPECT_EQ(stepTimes.back(), 1000 + 10 * 500);
  EXPECT_EQ(ms, stepTimes.back() + 500) << "the replay ends half a second after its last step";
  EXPECT_EQ(game.blackCount(), 0);
  EXPECT_FALSE(game.solved()) << "a replay reports no solve";
  EXPECT_FALSE(game.takesClicks());
  game.retry();
  EXPECT_EQ(game.click(4, 4), kClick);
}

}  // namespace
}  // namespace vessaro
