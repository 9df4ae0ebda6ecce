// The Tindrel window played as a new user plays it: opened from the game table, Continue
// pressed, links clicked with the computer answering, and a game played to a win.
#include "games/lineup/lineup_windows.h"
#include "games/lineup/tindrel/tindrel_view.h"
#include "games/lineup/tindrel/tindrel_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tindrel {

namespace {

// Takes the Tindrel window through one whole session: the opening options, a smaller board,
// Continue, refused and accepted clicks, a finished game and a new one. SetUp opens the window for
// each test, and a failure there skips the test body, so the helpers can use `window` without a
// check. Clicks go to the centre of a cell's painted place, and the board is read to find links
// that can still be claimed.
class TindrelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    main.show();
    window = open<frmTindrel>(QStringLiteral("Tindrel"));
    ASSERT_NE(window, nullptr);
  }

  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickCell(int x, int y) { shell_test::Click(board(), CellPlace(x, y).center()); }
  // Takes the lowest x and then the lowest y among the inner links that can be claimed. False
  // means that none is left and no click was made.
  bool clickFirstLink() {
    const TindrelBoard& b = window->game().board();
    for (int x = 1; x < b.side() - 1; ++x)
      for (int y = 1; y < b.side() - 1; ++y)
        if (b.Claimable(x, y)) {
          clickCell(x, y);
          return true;
        }
    return false;
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmTindrel* window = nullptr;
};

TEST_F(TindrelWindowTest, OpensOnTheLatticeWaitingForContinueAndPlaysToAWin) {
  EXPECT_EQ(window->size(), frmTindrel::kSize);
  EXPECT_EQ(shell::gHelpText, "Make a crossing chain between your borders. Blue player has blue borders, yellow player "
                              "has red borders. You can populate empty cells only between your pieces, except the "
                              "margins.");
  EXPECT_TRUE(action("sp2")->isChecked());
  EXPECT_EQ(action("sp2")->text(), "11x11");
  EXPECT_TRUE(action("bp2")->isChecked());
  EXPECT_EQ(child<QMenu>("effrr")->title(), "Your opponent, yellow player");
  EXPECT_EQ(action("wgf1")->text(), "Yellow player");
  EXPECT_EQ(board()->size(), BoardPixels(11));
  shell_test::SaveShot(window, "tindrel_start.png");
  action("sp0")->trigger();
  // The picture has to shrink with the board, or the cell places used for the clicks below would
  // not match it.
  EXPECT_EQ(board()->size(), BoardPixels(7));
  action("wgf0")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_EQ(status(), "Blue's turn");
  // On this lattice (2, 1) holds a Blue piece and (0, 2) is a link on the margin, so neither click
  // may make a sound or use up the turn.
  clickCell(2, 1);
  clickCell(0, 2);
  EXPECT_TRUE(sounds->played.empty()) << "a piece and a margin link do nothing";
  clickCell(1, 1);
  // The computer's answer is complete when the click returns, which is why the turn is Blue's
  // again straight away.
  EXPECT_EQ(played(shell::SND_CLICK), 2) << "Blue's link and the computer's";
  EXPECT_EQ(status(), "Blue's turn");
  EXPECT_EQ(window->game().playerToMove(), kBlue);
  shell_test::SaveShot(window, "tindrel_play.png");
  // A 7x7 board has 13 inner links, and two are already claimed. The limit of 25 clicks is
  // therefore ample, and a click that finds no link before the end fails the test.
  for (int move = 0; move < 25 && !window->game().gameOver(); ++move) ASSERT_TRUE(clickFirstLink());
  EXPECT_TRUE(window->game().gameOver());
  EXPECT_TRUE(status() == "Blue won" || status() == "Yellow won");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "tindrel_over.png");
  // A new game goes back to waiting for Continue, with the move count at zero.
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(window->game().moves(), 0);
}

}  // namespace

}  // namespace tindrel
