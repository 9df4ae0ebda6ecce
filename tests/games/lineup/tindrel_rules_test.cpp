// Tindrel: the lattice of pieces and links, a claim that joins the mover's pieces and cuts
// the other colour's, the win along a chain of claimed links, the refused clicks, and the
// computer for Yellow: it blocks a one-link Blue win, and with no empty link left it ends
// the game rather than claiming nothing.
#include "games/lineup/tindrel/tindrel_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tindrel {

namespace {

// Sets up a Tindrel game with Blue to begin and checks the lattice, the link distances, the
// winning chain and the computer's turns. Tests either claim links through HumanMove, where an
// empty effects list means a refused click, or write a position straight to the board and call
// StartFrom to say how many moves were made. At yellowLevel 0 both colours are moved by HumanMove;
// at higher levels TakeComputerTurn moves Yellow.
TindrelGame Playing(int side, int yellowLevel) {
  TindrelGame game;
  game.SetSide(side);
  game.yellowLevel = yellowLevel;
  game.first = FirstPlayer::Blue;
  shell::RandomSource random;
  game.Continue(random);
  return game;
}

// Looks for the exact text among all the effects, so a test need not fix their order.
bool Says(const Effects& effects, const std::string& caption) {
  for (const auto& e : effects)
    if (e.kind == shell::Effect::Kind::Caption && e.text == caption) return true;
  return false;
}

// The sum of the coordinates tells the kinds apart: odd sums such as (0, 1) and (1, 0) are pieces,
// even sums such as (1, 1) and (2, 2) are links or corners. Links with a coordinate of 0 or 6 lie
// on the margin of a 7x7 board and can't be claimed.
TEST(TindrelRules, PiecesStandInTheirPlacesAndOnlyInnerEmptyLinksCanBeClaimed) {
  TindrelGame game = Playing(7, 0);
  const TindrelBoard& board = game.board();
  EXPECT_EQ(board.at(0, 1), kBlue);
  EXPECT_EQ(board.at(1, 0), kYellow);
  EXPECT_EQ(board.at(1, 1), kLink);
  EXPECT_EQ(board.at(2, 2), kLink);
  struct Refused {
    int x, y;
    const char* what;
  };
  for (const Refused& r : {Refused{2, 1, "a Blue piece"}, Refused{1, 2, "a Yellow piece"}, Refused{0, 0, "a corner"},
                           Refused{6, 2, "a margin link"}, Refused{2, 6, "a margin link"}}) {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(game.HumanMove(r.x, r.y).empty());
  }
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.HumanMove(1, 1),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Yellow's turn")}));
  EXPECT_TRUE(game.HumanMove(1, 1).empty()) << "a claimed link";
  EXPECT_EQ(game.moves(), 1);
}

TEST(TindrelRules, AClaimJoinsTheMoversPiecesAndCutsTheOthers) {
  TindrelGame game = Playing(7, 0);
  EXPECT_EQ(game.board().T(2, 1, 0), 1) << "one empty link from the top row";
  // Blue has to move before Yellow can claim (1, 1). This link touches neither of the distances
  // being compared.
  game.HumanMove(3, 3);                                        // Blue, elsewhere
  EXPECT_EQ(game.board().T(1, 2, 1), 1);
  game.HumanMove(1, 1);                                        // Yellow joins (1, 0) and (1, 2)
  EXPECT_EQ(game.board().at(1, 1), kYellow);
  EXPECT_EQ(game.board().T(1, 2, 1), 0) << "joined to the left column";
  // With (1, 1) lost, Blue's way from (2, 1) to the top row goes round by (2, 2) and (1, 3), two
  // empty links instead of one.
  EXPECT_GT(game.board().T(2, 1, 0), 1) << "Blue's link from the top is cut";
}

TEST(TindrelRules, AChainOfClaimedLinksBetweenTheRowsWins) {
  TindrelGame game = Playing(7, 0);
  // Blue takes the first and third of these and then (5, 1), joining (0, 1), (2, 1), (4, 1) and
  // (6, 1). Yellow's links lie away from that line and don't hinder it.
  const int moves[][2] = {{1, 1}, {2, 4}, {3, 1}, {4, 4}};
  for (const auto& m : moves) game.HumanMove(m[0], m[1]);
  const Effects effects = game.HumanMove(5, 1);
  EXPECT_TRUE(Says(effects, "Blue won"));
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  EXPECT_TRUE(game.gameOver());
  for (int x : {0, 2, 4, 6}) EXPECT_EQ(game.board().at(x, 1), kBlueChainMark) << x;
  EXPECT_EQ(game.board().at(0, 3), kBlue) << "a piece outside the chain";
  EXPECT_EQ(game.board().at(3, 1), kBlue) << "the links stay the owner's";
  EXPECT_TRUE(game.HumanMove(3, 3).empty());
}

TEST(TindrelComputer, Level2BlocksAOneLinkBlueWin) {
  TindrelGame game = Playing(7, 2);
  TindrelBoard& board = game.boardForTests();
  // Blue has (1, 1) and (5, 1), so (3, 1) alone would complete the chain.
  board.set(1, 1, kBlue);
  board.set(5, 1, kBlue);
  board.set(2, 4, kYellow);
  board.set(4, 4, kYellow);
  board.set(3, 5, kBlue);
  // Setting cells directly does not advance the turn. Five moves with Blue beginning leave Yellow
  // to play.
  game.StartFrom(5, kBlue);
  ASSERT_TRUE(game.computerToMove()) << "Blue made three moves to Yellow's two";
  TindrelPlayer player;
  // Each seed plays on a copy, so every run starts from the same position and the block can't
  // depend on a lucky draw.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    TindrelGame copy = game;
    shell::RandomSource random(seed);
    copy.TakeComputerTurn(player, random);
    EXPECT_EQ(copy.board().at(3, 1), kYellow) << "seed " << seed;
    EXPECT_FALSE(copy.gameOver());
  }
}

TEST(TindrelComputer, WithNoEmptyLinkLeftTheGameEnds) {
  TindrelGame game = Playing(7, 1);
  TindrelBoard& board = game.boardForTests();
  // Fills the inner links in alternating diagonals: sums 4 and 8 go to Blue, sums 2, 6 and 10 to
  // Yellow. This cuts both colours' chains, which leaves a draw.
  for (int x = 1; x < 6; ++x)
    for (int y = 1; y < 6; ++y)
      if (board.at(x, y) == kLink) board.set(x, y, (x + y) % 4 == 0 ? kBlue : kYellow);
  game.StartFrom(1, kBlue);
  TindrelPlayer player;
  shell::RandomSource random;
  const Effects effects = game.TakeComputerTurn(player, random);
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(Says(effects, "Draw"));
  // The count stays at the one move given to StartFrom, so the turn ended the game without
  // claiming a link.
  EXPECT_EQ(game.moves(), 1);
}

// Whole games on every size against a person who takes the first empty link: each computer
// move claims a link, and every game ends with one winner.
TEST(TindrelComputer, ClaimsALinkEachTurnUntilSomeoneWins) {
  for (int side = kMinSide; side <= kMaxSide; side += 2)
    for (int level = 1; level <= kComputerLevels; ++level) {
      SCOPED_TRACE(testing::Message() << side << "x" << side << " level " << level);
      TindrelGame game = Playing(side, level);
      TindrelPlayer player;
      shell::RandomSource random(unsigned(side + level));
      // There are fewer links than side * side cells, so the limit can't cut short a game in which
      // each turn claims one.
      for (int turn = 0; turn < side * side && !game.gameOver(); ++turn) {
        const int before = game.moves();
        if (game.computerToMove()) {
          game.TakeComputerTurn(player, random);
        } else {
          bool placed = false;
          // HumanMove itself serves as the test for a free link: a refused click returns no
          // effects and changes nothing, so the scan goes on to the next cell.
          for (int x = 1; x < side - 1 && !placed; ++x)
            for (int y = 1; y < side - 1 && !placed; ++y) placed = !game.HumanMove(x, y).empty();
        }
        ASSERT_EQ(game.moves(), before + 1);
      }
      EXPECT_TRUE(game.gameOver());
      // A draw would also set gameOver, so this checks that a chain really joins one player's
      // borders.
      EXPECT_GE(game.board().JoinedPlayer(), 0);
    }
}

}  // namespace

}  // namespace tindrel
