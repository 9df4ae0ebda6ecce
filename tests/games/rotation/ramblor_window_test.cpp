// The Ramblor window played as a new player would: opened on the empty 7 x 7 board with
// "Continue", the options before play, the first tick at Continue and the timer running,
// catches with each button, "Pause Game" refusing clicks with the beep, a board size chosen,
// and the game over once the board fills.
#include "games/rotation/ramblor/ramblor_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace ramblor {
namespace {

// Plays through mouse clicks and menu actions, but lays the pieces straight into the game so that
// the outcome does not depend on random ones. Continue must be pressed before catches count, and
// it lays pieces of its own, which layOnly clears away. The checks then compare the game's cells
// with the caption, the beeps and the recorded sounds.
class RamblorWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  // Hides the base class's open template, so the call inside has to name that class.
  frmRamblor* open() { return GameWindowTest::open<frmRamblor>(QStringLiteral("Ramblor")); }
  void pressContinue() { shell_test::Click(child("cmdCont"), QPoint(40, 12)); }
  static void press(frmRamblor* w, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    // Read at each click because the cell size changes with the dimension. The column gives x and
    // the row gives y. The 7 x 7 board is 260 = 7 * 37 + 1 wide, so with cells of 37 row 2, column
    // 3 is clicked at (129, 92).
    const int a = w->cellSize();
    shell_test::Click(w->board(), QPoint(a * column + a / 2, a * row + a / 2), button);
  }
  // Lays one piece on an otherwise empty board.
  static void layOnly(frmRamblor* w, int row, int column, std::int16_t piece) {
    for (int r = 0; r < w->game().side(); ++r)
      for (int c = 0; c < w->game().side(); ++c) w->game().setCell(r, c, kEmpty);
    w->game().setCell(row, column, piece);
  }
  // Bound while the fixture is being constructed, so the base class must have set sounds by then;
  // SetUp would be too late.
  std::vector<int>& played = sounds->played;
};

TEST_F(RamblorWindowTest, OpensOnTheEmptyBoardAndContinueStartsTheTicks) {
  frmRamblor* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(358, 358));
  EXPECT_TRUE(shell::gHelpText.startsWith("Catch the yellow or green pieces"));
  EXPECT_TRUE(action("pie2")->isChecked());
  EXPECT_TRUE(action("dime4")->isChecked());
  EXPECT_EQ(action("dime4")->text(), "7x7");
  EXPECT_EQ(action("paga")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(w->board()->geometry(), QRect(48, 48, 260, 260));
  EXPECT_FALSE(w->timer().isActive());
  EXPECT_FALSE(child("cmdCont")->isHidden());
  // The menu's enabled state is brought up to date by refresh, so it is called before each look at
  // mnuOptions.
  w->gameMenu().refresh();
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  shell_test::SaveShot(w, "ramblor_start.png");

  // Chosen before Continue, since the options are disabled once play begins.
  action("skill")->trigger();
  EXPECT_EQ(w->timer().interval(), 3500);
  pressContinue();
  EXPECT_TRUE(child("cmdCont")->isHidden());
  EXPECT_TRUE(w->timer().isActive());
  EXPECT_EQ(status(), "S 0");
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  int pieces = 0;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) pieces += w->game().cell(r, c) != kEmpty ? 1 : 0;
  // Exactly the three pieces of the tick at Continue. The next tick is 3.5 seconds away.
  EXPECT_EQ(pieces, 3);
  shell_test::SaveShot(w, "ramblor_playing.png");
}

TEST_F(RamblorWindowTest, CatchesScoreAndWrongClicksTurnRedWhilePauseOnlyBeeps) {
  frmRamblor* w = open();
  ASSERT_NE(w, nullptr);
  pressContinue();
  layOnly(w, 2, 3, kYellow);
  press(w, 2, 3);
  // Already empty and not kCaught: the window has finished showing the catch by the time the click
  // returns.
  EXPECT_EQ(w->game().cell(2, 3), kEmpty);
  EXPECT_EQ(status(), "S 1");
  EXPECT_EQ(played.back(), shell::SND_BOTTLE);
  layOnly(w, 6, 6, kGreen);
  press(w, 6, 6, Qt::RightButton);
  EXPECT_EQ(status(), "S 2");
  layOnly(w, 0, 0, kGreen);
  press(w, 0, 0);
  EXPECT_EQ(w->game().cell(0, 0), kRed);
  EXPECT_EQ(sounds->beeps, 1);
  // Remembered so that the two ignored clicks can be shown to add no sound.
  const std::size_t sounded = played.size();
  press(w, 0, 0);
  press(w, 5, 1);
  EXPECT_EQ(sounds->beeps, 1) << "red and empty cells take no clicks";
  EXPECT_EQ(played.size(), sounded);

  action("paga")->trigger();
  EXPECT_TRUE(action("paga")->isChecked());
  layOnly(w, 4, 4, kYellow);
  press(w, 4, 4);
  EXPECT_EQ(w->game().cell(4, 4), kYellow);
  EXPECT_EQ(sounds->beeps, 2);
  action("newg")->trigger();
  EXPECT_TRUE(action("paga")->isChecked()) << "Pause stays across New Game";
  // The timer waits for Continue again, whatever the pause setting.
  EXPECT_FALSE(w->timer().isActive());
}

TEST_F(RamblorWindowTest, ADimensionEmptiesTheBoardAndAFullBoardEndsTheGame) {
  frmRamblor* w = open();
  ASSERT_NE(w, nullptr);
  action("dime0")->trigger();
  EXPECT_EQ(w->game().side(), 3);
  // Each of the three cells is 45 wide, and one more pixel makes 136.
  EXPECT_EQ(w->board()->geometry().width(), 3 * 45 + 1);
  EXPECT_FALSE(child("cmdCont")->isHidden());
  pressContinue();
  // Leaves only (0, 0) and (0, 1) empty. The other seven are red, which a tick keeps, so it has to
  // fill the board.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) w->game().setCell(r, c, r == 0 && c < 2 ? kEmpty : kRed);
  // Called on the game itself, so the window has not yet taken notice of the end.
  w->game().timerTick();  // the last two cells fill
  w->gameMenu().refresh();
  EXPECT_TRUE(w->game().gameOver());
  // The window follows at its next drawing, as after a tick of its timer.
  action("paga")->trigger();
  press(w, 0, 0);
  // The second trigger takes the pause off again, leaving the setting as it was.
  action("paga")->trigger();
  shell_test::SaveShot(w, "ramblor_over.png");
  // Nothing was caught in this game, so the score is still 0 and the end has not replaced the
  // caption.
  EXPECT_EQ(status(), "S 0") << "the caption keeps the score";
  action("newg")->trigger();
  EXPECT_FALSE(child("cmdCont")->isHidden());
  EXPECT_FALSE(w->timer().isActive());
}

}  // namespace
}  // namespace ramblor
