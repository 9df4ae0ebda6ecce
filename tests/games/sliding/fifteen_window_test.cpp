// The Fifteen window played as a new player would: the solved 4 x 4 board waiting for
// Continue, a deal, a click sliding a whole line with one sound, Hint pressed until solved,
// and every size laid out in the middle of the window.
#include "games/sliding/fifteen/fifteen_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace fifteen {
namespace {

// Fixture for the window tests. Finding child widgets and menu actions, reading the status text
// and the recorded sounds all come from the shared base, and this class adds only what a Fifteen
// test needs.
class FifteenWindowTest : public shell_test::GameWindowTest {
 protected:
  // Runs before each test body, so the sliding windows are registered by the time open() asks for
  // one by name.
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmFifteen* open() { return GameWindowTest::open<frmFifteen>(QStringLiteral("Fifteen")); }
  // Row comes first, then column, both from 0, and the click lands on the centre of that cell in
  // the board picture.
  static void press(frmFifteen* w, int row, int col) { shell_test::Click(w->picBoard(), frmFifteen::CellCentre(row, col)); }
  void pressContinue() { child<shell::ctrl_SkinableButton>("cmdCont")->Click(); }
  // Counts over the whole recorded history, which is why a test takes the count before a click and
  // compares it afterwards.
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_CLICK)); }
};

TEST_F(FifteenWindowTest, OpensSolvedAndWaitsForContinue) {
  frmFifteen* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 389));
  // Four tiles and the border make 143 pixels. (390 - 143) / 2 is 123.5 and (389 - 143) / 2 is
  // 123, so whole-number division gives 123 for both.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(123, 123, 143, 143));
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the numbers in numerical order"));
  EXPECT_TRUE(w->game().solved());
  EXPECT_FALSE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  EXPECT_FALSE(action("mnuHint")->isEnabled());
  EXPECT_TRUE(action("sp2")->isChecked());
  // Cell (3, 2) is beside the blank in the last corner, so this click would break the solved order
  // if it were accepted.
  press(w, 3, 2);
  EXPECT_TRUE(w->game().solved()) << "clicks wait for Continue";
  // Twelve pixels left of the centre is still inside the tile, whose pitch is 35.
  const QColor red = w->picBoard()->image().pixelColor(frmFifteen::CellCentre(0, 1) + QPoint(-12, 0));
  EXPECT_GT(red.red(), 200);
  EXPECT_LT(red.green(), 80);
  shell_test::SaveShot(w, "fifteen-start.png");
}

TEST_F(FifteenWindowTest, APlayerSlidesALineAndHintsTheRestHome) {
  frmFifteen* w = open();
  ASSERT_NE(w, nullptr);
  pressContinue();
  EXPECT_TRUE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(action("mnuHint")->isEnabled());
  shell_test::SaveShot(w, "fifteen-dealt.png");
  // The far tile of the blank's row: every tile between slides, with one click.
  const int row = w->game().blankRow();
  // Picks the end of the row at least two columns from the blank, so more than one tile has to
  // slide: a blank in column 1 gives 3, a blank in column 2 gives 0.
  const int far = w->game().blankCol() < 2 ? 3 : 0;
  const int before = clicks();
  press(w, row, far);
  EXPECT_EQ(w->game().blankCol(), far);
  EXPECT_EQ(clicks(), before + 1);
  // The bound makes a plan that never finishes fail at the next check instead of hanging the test.
  for (int presses = 0; presses < 2000 && !w->game().solved(); ++presses) action("mnuHint")->trigger();
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_FALSE(action("mnuHint")->isEnabled());
  shell_test::SaveShot(w, "fifteen-solved.png");
  // A new game goes back to waiting for Continue, which clears the smiley and opens the options
  // that were closed during play.
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(FifteenWindowTest, EverySizeIsCentredAndDealsOnContinue) {
  frmFifteen* w = open();
  ASSERT_NE(w, nullptr);
  for (int side = kSmallestSide; side <= kLargestSide; ++side) {
    // The size items are numbered two below the side, so side 4 triggers sp2. The temporary byte
    // array lives until the end of the whole statement, so the name pointer stays valid during the
    // call.
    action(QStringLiteral("sp%1").arg(side - 2).toLatin1().constData())->trigger();
    const int pixels = side * kTilePitch + 3;
    EXPECT_EQ(w->picBoard()->geometry(), QRect((390 - pixels) / 2, (389 - pixels) / 2, pixels, pixels));
    EXPECT_TRUE(w->game().solved());
    EXPECT_EQ(status(), "");
  }
  // The loop leaves the largest size selected, so this deal and its picture are of that board.
  pressContinue();
  shell_test::SaveShot(w, "fifteen-10.png");
}

}  // namespace
}  // namespace fifteen
