// The Trannic window played as a new player would: opened on the ordered row with "Continue",
// the shuffle, a click on each half starting a move on the 50 ms timer, the jumping apple drawn
// over the others, clicks ignored and New Game beeping during the move, and the win.
#include "games/rotation/trannic/trannic_window.h"

#include "games/rotation/rotation_windows.h"
#include "games/rotation/trannic/trannic_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace trannic {
namespace {

class TrannicWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmTrannic* open() { return GameWindowTest::open<frmTrannic>(QStringLiteral("Trannic")); }
  void pressContinue() { shell_test::Click(child("cmdCont"), QPoint(40, 12)); }
  static bool moveEnds(frmTrannic* w) {
    for (int waited = 0; waited < 5000 && w->game().animating(); waited += 10) QTest::qWait(10);
    return !w->game().animating();
  }
  std::vector<int>& played = sounds->played;
};

TEST_F(TrannicWindowTest, OpensOnTheOrderedRowAndClicksWaitForContinue) {
  frmTrannic* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(552, 130));
  EXPECT_TRUE(shell::gHelpText.startsWith("Rotate the apples back"));
  EXPECT_EQ(w->mnuOptions(), nullptr);
  EXPECT_FALSE(child("cmdCont")->isHidden());
  for (int k = 0; k < kApples; ++k) {
    const QPoint card(14 + 75 * k + 37, 11 + 44);
    EXPECT_EQ(w->board()->pixelAt(card.x(), card.y()), CardPicture(k).pixel(37, 44)) << k;
  }
  shell_test::SaveShot(w, "trannic_row.png");
  shell_test::Click(w->board(), QPoint(100, 50));
  EXPECT_FALSE(w->game().animating());
  EXPECT_TRUE(played.empty());
}

TEST_F(TrannicWindowTest, AMoveRunsOnTheTimerWithTheJumperOnTopAndRefusesNewGame) {
  frmTrannic* w = open();
  ASSERT_NE(w, nullptr);
  pressContinue();
  EXPECT_TRUE(child("cmdCont")->isHidden());
  w->game().setPlaces({0, 1, 2, 3, 4, 5, 6});
  shell_test::Click(w->board(), QPoint(400, 60));  // the right half
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_TRUE(w->game().animating());
  EXPECT_TRUE(w->timer().isActive());
  EXPECT_EQ(w->timer().interval(), 50);
  // Somewhere on its way the jumping apple covers the apple it passes.
  for (int waited = 0; waited < 5000 && w->game().layers().layerX[3] < 350; waited += 5) QTest::qWait(5);
  ASSERT_TRUE(w->game().animating());
  const QPoint jumper(static_cast<int>(w->game().layers().layerX[3]) + 37, 11 + 44);
  EXPECT_EQ(w->board()->pixelAt(jumper.x(), jumper.y()), CardPicture(3).pixel(37, 44));
  shell_test::SaveShot(w, "trannic_moving.png");
  shell_test::Click(w->board(), QPoint(100, 60));
  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(played.size(), 1u) << "the click during the move is ignored";
  ASSERT_TRUE(moveEnds(w));
  EXPECT_FALSE(w->timer().isActive());
  EXPECT_EQ(w->game().apples()[3].loc, 6);
  EXPECT_TRUE(child("cmdCont")->isHidden()) << "New Game did not run";

  // Three more right turns restore the row: the smile.
  for (int turn = 0; turn < 3; ++turn) {
    shell_test::Click(w->board(), QPoint(400, 60));
    ASSERT_TRUE(moveEnds(w));
  }
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(child("cmdCont")->isHidden());
}

}  // namespace
}  // namespace trannic
