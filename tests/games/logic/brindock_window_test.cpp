// The Brindock window played as a new player would: letters clicked into a word shown on the
// panel, "OK" pressed on a word too short, one not in the list and one in it, "Undo", and the
// "Connect anywhere" option from the menu.
#include "games/logic/brindock/brindock_window.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/logic/common/word_list.h"
#include "games/logic/logic_windows.h"
#include "letter_grid_window_test_support.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace brindock {
namespace {

using letter_grid_test::Look;
using letter_grid_test::Seen;

// Plays Brindock through its window: clicks on letter boxes build a word, "OK" judges it, and the
// panel, boxes, caption and sounds are checked against the game's state. The grid is random, so
// the tests read the letters from the game before they choose what to click or expect. Cells are
// given as column and row, and the order of presses is the order of the word's letters.
struct Cell {
  int x, y;
};

class BrindockWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmBrindock* open() { return GameWindowTest::open<frmBrindock>(QStringLiteral("Brindock")); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The boxes are 26 pixels square, so (13, 13) is the middle of one.
  static void Press(frmBrindock* w, Cell c) { shell_test::Click(w->picBox(c.x, c.y), QPoint(13, 13)); }
  static void PressOk(frmBrindock* w) { shell_test::Click(w->cmdCont(), QPoint(25, 12)); }
  static QString Word(frmBrindock* w) { return w->curWord()->text(); }
  // Cells anywhere on the grid that spell a word of the built-in list, the longest first found.
  static std::vector<Cell> CellsOfAListWord(frmBrindock* w) {
    for (const std::string& word : logic::BuiltInWords(5, 13)) {
      // Starts afresh for each word and keeps a doubled letter from claiming the same cell twice.
      std::array<bool, kGridSize * kGridSize> used{};
      std::vector<Cell> cells;
      for (char letter : word)
        for (int i = 0; i < kGridSize * kGridSize; ++i)
          if (!used[static_cast<std::size_t>(i)] && w->game().letter(i / kGridSize, i % kGridSize) == letter - 'a' + 1) {
            used[static_cast<std::size_t>(i)] = true;
            cells.push_back({i / kGridSize, i % kGridSize});
            break;
          }
      // A letter that was not found adds no cell, so equal sizes mean the whole word can be
      // spelled.
      if (cells.size() == word.size()) return cells;
    }
    return {};
  }
};

TEST_F(BrindockWindowTest, LoadsSevenBySevenLettersAndAnEmptyWordWithTheScoreAtNought) {
  frmBrindock* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(352, 388));
  EXPECT_EQ(w->picFrame()->geometry(), QRect(0, 0, 352, 352));
  EXPECT_EQ(w->picCap()->geometry(), QRect(-1, 352, 354, 40));
  EXPECT_EQ(w->picBox(0, 0)->geometry(), QRect(80, 80, 26, 26));
  // Boxes lie 27 pixels apart from 80 on, which puts box (6, 2) at (242, 134).
  EXPECT_EQ(w->picBox(6, 2)->geometry(), QRect(27 * 6 + 80, 27 * 2 + 80, 26, 26));
  EXPECT_EQ(w->cmdCont()->geometry(), QRect(296, 6, 50, 24));
  EXPECT_TRUE(shell::gHelpText.startsWith("Connect, by clicking, the neighboring letters"));
  EXPECT_TRUE(shell::gHelpText.endsWith("ignoring the neighboring."));
  EXPECT_EQ(status(), QStringLiteral("S 0"));
  EXPECT_FALSE(action("ca")->isChecked());
  EXPECT_TRUE(Word(w).isEmpty());
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) EXPECT_EQ(Look(w, x, y), Seen::Letter) << x << "," << y;
  shell_test::SaveShot(w, "brindock.png");
}

TEST_F(BrindockWindowTest, NeighboursSpellTheWordAndOkJudgesIt) {
  frmBrindock* w = open();
  ASSERT_NE(w, nullptr);
  // Read before the presses, because taking a letter empties its cell in the game.
  const int first = w->game().letter(0, 0), second = w->game().letter(1, 1);
  Press(w, {0, 0});
  Press(w, {3, 3});  // not a neighbour: ignored
  Press(w, {1, 1});
  EXPECT_EQ(Word(w), QString(QChar('A' + first - 1)) + QChar('A' + second - 1));
  EXPECT_EQ(Look(w, 0, 0), Seen::White);
  EXPECT_EQ(Look(w, 3, 3), Seen::Letter);
  // Two clicks for three presses: the ignored one makes no sound.
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  PressOk(w);
  EXPECT_EQ(played(shell::SND_O_NO), 1) << "two letters are too few";
  EXPECT_EQ(Word(w).size(), 2);

  Press(w, {2, 2});
  // The cell refused earlier is accepted now, since the word's last letter is at (2, 2),
  // diagonally next to it.
  Press(w, {3, 3});
  ASSERT_EQ(Word(w).size(), 4);
  const std::vector<std::string> fours = logic::BuiltInWords(4, 4);
  const bool listed = std::find(fours.begin(), fours.end(), Word(w).toLower().toStdString()) != fours.end();
  // The four random letters may happen to form a listed word. "OK" would then score it and show no
  // message, so this part is skipped.
  if (!listed) {
    // Set up before the press, as the box opens while "OK" is being handled.
    const auto message = shell_test::AnswerNextBox();
    PressOk(w);
    EXPECT_EQ(*message, QStringLiteral("Not in the word list!"));
    EXPECT_EQ(Word(w).size(), 4) << "the word stays in progress";
  }
  shell_test::SaveShot(w, "brindock-word.png");
  action("mnuUndo")->trigger();
  EXPECT_TRUE(Word(w).isEmpty());
  for (Cell c : {Cell{0, 0}, Cell{1, 1}, Cell{2, 2}, Cell{3, 3}}) EXPECT_EQ(Look(w, c.x, c.y), Seen::Letter);
  EXPECT_EQ(w->game().letter(0, 0), first);
}

TEST_F(BrindockWindowTest, ConnectingAnywhereAWordOfTheListScoresItsLength) {
  frmBrindock* w = open();
  ASSERT_NE(w, nullptr);
  action("ca")->trigger();
  EXPECT_TRUE(action("ca")->isChecked());
  std::vector<Cell> cells;
  // Not every grid holds a listed word of 5 to 13 letters, so up to 20 new games are dealt until
  // one does.
  for (int game = 0; game < 20 && cells.empty(); ++game) {
    action("mnuNewg")->trigger();
    cells = CellsOfAListWord(w);
  }
  ASSERT_FALSE(cells.empty());
  for (Cell c : cells) Press(w, c);
  ASSERT_EQ(Word(w).size(), static_cast<int>(cells.size()));
  shell_test::SaveShot(w, "brindock-anywhere.png");
  PressOk(w);
  EXPECT_EQ(status(), QStringLiteral("S %1").arg(cells.size()));
  EXPECT_EQ(played(shell::SND_BOTTLE), 1);
  EXPECT_TRUE(Word(w).isEmpty());
  // The scored cells have been refilled, so they show letters again, not white.
  for (Cell c : cells) EXPECT_EQ(Look(w, c.x, c.y), Seen::Letter);
  // The word is already scored and cleared, so "Undo" has nothing to give back and the caption
  // must not change.
  action("mnuUndo")->trigger();
  EXPECT_EQ(status(), QStringLiteral("S %1").arg(cells.size())) << "Undo keeps the score";
  action("mnuNewg")->trigger();
  EXPECT_EQ(status(), QStringLiteral("S 0"));
}

}  // namespace
}  // namespace brindock
