// The Lurvane window played as a new user plays it: the goal shown, clicks waiting for
// Continue, a piece selected and ringed, carried along a path, and a refused target.
#include "games/rotation/lurvane/lurvane_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace lurvane {

namespace {

// Clicks go through the real widgets, while positions are set directly in the game behind them, so
// a test can reach a chosen situation without playing there from a random shuffle.
class LurvaneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmLurvane>(QStringLiteral("Lurvane"));
    // A fatal failure in SetUp keeps the test body from running, so the tests use `window` without
    // checking it again.
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // isHidden() tells whether the button itself was hidden, regardless of whether its parents are
  // on screen.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  // Node corners are upper-left points; 16 pixels in both directions reach the middle of the disc,
  // where middle() reads too.
  void clickNode(int node) { shell_test::Click(board(), frmLurvane::NodeCorner(node) + QPoint(16, 16)); }
  // The stock disc shown on a node, by its middle pixel.
  QRgb middle(int node) { return board()->pixelAt(frmLurvane::NodeCorner(node).x() + 16, frmLurvane::NodeCorner(node).y() + 16); }
  // Counts since the window was set up, as the record is not cleared between the steps of a test.
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmLurvane* window = nullptr;
};

TEST_F(LurvaneWindowTest, PiecesTravelAlongClearPathsAfterContinue) {
  EXPECT_EQ(window->size(), frmLurvane::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Place the white pieces on the right side"));
  EXPECT_TRUE(continueShown());
  // Taken from the goal while nothing has moved; the colours are compared again after the move
  // below.
  const QRgb white = middle(1), black = middle(0), felt = middle(3);
  EXPECT_GT(qGray(white), qGray(black) + 80);
  EXPECT_NE(felt, white);
  shell_test::SaveShot(window, "lurvane_goal.png");
  // Node 2 could leave for 3 if play had begun, so an empty selection here comes from the waiting
  // and not from a boxed-in piece.
  clickNode(2);
  EXPECT_EQ(window->game().selNode(), -1) << "clicks wait for Continue";

  pressContinue();
  EXPECT_FALSE(continueShown());
  Position open = targetPos;  // node 0 can travel through 2, 3 and 4 to 8
  open[2] = kEmpty;
  open[5] = kBlack;
  // Set after Continue, whose shuffle would otherwise replace it.
  window->game().positionForTests() = open;
  clickNode(0);
  EXPECT_EQ(window->game().selNode(), 0);
  // Reads the same spot near the left edge on the selected node 0 and on the unselected node 7.
  EXPECT_NE(board()->pixelAt(frmLurvane::NodeCorner(0).x() + 2, frmLurvane::NodeCorner(0).y() + 16),
            board()->pixelAt(frmLurvane::NodeCorner(7).x() + 2, frmLurvane::NodeCorner(7).y() + 16))
      << "the selected piece is ringed";
  shell_test::SaveShot(window, "lurvane_selected.png");
  // The refused click leaves node 0 selected, so the next click on 8 can still carry it there.
  clickNode(6);
  EXPECT_EQ(played(shell::SND_O_NO), 1) << "an occupied node";
  clickNode(8);
  EXPECT_EQ(window->game().nodeColor()[8], kBlack);
  EXPECT_EQ(middle(8), black);
  EXPECT_EQ(middle(0), felt);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_EQ(window->game().moveCount(), 1);
  shell_test::SaveShot(window, "lurvane_moved.png");
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(window->game().nodeColor(), targetPos);
}

TEST_F(LurvaneWindowTest, ASolvedBoardShowsTheMovesAndTakesNoMoreClicks) {
  pressContinue();
  Position oneAway = targetPos;
  oneAway[2] = kEmpty;
  oneAway[8] = kBlack;
  // The black piece of node 2 stands on 8, one move from the goal. Replacing the position leaves
  // the move count at 0, so the caption below shows 1.
  window->game().positionForTests() = oneAway;
  clickNode(8);
  clickNode(2);
  EXPECT_EQ(status(), "M  1 :-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  // Node 2 is again a piece with a free neighbour, so what stops the selection is the finished
  // game.
  clickNode(2);
  EXPECT_EQ(window->game().selNode(), -1);
  shell_test::SaveShot(window, "lurvane_solved.png");
}

}  // namespace

}  // namespace lurvane
