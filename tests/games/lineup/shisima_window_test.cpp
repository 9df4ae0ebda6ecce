// The Shisima window played as a new player would: pieces moved by clicks on the points of
// the ring and the centre, against a second person and against the computer.
#include <gtest/gtest.h>

#include "games/lineup/lineup_windows.h"
#include "games/lineup/shisima/shisima_search.h"
#include "games/lineup/shisima/shisima_window.h"
#include "shell/window/globals.h"
#include "support/hunt_window_test_support.h"

namespace shisima {
namespace {

// Plays frmShisima through simulated clicks, so options, click handling, game state and status
// text are tested together. Each test opens the window, picks menu options, presses Continue and
// then makes moves as pairs of clicks. The rules-level board is read to find where to click, and
// the game object and status line are read to see what came of it.
class ShisimaWindowTest : public hunt_test::HuntWindowTest<lineup::RegisterLineupWindows> {
 protected:
  frmShisima* openShisima() { return openHunt<frmShisima>("Shisima"); }
  // A Move holds slot numbers, and SlotPoint gives the point where a slot stands now, so the
  // points are looked up at click time. That is why Move{7, 0} can be played twice below: the
  // piece goes out and then back.
  void clickMove(frmShisima* w, const Move& m) {
    clickBox(w, w->game().board().SlotPoint[m.piece]);
    clickBox(w, w->game().board().SlotPoint[m.empty]);
  }
};

TEST_F(ShisimaWindowTest, OpensWithTheDesignedOptionsAndWaitsForContinue) {
  frmShisima* w = openShisima();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmShisima::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  for (const char* item : {"bp3", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("bp3")->text(), "Computer - Level 3");
  // The three boxes checked lie on one diagonal, with corners at 8, 72 and 136, which is 64 apart
  // each time.
  EXPECT_EQ(w->boxPlace(7), QRect(8, 8, 34, 34)) << "point 7 top left";
  EXPECT_EQ(w->boxPlace(kCentre), QRect(72, 72, 34, 34));
  EXPECT_EQ(w->boxPlace(3), QRect(136, 136, 34, 34)) << "point 3 bottom right";
  clickBox(w, 1);
  EXPECT_EQ(w->game().selected(), -1) << "clicks wait for Continue";
  shell_test::SaveShot(w, "shisima_start.png");
}

TEST_F(ShisimaWindowTest, TwoPeoplePlayToALine) {
  frmShisima* w = openShisima();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_EQ(status(), "White's turn ");
  // White takes the centre and then 0 and 4 while Black shuffles along the top.
  for (const Move& m : {Move{2, 8}, Move{7, 0}, Move{3, 4}, Move{7, 0}, Move{1, 0}}) clickMove(w, m);
  shell_test::SaveShot(w, "shisima_won.png");
  EXPECT_EQ(status(), "White won") << w->game().moveCount();
  EXPECT_TRUE(w->game().gameOver());
}

TEST_F(ShisimaWindowTest, AgainstTheComputerAtLevelOne) {
  frmShisima* w = openShisima();
  ASSERT_NE(w, nullptr);
  choose("bp1");
  choose("wgf1");
  pressContinue(w);
  EXPECT_EQ(w->game().moveCount(), 1) << "the computer moved first";
  EXPECT_EQ(status(), "White's turn ");
  shell::RandomSource noise(4);
  // The cap of 40 keeps the test finite, as neither side is sure to win by then.
  for (int move = 0; move < 40 && !w->game().gameOver(); ++move) {
    const Choice choice = SearchMove(w->game().board(), hunt::kWhite, 0, noise);
    ASSERT_TRUE(choice.move);
    const int before = w->game().moveCount();
    clickMove(w, *choice.move);
    // The computer's reply may be counted within the same click pair, so the count has to grow but
    // not by exactly one.
    ASSERT_GT(w->game().moveCount(), before);
    if (move == 2) shell_test::SaveShot(w, "shisima_playing.png");
  }
  if (w->game().gameOver()) { EXPECT_TRUE(status() == "White won" || status() == "Black won") << status().toStdString(); }
}

}  // namespace
}  // namespace shisima
