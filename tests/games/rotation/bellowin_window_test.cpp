// The Bellowin window played as a new player would: opened from the game table at Level 2,
// rings turned by clicks on the centres with each button, margins and the goal taking no
// clicks, a level chosen from "Skill", the win shown with ":-)", and the menu refused with the
// beep while a ring turns.
#include "games/rotation/bellowin/bellowin_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

namespace bellowin {
namespace {

class BellowinWindowTest : public shell_test::GameWindowTest {
 protected:
  // The window is opened by name from the table that this call fills, so it has to run before
  // open.
  void SetUp() override { rotation::RegisterRotationWindows(); }

  // This name hides the base class's template, hence the qualified call.
  frmBellowin* open() { return GameWindowTest::open<frmBellowin>(QStringLiteral("Bellowin")); }
  static void press(frmBellowin* w, int cell, Qt::MouseButton button = Qt::LeftButton) {
    // Shape1 gives the corner of a cell's place, and the offset moves the click inside the piece.
    shell_test::Click(w->Buffer(), frmBellowin::Shape1(cell) + QPoint(16, 16), button);
  }
  // The piece's face colour in the middle of a board cell.
  static QRgb faceOf(frmBellowin* w, int cell) {
    const QPoint at = frmBellowin::Shape1(cell) + QPoint(12, 12);
    return w->Buffer()->pixelAt(at.x(), at.y());
  }
  // Bound while the fixture is being constructed, before SetUp runs, so the base class must
  // already have created sounds by then.
  std::vector<int>& played = sounds->played;
};

TEST_F(BellowinWindowTest, OpensAtLevelTwoWithTheMixedHexagonAndItsGoal) {
  frmBellowin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(402, 227));
  EXPECT_TRUE(shell::gHelpText.startsWith("Rotate the groups of 6 pieces"));
  // The items count from 0 and the levels from 1: mie1 is level 2, and mie7 further down is level
  // 8.
  EXPECT_TRUE(action("mie1")->isChecked());
  EXPECT_EQ(action("tts")->text(), "New Game");
  EXPECT_EQ(w->game().level(), 2);
  EXPECT_NE(w->game().boardColor(), w->game().goalColor());
  // Same codes, same faces; different codes, different faces.
  for (int a = 0; a < kCells; ++a)
    for (int b = a + 1; b < kCells; ++b)
      EXPECT_EQ(faceOf(w, a) == faceOf(w, b), w->game().boardColor()[a] == w->game().boardColor()[b]) << a << " " << b;
  // The first sample lies inside the small piece and the second 11 pixels to its left, which is 3
  // pixels outside its place.
  const QPoint goal = frmBellowin::Shape2(9) + QPoint(8, 8);
  EXPECT_NE(w->Buffer()->pixelAt(goal.x(), goal.y()), w->Buffer()->pixelAt(goal.x() - 11, goal.y()))
      << "a small goal piece stands there";
  shell_test::SaveShot(w, "bellowin.png");
}

TEST_F(BellowinWindowTest, EachButtonTurnsTheRingItsWayAndMarginsTakeNoClicks) {
  frmBellowin* w = open();
  ASSERT_NE(w, nullptr);
  // This copy is turned with the same rule function after each click, so it follows what the
  // window's board should hold.
  Colours expected = w->game().boardColor();
  press(w, 9);
  RotateRing(expected, kLeftButton, 9);
  EXPECT_EQ(w->game().boardColor(), expected);
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  press(w, 13, Qt::RightButton);
  RotateRing(expected, kRightButton, 13);
  EXPECT_EQ(w->game().boardColor(), expected);
  press(w, 4, Qt::MiddleButton);
  EXPECT_EQ(w->game().boardColor(), expected);
  // Three clicks on centres gave three sounds. The count must stay at three after the clicks on
  // the margins and the goal.
  EXPECT_EQ(played.size(), 3u) << "the middle button clicks and animates only";
  for (int margin : {0, 7, 11, 16}) press(w, margin);
  shell_test::Click(w->Buffer(), frmBellowin::Shape2(9) + QPoint(8, 8));
  EXPECT_EQ(w->game().boardColor(), expected);
  EXPECT_EQ(played.size(), 3u);
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(BellowinWindowTest, ASkillLevelStartsAtOnceAndTheWinSmilesAndStopsTheClicks) {
  frmBellowin* w = open();
  ASSERT_NE(w, nullptr);
  action("mie7")->trigger();
  EXPECT_TRUE(action("mie7")->isChecked());
  EXPECT_FALSE(action("mie1")->isChecked());
  EXPECT_EQ(w->game().level(), 8);
  Colours almost = w->game().goalColor();
  // One right turn away from the goal, so a single left click on the same centre completes it.
  RotateRing(almost, kRightButton, 10);
  w->game().setBoard(almost);
  press(w, 10);
  ASSERT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  const Colours won = w->game().boardColor();
  // Cell 9 is a centre that would normally turn, so an unchanged board shows that the win stopped
  // the clicks.
  press(w, 9);
  EXPECT_EQ(w->game().boardColor(), won);
  action("tts")->trigger();
  EXPECT_FALSE(w->game().solved());
  EXPECT_EQ(w->game().level(), 8);
  EXPECT_EQ(status(), "");
}

TEST_F(BellowinWindowTest, WhileARingTurnsTheMenuAndClicksAreRefusedWithTheBeep) {
  frmBellowin* w = open();
  ASSERT_NE(w, nullptr);
  // A new game would draw another goal, so an unchanged goal shows that the menu item was refused.
  const Colours goal = w->game().goalColor();
  Colours expected = w->game().boardColor();
  RotateRing(expected, kLeftButton, 9);
  // The click on 9 starts the turn; while it runs, the menu item and a click on the board are both
  // tried.
  EXPECT_TRUE(shell_test::TryWhileBusy([w] { return w->game().turning(); },
                                       [this, w] {
                                         action("tts")->trigger();
                                         press(w, 5);
                                       },
                                       [w] { press(w, 9); }));
  EXPECT_EQ(w->game().goalColor(), goal);
  EXPECT_EQ(w->game().boardColor(), expected);
  // One beep for the menu item and one for the click. A click on a margin of a resting board, by
  // contrast, makes none.
  EXPECT_EQ(sounds->beeps, 2);
}

}  // namespace
}  // namespace bellowin
