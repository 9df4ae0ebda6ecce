// The Kalvost window played as a new player would: "n/a" counters and "Continue" waiting, a
// deal's clues on their strips, found and crossed cells, the marks on clues, the starting hint,
// a failed game and the solution.
#include "games/logic/kalvost/kalvost_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "smiley_pictures_test_support.h"
#include "support/window_test.h"

namespace kalvost {
namespace {

// Drives the real window by clicks and named menu actions, then reads labels, sounds and pixels
// back. The helpers turn a cell number into a sample point, so a test can compare what is drawn
// with what the game holds.
class KalvostWindowTest : public shell_test::GameWindowTest {
 protected:
  // Runs before each test body, so the logic windows are registered by the time open() asks for
  // one by name.
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmKalvost* open() { return GameWindowTest::open<frmKalvost>(QStringLiteral("Kalvost")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  void pressContinue(frmKalvost* w) {
    shell_test::Click(w->cmdCont(), QPoint(40, 12));
  }
  // What a cell shows.
  static QColor Pixel(frmKalvost* w, int cell, QPoint inCell) {
    // CellPoint lies 10 pixels in from the cell's top left corner, so taking 10 off each way gives
    // the corner, and inCell is measured from there.
    const QPoint at = frmKalvost::CellPoint(cell) - QPoint(10, 10) + inCell;
    return w->fraZero()->pixelAt(at.x(), at.y());
  }
  static bool ShowsSmiley(frmKalvost* w, int cell) {
    return smiley_pictures::IsSmileyYellow(Pixel(w, cell, smiley_pictures::kForehead));
  }
  static bool ShowsCross(frmKalvost* w, int cell) {
    return smiley_pictures::IsCrossRed(Pixel(w, cell, smiley_pictures::kCrossMiddle));
  }

  // The brightest red among a clue strip's pixels: its text is white, or red when marked.
  static bool RedText(shell::PictureSurface* strip) {
    const QImage image = strip->image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // White text has full green and blue as well as red, so the two upper limits keep it from
        // counting as a mark. One matching pixel is enough.
        if (c.red() > 200 && c.green() < 110 && c.blue() < 110) return true;
      }
    return false;
  }
};

TEST_F(KalvostWindowTest, WaitsForContinueWithCountersNotAvailable) {
  frmKalvost* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmKalvost::kSize);
  // A square of 200 pixels for ten cells a side makes each cell 20 pixels wide.
  EXPECT_EQ(w->fraZero()->geometry(), QRect(103, 106, 200, 200));
  EXPECT_EQ(text("lblMoves"), "n/a");
  EXPECT_EQ(text("lblSmileys"), "n/a");
  EXPECT_FALSE(w->cmdCont()->isHidden());
  EXPECT_FALSE(action("shoso")->isEnabled());
  EXPECT_TRUE(action("nsm4")->isChecked());
  EXPECT_TRUE(action("skill1")->isChecked());
  EXPECT_FALSE(action("sshi")->isChecked());
  EXPECT_TRUE(shell::gHelpText.startsWith("Reveal the positions of all hidden smileys"));
  // Grid clicks that count play a sound, so an empty list shows that this one was ignored.
  shell_test::Click(w->fraZero(), frmKalvost::CellPoint(0));
  EXPECT_TRUE(sounds->played.empty()) << "the closed grid takes no clicks";
}

TEST_F(KalvostWindowTest, ContinueDealsFromTheOptionsAndCellsFindOrCross) {
  frmKalvost* w = open();
  ASSERT_NE(w, nullptr);
  // The options are picked before "Continue", because the deal reads them and the options menu is
  // disabled while the grid is open.
  action("nsm0")->trigger();
  action("skill0")->trigger();
  pressContinue(w);
  KalvostGame& game = w->game();
  EXPECT_TRUE(w->cmdCont()->isHidden());
  EXPECT_TRUE(action("shoso")->isEnabled());
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->menuAction()->isEnabled());
  // The labels' names mislead: lblMoves shows smileys found out of the total, and lblSmileys shows
  // the wrong moves left. After one hit and one miss they read "1/10" and "4".
  EXPECT_EQ(text("lblMoves"), "0/10");
  EXPECT_EQ(text("lblSmileys"), "5");
  int smiley = -1, empty = -1;
  // The conditional picks which variable is assigned, so the loop ends with the last smiley and
  // the last empty cell. Ten smileys on a hundred cells guarantee that both exist.
  for (int cell = 0; cell < kCells; ++cell) (game.smiley(cell) ? smiley : empty) = cell;
  shell_test::Click(w->fraZero(), frmKalvost::CellPoint(smiley));
  shell_test::Click(w->fraZero(), frmKalvost::CellPoint(empty));
  // The repeated click on a crossed cell must change nothing: the wrong moves stay at 4 and only
  // two click sounds are recorded.
  shell_test::Click(w->fraZero(), frmKalvost::CellPoint(empty));
  EXPECT_TRUE(ShowsSmiley(w, smiley));
  EXPECT_TRUE(ShowsCross(w, empty));
  EXPECT_EQ(text("lblMoves"), "1/10");
  EXPECT_EQ(text("lblSmileys"), "4");
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK}));

  // A clue click marks its strip red and a second one clears it.
  EXPECT_FALSE(RedText(w->lblRow(2)));
  shell_test::Click(w->lblRow(2), QPoint(40, 9));
  EXPECT_TRUE(RedText(w->lblRow(2)));
  shell_test::Click(w->lblRow(2), QPoint(40, 9));
  EXPECT_FALSE(RedText(w->lblRow(2)));
}

TEST_F(KalvostWindowTest, TheLastWrongClickFailsAndTheSolutionShowsEverySmiley) {
  frmKalvost* w = open();
  ASSERT_NE(w, nullptr);
  action("skill0")->trigger();
  pressContinue(w);
  KalvostGame& game = w->game();
  int wrong = 0;
  // skill0 allows five wrong moves, so the loop clicks the first five empty cells and stops; the
  // fifth one fails the game.
  for (int cell = 0; cell < kCells && wrong < 5; ++cell) {
    if (game.smiley(cell)) continue;
    shell_test::Click(w->fraZero(), frmKalvost::CellPoint(cell));
    ++wrong;
  }
  EXPECT_EQ(text("lblStatus"), "Failed");
  EXPECT_EQ(text("lblSmileys"), "0");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  EXPECT_EQ(status(), "") << "a failed game leaves the caption status";
  shell_test::Click(w->lblCol(0), QPoint(10, 50));
  EXPECT_FALSE(RedText(w->lblCol(0))) << "the clues take no marks once the grid is closed";

  action("shoso")->trigger();
  EXPECT_EQ(text("lblStatus"), "Solution");
  // Compared both ways: each smiley must be drawn, and no empty cell may show one, including the
  // five crossed by the clicks above.
  for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(ShowsSmiley(w, cell), game.smiley(cell)) << cell;

  action("newg")->trigger();
  EXPECT_FALSE(w->cmdCont()->isHidden());
  EXPECT_FALSE(action("shoso")->isEnabled());
}

TEST_F(KalvostWindowTest, TheStartingHintShowsItsRowAndColumn) {
  frmKalvost* w = open();
  ASSERT_NE(w, nullptr);
  // The hint is switched on before "Continue" because it is laid as part of the deal.
  action("sshi")->trigger();
  EXPECT_TRUE(action("sshi")->isChecked());
  pressContinue(w);
  KalvostGame& game = w->game();
  const int r = game.hintRow(), c = game.hintColumn();
  for (int k = 0; k < kSide; ++k) {
    // As k runs, the pairs cover the whole of row r and column c; the crossing cell is simply
    // checked twice.
    for (int cell : {CellIndex(r, k), CellIndex(k, c)}) {
      EXPECT_EQ(ShowsSmiley(w, cell), game.smiley(cell)) << cell;
      EXPECT_EQ(ShowsCross(w, cell), !game.smiley(cell)) << cell;
    }
  }
  // The total of 50 is the default choice, as no smiley count was picked here. The cells the hint
  // found already count as found.
  EXPECT_EQ(text("lblMoves"), QStringLiteral("%1/50").arg(game.smileysFound()));
  shell_test::SaveShot(w, "kalvost-hint.png");
}

}  // namespace
}  // namespace kalvost
