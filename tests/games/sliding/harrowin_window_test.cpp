// The Harrowin window played as a new player would: the default board of three white and
// seven black pieces with five red squares, arrow keys moving every piece together, the
// Options items each laying a new game, and the keys frozen by a solve.
#include "games/sliding/harrowin/harrowin_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <gtest/gtest.h>

namespace harrowin {
namespace {

using shell_test::PressKey;

// Fixture that opens the window by name and reads colours from the board picture, so that the
// drawing is checked along with the game.
class HarrowinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }
  frmHarrowin* open() { return GameWindowTest::open<frmHarrowin>(QStringLiteral("Harrowin")); }
  // Cell numbers start at 1. The point 11 pixels in from the cell's corner is used, so the sample
  // falls on the piece and not on the cell's edge.
  static QColor at(frmHarrowin* w, MazeCell cell) {
    const QPoint c = frmHarrowin::CellCorner(cell.x, cell.y) + QPoint(11, 11);
    return w->picBoard2()->image().pixelColor(c);
  }
};

TEST_F(HarrowinWindowTest, OpensWithTheDefaultBoardAndMovesEveryPieceWithAnArrow) {
  frmHarrowin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(425, 425));
  EXPECT_TRUE(shell::gHelpText.startsWith("There are 2 game variants."));
  EXPECT_TRUE(action("va0")->isChecked());
  EXPECT_TRUE(action("skill1")->isChecked());
  EXPECT_TRUE(action("ahrs")->isChecked());
  EXPECT_TRUE(action("obst")->isChecked());
  HarrowinGame& game = w->game();
  EXPECT_EQ(game.whiteCount(), 3);
  EXPECT_EQ(game.blackCount(), 7);
  EXPECT_EQ(game.redCount(), 5);
  // Whites come first in the piece list, so with three of them index 0 is white and index 3 is the
  // first black.
  EXPECT_GT(qGray(at(w, game.pieces()[0]).rgb()), 170) << "a white piece";
  EXPECT_LT(qGray(at(w, game.pieces()[3]).rgb()), 110) << "a black piece";
  shell_test::SaveShot(w, "harrowin.png");
  for (const int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
    // A copy, because the key changes the list it is compared with.
    const std::vector<MazeCell> before = game.pieces();
    PressKey(w, key);
    // A random deal may happen to be solved on the way, and the remaining keys would then do
    // nothing.
    if (game.solved()) break;
    // x grows to the right and y downwards, so Down is +1 in y and Up is -1.
    const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      const MazeCell now = game.pieces()[i];
      // A blocked piece stays and any other moves exactly one cell in the key's direction. Which
      // of the two happens depends on the deal, so both are accepted.
      EXPECT_TRUE(now == before[i] || (now == MazeCell{before[i].x + dx, before[i].y + dy}));
    }
  }
  // Options close once play has begun, and a new game opens them again.
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  shell_test::SaveShot(w, "harrowin-moved.png");
  action("newg")->trigger();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

// The options add up from one step to the next, so each expected count depends on the items
// triggered before it.
TEST_F(HarrowinWindowTest, EveryOptionLaysANewGame) {
  frmHarrowin* w = open();
  ASSERT_NE(w, nullptr);
  action("va1")->trigger();
  EXPECT_EQ(w->game().whiteCount(), 1);
  EXPECT_EQ(w->game().blackCount(), 75);
  EXPECT_EQ(w->game().redCount(), 7);
  shell_test::SaveShot(w, "harrowin-visit.png");
  // This item starts checked, so triggering it switches the extra reds off and the count drops
  // from 7 to 4.
  action("ahrs")->trigger();
  EXPECT_EQ(w->game().redCount(), 4);
  action("skill2")->trigger();
  EXPECT_EQ(w->game().blackCount(), 100);
  action("va0")->trigger();
  // Skill 2 and the missing extra reds still apply here. With obstacles now off as well, the first
  // variant has four whites, no blacks and four reds.
  action("obst")->trigger();
  EXPECT_EQ(w->game().whiteCount(), 4);
  EXPECT_EQ(w->game().blackCount(), 0);
  EXPECT_EQ(w->game().redCount(), 4);
}

TEST_F(HarrowinWindowTest, ASolveShowsTheSmileyAndFreezesTheKeys) {
  frmHarrowin* w = open();
  ASSERT_NE(w, nullptr);
  sliding::WallMaze board;
  board.resize(kSide, kSide);
  // Opens the way to the right between neighbouring columns. The last column passes 0, which names
  // no wall, so the right border stays closed.
  for (int x = 1; x <= kSide; ++x)
    for (int y = 1; y <= kSide; ++y) board.RemoveWall(x, y, x < kSide ? sliding::kWallRight : 0);
  board.at(3, 2) |= sliding::kPathMark;
  // The board is swapped through the window's own run(), with the maze copied into the lambda. The
  // empty list means that the swap brings no caption or sound.
  w->run([w, board] {
    w->game().setBoard(board, {{2, 2}}, 1);
    return Effects{};
  });
  PressKey(w, Qt::Key_Right);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  PressKey(w, Qt::Key_Right);
  // The way on to (4, 2) is open, so staying on (3, 2) shows that the solve stopped the key and
  // not a wall.
  EXPECT_EQ(w->game().pieces()[0], (MazeCell{3, 2}));
}

}  // namespace
}  // namespace harrowin
