// The Wostrel window played as a new player would: the solved "8 balls" board waiting for
// Continue, a mix, a click sliding several balls with one sound, the "9 balls" board, and a
// last click that solves it.
#include "games/sliding/wostrel/wostrel_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace wostrel {
namespace {

class WostrelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmWostrel* open() { return GameWindowTest::open<frmWostrel>(QStringLiteral("Wostrel")); }
  // A press on the middle of a place's ball.
  static void press(frmWostrel* w, int place) {
    const Variant v = w->game().variant();
    shell_test::Click(v == kEightBalls ? w->picBoard1() : w->picBoard2(),
                      frmWostrel::BallCorner(v, place) + QPoint(22, 22));
  }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  shell::ctrl_SkinableButton* cont() { return child<shell::ctrl_SkinableButton>("cmdCont"); }
};

TEST_F(WostrelWindowTest, OpensSolvedMixesOnContinueAndSlidesSeveralBallsWithOneClick) {
  frmWostrel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(256, 233));
  EXPECT_EQ(shell::gHelpText.count("\r\n"), 2);
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the balls back to the starting positions."));
  EXPECT_TRUE(action("opm0")->isChecked());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_FALSE(cont()->isHidden());
  EXPECT_FALSE(w->picBoard1()->isHidden());
  EXPECT_TRUE(w->picBoard2()->isHidden());
  // Ball 1, yellow, top left; the empty centre shows the board.
  const QColor one = w->picBoard1()->image().pixelColor(frmWostrel::BallCorner(kEightBalls, 1) + QPoint(10, 30));
  EXPECT_GT(one.red(), 150);
  EXPECT_GT(one.green(), 150);
  EXPECT_LT(one.blue(), 90);
  shell_test::SaveShot(w, "wostrel-8-start.png");
  press(w, 2);
  EXPECT_EQ(w->game().holePlace(), 0) << "clicks wait for Continue";

  cont()->Click();
  EXPECT_TRUE(cont()->isHidden());
  EXPECT_TRUE(w->game().playing());
  shell_test::SaveShot(w, "wostrel-8-mixed.png");
  // The empty place to the centre, then to the far side of the ring: three balls in one click.
  press(w, 0);
  ASSERT_EQ(w->game().holePlace(), 0);
  const int clicks = played(shell::SND_CLICK);
  const Places before = w->game().places();
  press(w, 8);
  EXPECT_EQ(w->game().holePlace(), 8);
  EXPECT_EQ(w->game().places()[0], before[6]);
  EXPECT_EQ(w->game().places()[7], before[8]);
  EXPECT_EQ(played(shell::SND_CLICK), clicks + 1);
  press(w, 8);
  EXPECT_EQ(played(shell::SND_CLICK), clicks + 1) << "the empty place itself";
}

TEST_F(WostrelWindowTest, TheNineBallBoardIsPlayedToItsSolve) {
  frmWostrel* w = open();
  ASSERT_NE(w, nullptr);
  action("opm1")->trigger();
  EXPECT_TRUE(action("opm1")->isChecked());
  EXPECT_TRUE(w->picBoard1()->isHidden());
  EXPECT_FALSE(w->picBoard2()->isHidden());
  EXPECT_FALSE(cont()->isHidden());
  const QColor white = w->picBoard2()->image().pixelColor(frmWostrel::BallCorner(kNineBalls, 10) + QPoint(22, 30));
  EXPECT_GT(qGray(white.rgb()), 200) << "the white ball in the channel";
  shell_test::SaveShot(w, "wostrel-9-start.png");
  cont()->Click();
  shell_test::SaveShot(w, "wostrel-9-mixed.png");

  // One click from home: ball 5 in the channel, place 5 empty.
  Places places{};
  for (int p = 0; p < kMostPlaces; ++p) places[static_cast<std::size_t>(p)] = p;
  places[5] = kEmpty;
  places[10] = 5;
  places[0] = kWhiteBall;
  w->game().setPlaces(places);
  press(w, 10);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  const Places solved = w->game().places();
  press(w, 5);
  EXPECT_EQ(w->game().places(), solved) << "the solved board takes no clicks";
  shell_test::SaveShot(w, "wostrel-9-solved.png");

  action("opm0")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(w->picBoard1()->isHidden());
  EXPECT_FALSE(cont()->isHidden());
}

}  // namespace
}  // namespace wostrel
