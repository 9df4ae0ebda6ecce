// The Mallovik window played as a new player would: the home field of type 1 waiting for
// Continue, plungers clicked to push a line off home and back, a crossing line refused, and
// type 2's discs and arrows with a line moved and brought home until the caption smiles.
#include "games/sliding/mallovik/mallovik_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

namespace mallovik {
namespace {

class MallovikWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmMallovik* open() { return GameWindowTest::open<frmMallovik>(QStringLiteral("Mallovik")); }
  void pressContinue() { child<shell::ctrl_SkinableButton>("cmdCont")->Click(); }
  static void press(frmMallovik* w, int k) { shell_test::Click(w->picField(k), QPoint(15, 15)); }
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_CLICK)); }
};

TEST_F(MallovikWindowTest, TypeOneShowsItsHomeFieldThenPushesLines) {
  frmMallovik* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(319, 320));
  EXPECT_TRUE(shell::gHelpText.startsWith("Shift the exact number (4 in type 1, 3 in type 2)"));
  EXPECT_TRUE(action("va0")->isChecked());
  EXPECT_FALSE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  // Block 0 at field (0, 0), grid (2, 2); the upper plunger of column 0 above it, 30 pixels higher.
  EXPECT_EQ(w->picField(0)->geometry(), QRect(39 + 60, 40 + 60, 31, 31));
  EXPECT_EQ(w->picField(24)->geometry(), QRect(39 + 60, 40 + 0, 31, 61));
  EXPECT_EQ(w->picField(28)->geometry(), QRect(39 + 0, 40 + 60, 61, 31));
  const QColor yellow = w->picField(0)->image().pixelColor(25, 5);
  EXPECT_GT(yellow.red(), 200);
  EXPECT_GT(yellow.green(), 200);
  EXPECT_LT(yellow.blue(), 160);
  shell_test::SaveShot(w, "mallovik-type1-home.png");
  press(w, 28);
  EXPECT_EQ(w->game().moveCount(), 0) << "clicks wait for Continue";
  pressContinue();
  EXPECT_TRUE(child<shell::ctrl_SkinableButton>("cmdCont")->isHidden());
  shell_test::SaveShot(w, "mallovik-type1-dealt.png");
  // Lay the home field again by hand and play it: row 0 off home, column 0 refused, row 0 back.
  MallovikGame home;
  home.newGame();
  w->game().setSlots(home.itemSlots());
  press(w, 28);
  EXPECT_EQ(w->game().moveCount(), 1);
  EXPECT_EQ(w->picField(28)->geometry().topLeft(), QPoint(39 + 30 * 2 - 30, 40 + 60));
  press(w, 24);
  EXPECT_EQ(w->game().moveCount(), 1) << "row 0's plunger stands in column 0";
  EXPECT_EQ(clicks(), 1);
  shell_test::SaveShot(w, "mallovik-type1-pushed.png");
  press(w, 20);
  EXPECT_EQ(status(), "M 2 :-)");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
}

TEST_F(MallovikWindowTest, TypeTwoMovesALineOfThreeDiscsAndBringsItHome) {
  frmMallovik* w = open();
  ASSERT_NE(w, nullptr);
  action("va1")->trigger();
  EXPECT_TRUE(action("va1")->isChecked());
  EXPECT_EQ(w->picField(7)->geometry(), QRect(38 + 66 + 39, 38 + 33 + 40, 34, 34)) << "a disc of every goal";
  EXPECT_TRUE(w->picField(0)->isHidden()) << "corners are never used";
  EXPECT_FALSE(w->picField(1)->isHidden()) << "an arrow";
  shell_test::SaveShot(w, "mallovik-type2-goal.png");
  pressContinue();
  EXPECT_FALSE(w->game().IsGoalReached());
  shell_test::SaveShot(w, "mallovik-type2-scrambled.png");
  // A nine-disc goal laid by hand: column 1 up with its top arrow, then down with its bottom one.
  Discs goal{};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) goal[static_cast<std::size_t>(r * gridSide + c)] = 3 * (r - 1) + c;
  w->game().setDiscs(goal, goal);
  press(w, 1);
  EXPECT_EQ(w->game().cell(0, 1), 1);
  EXPECT_EQ(w->game().moveCount(), 1);
  press(w, 1);
  EXPECT_EQ(w->game().moveCount(), 1) << "the disc covers the top arrow";
  press(w, 21);
  EXPECT_EQ(status(), "M 2 :-)");
  shell_test::SaveShot(w, "mallovik-type2-solved.png");
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().moveCount(), 0);
}

}  // namespace
}  // namespace mallovik
