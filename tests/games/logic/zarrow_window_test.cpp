// The Zarrow window played as a new player would: the board centred for its size, presses
// turning pipes, the options closed after the first turn, a win, and the green solution.
#include "games/logic/zarrow/zarrow_window.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace zarrow {
namespace {

// Every test starts from open(), then judges the window from outside: colours read off the drawn
// board, the recorded sounds, the status text and the state of the menus.
class ZarrowWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmZarrow* open() { return GameWindowTest::open<frmZarrow>(QStringLiteral("Zarrow")); }
  // Counts over the whole recorded list, so a test that cares about one press clears
  // sounds->played just before it.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The corner of a cell that no pipe picture covers: it shows the cell's own colour.
  static QRgb CellBack(frmZarrow* w, int row, int column) {
    // An offset of 16 stays inside a cell at the starting size, where 241 / 7 gives about 34
    // pixels a cell. At the smallest size, 173 / 7 is under 25, and the same point would fall in a
    // neighbouring cell.
    const QPoint at = w->CellCentre(row, column) + QPoint(16, 16);
    // The mask drops the alpha byte, so the result compares directly with plain colours such as
    // 0x00ff00.
    return w->picBoard()->pixelAt(at.x(), at.y()) & 0xffffff;
  }
};

TEST_F(ZarrowWindowTest, LoadsASevenBySevenBoardCentredOnTheHole) {
  frmZarrow* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmZarrow::kSize);
  // The margins and the side add up to the same width at each size tried: 76 + 241 + 76, 25 + 343
  // + 25 and 110 + 173 + 110 are all 393.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(76, 76, 241, 241));
  EXPECT_TRUE(shell::gHelpText.startsWith("Visually connect all the pipes"));
  EXPECT_TRUE(child<QAction>("sp2")->isChecked());
  EXPECT_EQ(CellBack(w, 4, 4), 0x00ff00u) << "the centre is always reached";
  shell_test::SaveShot(w, "zarrow-start.png");
  child<QAction>("sp5")->trigger();
  EXPECT_EQ(w->picBoard()->geometry(), QRect(25, 25, 343, 343));
  shell_test::SaveShot(w, "zarrow-10.png");
  child<QAction>("sp0")->trigger();
  EXPECT_EQ(w->picBoard()->geometry(), QRect(110, 110, 173, 173));
}

TEST_F(ZarrowWindowTest, PressesTurnPipesAndTheFirstTurnClosesTheOptions) {
  frmZarrow* w = open();
  ASSERT_NE(w, nullptr);
  // The board is generated, so the test remembers the piece it finds and expects turns relative to
  // it.
  const int before = w->game().board()[1][1];
  shell_test::Click(w->picBoard(), w->CellCentre(1, 1), Qt::MiddleButton);
  EXPECT_EQ(w->game().moves(), 0);
  w->gameMenu().refresh();
  EXPECT_TRUE(w->mnuOptions()->menuAction()->isEnabled());
  shell_test::Click(w->picBoard(), w->CellCentre(1, 1), Qt::RightButton);
  EXPECT_EQ(w->game().board()[1][1], TurnPipeRight(before));
  shell_test::Click(w->picBoard(), w->CellCentre(1, 1), Qt::LeftButton);
  EXPECT_EQ(w->game().board()[1][1], before);
  // Turning back restores the pipe but not the count: two turns are two moves.
  EXPECT_EQ(w->game().moves(), 2);
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->menuAction()->isEnabled());
  child<QAction>("newg")->trigger();
  w->gameMenu().refresh();
  EXPECT_TRUE(w->mnuOptions()->menuAction()->isEnabled());
}

TEST_F(ZarrowWindowTest, TheTurnThatSolvesPlaysTheOvationOnlyAndShowsTheMoves) {
  frmZarrow* w = open();
  ASSERT_NE(w, nullptr);
  const Grid solution = w->game().solution();
  Grid board = solution;
  // Rows and columns run from 1, so row 0 means that nothing is found yet and ends the search once
  // it changes. Cell 10, for instance, is row 2, column 4.
  int row = 0, column = 0;  // an end piece, turned away
  for (int cell = 0; cell < 49 && row == 0; ++cell)
    if (board[cell / 7 + 1][cell % 7 + 1] >= 11) row = cell / 7 + 1, column = cell % 7 + 1;
  ASSERT_NE(row, 0);
  // One turn to the right leaves the board a single left press away from its solution.
  board[row][column] = TurnPipeRight(board[row][column]);
  w->run([&] { return w->game().layOut(board, solution, 1); });
  // Forgets the sounds of opening and laying out, so the counts below belong to the winning press
  // alone.
  sounds->played.clear();
  shell_test::Click(w->picBoard(), w->CellCentre(row, column), Qt::LeftButton);
  EXPECT_EQ(status(), "M 1 :-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(played(shell::SND_CLICK), 0);
  EXPECT_FALSE(w->picBoard()->isEnabled());
  for (int cell = 0; cell < 49; ++cell) EXPECT_EQ(CellBack(w, cell / 7 + 1, cell % 7 + 1), 0x00ff00u) << cell;
}

TEST_F(ZarrowWindowTest, SolutionDrawsTheGeneratedBoardAllGreen) {
  frmZarrow* w = open();
  ASSERT_NE(w, nullptr);
  // Dry cells must exist before the solution is asked for, or the all-green check below would
  // prove nothing.
  int white = 0;
  for (int cell = 0; cell < 49; ++cell) white += CellBack(w, cell / 7 + 1, cell % 7 + 1) == 0xffffffu;
  EXPECT_GT(white, 0) << "a scrambled board leaves cells dry";
  child<QAction>("shoso")->trigger();
  EXPECT_EQ(status(), "Solution");
  for (int cell = 0; cell < 49; ++cell) EXPECT_EQ(CellBack(w, cell / 7 + 1, cell % 7 + 1), 0x00ff00u) << cell;
  EXPECT_EQ(w->game().board(), w->game().solution());
  shell_test::SaveShot(w, "zarrow-solution.png");
}

}  // namespace
}  // namespace zarrow
