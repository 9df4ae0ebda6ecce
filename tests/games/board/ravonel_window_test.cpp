// The Ravonel window played as a player would: against a person and the computer, the board
// turned round when the user plays White.
#include <gtest/gtest.h>

#include "games/board/ravonel/ravonel_search.h"
#include "games/board/ravonel/ravonel_window.h"
#include "games/board/board_windows.h"
#include "support/hunt_window_test_support.h"
#include "shell/window/globals.h"

namespace ravonel {
namespace {

// Drives the Ravonel window through menu choices, the continue button and pairs of clicks, then
// compares its status text and box places with the game object it holds. Options are chosen before
// the continue press, because play starts from them. The two whole-game tests take their moves
// from the search or from the legal move list, so a refused click pair shows up as a move count
// that did not rise.
class RavonelWindowTest : public hunt_test::HuntWindowTest<board::RegisterBoardWindows> {
 protected:
  frmRavonel* openRavonel() { return openHunt<frmRavonel>("Ravonel"); }
  // Boxes are numbered row by row in board coordinates, so (1, 4) is box 1 + kColumns * 4. Turning
  // the board changes where a box is drawn and not its number, so this works for either colour.
  void clickMove(frmRavonel* w, const Move& m) {
    clickBox(w, m.from.c + kColumns * m.from.r);
    clickBox(w, m.to.c + kColumns * m.to.r);
  }
};

TEST_F(RavonelWindowTest, OpensWithTheUsersWhitePiecesAtTheTopAndTheDesignedOptions) {
  frmRavonel* w = openRavonel();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmRavonel::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  for (const char* item : {"wp0", "bp2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("bp1")->text(), "Computer - Level 1");
  EXPECT_EQ(child<QMenu>("drffr")->title(), "Your pieces");
  EXPECT_TRUE(w->turned());
  EXPECT_EQ(w->boxPlace(1 + kColumns * 4).top(), 2) << "White's (4, 1) in the top row";
  choose("wp1");
  EXPECT_FALSE(w->turned());
  // Rows are 33 pixels apart below a margin of 2, so row 4 moves from 2 to 2 + 132 = 134 once the
  // board is no longer turned.
  EXPECT_EQ(w->boxPlace(1 + kColumns * 4).top(), 2 + 33 * 4);
}

TEST_F(RavonelWindowTest, TwoPeoplePlayToTheEnd) {
  frmRavonel* w = openRavonel();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_EQ(status(), "White's turn ");
  shell::RandomSource noise(2);
  for (int move = 0; move < kDrawLimit && !w->game().gameOver(); ++move) {
    const Choice choice = SearchMove(w->game().board(), w->game().sideToMove(), 2, noise);
    ASSERT_TRUE(choice.move);
    // Emptied before the clicks, so that front() below is the first entry of this move and back()
    // after the loop is the last entry of the final one.
    played().clear();
    clickMove(w, *choice.move);
    // Exactly one more move: with two people playing, nothing may answer by itself.
    ASSERT_EQ(w->game().moveCount(), move + 1);
    EXPECT_EQ(played().front(), 9);
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(status() == "White won" || status() == "Black won" || status() == "Draw") << status().toStdString();
  shell_test::SaveShot(w, "ravonel_end.png");
  EXPECT_EQ(played().back(), 4);
}

TEST_F(RavonelWindowTest, AgainstTheComputerAtEachLevel) {
  for (const char* level : {"bp1", "bp2"}) {
    SCOPED_TRACE(level);
    frmRavonel* w = openRavonel();
    ASSERT_NE(w, nullptr);
    choose("wp1");
    choose(level);
    choose("wgf1");
    pressContinue(w);
    EXPECT_EQ(w->game().moveCount(), 1) << "the computer's white piece moved at once";
    EXPECT_EQ(w->game().searchDepth(), level == std::string("bp1") ? 2 : 3);
    EXPECT_EQ(status(), "Black's turn ");
    for (int move = 0; move < kDrawLimit && !w->game().gameOver(); ++move) {
      const std::vector<Move> moves = LegalMoves(w->game().board(), hunt::kBlack);
      ASSERT_FALSE(moves.empty());
      const int before = w->game().moveCount();
      // The index walks through the list and wraps round: at move 7 with 5 legal moves it is 7 % 5
      // = 2. The user's play is thus varied without a random source.
      clickMove(w, moves[static_cast<std::size_t>(move) % moves.size()]);
      // The count usually rises by two, the user's move and the computer's answer, but by one when
      // the user's move ends the game, so no exact number is asked for.
      ASSERT_GT(w->game().moveCount(), before);
    }
    ASSERT_TRUE(w->game().gameOver());
    EXPECT_TRUE(status() == "White won" || status() == "Black won" || status() == "Draw");
  }
}

}  // namespace
}  // namespace ravonel
