// The Silbrak window played as a player would: against a person and the computer at its
// deepest level, with the moves counted in the caption.
#include <gtest/gtest.h>

#include "games/board/silbrak/silbrak_search.h"
#include "games/board/silbrak/silbrak_window.h"
#include "games/board/board_windows.h"
#include "support/hunt_window_test_support.h"
#include "shell/window/globals.h"

namespace silbrak {
namespace {

class SilbrakWindowTest : public hunt_test::HuntWindowTest<board::RegisterBoardWindows> {
 protected:
  frmSilbrak* openSilbrak() { return openHunt<frmSilbrak>("Silbrak"); }
  // The first click selects the piece and the second sends it, so a refused target leaves the move
  // count as it was.
  void clickMove(frmSilbrak* w, const Move& m) {
    clickBox(w, m.from);
    clickBox(w, m.to);
  }
};

TEST_F(SilbrakWindowTest, OpensWithTheDesignedOptionsAndAColourChoiceWaitsForContinue) {
  frmSilbrak* w = openSilbrak();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmSilbrak::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  for (const char* item : {"yp1", "bp2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("bp4")->text(), "Computer - Level 4");
  EXPECT_EQ(child<QMenu>("deded")->title(), "Your piece(s)");
  EXPECT_EQ(w->boxPlace(10).topLeft(), QPoint(264, 72));
  // The choices reach the game only through Continue: White starts because the user takes White
  // and is set to go first.
  choose("yp0");
  EXPECT_TRUE(continueShown(w)) << "only the check mark moved";
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_EQ(w->game().firstSide(), hunt::kWhite);
  EXPECT_EQ(status(), "White's turn ");
}

TEST_F(SilbrakWindowTest, TwoPeoplePlayToTheEndWithTheMovesCounted) {
  frmSilbrak* w = openSilbrak();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_EQ(status(), "Black's turn ");
  clickMove(w, {1, 4});
  EXPECT_EQ(status(), "White's turn M 1");
  // The fixed seed makes the search's choices, and so the whole game, the same on each run.
  shell::RandomSource noise(6);
  // Counting starts at 1 because Black's opening move is already played, so the first pass expects
  // a count of 2. The bound of 60 stops a game that never ends, and the check after the loop then
  // fails.
  for (int move = 1; move < 60 && !w->game().gameOver(); ++move) {
    const Choice choice = SearchMove(w->game().board(), w->game().sideToMove(), 3, noise);
    ASSERT_TRUE(choice.move);
    // Emptied before each move, so that after the loop the list holds only what the last move
    // played.
    played().clear();
    clickMove(w, *choice.move);
    ASSERT_EQ(w->game().moveCount(), move + 1);
  }
  ASSERT_TRUE(w->game().gameOver());
  const QString end = status();
  shell_test::SaveShot(w, "silbrak_end.png");
  EXPECT_TRUE(end.startsWith("M ") && (end.endsWith(" - White won") || end.endsWith(" - Black won")))
      << end.toStdString();
  EXPECT_EQ(played(), std::vector<int>{4}) << "the last move does not click";
}

TEST_F(SilbrakWindowTest, AgainstTheComputerAtItsDeepestLevel) {
  frmSilbrak* w = openSilbrak();
  ASSERT_NE(w, nullptr);
  choose("yp0");
  choose("bp4");
  choose("wgf1");
  pressContinue(w);
  EXPECT_EQ(w->game().searchDepth(), 6);
  EXPECT_EQ(w->game().moveCount(), 1) << "the computer's black piece moved at once";
  EXPECT_EQ(status(), "White's turn M 1");
  for (int move = 0; move < 60 && !w->game().gameOver(); ++move) {
    const std::vector<Move> moves = LegalMoves(w->game().board(), hunt::kWhite);
    // Stops the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(moves.empty());
    const int before = w->game().moveCount();
    clickBox(w, moves.front().to);  // the white piece needs no selection
    // Only growth is asked for, because the computer may answer within the same click: a count of
    // 1 can become 3, or 2 when White's move ends the game.
    ASSERT_GT(w->game().moveCount(), before);
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(status().endsWith("won"));
}

}  // namespace
}  // namespace silbrak
