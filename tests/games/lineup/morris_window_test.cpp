// The Three Men's Morris window played as a new player would: pieces placed and stepped by
// clicks on the points, against a second person and against the computer.
#include <gtest/gtest.h>

#include "games/lineup/lineup_windows.h"
#include "games/lineup/lineup_point_board_view.h"
#include "games/lineup/morris/morris_window.h"
#include "shell/window/globals.h"
#include "support/hunt_window_test_support.h"

namespace morris {
namespace {

// Plays the game through its window, with clicks on the points and choices from the menus, and
// compares status text, sounds and the game's state. Moves found by the rules code are turned into
// clicks by clickMove, which lets a test play a whole game without a fixed list of points. Options
// have to be chosen before Continue, because Continue disables them. The computer's replies arrive
// within the user's own click.
int Box(int x, int y) { return MorrisGame::BoxOf({x, y}); }

class MorrisWindowTest : public hunt_test::HuntWindowTest<lineup::RegisterLineupWindows> {
 protected:
  frmThreeMM* openMorris() { return openHunt<frmThreeMM>("Three Men's Morris"); }
  // Plays the move for the side to move by clicks: a placement, or the piece and its target.
  void clickMove(frmThreeMM* w, const StepMove& m) {
    // For a piece still off the board the offsets count from its off-board spot, so the same sum
    // gives the target and the selecting click is left out.
    const Spot from = w->game().board().pieces[w->game().sideToMove()][m.piece];
    if (from.onBoard()) clickBox(w, MorrisGame::BoxOf(from));
    clickBox(w, MorrisGame::BoxOf({from.a + m.da, from.b + m.db}));
  }
};

TEST_F(MorrisWindowTest, OpensWithTheDesignedOptionsAndWaitsForContinue) {
  frmThreeMM* w = openMorris();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), lineup::kPointBoardSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  EXPECT_TRUE(optionsEnabled());
  for (const char* item : {"bp2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("bp1")->text(), "Computer - Level 1");
  // Boxes are 34 wide and 64 apart from a margin of 8: Box(2, 1) lies at 8 + 2 * 64 = 136 and 8 +
  // 64 = 72.
  EXPECT_EQ(w->boxPlace(0), QRect(8, 8, 34, 34));
  EXPECT_EQ(w->boxPlace(Box(2, 1)), QRect(136, 72, 34, 34));
  clickBox(w, 4);
  EXPECT_EQ(w->game().board().CellAt(1, 1), hunt::kEmpty) << "clicks wait for Continue";
  shell_test::SaveShot(w, "morris_start.png");
}

TEST_F(MorrisWindowTest, TwoPeoplePlayALineOfPlacements) {
  frmThreeMM* w = openMorris();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_FALSE(continueShown(w));
  EXPECT_FALSE(optionsEnabled());
  EXPECT_EQ(status(), "White's turn ");
  // White and Black alternate, which leaves White one point short of the row y = 0.
  for (int box : {Box(0, 0), Box(0, 1), Box(1, 0), Box(1, 1)}) clickBox(w, box);
  EXPECT_EQ(status(), "White's turn ");
  // Drops the sounds of the earlier placements, so the comparison below sees the winning click
  // alone.
  played().clear();
  clickBox(w, Box(2, 0));
  EXPECT_EQ(status(), "White won");
  EXPECT_EQ(played(), (std::vector<int>{shell::SND_CLICK, shell::SND_OVER}));
  shell_test::SaveShot(w, "morris_won.png");
}

TEST_F(MorrisWindowTest, AgainstTheComputerFromItsFirstPlacementToTheEnd) {
  frmThreeMM* w = openMorris();
  ASSERT_NE(w, nullptr);
  choose("bp2");
  choose("wgf1");
  pressContinue(w);
  EXPECT_EQ(w->game().moveCount(), 1) << "the computer placed first right after Continue";
  EXPECT_EQ(status(), "White's turn ");
  // A fixed seed makes White's share of the randomness repeatable.
  shell::RandomSource noise(7);
  bool selectionShown = false;
  for (int move = 0; move < kDrawLimit && !w->game().gameOver(); ++move) {
    const lineup::StepChoice choice = SearchMove(w->game().board(), hunt::kWhite, 1, noise);
    ASSERT_TRUE(choice.move);
    const int before = w->game().moveCount();
    // From six moves on, all pieces are placed and White must step. The first such move is split
    // into its two clicks, so that the selection can be checked in between.
    if (before >= 6 && !selectionShown) {
      selectionShown = true;
      const Spot from = w->game().board().pieces[hunt::kWhite][choice.move->piece];
      clickBox(w, MorrisGame::BoxOf(from));
      EXPECT_EQ(w->game().selectedSpot(), from);
      shell_test::SaveShot(w, "morris_selected.png");
      clickBox(w, MorrisGame::BoxOf({from.a + choice.move->da, from.b + choice.move->db}));
      continue;
    }
    clickMove(w, *choice.move);
    // Not an exact count: White's move and the reply add two, but a White move that ends the game
    // adds one.
    ASSERT_GT(w->game().moveCount(), before);
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(selectionShown) << "the game reached the moving phase";
  EXPECT_TRUE(status() == "White won" || status() == "Black won" || status() == "Draw") << status().toStdString();
}

}  // namespace
}  // namespace morris
