// The Quorrin window played as a new user plays it: opened from the game table, the options
// set and Continue pressed, cells clicked with the computer answering, and games played to
// a win against the computer and between two people.
#include "games/lineup/lineup_windows.h"
#include "games/lineup/quorrin/quorrin_view.h"
#include "games/lineup/quorrin/quorrin_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace quorrin {

namespace {

// Plays the game through its window by menu actions and by clicks at the centre of each cell, and
// reads back the status text, the sounds and the board. Each test gets a fresh window that waits
// for Continue, and it sets size, opponent and first player before pressing it, since the options
// are disabled during play. A click returns after the computer has answered, so move counts can be
// checked at once. Outcomes against the computer are tested only as far as they hold for either
// winner.
class QuorrinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    main.show();
    window = open<frmQuorrin>(QStringLiteral("Quorrin"));
    ASSERT_NE(window, nullptr);
  }

  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  // The point is in the button's own coordinates, not the window's.
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickCell(int x, int y) { shell_test::Click(board(), CellPlace(x, y).center()); }
  // The first empty cell in reading order, as a hurried player clicks; false when none is left.
  bool clickFirstEmpty() {
    // Searches the game's board and not the picture. True means that an empty cell was found and
    // clicked; the game may still refuse the click, as it does after the end.
    const QuorrinBoard& b = window->game().board();
    for (int x = 0; x < b.side(); ++x)
      for (int y = 0; y < b.side(); ++y)
        if (b.at(x, y) == kEmpty) {
          clickCell(x, y);
          return true;
        }
    return false;
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmQuorrin* window = nullptr;
};

TEST_F(QuorrinWindowTest, OpensOnAnEmptyElevenByElevenBoardWaitingForContinue) {
  EXPECT_EQ(window->size(), frmQuorrin::kSize);
  EXPECT_EQ(shell::gHelpText, "Make a crossing chain between your borders. Blue player has blue borders, red player "
                              "has red borders. You can populate only empty cells.");
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_TRUE(action("sp7")->isChecked());
  EXPECT_EQ(action("sp7")->text(), "11x11");
  EXPECT_TRUE(action("bp3")->isChecked());
  EXPECT_EQ(action("bp3")->text(), "Computer - Level 3");
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_EQ(child<QMenu>("effrr")->title(), "Your opponent, red player");
  EXPECT_EQ(action("wgf1")->text(), "Red player");
  EXPECT_EQ(board()->size(), BoardPixels(11));
  shell_test::SaveShot(window, "quorrin_start.png");
  // Neither this nor the click below may start play, make a sound or fill a cell.
  action("newg")->trigger();
  clickCell(5, 5);
  EXPECT_TRUE(continueShown()) << "New Game and clicks wait for Continue";
  EXPECT_EQ(window->game().board().at(5, 5), kEmpty);
  EXPECT_TRUE(sounds->played.empty());
  // A new size takes effect before Continue, in both the picture and the game.
  action("sp0")->trigger();
  EXPECT_EQ(board()->size(), BoardPixels(4));
  EXPECT_EQ(window->game().side(), 4);
}

TEST_F(QuorrinWindowTest, BlueClicksAndTheComputerAnswersUntilSomeoneWins) {
  action("sp3")->trigger();
  // Gives Blue the first move; otherwise the computer could already have a stone on the board when
  // the first click arrives.
  action("wgf0")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "Blue's turn ");
  clickCell(3, 3);
  EXPECT_EQ(played(shell::SND_CLICK), 2) << "Blue's stone and the computer's";
  // One stone each, both placed before the click returned.
  EXPECT_EQ(window->game().moves(), 2);
  EXPECT_EQ(status(), "Blue's turn ");
  clickCell(3, 3);
  EXPECT_EQ(window->game().moves(), 2) << "a filled cell changes nothing";
  shell_test::SaveShot(window, "quorrin_play.png");
  // A click that arrives while the stone's sound plays makes no second move.
  const bool refused = shell_test::TryWhileBusy([this] { return window->commandRunning(); },
                                                [this] { clickFirstEmpty(); }, [this] { clickFirstEmpty(); });
  EXPECT_TRUE(refused);
  // Two moves before, then one accepted stone and its answer. Had the second click been taken as
  // well, the count would be above 4.
  EXPECT_EQ(window->game().moves(), 4);
  // 49 is the number of cells on a 7x7 board. Each accepted click fills at least one, so the bound
  // is enough for a full board and still stops a game that never ends.
  for (int move = 0; move < 49 && !window->game().gameOver(); ++move) ASSERT_TRUE(clickFirstEmpty());
  EXPECT_TRUE(window->game().gameOver());
  EXPECT_TRUE(status() == "Blue won" || status() == "Red won");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "quorrin_over.png");
  // Kept for comparison, because the click that follows may or may not find an empty cell; in both
  // cases the count must stay the same.
  const int moves = window->game().moves();
  clickFirstEmpty();
  EXPECT_EQ(window->game().moves(), moves);
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(window->game().moves(), 0);
}

TEST_F(QuorrinWindowTest, TwoPeopleTakeTurnsAndNobodyMovesForThem) {
  action("sp0")->trigger();
  // Makes the opponent a second person, so the clicks below move both colours.
  action("bp0")->trigger();
  action("wgf1")->trigger();
  pressContinue();
  EXPECT_EQ(status(), "Red's turn ");
  EXPECT_EQ(window->game().moves(), 0) << "Red begins as a person";
  // Red across row 1 while Blue builds down column 3.
  const int stones[][2] = {{1, 0}, {0, 3}, {1, 1}, {2, 3}, {1, 2}, {3, 3}};
  // Red and Blue alternate. After six stones Red's row 1 and Blue's column 3 both lack only (1,
  // 3), so that one cell decides the game for whoever gets it.
  for (const auto& s : stones) clickCell(s[0], s[1]);
  EXPECT_EQ(window->game().moves(), 6);
  EXPECT_EQ(status(), "Red's turn ");
  // This is Blue's first stone. Had the refused click passed the turn, the next click would
  // complete Blue's column instead of Red's row.
  clickCell(0, 3);
  EXPECT_EQ(window->game().moves(), 6) << "a filled cell keeps the turn";
  clickCell(1, 3);
  EXPECT_EQ(status(), "Red won");
  // The winning stones change from kRed to the chain mark, while Blue's stones keep their plain
  // value.
  EXPECT_EQ(window->game().board().at(1, 3), kRedChainMark);
  EXPECT_EQ(window->game().board().at(2, 3), kBlue);
  // Six stones and the winning one; the refused click on (0, 3) made no sound.
  EXPECT_EQ(played(shell::SND_CLICK), 7);
  shell_test::SaveShot(window, "quorrin_red_won.png");
}

}  // namespace

}  // namespace quorrin
