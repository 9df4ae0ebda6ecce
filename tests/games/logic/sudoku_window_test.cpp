// The Sudoku window played with the mouse: the picker over an open cell, the digits and
// freezes drawn, the solution from the menu, "No solution!" and a win.
#include "games/logic/sudoku/sudoku_window.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "games/logic/sudoku/sudoku_art.h"
#include "games/logic/sudoku_test_support.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

namespace sudoku {
namespace {

class SudokuWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmSudoku* open() { return GameWindowTest::open<frmSudoku>(QStringLiteral("Sudoku")); }

  static QPoint CellCentre(int cell) { return CellOrigin(cell) + QPoint(kCellSide / 2, kCellSide / 2 + 3); }
  static QPoint PickerCentre(int digit) {
    return {1 + (digit - 1) % 3 * kPickerLabel + 7, 1 + (digit - 1) / 3 * kPickerLabel + 7};
  }
  static int FirstEmpty(frmSudoku* w) {
    const auto& cells = w->game().cells();
    return static_cast<int>(std::find(cells.begin(), cells.end(), ShownCell{}) - cells.begin());
  }
  // The cell as the board view shows it.
  static QImage Shown(frmSudoku* w, int cell) {
    return w->picBoard()->image().copy(QRect(CellOrigin(cell), QSize(kCellSide, kCellSide)));
  }
  static bool Looks(frmSudoku* w, int cell, int digit, bool frozen) {
    return Shown(w, cell) == CellPicture(digit, frozen).convertToFormat(w->picBoard()->image().format());
  }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
};

TEST_F(SudokuWindowTest, ThePickerPutsADigitIntoAnOpenCell) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(action("lev2")->isChecked());
  for (int i = 0; i < kCells; ++i) {
    const ShownCell& cell = w->game().cells()[i];
    ASSERT_TRUE(Looks(w, i, cell.digit, cell.frozen)) << i;
  }
  const int cell = FirstEmpty(w);
  shell_test::Click(w->picBoard(), CellOrigin(cell) + QPoint(20, 2));  // the dead strip on top
  EXPECT_TRUE(w->pctOption()->isHidden());
  shell_test::Click(w->picBoard(), CellCentre(cell));
  ASSERT_FALSE(w->pctOption()->isHidden());
  EXPECT_EQ(w->pctOption()->pos(), CellOrigin(cell) - QPoint(1, 1));
  shell_test::SaveShot(w, "sudoku_picker.png");
  shell_test::Click(w->pctOption(), PickerCentre(5));
  EXPECT_TRUE(w->pctOption()->isHidden());
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_TRUE(Looks(w, cell, 5, false));
  EXPECT_TRUE(action("mnuUndo")->isEnabled());

  shell_test::Click(w->picBoard(), CellCentre(cell), Qt::RightButton);
  EXPECT_TRUE(Looks(w, cell, 5, true));
  shell_test::Click(w->picBoard(), CellCentre(cell), Qt::RightButton);
  EXPECT_TRUE(Looks(w, cell, 0, false));
  action("mnuUndo")->trigger();
  EXPECT_TRUE(Looks(w, cell, 5, false));
}

TEST_F(SudokuWindowTest, TheSolutionFillsTheBoardAndStopsPlay) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  shell_test::SaveShot(w, "sudoku_new.png");
  action("mnuResolvePuzzle")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_TRUE(IsBoardSolved(w->game().shownBoard()));
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  EXPECT_TRUE(action("mnuResolvePuzzle")->isEnabled());
  shell_test::SaveShot(w, "sudoku_solution.png");
  shell_test::Click(w->picBoard(), CellCentre(0));
  EXPECT_TRUE(w->pctOption()->isHidden());

  action("cdb")->trigger();
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "sudoku_empty.png");
  for (int cell : {0, 1}) {
    shell_test::Click(w->picBoard(), CellCentre(cell));
    shell_test::Click(w->pctOption(), PickerCentre(7));
  }
  QString message;
  shell_test::AnswerNextBox(&message);
  action("mnuResolvePuzzle")->trigger();
  EXPECT_EQ(message, "No solution!");
  EXPECT_TRUE(Looks(w, 0, 7, false));
  EXPECT_TRUE(Looks(w, 2, 0, false));
  shell_test::Click(w->picBoard(), CellCentre(2));
  EXPECT_FALSE(w->pctOption()->isHidden()) << "the board stays in play";
}

TEST_F(SudokuWindowTest, TheLastRightDigitWins) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  action("lev0")->trigger();
  EXPECT_EQ(sudoku_test::Givens(w->game().shownBoard()), 47);
  const Board solution = *sudoku_test::FirstSolution(w->game().board());
  for (int cell = FirstEmpty(w); cell < kCells; cell = FirstEmpty(w)) {
    shell_test::Click(w->picBoard(), CellCentre(cell));
    shell_test::Click(w->pctOption(), PickerCentre(solution[cell]));
  }
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  shell_test::SaveShot(w, "sudoku_won.png");
}

}  // namespace
}  // namespace sudoku
