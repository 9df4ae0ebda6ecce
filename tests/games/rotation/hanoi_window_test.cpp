// The Hanoi window played as a new user plays it: discs dragged from tower to tower, a drop
// on a smaller disc sent home, the disc count chosen, and the solved caption.
#include "games/rotation/hanoi/hanoi_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace hanoi {

namespace {

// Opens the Hanoi window afresh for each test and offers helpers that work through mouse events on
// the picture, so the tests cover the path from the widget to the rules.
class HanoiWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    // The window kinds are registered before open() asks for one by its name. If the window does
    // not appear, the fatal assertion ends SetUp and the test body is not run with a null
    // `window`.
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmHanoi>(QStringLiteral("Hanoi"));
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* towers() { return child<shell::PictureSurface>("picTowers"); }
  // Drags the top disc of `from` to over `to`, as the hand does: a few moves on the way.
  void carry(int from, int to) {
    const int height = window->game().towerHeight(from);
    // The drag starts a little off the disc's middle and ends a little off the tower's, so exact
    // aim is not needed for a lift or a drop. The height is read first because the start point
    // depends on the top level.
    const QPoint start(towerX[std::size_t(from)] + 3, LevelY(height) + 2);
    const QPoint end(towerX[std::size_t(to)] - 5, 60);
    shell_test::DragAlong(towers(), {start, (start + end) / 2, end});
  }
  // Counts over the whole record of sounds, so expected numbers add up over everything the test
  // has played so far.
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmHanoi* window = nullptr;
};

TEST_F(HanoiWindowTest, ThreeDiscsAreCarriedToTowerThreeInSevenMoves) {
  EXPECT_EQ(window->size(), frmHanoi::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Move all the discs, by dragging and dropping"));
  EXPECT_EQ(child<QMenu>("mnuDiscs")->title(), "Number of discs");
  // The entry checked at the start, td2, goes with five discs, and td0 chosen below goes with
  // three.
  EXPECT_TRUE(action("td2")->isChecked());
  EXPECT_EQ(window->game().towerHeight(1), 5);
  shell_test::SaveShot(window, "hanoi_five.png");
  action("td0")->trigger();
  EXPECT_TRUE(action("td0")->isChecked());
  ASSERT_EQ(window->game().discCount(), 3);
  // Twenty pixels left of the tower's middle is still on disc 3, the widest of the three, but
  // clear of the middle itself. The colour is compared by rough limits, so slight changes of shade
  // do not matter.
  const QColor bottom = QColor::fromRgb(towers()->pixelAt(towerX[1] - 20, LevelY(1)));
  EXPECT_TRUE(bottom.red() < 80 && bottom.green() > 160 && bottom.blue() > 160) << "the cyan disc at the bottom";
  EXPECT_FALSE(window->game().line(4).visible);

  shell_test::Click(towers(), QPoint(towerX[1], LevelY(3)), Qt::RightButton);
  EXPECT_FALSE(window->game().lifted()) << "the right button does nothing";
  // The button stays down after these moves, which lets the test look at the lifted disc before
  // the separate release below drops it.
  shell_test::PressAndMove(towers(), {QPoint(towerX[1], LevelY(3)), QPoint(towerX[2], 50)});
  EXPECT_TRUE(window->game().lifted());
  EXPECT_EQ(window->game().dragTower(), 2);
  shell_test::SaveShot(window, "hanoi_lifted.png");
  QTest::mouseRelease(towers(), Qt::LeftButton, {}, QPoint(towerX[2], 50));
  EXPECT_EQ(window->game().towerHeight(2), 1);
  carry(1, 2);  // disc 2 on disc 1
  EXPECT_EQ(played(shell::SND_O_NO), 1);
  EXPECT_EQ(window->game().towerHeight(1), 2);
  EXPECT_EQ(window->game().moveCount(), 1);

  // Disc 1 already stands on tower 2 from the first drag. It goes on to tower 3, and the other six
  // moves complete the shortest solution. Together with that first drag this makes the 8 moves in
  // the caption; the refused drop is not counted.
  const int moves[][2] = {{2, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};
  for (const auto& move : moves) carry(move[0], move[1]);
  EXPECT_EQ(window->game().moveCount(), 8);
  EXPECT_EQ(status(), "M 8 :-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  // Every lift sounds, also one whose drop is refused: the first drag, the refused one and the
  // seven here make nine. The right click and the drag after the win add none.
  EXPECT_EQ(played(shell::SND_WOOSH), 9);
  shell_test::SaveShot(window, "hanoi_solved.png");
  // Had this drag been obeyed, disc 1 would have left tower 3 and its height would have dropped to
  // 2.
  carry(3, 1);
  EXPECT_EQ(window->game().towerHeight(3), 3) << "the mouse is ignored once solved";
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(window->game().towerHeight(1), 3);
}

TEST_F(HanoiWindowTest, NewGameIsRefusedWhileADiscFalls) {
  bool refused = false;
  // The drag is the work that makes the window busy, and the menu action is tried while the disc
  // is falling. `tried` confirms that such a moment was really met, otherwise the other checks
  // would prove little.
  const bool tried = shell_test::TryWhileBusy([this] { return window->game().falling(); },
                                              [&] {
                                                action("newg")->trigger();
                                                // The disc still falling right after the action
                                                // shows that the new game did not replace the
                                                // position. The checks below confirm that the fall
                                                // then ended as an ordinary counted move.
                                                refused = window->game().falling();
                                              },
                                              [this] { carry(1, 3); });
  EXPECT_TRUE(tried);
  EXPECT_TRUE(refused);
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(window->game().towerHeight(3), 1);
  EXPECT_EQ(window->game().moveCount(), 1);
}

}  // namespace

}  // namespace hanoi
