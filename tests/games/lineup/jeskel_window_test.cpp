// The Jeskel window played as a player would: opened from the game table, the size changed,
// Continue pressed, fields clicked, the scores and the status panel followed, the computer
// answering after its pause, New Game refused meanwhile, and the window closed during it.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/jeskel/jeskel_view.h"
#include "games/lineup/jeskel/jeskel_window.h"
#include "games/lineup/lineup_windows.h"
#include "during_search.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace jeskel {

namespace {

// Drives the window through its own widgets and menu items, found by object name, and reads
// results from the labels and from the game behind them. SetUp has to register the windows before
// it can open one by name. A failed ASSERT there keeps the test body from running, so the tests
// use the window pointer without checking it.
class JeskelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    window = open<frmJeskel>(QStringLiteral("Jeskel"));
    ASSERT_NE(window, nullptr);
    // Shortens the pause before the computer's answer to 5 ms, since whole games are played below.
    window->setComputerPauseMs(5);
  }

  QString label(const char* name) { return child<QLabel>(name)->text(); }
  // isHidden tells whether the button itself was hidden, whatever the state of its parents, which
  // isVisible would mix in.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  QWidget* board() { return child<QWidget>("picBoard"); }
  // Finds the middle of a field from the game's current board size, so the same call works after
  // the size was changed: field 3 is in the first row on 6x6 but in the second on 3x3.
  void clickField(int cell) {
    shell_test::Click(board(), lineup::DiscGridField(window->game().board().BoardSize(), kFieldPitch, cell).center());
  }
  void choose(const char* item) { action(item)->trigger(); }
  int empties() const { return window->game().board().EmptyCount(); }

  frmJeskel* window = nullptr;
};

TEST_F(JeskelWindowTest, OpensOnTheBigBoardWithItsPanel) {
  EXPECT_EQ(window->size(), frmJeskel::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Win by scoring. Players can insert a piece only to an empty field."));
  EXPECT_EQ(status(), "") << "the caption shows the title alone";
  EXPECT_EQ(label("lblStatus"), "");
  EXPECT_EQ(label("lblWhite"), "White:");
  EXPECT_EQ(label("lblBlack"), "Black:");
  EXPECT_EQ(label("lblWScore"), "0");
  EXPECT_EQ(label("lblBScore"), "0");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  for (const char* checked : {"sz3", "cvc", "wg2"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("sz0")->text(), "3x3");
  EXPECT_EQ(board()->geometry(), QRect(31, 31, 201, 201));
  shell_test::SaveShot(window, "jeskel_open.png");
  // Clicks before Continue are ignored in silence: all 36 fields stay empty, and the beep count at
  // the end is still 0.
  clickField(0);
  EXPECT_EQ(empties(), 36) << "the board waits for Continue";
  choose("sz0");
  // The smaller board stays centred on the same spot. Three fields fewer take 99 pixels off each
  // side, 201 to 102, and half of that, rounded down to 49, moves the corner from 31 to 80.
  EXPECT_EQ(board()->geometry(), QRect(80, 80, 102, 102));
  EXPECT_EQ(empties(), 9);
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(JeskelWindowTest, TwoPeopleScoreUntilTheBoardIsFull) {
  choose("sz0");
  choose("hum");
  choose("wg0");
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label("lblStatus"), "White's turn");
  clickField(0);
  clickField(1);  // Black takes White's piece in its row
  EXPECT_EQ(label("lblBScore"), "1");
  EXPECT_EQ(label("lblStatus"), "White's turn");
  clickField(1);
  EXPECT_EQ(sounds->beeps, 1) << "a taken field beeps";
  // Fills the remaining fields in order, whoever is to move. GameOver is asked before each click,
  // and fields already holding a piece or blackened by a capture are passed over so that they
  // don't beep.
  for (int cell = 0; cell < 9 && !window->game().GameOver(); ++cell)
    if (window->game().board().At(cell) == kNoSide) clickField(cell);
  EXPECT_TRUE(window->game().GameOver());
  // The winner is worked out from the scores and not written down, so the expected text follows
  // whatever captures this order of clicks brings.
  const int white = window->game().Score(kWhiteSide), black = window->game().Score(kBlackSide);
  EXPECT_EQ(label("lblStatus"), white > black ? "White won" : black > white ? "Black won" : "Draw");
  EXPECT_EQ(label("lblWScore"), QString::number(white));
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "jeskel_people_end.png");
  choose("newg");
  EXPECT_EQ(label("lblStatus"), "");
  EXPECT_EQ(label("lblBScore"), "0");
  EXPECT_TRUE(continueShown());
}

TEST_F(JeskelWindowTest, TheComputerTakesGreedilyAndNewGameWaitsForIt) {
  choose("wg0");
  pressContinue();
  // Starts at -1 so that a callback that never ran can't be mistaken for one that ran without a
  // beep.
  int beepsDuringTurn = -1;
  // The callback has to be in place before the click on field 14, because the computer's whole
  // turn is played before that click returns.
  lineup_test::DuringSearch(window->searchHooks(), [&] {
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    choose("newg");
    clickField(35);
    beepsDuringTurn = sounds->beeps;
  });
  // On the empty board White captures nothing. Its piece is then the only one to take, so a greedy
  // Black must turn it and score exactly 1.
  clickField(14);  // row 2, column 2
  EXPECT_EQ(beepsDuringTurn, 2) << "New Game and a click are refused while the computer plays";
  EXPECT_EQ(label("lblBScore"), "1") << "Black took the only White piece";
  EXPECT_EQ(window->game().board().At(14), kBlackSide);
  EXPECT_EQ(label("lblStatus"), "White's turn");
  EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
  // Each click also brings the computer's answer, so two fields fill per round and 36 rounds are
  // more than enough. The scan from the last field down needs an empty field, which the GameOver
  // check ensures.
  for (int moves = 0; moves < 36 && !window->game().GameOver(); ++moves) {
    int cell = 35;
    while (window->game().board().At(cell) != kNoSide) --cell;
    clickField(cell);
  }
  EXPECT_TRUE(window->game().GameOver());
  shell_test::SaveShot(window, "jeskel_computer_end.png");
}

TEST_F(JeskelWindowTest, ClosingDuringTheComputersTurnPlaysNothing) {
  choose("wg1");
  // A QPointer turns null when its window is destroyed, so it can tell a window that is closed
  // from one that is deleted. The plain pointer would be left dangling.
  QPointer<frmJeskel> closed = window;
  // With wg1 the computer opens the game, so pressing Continue starts its turn and the close
  // happens inside that call.
  lineup_test::DuringSearch(window->searchHooks(), [&] { host.CloseGame(); });
  pressContinue();
  // The window must outlive the close, since its own code is still running further up the call
  // stack. Only then can its game be read on the next line.
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->game().board().EmptyCount(), 36) << "no piece placed after the close";
  // Deferred deletions wait for the event loop, so they are delivered by hand here. The pointer
  // has to be null after that.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);
}

}  // namespace

}  // namespace jeskel
