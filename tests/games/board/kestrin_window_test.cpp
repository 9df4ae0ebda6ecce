// The Kestrin window played as a player would: opened from the table, its options chosen, the
// board clicked (turned round when the user plays Black) against a person and the computer.
#include <gtest/gtest.h>

#include <QTimer>

#include "games/board/kestrin/kestrin_search.h"
#include "games/board/kestrin/kestrin_window.h"
#include "games/board/board_windows.h"
#include "support/hunt_window_test_support.h"
#include "shell/window/globals.h"

namespace kestrin {
namespace {

// Drives the Kestrin window through its menus, its Continue button and clicks on the board, then
// reads the results from the status text, the recorded sounds and the game behind the window. Each
// test opens the window, chooses options and presses Continue, since the board ignores clicks
// before that. Moves for the players come from SearchMove or LegalMoves and reach the game through
// clickMove. Box numbers are the game's own whether or not the board is turned.
class KestrinWindowTest : public hunt_test::HuntWindowTest<board::RegisterBoardWindows> {
 protected:
  frmKestrin* openKestrin() { return openHunt<frmKestrin>("Kestrin"); }
  // Clicks the move as the user would: the black piece first, then its target; the white
  // piece's target alone.
  void clickMove(frmKestrin* w, const Move& m) {
    // Piece 0 is White's only piece and needs no selecting. Black's move of piece 1 from (0, 7) to
    // (1, 6) clicks box 56, then box 49.
    if (m.piece > 0) {
      const Square from = w->game().board().pieces[m.piece];
      clickBox(w, from.x + kSize * from.y);
    }
    clickBox(w, m.to.x + kSize * m.to.y);
  }
};

TEST_F(KestrinWindowTest, OpensWithItsBoardLaidOutContinueShownAndTheDesignedOptions) {
  frmKestrin* w = openKestrin();
  // A null window ends the test here, before the lines below use it.
  ASSERT_NE(w, nullptr);
  // This kSize is the window's size in pixels; the bare kSize used for box numbers is the count of
  // squares along a side.
  EXPECT_EQ(w->size(), frmKestrin::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  EXPECT_TRUE(optionsEnabled());
  EXPECT_EQ(status(), "");
  for (const char* item : {"wp1", "bp1", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("wp0")->text(), "White piece");
  EXPECT_EQ(action("bp0")->text(), "Human");
  EXPECT_EQ(child<QMenu>("dededee")->title(), "Your piece(s)");
  EXPECT_EQ(child<QMenu>("edrfrfrfgr")->title(), "Your opponent");
  EXPECT_EQ(child<QMenu>("deededfr")->title(), "Who goes first");
  EXPECT_TRUE(w->turned()) << "the user plays Black: the black pieces start at the top";
  // Turning maps (x, y) to (7 - x, 7 - y), so (0, 7) is drawn in column 7 of row 0, with squares
  // 34 pixels apart.
  EXPECT_EQ(w->boxPlace(0 + kSize * 7).topLeft(), QPoint(7 * 34, 0)) << "Black's (0, 7) at the top right";

  sounds->played.clear();
  clickBox(w, 3);
  EXPECT_TRUE(played().empty()) << "the board waits for Continue";
}

TEST_F(KestrinWindowTest, TwoPeoplePlayToTheEndWithTheBoardTurnedForBlack) {
  frmKestrin* w = openKestrin();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_FALSE(continueShown(w));
  EXPECT_FALSE(optionsEnabled());
  EXPECT_EQ(status(), "Black's turn ");
  EXPECT_EQ(w->game().computerSide(), hunt::kNobody);

  // A refused square sounds 10; the people's moves are the search's, clicked on the board.
  played().clear();
  clickBox(w, 0 + kSize * 0);
  EXPECT_EQ(played(), std::vector<int>{10});
  shell::RandomSource noise(4);
  // The bound makes a game that does not finish fail at the check after the loop instead of
  // running on.
  for (int move = 0; move < 200 && !w->game().gameOver(); ++move) {
    // The side is read anew for each move because a blocked Black passes, which leaves White on
    // turn twice running.
    const int side = w->game().sideToMove();
    const Choice choice = SearchMove(w->game().board(), side, 2, noise);
    ASSERT_TRUE(choice.move);
    played().clear();
    clickMove(w, *choice.move);
    ASSERT_EQ(w->game().moveCount(), move + 1);
    ASSERT_FALSE(played().empty());
    // Only the first sound is compared, as the winning move adds the sound of the end after its
    // click.
    EXPECT_EQ(played().front(), 9);
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(status() == "White won" || status() == "Black won") << status().toStdString();
  EXPECT_EQ(played().back(), 4);
  shell_test::SaveShot(w, "kestrin_end.png");
  played().clear();
  clickBox(w, 3);
  EXPECT_TRUE(played().empty()) << "clicks are idle after the end";

  action("newg")->trigger();
  EXPECT_TRUE(continueShown(w));
  EXPECT_TRUE(optionsEnabled());
  EXPECT_EQ(status(), "");
}

TEST_F(KestrinWindowTest, AgainstTheComputerWhichMovesFirstWhenItsTurnComesWithContinue) {
  frmKestrin* w = openKestrin();
  ASSERT_NE(w, nullptr);
  choose("wp0");  // the user plays White: a new game, the board no longer turned
  EXPECT_FALSE(w->turned());
  choose("wgf1");
  played().clear();
  pressContinue(w);
  EXPECT_EQ(w->game().moveCount(), 1) << "the computer's black piece moved at once";
  EXPECT_EQ(played(), std::vector<int>{9});
  EXPECT_EQ(status(), "White's turn ");

  for (int move = 0; move < 100 && !w->game().gameOver(); ++move) {
    const std::vector<Move> moves = LegalMoves(w->game().board(), hunt::kWhite);
    ASSERT_FALSE(moves.empty());
    const int before = w->game().moveCount();
    clickMove(w, moves.back());
    // The count may rise by two, for the user's move and the computer's reply, or by one when the
    // game ends or Black passes.
    ASSERT_GT(w->game().moveCount(), before);
    if (!w->game().gameOver()) {
      EXPECT_EQ(w->game().sideToMove(), hunt::kWhite) << "the computer answered";
    }
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(status() == "White won" || status() == "Black won");
}

TEST_F(KestrinWindowTest, AnOpponentOrFirstMoverChosenDuringAGameWaitsForTheNextContinue) {
  frmKestrin* w = openKestrin();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  choose("bp1");
  choose("wgf1");
  // The running game keeps the opponent and first mover it began with; the new choices show only
  // after New game and Continue.
  EXPECT_EQ(w->game().computerSide(), hunt::kNobody);
  EXPECT_EQ(w->game().moveCount(), 0);
  EXPECT_EQ(w->game().sideToMove(), hunt::kBlack);
  action("newg")->trigger();
  pressContinue(w);
  EXPECT_EQ(w->game().computerSide(), hunt::kWhite);
  EXPECT_EQ(w->game().moveCount(), 1) << "the computer, now first, moved at once";
}

TEST_F(KestrinWindowTest, WhileTheComputerIsToMoveNewGameAndClicksAreRefusedWithTheBeep) {
  frmKestrin* w = openKestrin();
  ASSERT_NE(w, nullptr);
  choose("wgf1");
  w->setComputerPauseMs(150);
  // The timer is set before pressContinue, which returns only once the computer has moved. Firing
  // at 30 ms, it falls inside the 150 ms pause, while the computer is still to move.
  QTimer::singleShot(30, w, [this, w] {
    action("newg")->trigger();
    clickBox(w, 3 + kSize * 0);
  });
  pressContinue(w);
  // One beep is for New game and one for the click; the single move counted below is the
  // computer's own.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(continueShown(w)) << "the game went on";
  EXPECT_EQ(w->game().moveCount(), 1);
  EXPECT_EQ(w->game().sideToMove(), hunt::kBlack);
}

}  // namespace
}  // namespace kestrin
