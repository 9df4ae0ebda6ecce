// The Sallowen window played as a new player would: a word picked in the list and a cell of its
// slot clicked, to the end of a 7 x 7 crossword; the 13 x 13 grid from the menu; the solution
// shown with the board closed to clicks, and the same game retried.
#include "games/logic/sallowen/sallowen_window.h"

#include <QAction>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "sallowen_test_support.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace sallowen {
namespace {

using sallowen_test::Cell;
using sallowen_test::SlotCells;
using sallowen_test::Upper;

// Gives the tests a player's moves and a way to read the result back from the picture's pixels.
// ClickCell takes a grid cell, while WhiteAt and InkAt take a box of the whole board; the two
// differ by the game's offset.
class SallowenWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmSallowen* open() { return GameWindowTest::open<frmSallowen>(QStringLiteral("Sallowen")); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The offset turns a grid cell into a box of the board, the column giving x and the row y: with
  // offset 3, row 0, column 2 is box x 5, y 3.
  static void ClickCell(frmSallowen* w, Cell cell) {
    const int o = w->game().offset();
    shell_test::Click(w->picFrame(), frmSallowen::BoxCentre(cell.c + o, cell.r + o));
  }
  static void Select(frmSallowen* w, const std::string& word) {
    const auto found = w->words()->findItems(QString::fromStdString(word), Qt::MatchExactly);
    // A failed ASSERT returns from this helper alone, so the calling test goes on with whatever
    // row was current before.
    ASSERT_FALSE(found.isEmpty()) << word;
    w->words()->setCurrentItem(found.front());
  }
  // Whether the cell shows white paper at its upper-left part.
  static bool WhiteAt(frmSallowen* w, int x, int y) {
    const QPoint at = frmSallowen::BoxCentre(x, y) - QPoint(9, 9);
    return QColor(w->picFrame()->pixelAt(at.x(), at.y())).lightness() > 200;
  }
  // Looks for one dark pixel from 6 left of and above the centre to 5 right of and below it.
  // WhiteAt samples 9 pixels out, beyond this square, so a letter drawn inside it does not disturb
  // that reading.
  static bool InkAt(frmSallowen* w, int x, int y) {
    const QRect box(frmSallowen::BoxCentre(x, y) - QPoint(6, 6), QSize(12, 12));
    for (int px = box.left(); px <= box.right(); ++px)
      for (int py = box.top(); py <= box.bottom(); ++py)
        if (QColor(w->picFrame()->pixelAt(px, py)).lightness() < 80) return true;
    return false;
  }
};

TEST_F(SallowenWindowTest, LoadsASevenBySevenGridCentredWithItsWordsListedAtTheRight) {
  frmSallowen* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmSallowen::kSize);
  EXPECT_EQ(w->words()->geometry(), QRect(352, -1, 185, 342));
  EXPECT_EQ(w->words()->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(shell::gHelpText.startsWith("Move all words from a box into a grid."));
  const SallowenGame& g = w->game();
  ASSERT_EQ(g.gridSize(), 7);
  EXPECT_TRUE(child<QAction>("mnuXbyX1")->isChecked());
  ASSERT_EQ(w->words()->count(), static_cast<int>(g.listRows().size()));
  EXPECT_EQ(w->words()->item(0)->text().toStdString(), g.listRows().front());
  for (int y = 0; y < kBoxes; ++y)
    for (int x = 0; x < kBoxes; ++x) {
      // Box 3 is the grid's first row or column and box 9 its last. The range is tested before
      // solution() is asked, so box 2, which gives -1, counts as not white without a lookup.
      const int r = y - 3, c = x - 3;
      const bool white = r >= 0 && c >= 0 && r < 7 && c < 7 && g.solution(r, c) != '0';
      EXPECT_EQ(WhiteAt(w, x, y), white) << x << "," << y;
    }
  shell_test::SaveShot(w, "sallowen-7.png");
}

TEST_F(SallowenWindowTest, WordsPickedAndClickedIntoTheirSlotsSolveTheCrossword) {
  frmSallowen* w = open();
  ASSERT_NE(w, nullptr);
  SallowenGame& g = w->game();
  const int o = g.offset();
  // A click with nothing selected, and one in the gap between boxes, do nothing.
  const Placement first = g.placements().front();
  const Cell cell = SlotCells(first).front();
  ClickCell(w, cell);
  Select(w, Upper(first.word));
  // For column 0 at offset 3 the x is 81, the line at the box's left edge. A word is selected by
  // now, so the place of the click alone has to keep it from counting.
  shell_test::Click(w->picFrame(), QPoint(27 * (cell.c + o), 27 * (cell.r + o) + 10));
  EXPECT_TRUE(sounds->played.empty());

  std::vector<Placement> left = g.placements();
  // A negative row from LoneCell means the slot has no such cell at the moment. Words placed since
  // may change that, so the list is swept again while a sweep places something; a sweep without
  // progress ends the loop and leaves words over for the check below.
  for (bool progress = true; progress && !left.empty();) {
    progress = false;
    for (auto p = left.begin(); p != left.end();) {
      const Cell lone = sallowen_test::LoneCell(g, *p);
      if (lone.r < 0) {
        ++p;
        continue;
      }
      Select(w, Upper(p->word));
      ClickCell(w, lone);
      EXPECT_TRUE(InkAt(w, lone.c + o, lone.r + o)) << p->word << " is drawn";
      p = left.erase(p);
      progress = true;
    }
  }
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(played(shell::SND_CLICK), static_cast<int>(g.placements().size()));
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(status(), QStringLiteral(":-)"));
  for (int i = 0; i < w->words()->count(); ++i) EXPECT_TRUE(w->words()->item(i)->text().isEmpty());
  shell_test::SaveShot(w, "sallowen-7-solved.png");
}

TEST_F(SallowenWindowTest, TheSolutionClosesTheBoardUntilTheSameGameIsRetried) {
  frmSallowen* w = open();
  ASSERT_NE(w, nullptr);
  child<QAction>("mnuXbyX4")->trigger();
  SallowenGame& g = w->game();
  ASSERT_EQ(g.gridSize(), 13);
  EXPECT_TRUE(child<QAction>("mnuXbyX4")->isChecked());
  const int words = w->words()->count();
  shell_test::SaveShot(w, "sallowen-13.png");

  const Placement p = g.placements().front();
  const Cell lone = sallowen_test::LoneCell(g, p);
  child<QAction>("mnuSolve")->trigger();
  EXPECT_EQ(status(), QStringLiteral("Solution"));
  EXPECT_TRUE(InkAt(w, lone.c, lone.r));
  shell_test::SaveShot(w, "sallowen-13-solution.png");
  Select(w, Upper(p.word));
  // With the word selected, this is the same click that places it after the retry, so the shown
  // solution is what refuses it here.
  ClickCell(w, lone);
  EXPECT_TRUE(sounds->played.empty()) << "the shown solution takes no clicks";
  EXPECT_EQ(w->words()->count(), words);

  child<QAction>("rtr")->trigger();
  EXPECT_TRUE(status().isEmpty());
  EXPECT_FALSE(InkAt(w, lone.c, lone.r));
  EXPECT_EQ(w->words()->count(), words);
  Select(w, Upper(p.word));
  ClickCell(w, lone);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_TRUE(InkAt(w, lone.c, lone.r));
}

}  // namespace
}  // namespace sallowen
