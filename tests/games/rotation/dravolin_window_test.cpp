// The Dravolin window played as a new player would: opened on the first goal with
// "Continue", the deal, clicks in each quarter with each button, clicks outside the circles
// and with the middle button doing nothing, the win shown with ":-)" and New Game showing the
// other goal.
#include "games/rotation/dravolin/dravolin_window.h"

#include "games/rotation/dravolin/dravolin_art.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

namespace dravolin {
namespace {

class DravolinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmDravolin* open() { return GameWindowTest::open<frmDravolin>(QStringLiteral("Dravolin")); }
  void pressContinue() { shell_test::Click(child("cmdCont"), QPoint(40, 12)); }
  // A click at a board point.
  static void press(frmDravolin* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(w->board(), at, button);
  }
  static QRgb partShown(frmDravolin* w, int part) {
    const QPoint at = kPartCorner[static_cast<std::size_t>(part)] + (part % 2 == 0 ? QPoint(32, 14) : QPoint(14, 32));
    return w->board()->pixelAt(at.x(), at.y());
  }
  std::vector<int>& played = sounds->played;
};

TEST_F(DravolinWindowTest, OpensOnTheFirstGoalWithContinueAndTakesNoClicksYet) {
  frmDravolin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(163, 163));
  EXPECT_EQ(w->board()->geometry(), frmDravolin::kBoardPlace);
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the circles back"));
  EXPECT_EQ(w->mnuOptions(), nullptr);
  EXPECT_FALSE(child("cmdCont")->isHidden());
  EXPECT_EQ(w->game().partColor(), goalOne);
  for (int part = 0; part < kParts; ++part)
    for (int other = 0; other < kParts; ++other)
      EXPECT_EQ(partShown(w, part) == partShown(w, other), goalOne[part] == goalOne[other]) << part << " " << other;
  shell_test::SaveShot(w, "dravolin_goal.png");
  press(w, QPoint(60, 60));
  EXPECT_EQ(w->game().partColor(), goalOne);
  EXPECT_TRUE(played.empty());
}

TEST_F(DravolinWindowTest, ClicksTurnTheCircleOfTheirQuarterAndTheWinSmiles) {
  frmDravolin* w = open();
  ASSERT_NE(w, nullptr);
  pressContinue();
  EXPECT_TRUE(child("cmdCont")->isHidden());
  shell_test::SaveShot(w, "dravolin_dealt.png");
  Parts expected = w->game().partColor();
  press(w, QPoint(95, 50));  // on part 3, the top-left circle's side of it
  TurnCircle(expected, 0);
  press(w, QPoint(101, 50), Qt::RightButton);
  TurnCircle(expected, 3);
  press(w, QPoint(120, 120));
  TurnCircle(expected, 4);
  EXPECT_EQ(w->game().partColor(), expected);
  EXPECT_EQ(played.size(), 3u);
  press(w, QPoint(24, 150));
  press(w, QPoint(60, 60), Qt::MiddleButton);
  EXPECT_EQ(w->game().partColor(), expected);
  EXPECT_EQ(played.size(), 3u);
  EXPECT_EQ(sounds->beeps, 0);

  Parts almost = goalTwo;
  TurnCircle(almost, 7);
  w->game().setParts(almost);
  press(w, QPoint(60, 120));
  EXPECT_EQ(w->game().partColor(), goalTwo);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  action("newg")->trigger();
  EXPECT_EQ(w->game().partColor(), goalOne);
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(child("cmdCont")->isHidden());
}

}  // namespace
}  // namespace dravolin
