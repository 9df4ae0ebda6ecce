// The Maze window played as a new player would: a Type 1 track led out along its passages with
// the arrow keys, a Type 2 maze walked out through its exit gap, the three skills of both
// types, and the keys frozen once the maze is solved.
#include "games/sliding/maze/maze_window.h"

#include "games/sliding/common/wall_maze_view.h"
#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace maze {
namespace {

using sliding::MazeCell;

using shell_test::PressKey;
using sliding::ArrowKey;

// The way along the track's passages from the marker to the bottom cell of the exit column.
std::vector<int> TrackWay(const MazeGame& game) {
  // A breadth-first search notes for each cell where it was entered from and by which direction,
  // then the way is read backwards from the goal. Being breadth-first, it would give a shortest
  // way even if there were several.
  const sliding::TrackMaze& t = game.track();
  const int size = t.mazeSize();
  // Cells are numbered row by row, so the last row starts at cellCount - size: at size 20 with
  // exit column 3 the goal is 3 + 400 - 20 = 383.
  const int goal = t.exitColumn() + t.cellCount() - size;
  std::map<int, std::pair<int, int>> from;  // cell: (previous cell, direction)
  std::queue<int> todo;
  todo.push(game.playerCell());
  // The previous cell -1 marks the start and ends the walk back, as real cells are numbered from
  // 0.
  from[game.playerCell()] = {-1, 0};
  while (!todo.empty()) {
    const int cell = todo.front();
    todo.pop();
    for (const auto& [next, direction] : {std::pair{cell - size, kWallUp}, std::pair{cell + size, kWallDown},
                                          std::pair{cell - 1, kWallLeft}, std::pair{cell + 1, kWallRight}})
      if (t.joined(cell, next) && !from.count(next)) {
        from[next] = {cell, direction};
        todo.push(next);
      }
  }
  std::vector<int> way;
  // Directions are put in at the front because the walk runs from goal to start. A goal the search
  // never reached makes at() throw, and a marker already on the goal gives an empty way.
  for (int cell = goal; from.at(cell).first >= 0; cell = from.at(cell).first) way.insert(way.begin(), from.at(cell).second);
  return way;
}

// The way through the wall maze's open walls from the player out through a gap in the bottom
// or right border.
std::vector<int> WallWay(const MazeGame& game) {
  // Searches like TrackWay, but over (x, y) pairs, and it ends on the first position beyond the
  // border instead of a known goal cell.
  const sliding::WallMaze& m = game.wallMaze();
  std::map<std::pair<int, int>, std::pair<std::pair<int, int>, int>> from;
  std::queue<std::pair<int, int>> todo;
  const std::pair start{m.curX, m.curY};
  todo.push(start);
  from[start] = {{0, 0}, 0};
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    for (const auto& [dx, dy, direction] : {std::tuple{0, -1, kWallUp}, std::tuple{0, 1, kWallDown},
                                            std::tuple{-1, 0, kWallLeft}, std::tuple{1, 0, kWallRight}}) {
      if (m.has(x, y, direction)) continue;
      const std::pair next{x + dx, y + dy};
      // Positions above or left of the board are dropped, so the entrance gap never counts as a
      // way out.
      if (next.first < 1 || next.second < 1 || from.count(next)) continue;
      // Recorded before the border test, so that the step out through the gap is part of the way
      // returned. On a board of 30 columns, leaving (30, 12) to the right records (31, 12).
      from[next] = {{x, y}, direction};
      if (next.first > m.cols || next.second > m.rows) {
        std::vector<int> way;
        for (auto cell = next; cell != start; cell = from.at(cell).first) way.insert(way.begin(), from.at(cell).second);
        return way;
      }
      todo.push(next);
    }
  }
  // No gap in the bottom or right border could be reached; the caller asserts that the way is not
  // empty.
  return {};
}

class MazeWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }
  frmMaze* open() { return GameWindowTest::open<frmMaze>(QStringLiteral("Maze")); }
};

TEST_F(MazeWindowTest, ATrackMazeIsLedOutAlongItsPassagesWithADottedTrail) {
  frmMaze* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(425, 425));
  EXPECT_EQ(shell::gHelpText, "Find the way out of maze using the arrow keys for moves.");
  EXPECT_TRUE(action("tip0")->isChecked());
  EXPECT_TRUE(action("skill1")->isChecked());
  EXPECT_TRUE(action("mva")->isChecked());
  EXPECT_FALSE(w->picBoard1()->isHidden());
  EXPECT_TRUE(w->picBoard2()->isHidden());
  EXPECT_EQ(w->game().track().mazeSize(), 20);
  EXPECT_EQ(w->game().playerCell(), w->game().track().startColumn());
  shell_test::SaveShot(w, "maze-type1.png");
  // Kept before the first key, since playerCell() moves on and the dot is expected on the cell
  // left behind.
  const int start = w->game().playerCell();
  const std::vector<int> way = TrackWay(w->game());
  ASSERT_FALSE(way.empty());
  PressKey(w, ArrowKey(way[0]));
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(w->game().dotted(start));
  // Starts at 1 because the first step was pressed above, to look at the menu and the dot in
  // mid-play.
  for (std::size_t i = 1; i < way.size(); ++i) PressKey(w, ArrowKey(way[i]));
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_FALSE(w->game().dotted(w->game().playerCell())) << "the goal gets no dot";
  shell_test::SaveShot(w, "maze-type1-solved.png");
  const int goal = w->game().playerCell();
  PressKey(w, Qt::Key_Up);
  PressKey(w, Qt::Key_Left);
  EXPECT_EQ(w->game().playerCell(), goal) << "the solve freezes the keys";
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  // The options, disabled since the first step, come back with the new game.
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(MazeWindowTest, AWallMazeIsWalkedOutThroughItsExitGap) {
  frmMaze* w = open();
  ASSERT_NE(w, nullptr);
  action("tip1")->trigger();
  EXPECT_TRUE(w->picBoard1()->isHidden());
  EXPECT_FALSE(w->picBoard2()->isHidden());
  // A reference into the running game, so curX and curY follow each key press below; the entrance
  // therefore has to be copied out first.
  const sliding::WallMaze& m = w->game().wallMaze();
  EXPECT_EQ(m.rows, 30);
  // The side is 421 pixels shared among the rows, rounded down: 421 / 30 = 14.
  EXPECT_EQ(w->cellSide(), 14);
  const MazeCell entrance{m.curX, m.curY};
  EXPECT_TRUE(m.has(m.curX, m.curY, sliding::kWalkMark));
  // Stepping out through the entrance gap is refused.
  PressKey(w, m.entY == 1 && !m.has(m.entX, 1, kWallUp) ? Qt::Key_Up : Qt::Key_Left);
  EXPECT_EQ((MazeCell{m.curX, m.curY}), entrance);
  // The menu is disabled although the one key pressed so far moved nothing.
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  const std::vector<int> way = WallWay(w->game());
  ASSERT_FALSE(way.empty());
  // Stops after 20 steps, or just short of the last one, so that the picture shows a maze still in
  // play.
  for (std::size_t i = 0; i + 1 < way.size() && i < 20; ++i) PressKey(w, ArrowKey(way[i]));
  shell_test::SaveShot(w, "maze-type2.png");
  // Takes up where the first loop stopped, so no step is lost or repeated: a way of 50 resumes at
  // 20, a way of 12 at its last step, 11.
  for (std::size_t i = std::min<std::size_t>(20, way.size() - 1); i < way.size(); ++i) PressKey(w, ArrowKey(way[i]));
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
}

TEST_F(MazeWindowTest, EverySkillOfBothTypesMakesItsSize) {
  frmMaze* w = open();
  ASSERT_NE(w, nullptr);
  for (const int type : {0, 1}) {
    action(type == 0 ? "tip0" : "tip1")->trigger();
    for (const int skill : {0, 1, 2}) {
      action(QStringLiteral("skill%1").arg(skill).toLatin1().constData())->trigger();
      if (type == 0) {
        EXPECT_EQ(w->game().track().mazeSize(), (skill + 1) * 10);
      } else {
        // The largest wall maze leaves the pattern of the other two: 20, 30, then 42 and not 40.
        // Its cells are 421 / 42 = 10 pixels wide.
        EXPECT_EQ(w->game().wallMaze().rows, skill == 2 ? 42 : skill * 10 + 20);
        EXPECT_EQ(w->cellSide(), 421 / w->game().wallMaze().rows);
      }
      if (skill == 0 || skill == 2)
        shell_test::SaveShot(w, QStringLiteral("maze-%1-%2.png").arg(type).arg(skill).toLatin1().constData());
    }
  }
  // "Mark a visited path" off: visited cells show black.
  action("mva")->trigger();
  // The option starts out checked, so a single trigger turns it off.
  EXPECT_FALSE(w->game().markVisited());
}

}  // namespace
}  // namespace maze
