// The Chomp window played as a new user plays it: Continue, bites by clicks with the
// computer answering, to the end.
#include "games/rotation/chomp/chomp_window.h"
#include "games/rotation/common/stone_grid_view.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace chomp {

namespace {

// Drives a game through the real controls: options by their actions, Continue and the places by
// mouse clicks. Results are read back from the window's game, the status caption and the recorded
// sounds.
class ChompWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmChomp>(QStringLiteral("Chomp"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use window
    // without checking it again.
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // isHidden reports whether the button itself was hidden, whatever the visibility of its parents.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  // The rules count rows from 1 at the bottom, the grid from 0 at the top: row 4 becomes grid row
  // 0 and row 1 becomes 3. The offset puts the click inside the place rather than on its corner.
  void clickPlace(int row, int column) {
    shell_test::Click(board(), rotation::StonePlaceCorner(kRows - row, column - 1) + QPoint(16, 16));
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmChomp* window = nullptr;
};

TEST_F(ChompWindowTest, AGameAgainstTheComputerEndsWithAWinner) {
  EXPECT_EQ(window->size(), frmChomp::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Win removing the last piece before opponent."));
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(action("oppo1")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_EQ(child<QMenu>("hjk89")->title(), "Your opponent, Oppo player");
  shell_test::SaveShot(window, "chomp_start.png");
  clickPlace(4, 7);
  EXPECT_EQ(window->game().place(4, 7), kPiece) << "clicks wait for Continue";
  // Who goes first and the opponent have to be chosen before Continue, which disables the Options
  // menu.
  action("wgf0")->trigger();
  action("oppo2")->trigger();
  pressContinue();
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "Your turn");
  clickPlace(1, 1);
  EXPECT_EQ(played(shell::SND_CLICK), 0) << "the poisoned place";
  // Eats rows 3 and 4 from column 5 on, which is why place (4, 7) is gone afterwards.
  clickPlace(3, 5);
  EXPECT_EQ(window->game().place(4, 7), kEaten);
  EXPECT_EQ(played(shell::SND_CLICK), 2) << "the bite and the computer's answer";
  shell_test::SaveShot(window, "chomp_play.png");
  // Thirty turns are ample: the board starts with 28 places and each click eats at least one. The
  // bound stops the test from hanging if clicks are ignored.
  for (int turn = 0; turn < 30 && !window->game().gameOver(); ++turn) {
    const RowLengths r = window->game().rowLengths();
    // Row 1 is bitten only once row 2 is empty. It then holds at least two places, since a single
    // one would have ended the game, so the click never lands on the poison.
    const int row = r[1] > 0 ? 2 : 1;  // nibble a row end
    clickPlace(row, r[std::size_t(row - 1)]);
  }
  ASSERT_TRUE(window->game().gameOver());
  // Who wins depends on the computer's replies, so either caption is accepted.
  EXPECT_TRUE(status() == "You won" || status() == "Oppo won");
  EXPECT_EQ(played(shell::SND_OVER), 1);
}

TEST_F(ChompWindowTest, AComputerGoingFirstBitesAtContinueAndNewGameWaitsForItsBite) {
  action("wgf1")->trigger();
  pressContinue();
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_EQ(status(), "Your turn");
  // The human's bite starts the busy period, and New Game is triggered while biting() holds. The
  // command must beep and be dropped; had it gone through, Continue would be showing again.
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().biting(); }, [&] { action("newg")->trigger(); },
                                       [&] { clickPlace(2, 1); }));
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_FALSE(continueShown());
}

}  // namespace

}  // namespace chomp
