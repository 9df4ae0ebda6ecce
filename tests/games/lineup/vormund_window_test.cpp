// The Vormund window played as a new player would: the position New Game set up played after
// Continue, pieces stepped by clicks, against the computer to the end.
#include <gtest/gtest.h>

#include "games/lineup/lineup_windows.h"
#include "games/lineup/vormund/vormund_window.h"
#include "shell/window/globals.h"
#include "support/hunt_window_test_support.h"

namespace vormund {
namespace {

// Registers the line-up windows for the tests below, which drive the window through its menu items
// and board clicks and read the outcome from the game, the status text and the sounds.
class VormundWindowTest : public hunt_test::HuntWindowTest<lineup::RegisterLineupWindows> {
 protected:
  frmVormund* openVormund() { return openHunt<frmVormund>("Vormund"); }
};

TEST_F(VormundWindowTest, OpensWithTheDesignedOptionsAndPlaysTheShownBoardAfterContinue) {
  frmVormund* w = openVormund();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmVormund::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  for (const char* item : {"bp2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  // Boxes lie 33 pixels apart: box 15 is in the fourth column and row, at 1 + 3 * 33 = 100.
  EXPECT_EQ(w->boxPlace(0), QRect(1, 1, 32, 32));
  EXPECT_EQ(w->boxPlace(15), QRect(100, 100, 32, 32));
  shell_test::SaveShot(w, "vormund_start.png");
  const Board shown = w->game().board();
  // Changing an option between New Game and Continue must leave the shown board alone.
  choose("bp0");
  pressContinue(w);
  EXPECT_EQ(w->game().board(), shown);
  EXPECT_FALSE(optionsEnabled());
}

TEST_F(VormundWindowTest, AgainstTheComputerToTheEnd) {
  frmVormund* w = openVormund();
  ASSERT_NE(w, nullptr);
  choose("bp1");
  choose("wgf0");
  pressContinue(w);
  EXPECT_EQ(status(), "White's turn ");
  shell::RandomSource noise(5);
  bool selectionShown = false;
  while (!w->game().gameOver()) {
    // White's moves come from the game's own search at depth 1. The next pass asks for White
    // again, so the computer's answer has to be finished when the second click returns.
    const lineup::StepChoice choice = SearchMove(w->game().board(), hunt::kWhite, 1, noise);
    ASSERT_TRUE(choice.move);
    const Spot from = w->game().board().pieces[hunt::kWhite][choice.move->piece];
    const int before = w->game().moveCount();
    clickBox(w, VormundGame::BoxOf(from));
    EXPECT_EQ(w->game().selectedSpot(), from);
    if (!selectionShown) {
      shell_test::SaveShot(w, "vormund_selected.png");
      selectionShown = true;
    }
    clickBox(w, VormundGame::BoxOf({from.a + choice.move->da, from.b + choice.move->db}));
    // A click that was not accepted would leave the count unchanged and the loop running without
    // end.
    ASSERT_GT(w->game().moveCount(), before);
  }
  shell_test::SaveShot(w, "vormund_end.png");
  // Which ending comes is left open; the closing sound is the same for the three.
  EXPECT_TRUE(status() == "White won" || status() == "Black won" || status() == "Draw") << status().toStdString();
  EXPECT_EQ(played().back(), shell::SND_OVER);
}

}  // namespace
}  // namespace vormund
