// The Nim window played as a new user plays it: opened from the table, options chosen,
// Continue pressed, matches clicked with the computer answering, to the end of the row.
#include "games/rotation/nim/nim_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_matches.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace nim {

namespace {

// The tests choose options through the menu actions, press Continue and click slots, then compare
// the caption, the sounds and the matches left. Options come before Continue, since the menu is
// disabled during play.
class NimWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmNim>(QStringLiteral("Nim"));
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  // A slot is 30 pixels wide and the click goes to its middle: slot 3 is hit at x = 105.
  void clickSlot(int slot) { shell_test::Click(board(), QPoint(30 * slot + 15, 60)); }
  int firstMatch() const {
    const Slots& s = window->game().slotStates();
    // On an empty row this gives the number of slots, one past the last, so callers use it while
    // matches remain.
    return int(std::find(s.begin(), s.end(), kMatch) - s.begin());
  }
  // The record runs over the whole test, so the expected counts include every move so far, the
  // computer's too.
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmNim* window = nullptr;
};

TEST_F(NimWindowTest, OpensOnARowWaitingForContinueWithTheMenusAsDesigned) {
  EXPECT_EQ(window->size(), frmNim::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove by clicking, 1, 2 or 3 matches from your left side."));
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  // The three checked items are the defaults, which the later tests rely on for whatever they do
  // not choose themselves.
  EXPECT_TRUE(action("pmo0")->isChecked());
  EXPECT_TRUE(action("bp2")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_EQ(child<QMenu>("edededf")->title(), "Your opponent, right side player");
  EXPECT_EQ(status(), "");
  // The first match stands where the row begins, drawn with the shared standing match.
  const int first = firstMatch();
  const QImage& match = shell::ArtPicture(shell::kMatchUprightArt);
  // The match picture lies with its corner at the slot's left edge and the board's top, so a point
  // in the picture maps to the slot by adding 30 * first to x.
  EXPECT_EQ(board()->pixelAt(30 * first + 12, 8), match.pixel(12, 8));
  // In play, the second match from the left would mean taking two; here the count must not change.
  clickSlot(first + 1);
  EXPECT_EQ(window->game().matchesLeft(), window->game().startCount()) << "clicks wait for Continue";
  shell_test::SaveShot(window, "nim_start.png");
}

TEST_F(NimWindowTest, AgainstLevelTwoTheLeftSideTakesAndTheComputerAnswersToTheEnd) {
  // Gives the left side the first move, so the caption after Continue is certain and the first
  // click is the player's.
  action("wgf0")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "Left side turn");
  // A pass removes at least one match and a row has at most 16, so 20 turns are ample; the limit
  // keeps a stalled game from looping for ever.
  for (int turn = 0; turn < 20 && !window->game().gameOver(); ++turn) {
    const int before = window->game().matchesLeft();
    // The computer has answered by the time the click returns, so the next pass finds the left
    // side to move again.
    clickSlot(firstMatch());  // one match each time
    EXPECT_LT(window->game().matchesLeft(), before);
    if (turn == 0) shell_test::SaveShot(window, "nim_play.png");
  }
  ASSERT_TRUE(window->game().gameOver());
  // The deal is random and so is its winner under this simple play; either caption is a proper
  // end.
  EXPECT_TRUE(status() == "Right side won" || status() == "Left side won");
  EXPECT_GE(played(shell::SND_CLICK), 2);
  EXPECT_EQ(played(shell::SND_OVER), 1);
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(status(), "");
}

TEST_F(NimWindowTest, ARightSideComputerFirstMovesAsContinueIsPressed) {
  // With the right side first and played by the computer, its move is over before pressContinue
  // returns, and the turn has passed to the left.
  action("wgf1")->trigger();
  action("bp1")->trigger();
  pressContinue();
  EXPECT_LT(window->game().matchesLeft(), window->game().startCount());
  EXPECT_EQ(status(), "Left side turn");
}

TEST_F(NimWindowTest, NewGameDuringAMoveIsRefusedWithTheBeep) {
  action("wgf0")->trigger();
  // A human on the right keeps the computer from answering, so the one click accounts for all the
  // matches taken.
  action("bp0")->trigger();
  pressContinue();
  const int count = window->game().startCount();
  // The last function starts the move, and the new game is asked for while taking() holds. The
  // result must be true, or the request never met a move under way.
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().taking(); }, [&] { action("newg")->trigger(); },
                                       [&] { clickSlot(firstMatch()); }));
  EXPECT_EQ(sounds->beeps, 1);
  // A new deal changes the count, so an equal count shows that none was made.
  EXPECT_EQ(window->game().startCount(), count);
  EXPECT_EQ(window->game().matchesLeft(), count - 1);
  EXPECT_EQ(status(), "Right side turn");
}

}  // namespace

}  // namespace nim
