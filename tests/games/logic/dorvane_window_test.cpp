// The Dorvane window played as a new player would: the clue coins in the margins, reveals and
// crosses drawn on their cells, the counters below, the skill shown at once, and a won game.
#include "games/logic/dorvane/dorvane_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "smiley_pictures_test_support.h"
#include "support/window_test.h"

namespace dorvane {
namespace {

// Drives a real game window through simulated presses and menu actions, then checks the labels,
// the recorded sounds and the colours of single board pixels. The fixture registers the logic
// windows before a test opens one by name, and its helpers turn a cell's coordinates into a pixel
// to sample. Where a test must know what lies under a cell it asks the game model, so the checks
// hold for whatever board was dealt.
class DorvaneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmDorvane* open() { return GameWindowTest::open<frmDorvane>(QStringLiteral("Dorvane")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  // What cell (x, y) shows.
  static QColor Pixel(frmDorvane* w, int x, int y, QPoint inCell) {
    // CellPoint is the spot the tests press, so inCell counts from 10 pixels up and left of it: an
    // offset of (10, 10) would sample the pressed spot itself.
    const QPoint at = frmDorvane::CellPoint(x, y) - QPoint(10, 10) + inCell;
    return w->picBoard()->pixelAt(at.x(), at.y());
  }
  static bool ShowsSmiley(frmDorvane* w, int x, int y) {
    return smiley_pictures::IsSmileyYellow(Pixel(w, x, y, smiley_pictures::kForehead));
  }
  static bool ShowsCross(frmDorvane* w, int x, int y) {
    return smiley_pictures::IsCrossRed(Pixel(w, x, y, smiley_pictures::kCrossMiddle));
  }

  // Refreshes the menu before reading it, so that the answer reflects the game after the latest
  // press and not an earlier state of the menu.
  bool optionsOpen(frmDorvane* w) {
    w->gameMenu().refresh();
    return w->mnuOptions()->menuAction()->isEnabled();
  }
};

TEST_F(DorvaneWindowTest, OpensOnADealWithItsCountersAndHelp) {
  frmDorvane* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmDorvane::kSize);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(8, 8, 381, 381));
  EXPECT_EQ(text("lblMoves"), "15");
  EXPECT_EQ(text("lblMovesTotal"), "000");
  EXPECT_EQ(text("lblSmileys"), "0/30");
  EXPECT_TRUE(shell::gHelpText.startsWith("This game is MineSweeper clone."));
  EXPECT_TRUE(action("sk0")->isChecked());
  // The first grid lines are red, the others dark.
  const QColor margin = w->picBoard()->pixelAt(28, 200), inner = w->picBoard()->pixelAt(51, 200);
  EXPECT_GT(margin.red(), 180);
  EXPECT_LT(margin.green(), 60);
  EXPECT_LT(inner.lightness(), 60);
}

TEST_F(DorvaneWindowTest, ASkillChangeShowsItsMovesAtOnce) {
  frmDorvane* w = open();
  ASSERT_NE(w, nullptr);
  // Skill sk0 allows 15 moves and sk1 allows 10. The label must follow the choice without a new
  // game being asked for, and the check mark must move with it.
  action("sk1")->trigger();
  EXPECT_EQ(text("lblMoves"), "10");
  EXPECT_TRUE(action("sk1")->isChecked());
  EXPECT_FALSE(action("sk0")->isChecked());
  action("sk0")->trigger();
  EXPECT_EQ(text("lblMoves"), "15");
}

TEST_F(DorvaneWindowTest, PressesRevealAndCrossCellsAndCloseTheOptions) {
  frmDorvane* w = open();
  ASSERT_NE(w, nullptr);
  DorvaneGame& game = w->game();
  // A press on the margin does nothing, not even closing the options.
  shell_test::Click(w->picBoard(), QPoint(20, 100));
  EXPECT_TRUE(optionsOpen(w));
  int numberX = -1, numberY = -1, smileyX = -1, smileyY = -1;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      // Keeps the first smiley met, going down one column after another; the index stays -1 until
      // one is found.
      if (game.value(x, y) == kSmiley && smileyX < 0) smileyX = x, smileyY = y;
      // The plain cell must have a value above zero, for the coin sampled further down.
      if (game.value(x, y) != kSmiley && game.value(x, y) > 0 && numberX < 0) numberX = x, numberY = y;
    }
  ASSERT_GE(numberX, 0);
  shell_test::Click(w->picBoard(), frmDorvane::CellPoint(numberX, numberY), Qt::RightButton);
  EXPECT_FALSE(optionsOpen(w));
  EXPECT_EQ(text("lblMoves"), "15");
  EXPECT_TRUE(ShowsCross(w, numberX, numberY));

  // The cross cost no move and does not keep a left press from revealing the cell: the moves go
  // from 15 to 14 while the total rises to 1.
  shell_test::Click(w->picBoard(), frmDorvane::CellPoint(numberX, numberY));
  EXPECT_EQ(text("lblMoves"), "14");
  EXPECT_EQ(text("lblMovesTotal"), "001");
  const QPoint left = frmDorvane::CellPoint(numberX, numberY) + QPoint(-5, 0);
  const QColor coin = w->picBoard()->pixelAt(left.x(), left.y());
  EXPECT_GT(coin.red(), 180);
  EXPECT_GT(coin.green(), 140);
  EXPECT_LT(coin.blue(), 120) << "a yellow coin";

  // The cell is already revealed, so this press is answered with a beep, which is recorded apart
  // from the played sounds compared at the end.
  shell_test::Click(w->picBoard(), frmDorvane::CellPoint(numberX, numberY));
  EXPECT_EQ(sounds->beeps, 1);
  shell_test::Click(w->picBoard(), frmDorvane::CellPoint(smileyX, smileyY));
  // Finding a smiley leaves the counter one higher, from 14 to 15, where revealing a number left
  // it one lower.
  EXPECT_EQ(text("lblMoves"), "15");
  EXPECT_EQ(text("lblSmileys"), "1/30");
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_BOTTLE}));
}

TEST_F(DorvaneWindowTest, FindingEverySmileyWinsAndTheSolutionShowsThem) {
  frmDorvane* w = open();
  ASSERT_NE(w, nullptr);
  DorvaneGame& game = w->game();
  // Presses the smiley cells alone. Since a find raises the moves, the opening allowance of 15
  // lasts for all 30.
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (game.value(x, y) == kSmiley) shell_test::Click(w->picBoard(), frmDorvane::CellPoint(x, y));
  EXPECT_EQ(text("lblSmileys"), "30/30");
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "dorvane-won.png");

  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(optionsOpen(w));
  EXPECT_EQ(text("lblSmileys"), "0/30");
  action("mnuSolution")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_FALSE(optionsOpen(w));
  // Compares in both directions: a smiley missing from its cell fails, and so does one shown on a
  // cell that has none.
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) EXPECT_EQ(ShowsSmiley(w, x, y), game.value(x, y) == kSmiley) << x << "," << y;
}

}  // namespace
}  // namespace dorvane
