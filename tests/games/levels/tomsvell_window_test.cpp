// The Tomsvell window played as a new player would: opened on a random level with the field
// over the help screen, level 1 walked out of with the arrows, the pushers' steps played on
// the frame loop with keys pressed meanwhile handled afterwards in order, a level command
// during the steps loading a clean level, and the help screen with its "OK".
#include "games/levels/tomsvell/tomsvell_window.h"

#include "games/levels/levels_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

namespace tomsvell {
namespace {

class TomsvellWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  // This name hides the base class's open template, so the call has to name GameWindowTest.
  frmTomsvell* open() { return GameWindowTest::open<frmTomsvell>(QStringLiteral("Tomsvell")); }
  // Menu items count from 0 and change prefix after the tenth: level 10 is lew9 and level 11 is
  // lew210.
  void goTo(int level) {
    action(QStringLiteral("%1%2").arg(QLatin1String(level <= 10 ? "lew" : "lew2")).arg(level - 1).toLatin1().constData())
        ->trigger();
  }
  static void press(frmTomsvell* w, char letter) {
    const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    const std::string letters = "UDLR";
    const auto at = letters.find(letter);
    // A letter outside UDLR, such as the W for a wait, is sent as Space: it moves no ball but
    // still sets the pushers going.
    shell_test::PressKey(w, at == std::string::npos ? Qt::Key_Space : keys[at]);
  }
  // A level whose first key sets a pusher going for a few cells.
  static int levelWithPushers() {
    // Asks the game model and not the window, so the search needs no frame loop. At least three
    // steps leave time for keys to arrive during the run; 0 means that no level qualifies, and the
    // callers assert against it.
    for (int level = 1; level <= kLevelCount; ++level) {
      TomsvellGame game;
      game.startLevel(level);
      game.key(0);
      if (game.pusherSteps().size() >= 3) return level;
    }
    return 0;
  }
  // The ball's place in pixels, one pixel inside its cell: column 8, row 10 gives 246, 316.
  static QPoint placeOf(int column, int row) { return {(column - 1) * kPitchPxForTest + 1, (row - 1) * kPitchPxForTest + 1}; }
  static constexpr int kPitchPxForTest = 35;
};

TEST_F(TomsvellWindowTest, OpensOnARandomLevelWithTheFieldOverTheHelpScreen) {
  frmTomsvell* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmTomsvell::kSize);
  // The level is random, so the expected caption is made from the number the game itself reports.
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  EXPECT_TRUE(shell::gHelpText.endsWith(QStringLiteral("submenu, 'Additional help'. ")));
  EXPECT_EQ(w->Field()->geometry(), frmTomsvell::kFieldRect);
  EXPECT_FALSE(w->Field()->isHidden());
  EXPECT_TRUE(w->cmdOK()->isHidden());
  goTo(1);
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->ballPlace(), placeOf(8, 10));
  shell_test::SaveShot(w, "tomsvell_level1.png");
}

TEST_F(TomsvellWindowTest, LevelOneIsLeftThroughTheExitAndThenArrowsDoNothing) {
  frmTomsvell* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  sounds->played.clear();
  const std::string keys = TomsvellSolutions()[0];
  for (char letter : keys) press(w, letter);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  // The whole list is compared, so the walk to the exit must have been silent.
  EXPECT_EQ(sounds->played, std::vector<int>{shell::SND_OVATION});
  EXPECT_EQ(w->ballPlace(), placeOf(8, 1));
  press(w, 'D');
  EXPECT_EQ(w->ballPlace(), placeOf(8, 1));
  action("lew0")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->ballPlace(), placeOf(8, 10));
}

TEST_F(TomsvellWindowTest, PusherStepsPlayOnTheFrameLoopAndKeptKeysFollowInOrder) {
  frmTomsvell* w = open();
  ASSERT_NE(w, nullptr);
  const int level = levelWithPushers();
  ASSERT_NE(level, 0);
  goTo(level);
  // What the model does with a wait and then up, left: the window must end the same.
  TomsvellGame model;
  model.startLevel(level);
  model.key(0);
  // Counted for the wait alone, before the model handles up and left.
  const std::size_t steps = model.pusherSteps().size();
  model.key(38);
  model.key(37);

  bool keptWhileStepping = false;
  // The last function sets the pushers going with a wait, and the middle one acts while
  // animating() holds. The result tells whether it got its chance; without that check the test
  // could pass with no key pressed during the steps.
  const bool tried = shell_test::TryWhileBusy([w] { return w->animating(); }, [&] {
    press(w, 'U');
    press(w, 'L');
    // Noted inside the function, since the kept keys are gone once the steps have ended. The ball
    // still on its start cell shows that neither key was handled early.
    keptWhileStepping = w->keptKeys() == 2 && w->game().field().ballAt(kStartColumn, kStartRow);
  }, [&] { press(w, 'W'); });
  EXPECT_TRUE(tried);
  EXPECT_TRUE(keptWhileStepping) << "the keys wait for the steps";
  EXPECT_FALSE(w->animating());
  EXPECT_EQ(w->keptKeys(), 0u);
  EXPECT_EQ(w->game().field(), model.field());
  EXPECT_GE(steps, 3u);
}

TEST_F(TomsvellWindowTest, ALevelCommandDuringTheStepsLoadsACleanLevel) {
  frmTomsvell* w = open();
  ASSERT_NE(w, nullptr);
  const int level = levelWithPushers();
  ASSERT_NE(level, 0);
  goTo(level);
  // Has to differ from the running level, so that the caption and field below can tell a real load
  // from no load.
  const int other = level == 1 ? 2 : 1;
  const bool tried = shell_test::TryWhileBusy([w] { return w->animating(); }, [&] {
    // This key is kept first, so the load has something to throw away; if it survived, the ball
    // would move on the new level.
    press(w, 'U');
    goTo(other);
  }, [&] { press(w, 'W'); });
  EXPECT_TRUE(tried);
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(other));
  // A level just started and given no key is the measure of a clean load.
  TomsvellGame fresh;
  fresh.startLevel(other);
  EXPECT_EQ(w->game().field(), fresh.field()) << "no kept key and no step reached the new level";
  EXPECT_FALSE(w->animating());
}

TEST_F(TomsvellWindowTest, TheHelpScreenHidesTheFieldTakesNoKeysAndOkReturns) {
  frmTomsvell* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  action("ah")->trigger();
  EXPECT_TRUE(w->Field()->isHidden());
  EXPECT_FALSE(w->cmdOK()->isHidden());
  EXPECT_EQ(w->cmdOK()->Caption(), QStringLiteral("OK"));
  EXPECT_EQ(w->cmdOK()->geometry(), QRect(454, 336, 73, 24));
  shell_test::SaveShot(w, "tomsvell_help.png");
  press(w, 'U');
  EXPECT_EQ(w->ballPlace(), placeOf(8, 10)) << "keys are ignored under the help";
  goTo(2);
  EXPECT_EQ(status(), QStringLiteral("L 2")) << "level commands load behind the help";
  // Loading a level must not bring the field back; that is left to the OK button.
  EXPECT_TRUE(w->Field()->isHidden());
  shell_test::Click(w->cmdOK(), QPoint(30, 12));
  EXPECT_FALSE(w->Field()->isHidden());
  EXPECT_TRUE(w->cmdOK()->isHidden());
  // Back to level 1, where a step up from the start is known to be free, to show that the click
  // has let keys through again.
  goTo(1);
  press(w, 'U');
  EXPECT_EQ(w->ballPlace(), placeOf(8, 9)) << "play goes on after OK";
}

}  // namespace
}  // namespace tomsvell
