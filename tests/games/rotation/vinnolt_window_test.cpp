// The Vinnolt window played as a new user plays it: the random first piece and its ring, a
// placement, the right-button preview held and let go, and a game to its end.
#include "games/rotation/rotation_windows.h"
#include "games/rotation/vinnolt/vinnolt_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace vinnolt {

namespace {

class VinnoltWindowTest : public shell_test::GameWindowTest {
 protected:
  // The windows are registered first, since open looks this one up by name. A fatal assertion here
  // makes GoogleTest skip the test body, so the tests use `window` without checking it again.
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmVinnolt>(QStringLiteral("Vinnolt"));
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // Samples 16 pixels in from the cell's corner, away from the black lines between the cells.
  QPoint middleOf(int cell) { return frmVinnolt::CellCorner(cell) + QPoint(16, 16); }
  QRgb shown(int cell) { return board()->pixelAt(middleOf(cell).x(), middleOf(cell).y()); }
  // The first piece is random, so tests ask the game for a playable cell instead of naming one.
  // The result is -1 once no cell is enabled, which is also how the full game below notices its
  // end.
  int firstEnabled() {
    for (int cell = 0; cell < kCells; ++cell)
      if (window->game().enabled(cell)) return cell;
    return -1;
  }
  // Finds a cell that is neither a piece nor a target, so it shows plain felt and takes no press.
  // It returns -1 if there is none.
  int firstFree() {
    for (int cell = 0; cell < kCells; ++cell)
      if (window->game().cellState(cell) == kFree) return cell;
    return -1;
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmVinnolt* window = nullptr;
};

TEST_F(VinnoltWindowTest, PlacingAndPreviewingOnTheRing) {
  EXPECT_EQ(window->size(), frmVinnolt::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Populate a grid with pieces as mach as you can."));
  EXPECT_EQ(window->game().placedCount(), 1);
  EXPECT_EQ(played(shell::SND_CLICK), 0) << "the random first piece is silent";
  const int target = firstEnabled();
  ASSERT_GE(target, 0);
  // Reference colours read from the screen before any press; the later checks compare against
  // them, so no fixed colour values are needed.
  const QRgb hollow = shown(target), felt = shown(firstFree());
  EXPECT_NE(hollow, felt);
  EXPECT_EQ(board()->pixelAt(0, 0), qRgb(0, 0, 0)) << "the black grid between the cells";
  shell_test::SaveShot(window, "vinnolt_start.png");

  shell_test::Click(board(), middleOf(firstFree()));
  EXPECT_EQ(window->game().placedCount(), 1) << "a free cell off the ring takes no press";
  shell_test::Click(board(), middleOf(target));
  EXPECT_EQ(window->game().cellState(target), kPiece);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  const QRgb piece = shown(target);
  EXPECT_NE(piece, felt);
  EXPECT_NE(piece, hollow);

  // Asked again because the placement moved the ring, so the earlier answer no longer holds.
  const int next = firstEnabled();
  // A copy, not a reference: the preview changes the live array, and the release must bring back
  // exactly these states.
  const std::array<int, kCells> before = window->game().grid().cellState;
  // Press and release are sent separately, since the preview lasts just while the button is held
  // and must be looked at in between.
  QTest::mousePress(board(), Qt::RightButton, {}, middleOf(next));
  EXPECT_TRUE(window->game().previewShown());
  // A ring never contains its own centre, so the held cell turns from target to free and shows
  // felt.
  EXPECT_EQ(shown(next), felt) << "the previewed cell's own hollow is gone";
  shell_test::SaveShot(window, "vinnolt_preview.png");
  QTest::mouseRelease(board(), Qt::RightButton, {}, middleOf(next));
  EXPECT_FALSE(window->game().previewShown());
  EXPECT_EQ(window->game().grid().cellState, before);
  EXPECT_EQ(shown(next), hollow);
}

TEST_F(VinnoltWindowTest, TheGameEndsWithTheScoreInTheCaption) {
  // Each click lands on the lowest enabled cell, and the loop stops when none is left. One piece
  // already stands at the start, so at most kCells - 1 clicks can place anything and the bound is
  // never too small.
  for (int move = 0; move < kCells && firstEnabled() >= 0; ++move) shell_test::Click(board(), middleOf(firstEnabled()));
  EXPECT_EQ(status(), QStringLiteral("S %1 - Game Over").arg(window->game().placedCount()));
  EXPECT_EQ(played(shell::SND_OVER), 1);
  shell_test::SaveShot(window, "vinnolt_over.png");
  // New Game clears the score from the caption and starts again with a single piece, so the count
  // is 1 and not a continuation of the old one.
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(window->game().placedCount(), 1);
}

}  // namespace

}  // namespace vinnolt
