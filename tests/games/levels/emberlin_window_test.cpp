// The Emberlin window played as a new player would: opened on a random level centred on the
// hole texture, each size's board placed and sized, level 1 placed and slid with the mouse
// with its arrows drawn and its sounds played, a click on a line between cells ignored, and
// a level solved, then retried to its empty board.
#include "games/levels/emberlin/emberlin_window.h"

#include "games/levels/levels_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace emberlin {
namespace {

class EmberlinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  frmEmberlin* open() { return GameWindowTest::open<frmEmberlin>(QStringLiteral("Emberlin")); }
  void goTo(int level) {
    const char* groups[] = {"lew", "lew2", "lew3"};
    action(QStringLiteral("%1%2").arg(QLatin1String(groups[(level - 1) / 10])).arg(level - 1).toLatin1().constData())
        ->trigger();
  }
  static void clickCell(frmEmberlin* w, int x, int y) { shell_test::Click(w->picBoard(), frmEmberlin::CellRect(x, y).center()); }
  static QImage cell(frmEmberlin* w, int x, int y) { return w->picBoard()->image().copy(frmEmberlin::CellRect(x, y)); }
  std::vector<int>& played = sounds->played;
};

TEST_F(EmberlinWindowTest, OpensOnARandomLevelAndCentresEachSizesBoard) {
  frmEmberlin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(389, 379));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  EXPECT_TRUE(shell::gHelpText.startsWith("In the beginning, choose your starting position in any empty field."));
  const struct {
    int level, side;
    const char* shot;
  } sizes[] = {{1, 168, "emberlin_5.png"}, {15, 201, "emberlin_6.png"}, {30, 234, "emberlin_7.png"}};
  for (const auto& s : sizes) {
    goTo(s.level);
    EXPECT_EQ(status(), QStringLiteral("L %1").arg(s.level));
    const QRect board = w->picBoard()->geometry();
    EXPECT_EQ(board.size(), QSize(s.side, s.side)) << s.level;
    EXPECT_EQ(board.topLeft(), QPoint((389 - s.side) / 2, (379 - s.side) / 2)) << s.level;
    shell_test::SaveShot(w, s.shot);
  }
}

TEST_F(EmberlinWindowTest, LevelOneIsPlayedWithTheMouseLeavingArrows) {
  frmEmberlin* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  played.clear();
  const QImage empty = cell(w, 0, 0), black = cell(w, 3, 1);
  EXPECT_NE(empty, black);
  clickCell(w, 3, 1);
  EXPECT_TRUE(played.empty()) << "a black cell";
  // On the line right of (1, 1): no cell's click.
  shell_test::Click(w->picBoard(), QPoint(frmEmberlin::CellRect(1, 1).right() + 1, frmEmberlin::CellRect(1, 1).center().y()));
  EXPECT_FALSE(w->game().board().placed());

  clickCell(w, 1, 1);
  EXPECT_EQ(played, std::vector<int>{9});
  const QImage piece = cell(w, 1, 1);
  EXPECT_NE(piece, empty);
  clickCell(w, 4, 1);
  clickCell(w, 2, 4);
  EXPECT_EQ(played, (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(cell(w, 2, 4), piece) << "the piece moved on";
  const QImage right = cell(w, 1, 1), down = cell(w, 2, 1);
  EXPECT_NE(right, empty);
  EXPECT_NE(right, down);
  EXPECT_EQ(cell(w, 2, 2), down);
  EXPECT_EQ(cell(w, 2, 3), down);
  shell_test::SaveShot(w, "emberlin_arrows.png");

  // The rest of the way: left, up, left, up, right, down, left, down, right.
  const std::pair<int, int> clicks[] = {{1, 4}, {1, 3}, {0, 3}, {0, 0}, {4, 0}, {4, 1}, {3, 2}, {3, 4}, {4, 4}};
  for (const auto& [x, y] : clicks) clickCell(w, x, y);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  EXPECT_EQ(played.back(), 8);
  shell_test::SaveShot(w, "emberlin_solved.png");
  const std::size_t sounds = played.size();
  clickCell(w, 0, 0);
  EXPECT_EQ(played.size(), sounds);

  action("taga")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(cell(w, 1, 1), empty);
  EXPECT_EQ(cell(w, 2, 4), empty);
}

}  // namespace
}  // namespace emberlin
