// The Varikon window played as a new player would: the solved cube in both views waiting for
// Continue, a deal, clicks on the cubes in line with the hole, the quarter turns, the three
// variants, and a 2 x 2 x 2 cube played home with the mouse until the caption smiles.
#include "games/sliding/varikon/varikon_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace varikon {
namespace {

class VarikonWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmVarikon* open() { return GameWindowTest::open<frmVarikon>(QStringLiteral("Varikon")); }
  void pressContinue() { child<shell::ctrl_SkinableButton>("cmdCont")->Click(); }
  // The top face of a place of the top layer in the left view, where the player clicks it.
  static QPoint TopFace(const VarikonGame& game, int place) {
    const int s = game.side();
    const int row = place / s % s, column = place % s;
    const int leftX = s == 3 ? 55 : 77;
    return {leftX + 22 * (column - row) + 22, 55 - 11 * (row + column) + 11};
  }
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_CLICK)); }
};

TEST_F(VarikonWindowTest, OpensSolvedInBothViewsAndWaitsForContinue) {
  frmVarikon* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(306, 169));
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the small cubes so that the outside faces show only the white spots."));
  EXPECT_FALSE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(action("mnuVariant1")->isChecked());
  EXPECT_EQ(status(), "");
  // A white spot on the top of the cube beside the hole, left view; the red top face beside the spot.
  const QImage& shown = w->picBuffer()->image();
  const QColor spot = shown.pixelColor(TopFace(w->game(), 1));
  EXPECT_GT(spot.lightness(), 200);
  const QColor body = shown.pixelColor(TopFace(w->game(), 1) + QPoint(-15, 0));
  EXPECT_GT(body.red(), 120);
  EXPECT_LT(body.green(), 80);
  shell_test::SaveShot(w, "varikon-start.png");
  shell_test::Click(w->picBuffer(), TopFace(w->game(), 1));
  EXPECT_TRUE(w->game().IsSolved()) << "clicks wait for Continue";
}

TEST_F(VarikonWindowTest, APlayerDealsSlidesAndTurnsTheCube) {
  frmVarikon* w = open();
  ASSERT_NE(w, nullptr);
  pressContinue();
  EXPECT_TRUE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(w->game().hole(), 0);
  shell_test::SaveShot(w, "varikon-dealt.png");
  const QImage before = w->picBuffer()->image();
  shell_test::Click(w->picBuffer(), TopFace(w->game(), 1));
  EXPECT_EQ(w->game().hole(), 1);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_NE(w->picBuffer()->image(), before);
  const QImage moved = w->picBuffer()->image();
  action("mnuRotate0")->trigger();
  EXPECT_NE(w->picBuffer()->image(), moved);
  EXPECT_EQ(w->game().moves(), 1) << "a turn is no move";
  action("mnuRotate1")->trigger();
  EXPECT_EQ(w->picBuffer()->image(), moved);
  action("mnuRetry")->trigger();
  EXPECT_EQ(w->game().moves(), 0);
  EXPECT_EQ(w->picBuffer()->image(), before);
  shell_test::SaveShot(w, "varikon-retried.png");
  action("newg")->trigger();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(w->game().IsSolved());
}

TEST_F(VarikonWindowTest, EachVariantShowsItsCubeAndASmallOneIsPlayedHome) {
  frmVarikon* w = open();
  ASSERT_NE(w, nullptr);
  action("mnuVariant2")->trigger();
  EXPECT_TRUE(action("mnuVariant2")->isChecked());
  pressContinue();
  shell_test::SaveShot(w, "varikon-two-moving.png");
  action("newg")->trigger();
  action("mnuVariant0")->trigger();
  EXPECT_EQ(w->game().side(), 2);
  shell_test::SaveShot(w, "varikon-small.png");
  pressContinue();
  // A small cube laid one slide from home, played by a click on the cube beside the hole.
  w->game().setCubes({1, 0, 2, 3, 4, 5, 6, 7}, 1);
  shell_test::Click(w->picBuffer(), TopFace(w->game(), 0));
  EXPECT_TRUE(w->game().IsSolved());
  EXPECT_EQ(status(), "M 1 :-)");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  EXPECT_EQ(clicks(), 0) << "the solving move plays no click";
  shell_test::SaveShot(w, "varikon-small-solved.png");
}

}  // namespace
}  // namespace varikon
