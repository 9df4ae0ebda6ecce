// Bellowin's rules without a window: which way a ring's colours go for each button, the
// colours each level draws, every mixed board differing from its goal and solvable by turns,
// and the win landing only with the turn that completes the pattern.
#include "games/rotation/bellowin/bellowin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bellowin {
namespace {

// Gives each cell its own number, 100 plus its index, so that after a turn the number in a cell
// tells which cell its piece came from.
Colours Numbered() {
  Colours c{};
  for (int i = 0; i < kCells; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 + i);
  return c;
}

TEST(BellowinRing, TheLeftButtonTurnsCounterclockwiseTheRightClockwiseOthersNotAtAll) {
  Colours left = Numbered();
  RotateRing(left, kLeftButton, 9);
  EXPECT_EQ(left[4], 105) << "the piece of cell 5 goes to cell 4";
  EXPECT_EQ(left[8], 104) << "the piece of cell 4 goes to cell 8";
  EXPECT_EQ(left[9], 109) << "the centre stays";
  Colours right = Numbered();
  RotateRing(right, kRightButton, 9);
  EXPECT_EQ(right[5], 104) << "the piece of cell 4 goes to cell 5";
  EXPECT_EQ(right[4], 108);
  // Button 4 is neither of the two that turn, so the ring must stay as it was.
  Colours middle = Numbered();
  RotateRing(middle, 4, 9);
  EXPECT_EQ(middle, Numbered());
  // None of these cells is a centre with a full ring around it, so the call must leave the whole
  // board alone.
  for (int margin : {0, 3, 7, 11, 18}) {
    Colours c = Numbered();
    RotateRing(c, kLeftButton, margin);
    EXPECT_EQ(c, Numbered()) << margin;
  }
  // Six turns one way bring the ring back; a left turn undoes a right one.
  for (int centre : kCentres) {
    Colours c = Numbered();
    RotateRing(c, kRightButton, centre);
    RotateRing(c, kLeftButton, centre);
    EXPECT_EQ(c, Numbered());
    for (int i = 0; i < kRingSize; ++i) RotateRing(c, kLeftButton, centre);
    EXPECT_EQ(c, Numbered());
  }
}

TEST(BellowinGame, EachLevelDrawsItsColoursAndTheMixedBoardNeverEqualsTheGoal) {
  for (int level = 1; level <= kLevels; ++level) {
    // Seeding with the level makes each run repeat the same boards.
    shell::RandomSource random(static_cast<std::uint32_t>(level));
    BellowinGame game(random);
    int highest = 0;
    // One board need not contain the highest code; over forty rounds it has to turn up at least
    // once for the check on highest to pass.
    for (int round = 0; round < 40; ++round) {
      EXPECT_EQ(game.chooseLevel(level), (Effects{shell::CaptionEffect("")}));
      EXPECT_NE(game.boardColor(), game.goalColor());
      EXPECT_FALSE(OneColour(game.goalColor()));
      for (std::int16_t c : game.goalColor()) {
        EXPECT_GE(c, 1);
        // Level 2, for example, uses the codes 1 to 3.
        EXPECT_LE(c, level + 1);
        highest = std::max<int>(highest, c);
      }
      Colours board = game.boardColor(), goal = game.goalColor();
      // Sorting drops the positions, so equal lists mean the same pieces in the same numbers.
      std::sort(board.begin(), board.end());
      std::sort(goal.begin(), goal.end());
      EXPECT_EQ(board, goal) << "the mix only moves pieces";
    }
    EXPECT_EQ(highest, level + 1) << level;
  }
}

TEST(BellowinGame, AOneColourPatternEndsItsMixAtOnce) {
  BellowinGame game;
  Colours red{};
  red.fill(1);
  // Turning cannot make a one-colour board differ from its goal, so a mix that went on until they
  // differed would never end.
  game.setPattern(red);
  EXPECT_EQ(game.boardColor(), red);
}

TEST(BellowinGame, ATurnLandsAfterItsAnimationAndOnlyTheCompletingTurnWins) {
  BellowinGame game;
  game.setPattern(Numbered());
  Colours start = Numbered();
  // Two right turns put the board two left turns away from the goal: the first must not win and
  // the second must.
  RotateRing(start, kRightButton, 13);
  RotateRing(start, kRightButton, 13);
  game.setBoard(start);
  EXPECT_EQ(game.turn(kRightButton, 0), Effects{}) << "no centre hit";
  EXPECT_EQ(game.turn(kLeftButton, 13),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::OwnEffect(kAnimateTurn)}));
  EXPECT_EQ(game.boardColor(), start) << "nothing moves before the animation ends";
  EXPECT_EQ(game.turn(kLeftButton, 9), Effects{}) << "a second click meanwhile is ignored";
  EXPECT_EQ(game.finishTurn(), Effects{});
  // A middle click goes through the same cycle without moving a piece, so it too needs finishTurn
  // before the next turn is accepted.
  EXPECT_EQ(game.turn(4, 13).size(), 2u) << "the middle button clicks and animates";
  game.finishTurn();
  EXPECT_FALSE(game.solved());
  game.turn(kLeftButton, 13);
  EXPECT_EQ(game.finishTurn(), (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.boardColor(), Numbered());
  EXPECT_EQ(game.turn(kLeftButton, 13), Effects{}) << "a solved board takes no clicks";
  game.newGame();
  EXPECT_FALSE(game.solved());
  EXPECT_EQ(game.level(), kDefaultLevel);
}

}  // namespace
}  // namespace bellowin
