// The Dreffik window played as a new player would: opened from the game table, the board of
// each size placed in the middle with its arrows, pieces shifted onto the marked places, and
// the win in the caption with the smiley.
#include "games/tiles/dreffik/dreffik_window.h"

#include "shell/art/art_shift_arrows.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "shift_window_test.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace dreffik {
namespace {

class DreffikWindowTest : public tiles::test::ShiftWindowTest {
 protected:
  frmDreffik* open() { return GameWindowTest::open<frmDreffik>(QStringLiteral("Dreffik")); }
  // Cuts one cell out of the board's picture by the current side, so the helper still works after
  // a size change.
  QImage shownCell(frmDreffik* w, int cell) const {
    return w->picBoard()->image().copy(frmDreffik::CellPlace(cell, w->game().side()));
  }
  // Emits aboutToShow before looking, as opening the menu would, so the answer is the state a
  // player would find there.
  bool optionsEnabled(frmDreffik* w) const {
    emit w->mnuGame()->aboutToShow();
    return child<QMenu>("mnuOptions")->isEnabled();
  }
};

TEST_F(DreffikWindowTest, OpensPlayableOnASevenBySevenBoardInTheMiddle) {
  frmDreffik* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 390));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Dreffik");
  EXPECT_TRUE(shell::gHelpText.startsWith("Position all the black pieces in images marked by '+'.\r\n"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can use the arrows infinitely."));
  EXPECT_EQ(current()->findChild<QWidget*>("cmdCont"), nullptr) << "no \"Continue\"";
  EXPECT_TRUE(action("spic3")->isChecked());
  EXPECT_TRUE(action("sp1")->isChecked());
  EXPECT_TRUE(optionsEnabled(w));
  EXPECT_EQ(w->game().pieceCount(), 9);
  // 49 cells are the 7 x 7 default. The expected picture is converted because QImage comparison
  // takes the format into account, so equal pixels in another format could count as different.
  for (int cell = 0; cell < 49; ++cell) {
    const QImage expected = shell::ArtPicture(shell::DreffikCellName(w->cellPicture(cell))).convertToFormat(shell::kSurfaceFormat);
    ASSERT_EQ(shownCell(w, cell), expected) << cell;
  }
  shell_test::SaveShot(w, "dreffik.png");
}

TEST_F(DreffikWindowTest, EverySizeCentresItsBoardAndShowsOneArrowPerLine) {
  frmDreffik* w = open();
  ASSERT_NE(w, nullptr);
  for (int n = kFewestSide; n <= kMostSide; ++n) {
    SCOPED_TRACE(n);
    // The size actions are numbered from zero: spic0 chooses side 4 and spic3 side 7.
    action(QStringLiteral("spic%1").arg(n - kFewestSide).toLatin1().constData())->trigger();
    EXPECT_EQ(w->game().side(), n);
    // Cells are 32 pixels wide. For n = 4 the board measures 4 * 32 + 5 = 133 and starts at (390 -
    // 128 - 6) / 2 = 128; for n = 10 it measures 325 and starts at 32.
    const int size = n * 32 + 5, at = (390 - n * 32 - 6) / 2;
    EXPECT_EQ(w->picBoard()->geometry(), QRect(at, at, size, size));
    for (int m = 0; m < tiles::kArrowsPerSide; ++m) {
      // There are kArrowsPerSide boxes on each side whatever the board size, and those from index
      // n on have to be hidden. isHidden reads the box's own flag, while isVisible would also
      // depend on its parents.
      for (auto s : {ShiftDirection::Up, ShiftDirection::Right, ShiftDirection::Down, ShiftDirection::Left})
        EXPECT_EQ(w->arrows().box(s, m)->isHidden(), m >= n) << m;
    }
    // Arrows stand three pixels off the board: with n = 4 the upper ones start at 128 - 33 = 95
    // and are 30 high, so they end at 125.
    EXPECT_EQ(w->arrows().box(ShiftDirection::Up, 0)->geometry(), QRect(at + 5, at - 33, 27, 30));
    EXPECT_EQ(w->arrows().box(ShiftDirection::Left, n - 1)->geometry(), QRect(at - 33, at + 4 + 32 * (n - 1), 30, 27));
    EXPECT_EQ(w->arrows().box(ShiftDirection::Down, n - 1)->geometry(), QRect(at + 5 + 32 * (n - 1), at + size + 3, 27, 30));
    EXPECT_EQ(w->arrows().box(ShiftDirection::Right, 0)->geometry(), QRect(at + size + 3, at + 4, 30, 27));
    if (n == 4 || n == 10) shell_test::SaveShot(w, n == 4 ? "dreffik_4.png" : "dreffik_10.png");
  }
  // The loop leaves the largest board in place, so the first count needs only a change of
  // difficulty. The second needs both actions and is read after them.
  action("sp2")->trigger();
  EXPECT_EQ(w->game().pieceCount(), 33) << "10 x 10, Hard";
  action("sp0")->trigger();
  action("spic0")->trigger();
  EXPECT_EQ(w->game().pieceCount(), 2) << "4 x 4, Easy";
}

TEST_F(DreffikWindowTest, PiecesShiftedOntoEveryPlaceWinWithTheSmiley) {
  frmDreffik* w = open();
  ASSERT_NE(w, nullptr);
  action("spic0")->trigger();  // 4 x 4
  // Cells are numbered row * side + column, so on this board 6 is row 1, column 2, and 10 lies
  // directly below it.
  Board pieces{}, places{};
  pieces.fill(kNoPiece);
  pieces[0] = pieces[6] = kPiece;
  places[1] = places[10] = kPlace;
  w->game().setPosition(pieces, places);
  // Forgets the earlier sounds, so that the list below holds just those of the three shifts and
  // the win.
  played.clear();
  clickArrow("shdesno0");  // row 0 right: the piece on 0 onto the place on 1
  EXPECT_FALSE(optionsEnabled(w)) << "closed by the first shift";
  EXPECT_EQ(shownCell(w, 1), shell::ArtPicture(shell::DreffikCellName(1)).convertToFormat(shell::kSurfaceFormat));
  clickArrow("shgore3");  // a column without a piece still counts
  clickArrow("shdolje2");  // column 2 down: 6 onto the place on 10
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK, shell::SND_OVATION}));
  EXPECT_EQ(status(), "M 3 :-)");
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Dreffik - M 3 ");
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(w, "dreffik_won.png");
  // If this shift went through, the piece would leave 10 and the counter would show 4.
  clickArrow("shdolje2");
  EXPECT_EQ(w->game().moves(), 3) << "the board waits for a new deal";
  EXPECT_EQ(w->game().pieces()[10], kPiece);
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(optionsEnabled(w));
  EXPECT_EQ(w->game().moves(), 0);
}

TEST_F(DreffikWindowTest, NewGameAndTheOptionsAreRefusedWhileAShiftsSoundPlays) {
  frmDreffik* w = open();
  ASSERT_NE(w, nullptr);
  // Sound off: a waiting sound pauses 300 ms instead, long enough to try a new deal meanwhile
  // (and the refusal's beep is silent then).
  shell::gSoundOn = false;
  const Board before = w->game().places();
  bool tried = false;
  // Fires while clickArrow below is still waiting, which works only because that wait lets Qt
  // events run. The flag proves that the attempts happened; without it the test would also pass if
  // the timer had not fired in time.
  QTimer::singleShot(50, w, [&] {
    tried = true;
    action("newg")->trigger();
    action("spic0")->trigger();
    clickArrow("shgore1");
  });
  clickArrow("shgore0");
  EXPECT_TRUE(tried);
  EXPECT_EQ(w->game().places(), before) << "the same board";
  EXPECT_EQ(w->game().side(), 7) << "the size stays with the board";
  // Only the outer shift counts; the click on shgore1 during the pause adds nothing.
  EXPECT_EQ(w->game().moves(), 1);
  // Refreshes the menu to see that the refused spic0 left the mark on spic3.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(action("spic3")->isChecked());
}

}  // namespace
}  // namespace dreffik
