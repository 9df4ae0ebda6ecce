// The hunt games' frame on a game of its own whose moves the test decides: the options read
// at Continue, the turn, a side without a move, the draw, and a computer that finds nothing.
#include <gtest/gtest.h>

#include <array>

#include "shell/core/hunt_game.h"

namespace hunt {
namespace {

using shell::CaptionEffect;
using shell::Effects;
using shell::WaitingSoundEffect;

// A box click moves for the side to move; which sides can move and who wins are set by hand.
class ScriptedGame : public HuntGame {
 public:
  // A drawLimit of 0 sets no limit on the number of moves.
  explicit ScriptedGame(shell::RandomSource& random, int drawLimit = 0) : HuntGame(random, drawLimit) {}

  // Indexed by side, so kWhite and kBlack have to be 0 and 1 in some order.
  std::array<bool, 2> canMove{true, true};
  // Handed back by winnerAfter whoever has just moved; kNobody lets the game go on.
  int winner = kNobody;
  // When false, computerTurn reports that it found no move and leaves the effects untouched, even
  // if canMove says the side has one.
  bool computerFinds = true;
  int computerMoves = 0;
  int layOuts = 0;

 protected:
  void layOut() override { ++layOuts; }
  bool hasMove(int side) const override { return canMove[side]; }
  // The box number is ignored: any click the frame lets through counts as a finished move.
  // finishMove then asks winnerAfter and hasMove how the game goes on and returns the sounds and
  // captions to show.
  Effects userClick(int) override { return finishMove(sideToMove()); }
  bool computerTurn(Effects& effects) override {
    if (!computerFinds) return false;
    ++computerMoves;
    effects = finishMove(sideToMove());
    return true;
  }
  int winnerAfter(int) const override { return winner; }
};

const shell::Effect kClick = WaitingSoundEffect(shell::SND_CLICK);
const shell::Effect kOver = WaitingSoundEffect(shell::SND_OVER);

TEST(HuntFrame, ContinueReadsTheColourTheOpponentAndWhoGoesFirst) {
  struct Case {
    int userSide, level, whoFirst;
    int firstSide, computerSide;
  };
  const Case cases[] = {
      {kWhite, 1, kYouFirst, kWhite, kBlack},  {kWhite, 1, kOpponentFirst, kBlack, kBlack},
      {kBlack, 1, kYouFirst, kBlack, kWhite},  {kBlack, 2, kOpponentFirst, kWhite, kWhite},
      {kBlack, 0, kOpponentFirst, kWhite, kNobody},
  };
  shell::RandomSource random(7);
  for (const Case& c : cases) {
    ScriptedGame game(random);
    // The options are passed twice because newGame only prepares the board; the sides are settled
    // by what pressContinue receives.
    game.newGame({c.userSide, c.level, c.whoFirst});
    EXPECT_TRUE(game.continueShown());
    EXPECT_FALSE(game.computerToMove()) << "nobody moves before Continue";
    const Effects shown = game.pressContinue({c.userSide, c.level, c.whoFirst});
    EXPECT_FALSE(game.continueShown());
    EXPECT_EQ(game.firstSide(), c.firstSide);
    EXPECT_EQ(game.computerSide(), c.computerSide);
    // With level 0 the computer's side is kNobody, which equals neither first side, so it is never
    // the computer's turn.
    EXPECT_EQ(game.computerToMove(), c.firstSide == c.computerSide);
    EXPECT_EQ(shown, Effects{CaptionEffect(c.firstSide == kWhite ? "White's turn " : "Black's turn ")});
  }
}

TEST(HuntFrame, RandomFirstSideComesFromTheGamesGeneratorAndTakesBothValues) {
  // One generator serves all 40 games, so each draw carries on from the last instead of starting
  // again with every game.
  shell::RandomSource random(3);
  std::array<int, 2> seen{};
  for (int k = 0; k < 40; ++k) {
    ScriptedGame game(random);
    game.newGame({});
    game.pressContinue({kWhite, 1, kRandomFirst});
    ++seen[game.firstSide()];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST(HuntFrame, ClicksWaitForContinueAndStopAtTheEndOptionsChangedMeanwhileWaitForTheNextContinue) {
  shell::RandomSource random;
  ScriptedGame game(random);
  EXPECT_EQ(game.newGame({kWhite, 0, kYouFirst}), Effects{CaptionEffect("")});
  // A click that is not allowed returns no effects at all, not even the click sound, and leaves
  // the move count as it was.
  EXPECT_TRUE(game.clickBox(0).empty());
  EXPECT_EQ(game.moveCount(), 0);

  game.pressContinue({kWhite, 0, kYouFirst});
  EXPECT_EQ(game.computerSide(), kNobody);
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_FALSE(game.computerToMove()) << "against a person the computer never moves";
  EXPECT_TRUE(game.computerStep().empty());

  // The winner is set before the click because the frame asks for it while finishing that move.
  // The caption then names the winner in place of the next turn, and the closing sound comes last.
  game.winner = kWhite;
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("White won"), kOver}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(game.clickBox(0).empty());
  EXPECT_EQ(game.moveCount(), 3);

  // The earlier game has already raised the counter, so only the difference counts: one layout for
  // newGame and one more for pressContinue.
  const int before = game.layOuts;
  game.newGame({kBlack, 1, kYouFirst});
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_EQ(game.layOuts, before + 1);
  game.pressContinue({kBlack, 1, kYouFirst});
  EXPECT_EQ(game.layOuts, before + 2) << "Continue lays the board out afresh";
}

TEST(HuntFrame, ASideWithoutAMovePassesAndTheCaptionSaysSo) {
  shell::RandomSource random;
  ScriptedGame game(random);
  game.newGame({});
  game.pressContinue({kWhite, 0, kYouFirst});
  game.canMove[kBlack] = false;
  // White's move and Black's pass are settled in the same click: the turn is back with White at
  // once, and a single caption tells both.
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("Black has no move - White's turn ")}));
  EXPECT_EQ(game.sideToMove(), kWhite);
  EXPECT_EQ(game.moveCount(), 1) << "a pass is no move";
  EXPECT_EQ(game.passes(), 1);
  game.canMove[kBlack] = true;
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("Black's turn ")}));
}

TEST(HuntFrame, WhenNeitherSideCanMoveTheGameIsDrawn) {
  shell::RandomSource random;
  ScriptedGame game(random);
  game.newGame({});
  game.pressContinue({kWhite, 0, kYouFirst});
  // With both sides stuck, passing would never end, so the move that leads here closes the game as
  // a draw.
  game.canMove = {false, false};
  EXPECT_EQ(game.clickBox(0), (Effects{kClick, CaptionEffect("Draw"), kOver}));
  EXPECT_TRUE(game.gameOver());
}

TEST(HuntFrame, TheMoveLimitDrawsUnlessItsMoveWins) {
  shell::RandomSource random;
  for (const bool lastMoveWins : {false, true}) {
    ScriptedGame game(random, 4);
    game.newGame({});
    game.pressContinue({kWhite, 0, kYouFirst});
    for (int k = 0; k < 3; ++k) game.clickBox(0);
    EXPECT_FALSE(game.gameOver());
    // White starts, so Black makes moves 2 and 4. The fourth move both reaches the limit and may
    // win, and the win has to be looked at before the limit.
    game.winner = lastMoveWins ? kBlack : kNobody;
    const Effects last = game.clickBox(0);
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(last, (Effects{kClick, CaptionEffect(lastMoveWins ? "Black won" : "Draw"), kOver}));
  }
}

TEST(HuntFrame, TheComputerMovesOnlyOnItsTurnAndPassesWhenItFindsNothing) {
  shell::RandomSource random;
  ScriptedGame game(random);
  game.newGame({});
  game.pressContinue({kWhite, 1, kOpponentFirst});
  ASSERT_TRUE(game.computerToMove());
  EXPECT_TRUE(game.clickBox(0).empty()) << "the user cannot move for the computer";
  EXPECT_EQ(game.computerStep(), (Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.computerMoves, 1);
  EXPECT_TRUE(game.computerStep().empty()) << "the user's turn";

  game.clickBox(0);
  // canMove still says Black can move, so this pass comes from computerTurn returning false, not
  // from hasMove. No move was made, so there is no click sound either.
  game.computerFinds = false;
  EXPECT_EQ(game.computerStep(), (Effects{CaptionEffect("Black has no move - White's turn ")}));
  EXPECT_FALSE(game.computerToMove()) << "the turn went on instead of waiting";
}

}  // namespace
}  // namespace hunt
