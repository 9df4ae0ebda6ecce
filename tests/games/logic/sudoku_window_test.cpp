// The Sudoku window played with the mouse: the picker over an open cell, the digits and
// freezes drawn, the solution from the menu, "No solution!" and a win.
#include "games/logic/sudoku/sudoku_window.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "games/logic/sudoku/sudoku_art.h"
#include "games/logic/sudoku/sudoku_saved_game.h"
#include "games/logic/sudoku_test_support.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/media/file_dialog.h"
#include "shell/window/caption_status.h"
#include "support/window_test.h"

namespace sudoku {
namespace {

// The point sits a little below the middle, well clear of the strip on top of a cell that ignores
// clicks.
QPoint CellCentre(int cell) { return CellOrigin(cell) + QPoint(kCellSide / 2, kCellSide / 2 + 3); }
QPoint PickerCentre(int digit) {
  // Digits 1 to 9 lie in three rows of three: 5 gives column 4 % 3 = 1 and row 4 / 3 = 1. The 1
  // skips the border and the 7 goes into the label. Digit 0 has no place here.
  return {1 + (digit - 1) % 3 * kPickerLabel + 7, 1 + (digit - 1) / 3 * kPickerLabel + 7};
}
int FirstEmpty(frmSudoku* w) {
  const auto& cells = w->game().cells();
  // Only an open cell without a digit matches; an empty frozen one is passed over. On a board with
  // no such cell the result is the number of cells, which the winning test uses to end its loop.
  return static_cast<int>(std::find(cells.begin(), cells.end(), ShownCell{}) - cells.begin());
}
// The picker opened on the cell and the digit chosen in it.
void Pick(frmSudoku* w, int cell, int digit) {
  shell_test::Click(w->picBoard(), CellCentre(cell));
  shell_test::Click(w->pctOption(), PickerCentre(digit));
}

class SudokuWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  // An empty runner drops the one chooseFile installed, so that no answer is carried into the next
  // test.
  void TearDown() override { shell::SetFileDialogRunner({}); }

  frmSudoku* open() { return GameWindowTest::open<frmSudoku>(QStringLiteral("Sudoku")); }

  // The cell as the board view shows it.
  static QImage Shown(frmSudoku* w, int cell) {
    return w->picBoard()->image().copy(QRect(CellOrigin(cell), QSize(kCellSide, kCellSide)));
  }
  static bool Looks(frmSudoku* w, int cell, int digit, bool frozen) {
    // QImage counts pictures of different formats as unequal, so the expected cell is first
    // brought to the format of the board.
    return Shown(w, cell) == CellPicture(digit, frozen).convertToFormat(w->picBoard()->image().format());
  }
  // The next file dialog answers with this file, or is cancelled when the path is empty.
  static void chooseFile(const QString& path) {
    // The path is captured by value because the runner is called later, when the menu action opens
    // the dialog.
    shell::SetFileDialogRunner([path](QFileDialog& dialog) {
      if (path.isEmpty()) return static_cast<int>(QDialog::Rejected);
      dialog.selectFile(path);
      return static_cast<int>(QDialog::Accepted);
    });
  }
  QString answered(const char* item, const QString& path) const {
    // Both answers are set up before the trigger, since the file dialog and the message box open
    // and close while it runs. The text is read only after that.
    chooseFile(path);
    const auto text = shell_test::AnswerNextBox();
    action(item)->trigger();
    return *text;
  }
  QString write(const char* name, const QByteArray& bytes) const {
    const QString path = files.filePath(QString::fromLatin1(name));
    QFile file(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is only
    // recorded. The file closes on return, before the window reads it.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name;
    return path;
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  // Each test gets its own folder, which is removed with the fixture.
  QTemporaryDir files;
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
  // The picker covers the cell it belongs to, one pixel up and left of its corner.
  EXPECT_EQ(w->pctOption()->pos(), CellOrigin(cell) - QPoint(1, 1));
  shell_test::SaveShot(w, "sudoku_picker.png");
  shell_test::Click(w->pctOption(), PickerCentre(5));
  EXPECT_TRUE(w->pctOption()->isHidden());
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_TRUE(Looks(w, cell, 5, false));
  EXPECT_TRUE(action("mnuUndo")->isEnabled());

  // The first right click freezes the digit, and the second empties and thaws the cell.
  shell_test::Click(w->picBoard(), CellCentre(cell), Qt::RightButton);
  EXPECT_TRUE(Looks(w, cell, 5, true));
  shell_test::Click(w->picBoard(), CellCentre(cell), Qt::RightButton);
  EXPECT_TRUE(Looks(w, cell, 0, false));
  // Undo goes back to the open 5, not to the frozen one that came right before the cell was
  // emptied.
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
  // After the solution is shown, a click on the board must not open the picker.
  shell_test::Click(w->picBoard(), CellCentre(0));
  EXPECT_TRUE(w->pctOption()->isHidden());

  action("cdb")->trigger();
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "sudoku_empty.png");
  // Two sevens in the first row of the cleared board rule out any solution.
  for (int cell : {0, 1}) Pick(w, cell, 7);
  const auto message = shell_test::AnswerNextBox();
  action("mnuResolvePuzzle")->trigger();
  EXPECT_EQ(*message, "No solution!");
  EXPECT_TRUE(Looks(w, 0, 7, false));
  // A failed solve must not leave digits behind, so the neighbouring cell is still empty.
  EXPECT_TRUE(Looks(w, 2, 0, false));
  shell_test::Click(w->picBoard(), CellCentre(2));
  EXPECT_FALSE(w->pctOption()->isHidden()) << "the board stays in play";
}

TEST_F(SudokuWindowTest, TheLastRightDigitWins) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  action("lev0")->trigger();
  EXPECT_EQ(sudoku_test::Givens(w->game().shownBoard()), 47);
  // The brute-force helper gives plain digits 1 to 9, which Pick can use as they are, and keeps
  // the game's own solver out of this test.
  const Board solution = *sudoku_test::FirstSolution(w->game().board());
  // The first empty cell is looked up again after each pick; with 47 givens this makes 34 picks,
  // and the last one wins.
  for (int cell = FirstEmpty(w); cell < kCells; cell = FirstEmpty(w)) Pick(w, cell, solution[cell]);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  shell_test::SaveShot(w, "sudoku_won.png");
}

TEST_F(SudokuWindowTest, ThePickerHighlightsTheDigitTheCellShows) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  action("mnuUndo")->trigger();  // nothing to undo: nothing happens
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  const int cell = FirstEmpty(w);
  shell_test::Click(w->picBoard(), CellCentre(cell));
  // Picture 0 is the picker for a cell without a digit.
  EXPECT_EQ(w->pctOption()->picture(), PickerPicture(0));
  // The pointer is over the 5, so a right click taken for a choice would show up in the cell
  // below.
  shell_test::Click(w->pctOption(), PickerCentre(5), Qt::RightButton);  // only closes it
  EXPECT_TRUE(w->pctOption()->isHidden());
  EXPECT_TRUE(Looks(w, cell, 0, false));
  Pick(w, cell, 5);
  shell_test::Click(w->picBoard(), CellCentre(cell));
  EXPECT_EQ(w->pctOption()->picture(), PickerPicture(5));
  shell_test::SaveShot(w, "sudoku_picker_on_5.png");
}

TEST_F(SudokuWindowTest, ASavedGameLoadsBackByteForByte) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  Board start = sudoku_test::BoardOf(StoredPuzzle(0));
  start[0] = 10;  // an empty frozen cell
  start[1] = 4;   // an open digit
  EXPECT_EQ(answered("lga", write("start.txt", QByteArray::fromStdString(GameFileText(start)))), "Game loaded!");
  EXPECT_EQ(w->game().shownBoard(), start);
  EXPECT_TRUE(Looks(w, 0, 0, true));
  EXPECT_TRUE(Looks(w, 1, 4, false));
  shell_test::SaveShot(w, "sudoku_loaded.png");
  // The right click turns code 4 into 14, which the saved text must show on its second line.
  shell_test::Click(w->picBoard(), CellCentre(1), Qt::RightButton);  // 4 frozen
  // Cell 0 is empty but frozen, so the 6 goes into a later cell.
  Pick(w, FirstEmpty(w), 6);
  const Board played = w->game().shownBoard();

  const QString saved = files.filePath("saved.txt");
  EXPECT_EQ(answered("sga", saved), "Game saved!");
  const QByteArray bytes = Read(saved);
  EXPECT_TRUE(bytes.startsWith(" 10 \r\n 14 \r\n"));
  EXPECT_EQ(bytes, QByteArray::fromStdString(GameFileText(played)));

  // Clearing the board first makes sure that the digits seen after loading come from the file.
  action("cdb")->trigger();
  EXPECT_EQ(answered("lga", saved), "Game loaded!");
  EXPECT_EQ(w->game().shownBoard(), played);
  EXPECT_FALSE(action("mnuUndo")->isEnabled());
  EXPECT_EQ(answered("sga", saved), "Game saved!");  // over the old file
  EXPECT_EQ(Read(saved), bytes);

  Pick(w, FirstEmpty(w), 2);
  shell_test::Click(w->picBoard(), CellCentre(1), Qt::RightButton);
  // After two more changes this returns to the board as loaded, with its open digits and freezes,
  // and not to the puzzle from before the load.
  action("tas")->trigger();
  EXPECT_EQ(w->game().shownBoard(), played);
}

TEST_F(SudokuWindowTest, ACancelledOrFailedSaveSaysSo) {
  ASSERT_TRUE(open());
  // A cancelled dialog gives the same message as a path that cannot be written.
  EXPECT_EQ(answered("sga", {}), "Save error!");
  EXPECT_EQ(answered("sga", files.path()), "Save error!") << "a folder is no file";
  EXPECT_EQ(answered("sga", files.filePath("missing/saved.txt")), "Save error!");
}

TEST_F(SudokuWindowTest, ABadFileGivesLoadErrorAndLeavesTheBoard) {
  frmSudoku* w = open();
  ASSERT_TRUE(w);
  // The 3 makes the shown board differ from the puzzle and gives undo something to take back, so a
  // failed load that touched either would be noticed.
  Pick(w, FirstEmpty(w), 3);
  shell_test::Click(w->picBoard(), CellCentre(FirstEmpty(w)));  // the picker open on another cell
  const Board shown = w->game().shownBoard();
  const Board puzzle = w->game().board();
  const QImage drawn = w->picBoard()->image();
  const QByteArray good = QByteArray::fromStdString(GameFileText(puzzle));
  QByteArray binary;
  // The factor 7 is odd, so the 512 bytes run through each byte value twice, starting with a NUL.
  for (int i = 0; i < 512; ++i) binary.append(static_cast<char>(i * 7));
  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"a cancelled dialog", {}},
      {"a missing file", files.filePath("missing.txt")},
      {"a folder", files.path()},
      {"an empty file", write("empty.txt", {})},
      {"80 numbers", write("80.txt", good.left(good.lastIndexOf(" ", good.size() - 4)))},
      {"a 25", write("25.txt", "25\r\n" + good)},
      {"a -1", write("minus.txt", " -1 \r\n" + good)},
      {"letters", write("letters.txt", "one two three " + good)},
      {"1e9", write("1e9.txt", "1e9," + good)},
      {"a binary file", write("binary.bin", binary)},
      {"over 64 KiB", write("big.txt", good + QByteArray(70 * 1024, ' '))},
  };
  for (const auto& bad : cases) {
    EXPECT_EQ(answered("lga", bad.path), "Load error!") << bad.what;
    EXPECT_EQ(w->game().shownBoard(), shown) << bad.what;
    EXPECT_EQ(w->game().board(), puzzle) << bad.what;
    EXPECT_EQ(w->picBoard()->image(), drawn) << bad.what;
    // Even the open picker has to survive each failed load.
    EXPECT_FALSE(w->pctOption()->isHidden()) << bad.what;
    EXPECT_TRUE(action("mnuUndo")->isEnabled()) << bad.what;
  }
  // Undo still takes back the 3 picked before the failed loads, which leaves the starting puzzle.
  action("mnuUndo")->trigger();
  EXPECT_EQ(w->game().shownBoard(), puzzle);
}

class SudokuMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
};

TEST_F(SudokuMainMenuTest, OpensFromTheMainMenuAndShowsTheSolutionInTheCaption) {
  auto* w = openFromMainMenu<frmSudoku>(QStringLiteral("Sudoku"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Sudoku");
  EXPECT_EQ(sudoku_test::Givens(w->game().shownBoard()), 28);
  const int cell = FirstEmpty(w);
  // A digit from the solution is picked so that the puzzle can still be solved from the menu.
  const int digit = (*sudoku_test::FirstSolution(w->game().board()))[cell];
  Pick(w, cell, digit);
  EXPECT_EQ(w->game().cells()[cell], (ShownCell{digit, false}));
  w->findChild<QAction*>(QStringLiteral("mnuResolvePuzzle"))->trigger();
  // The caption joins the window's name and its status, so the main window shows the state of the
  // game.
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Sudoku - Solution");
  shell_test::SaveShot(main.get(), "sudoku_main_window.png");
}

}  // namespace
}  // namespace sudoku
