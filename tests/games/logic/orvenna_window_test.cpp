// The Orvenna window played as a new player would: the letters clicked in the word's order,
// a wrong order retried, the empty cells of a short word, and the solution shown.
#include "games/logic/orvenna/orvenna_window.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "letter_grid_window_test_support.h"
#include "orvenna_test_support.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace orvenna {
namespace {

using letter_grid_test::Look;
using orvenna_test::Cell;
using orvenna_test::CellsSpelling;
using letter_grid_test::Seen;

// Drives the real window with mouse clicks and reads the results back from the box pictures, the
// word label, the status text and the list of played sounds.
class OrvennaWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  // This name hides the base class's open template, so the call inside has to be qualified to
  // reach it.
  frmOrvenna* open() { return GameWindowTest::open<frmOrvenna>(QStringLiteral("Orvenna")); }
  // Counts how often one sound was played since the list was last empty, so a test can tell a
  // single ovation from several.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The boxes are 26 pixels square, so (13, 13) lands in the middle of one.
  static void Press(frmOrvenna* w, Cell c) { shell_test::Click(w->picBox(c.x, c.y), QPoint(13, 13)); }
  static std::vector<Cell> CellsOfTheWord(frmOrvenna* w) { return CellsSpelling(w->game(), w->game().hiddenWord()); }
  // Takes the cells in the same index order as CellsSpelling, so entry i is cell (i % 3, i / 3)
  // and two snapshots can be compared whole.
  static std::vector<Seen> Looks(frmOrvenna* w) {
    std::vector<Seen> looks;
    for (int i = 0; i < kCells; ++i) looks.push_back(Look(w, i % 3, i / 3));
    return looks;
  }
};

TEST_F(OrvennaWindowTest, ClickingTheLettersInTheWordsOrderSolvesIt) {
  frmOrvenna* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(352, 388));
  EXPECT_EQ(w->picBox(0, 0)->geometry(), QRect(134, 134, 26, 26));
  // Boxes repeat every 27 pixels, one more than their width: column 2 starts at 2 * 27 + 134 = 188
  // and row 1 at 27 + 134 = 161.
  EXPECT_EQ(w->picBox(2, 1)->geometry(), QRect(27 * 2 + 134, 27 + 134, 26, 26));
  EXPECT_EQ(w->curWord()->geometry().topLeft(), QPoint(40, 8));
  EXPECT_EQ(shell::gHelpText, QStringLiteral("Find the 6 to 9 letter word hidden in a grid, by clicking."));
  shell_test::SaveShot(w, "orvenna.png");
  // All cells are looked up before the first press, since pressed letters can't be found
  // afterwards. CellsSpelling silently skips a letter it can't place, which the size check below
  // would reveal.
  const std::vector<Cell> cells = CellsOfTheWord(w);
  ASSERT_EQ(cells.size(), w->game().hiddenWord().size());
  const QString word = QString::fromStdString(w->game().hiddenWord()).toUpper();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Press(w, cells[i]);
    EXPECT_EQ(Look(w, cells[i].x, cells[i].y), Seen::Black);
    // The label grows by one capital per press: for "garden" it would read "GAR" after the third.
    EXPECT_EQ(w->curWord()->text(), word.left(static_cast<int>(i + 1)));
  }
  EXPECT_EQ(status(), QStringLiteral(":-)"));
  // The last press both clicks and solves, so there are as many clicks as letters, with one
  // ovation on top.
  EXPECT_EQ(played(shell::SND_CLICK), static_cast<int>(cells.size()));
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  shell_test::SaveShot(w, "orvenna-solved.png");
}

TEST_F(OrvennaWindowTest, AWrongOrderIsRetriedOnTheSameGrid) {
  frmOrvenna* w = open();
  ASSERT_NE(w, nullptr);
  const std::vector<Seen> before = Looks(w);
  std::vector<Cell> cells = CellsOfTheWord(w);
  std::reverse(cells.begin(), cells.end());
  for (Cell c : cells) Press(w, c);
  const std::string& word = w->game().hiddenWord();
  // A word that reads the same backwards is solved by the reversed presses too, so the empty
  // status is expected only for other words.
  if (word != std::string(word.rbegin(), word.rend())) {
    EXPECT_TRUE(status().isEmpty());
  }
  action("rtr")->trigger();
  EXPECT_EQ(Looks(w), before);
  EXPECT_TRUE(w->curWord()->text().isEmpty());
  // The cells are searched afresh, which works only if the retry has put the letters back.
  for (Cell c : CellsOfTheWord(w)) Press(w, c);
  EXPECT_EQ(status(), QStringLiteral(":-)"));
}

TEST_F(OrvennaWindowTest, AShortWordsEmptyCellsAndTheShownSolutionTakeNoClicks) {
  frmOrvenna* w = open();
  ASSERT_NE(w, nullptr);
  // Words have 6 to 9 letters, so new games are started until a six-letter one turns up. The limit
  // of 200 keeps the loop finite, and the assertion after it fails if none came.
  for (int game = 0; game < 200 && w->game().hiddenWord().size() != 6; ++game) action("mnuRestart")->trigger();
  ASSERT_EQ(w->game().hiddenWord().size(), 6u);
  const std::vector<Seen> looks = Looks(w);
  // Six letters on nine cells leave exactly three white ones.
  EXPECT_EQ(std::count(looks.begin(), looks.end(), Seen::White), 3);
  EXPECT_EQ(std::count(looks.begin(), looks.end(), Seen::Letter), 6);
  for (int i = 0; i < kCells; ++i)
    if (looks[static_cast<std::size_t>(i)] == Seen::White) {
      Press(w, {i % 3, i / 3});
    }
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(Looks(w), looks);

  action("mnuSolve")->trigger();
  EXPECT_EQ(status(), QStringLiteral("Solution"));
  EXPECT_EQ(w->curWord()->text(), QString::fromStdString(w->game().hiddenWord()).toUpper());
  // The shown solution leaves the letters on the grid, so their cells can still be found; pressing
  // them must make no sound and change no picture.
  for (Cell c : CellsOfTheWord(w)) Press(w, c);
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_EQ(Looks(w), looks);
  shell_test::SaveShot(w, "orvenna-solution.png");
}

}  // namespace
}  // namespace orvenna
