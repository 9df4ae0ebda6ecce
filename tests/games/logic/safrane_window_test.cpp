// The Safrane window played as a new player would: blocks dragged over the grid with their
// shadow, held inside the window, swapped on a drop, and fixed on their own squares at the end.
#include "games/logic/safrane/safrane_window.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace safrane {
namespace {

// Plays Safrane with mouse events sent to the block pictures, then compares where the pictures lie
// with what `game()` holds. One gesture runs through `pressAndMove` and `release` on the same
// picture, and `drag` joins the two. Blocks are gripped at their middle, kB / 2 from each edge, so
// aiming at the middle of a square brings the block's corner onto that square's corner. Pictures
// are indexed by block while corners are indexed by square, and `blockOn` translates between them.
constexpr int kB = frmSafrane::kBlock;

class SafraneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmSafrane* open() { return GameWindowTest::open<frmSafrane>(QStringLiteral("Safrane")); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }

  // Presses the block lying on `square` at its middle and moves the pointer over the form
  // points given, as the mouse does with the block held: each point is read in the block's
  // place of the moment.
  shell::PictureSurface* pressAndMove(frmSafrane* w, int square, const std::vector<QPoint>& formPoints) {
    // The picture is looked up once, before anything moves, because a drop changes which block
    // `blockOn` reports for the square. The caller releases this same picture.
    shell::PictureSurface* block = w->picBlock(w->game().blockOn(square));
    QTest::mousePress(block, Qt::LeftButton, {}, QPoint(kB / 2, kB / 2));
    for (QPoint at : formPoints) {
      // The block follows the pointer, so its position has to be read again for each point. With
      // the block at (118, 118), form point (230, 236) becomes local (112, 118).
      const QPointF local = at - block->pos();
      // A move event names no changed button; the held left button goes in the second button
      // argument, as Qt reports a drag.
      QMouseEvent move(QEvent::MouseMove, local, block->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      // `sendEvent` returns after the event has been handled, so the next point already sees the
      // block's new position.
      QApplication::sendEvent(block, &move);
    }
    return block;
  }
  void release(shell::PictureSurface* block) { QTest::mouseRelease(block, Qt::LeftButton, {}, QPoint(kB / 2, kB / 2)); }
  // Drags the block on one square onto the middle of another.
  void drag(frmSafrane* w, int from, int to) {
    release(pressAndMove(w, from, {w->SquareCorner(to) + QPoint(kB / 2, kB / 2)}));
  }
};

TEST_F(SafraneWindowTest, LoadsAShuffledThreeByThreeGridCentredOnTheHole) {
  frmSafrane* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmSafrane::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Match all of the 4 box digits"));
  EXPECT_TRUE(child<QAction>("dig9")->isChecked());
  EXPECT_TRUE(child<QAction>("dim1")->isChecked());
  EXPECT_EQ(child<QMenu>("mnuDimensions")->title(), "Dimensions to solve        ");
  EXPECT_EQ(w->SquareCorner(0), QPoint(118, 118));
  for (int s = 0; s < 9; ++s) {
    EXPECT_EQ(w->picBlock(w->game().blockOn(s))->pos(), w->SquareCorner(s));
    EXPECT_FALSE(w->picBlock(s)->isHidden());
  }
  // A 3 x 3 board uses blocks 0 to 8, so block 9 is the first spare picture and must stay hidden.
  EXPECT_TRUE(w->picBlock(9)->isHidden());
  EXPECT_FALSE(w->game().CheckSafraneSolved());
  shell_test::SaveShot(w, "safrane-start.png");
  child<QAction>("dim4")->trigger();
  // The two coordinates differ by one at this size, so a corner cannot be taken to lie on the
  // diagonal.
  EXPECT_EQ(w->SquareCorner(0), QPoint(42, 41));
  EXPECT_FALSE(w->picBlock(35)->isHidden());
  shell_test::SaveShot(w, "safrane-6.png");
}

TEST_F(SafraneWindowTest, ADroppedBlockSwapsWithTheOneBelowAndADropBackMakesNoSound) {
  frmSafrane* w = open();
  ASSERT_NE(w, nullptr);
  // Both block numbers are noted before the drag, since the swap changes what `blockOn` returns.
  const int first = w->game().blockOn(0), second = w->game().blockOn(1);
  drag(w, 0, 1);
  EXPECT_EQ(w->game().blockOn(1), first);
  EXPECT_EQ(w->game().blockOn(0), second);
  EXPECT_EQ(w->picBlock(first)->pos(), w->SquareCorner(1));
  EXPECT_EQ(w->picBlock(second)->pos(), w->SquareCorner(0));
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  drag(w, 4, 4);
  // Dropping the block where it came from still counts as a move, though the number of clicks
  // stays at one.
  EXPECT_EQ(w->game().moves(), 2);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
}

TEST_F(SafraneWindowTest, AHeldBlockStopsAtTheWindowsEdgesAndComesBackFromOutsideTheGrid) {
  frmSafrane* w = open();
  ASSERT_NE(w, nullptr);
  const int k = w->game().blockOn(4);
  // The block is left held, with no release yet, so that the moves below continue the same drag.
  shell::PictureSurface* block = pressAndMove(w, 4, {QPoint(230, 236)});
  shell_test::SaveShot(w, "safrane-drag.png");
  // Form point (-300, -300) expressed from the block's present position, far past the top left
  // corner of the window.
  const QPointF far(-300 - block->x(), -300 - block->y());
  QMouseEvent out(QEvent::MouseMove, far, block->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(block, &out);
  EXPECT_EQ(block->pos(), QPoint(0, 0));
  EXPECT_FALSE(w->picShadow()->isHidden());
  // The shadow lies 2 pixels right of and below the block, even when the block is stopped at the
  // edge.
  EXPECT_EQ(w->picShadow()->pos(), QPoint(2, 2));
  const QPoint beyond(frmSafrane::kSize.width() + 400, frmSafrane::kSize.height() + 400);
  for (int i = 0; i < 2; ++i) {  // each move is read from where the block was left
    const QPointF local = beyond - block->pos();
    QMouseEvent move(QEvent::MouseMove, local, block->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(block, &move);
  }
  // The limit applies to the whole block: its right and bottom edges meet those of the window,
  // hence the subtraction of kB.
  EXPECT_EQ(block->pos(), QPoint(frmSafrane::kSize.width() - kB, frmSafrane::kSize.height() - kB));
  // The release happens in the window's corner, outside the grid, so the block returns to square 4
  // and no move is counted.
  release(block);
  EXPECT_EQ(block->pos(), w->SquareCorner(4));
  EXPECT_EQ(w->game().blockOn(4), k);
  EXPECT_EQ(w->game().moves(), 0);
  EXPECT_TRUE(w->picShadow()->isHidden());
}

TEST_F(SafraneWindowTest, AWinInTwelveMovesScrewsEveryBlockToItsOwnSquare) {
  frmSafrane* w = open();
  ASSERT_NE(w, nullptr);
  // The board must be 2 x 2 before the four blocks below are laid out on it.
  child<QAction>("dim0")->trigger();
  const std::vector<Block> blocks = {{5, 1, 5, 2}, {1, 6, 6, 3}, {7, 4, 2, 7}, {4, 8, 3, 8}};
  // The blocks are replaced inside `run`, which expects Effects back; the list is empty because
  // laying out has no caption or sound of its own.
  w->run([&] {
    w->game().layOut(blocks, {1, 0, 2, 3});
    return Effects{};
  });
  // Taken before the win, this centre colour serves as the reference for the four blocks
  // afterwards.
  const QRgb plain = w->picBlock(2)->pixelAt(kB / 2, kB / 2);
  // The drags alternate between squares 2 and 3, whose blocks are already at home. Squares 0 and 1
  // remain exchanged, so none of these eleven moves can win.
  for (int i = 0; i < 11; ++i) drag(w, 2 + i % 2, 2 + i % 2);
  drag(w, 0, 1);
  EXPECT_EQ(status(), "M 12 :-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w->picBlock(k)->pos(), w->SquareCorner(k));
    EXPECT_NE(w->picBlock(k)->pixelAt(kB / 2, kB / 2), plain) << "the screw head";
  }
  shell_test::SaveShot(w, "safrane-won.png");
  drag(w, 0, 1);
  EXPECT_EQ(w->picBlock(0)->pos(), w->SquareCorner(0)) << "the blocks ignore the mouse after a win";
  EXPECT_EQ(w->game().moves(), 12);
}

TEST_F(SafraneWindowTest, SolutionFixesTheBlocksAndANewGameFreesThem) {
  frmSafrane* w = open();
  ASSERT_NE(w, nullptr);
  child<QAction>("mnuSolution")->trigger();
  EXPECT_EQ(status(), "Solution");
  for (int k = 0; k < 9; ++k) EXPECT_EQ(w->picBlock(k)->pos(), w->SquareCorner(k));
  drag(w, 0, 1);
  EXPECT_EQ(w->game().moves(), 0);
  shell_test::SaveShot(w, "safrane-solution.png");
  child<QAction>("newg")->trigger();
  // The same drag that the solution ignored now counts, which shows that the new game released the
  // blocks.
  drag(w, 0, 1);
  EXPECT_EQ(w->game().moves(), 1);
}

}  // namespace
}  // namespace safrane
