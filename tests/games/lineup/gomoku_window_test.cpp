// The GoMoku window played as a player would: opened from the game table, the variant
// changed, Continue pressed, points clicked, the computer answering, New Game refused while it
// thinks, and the window closed in the middle of its search.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/gomoku/gomoku_window.h"
#include "games/lineup/lineup_windows.h"
#include "during_search.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace gomoku {

namespace {

// Drives the real GoMoku window through its menu items, the Continue button and clicks on the
// board. SetUp opens a new window for each test; options are chosen first, then pressContinue
// starts play, and clickPoint turns a cell number into a mouse position. The computer's turn runs
// inside the click or the Continue press that brings it about, so its stone is already there when
// the helper returns. DuringSearch is the way to act in the middle of that turn.
class GomokuWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    window = open<frmGomoku>(QStringLiteral("GoMoku"));
    ASSERT_NE(window, nullptr);
  }

  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  QWidget* board() { return child<QWidget>("picBoard"); }
  void clickPoint(int cell) {
    shell_test::Click(board(), lineup::DiscGridField(window->game().board().BoardSize(), kPointPitch, cell).center());
  }
  void choose(const char* item) { action(item)->trigger(); }
  int stones() const { return window->game().board().BoardSize() * window->game().board().BoardSize() -
                              window->game().board().EmptyCount(); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }


  frmGomoku* window = nullptr;
};

TEST_F(GomokuWindowTest, OpensOnTheBigBoardAndSizesItToTheVariant) {
  EXPECT_EQ(window->size(), frmGomoku::kSize);
  EXPECT_EQ(shell::gHelpText, "Line up the pieces (default 5+) horizontally, vertically or diagonally.");
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  for (const char* checked : {"tic2", "cvc", "wg2"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("tic0")->text(), "Tic Tac Toe (3x3, 3 to connect)");
  EXPECT_EQ(action("hum")->text(), "Human");
  EXPECT_EQ(board()->geometry(), QRect(8, 8, 387, 387));
  shell_test::SaveShot(window, "gomoku_open.png");

  clickPoint(0);
  EXPECT_EQ(stones(), 0) << "the board waits for Continue";
  choose("tic1");
  // The three sizes fit 32 for each point plus 3: 12 * 32 + 3 = 387, 8 * 32 + 3 = 259 and 3 * 32 +
  // 3 = 99. The corner moves so that the middle stays in place: 8 + 193.5 and 72 + 129.5 are both
  // 201.5.
  EXPECT_EQ(board()->geometry(), QRect(72, 72, 259, 259));
  choose("tic0");
  EXPECT_EQ(board()->geometry(), QRect(152, 152, 99, 99));
  EXPECT_EQ(window->game().board().LineLength(), 3);
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(GomokuWindowTest, TwoPeopleOnTicTacToeUntilALine) {
  choose("tic0");
  choose("hum");
  choose("wg0");
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "White's turn ");
  clickPoint(4);
  EXPECT_EQ(status(), "Black's turn ");
  clickPoint(4);
  EXPECT_EQ(sounds->beeps, 1) << "a taken point beeps";
  EXPECT_EQ(status(), "Black's turn ");
  // Black and White take turns after the centre stone, so White ends with 2, 4 and 6, a diagonal.
  // The refused click on the taken point placed no stone, hence five click sounds and not six.
  for (int cell : {0, 2, 1, 6}) clickPoint(cell);
  EXPECT_EQ(status(), "White won");
  EXPECT_EQ(played(shell::SND_CLICK), 5);
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "gomoku_tic_won.png");
  clickPoint(8);
  EXPECT_EQ(stones(), 5) << "no stone after the end";
  choose("newg");
  EXPECT_EQ(stones(), 0);
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(status(), "");
}

TEST_F(GomokuWindowTest, TheComputerAnswersAndNewGameWaitsForIt) {
  choose("wg0");
  pressContinue();
  const int centre = 5 * 12 + 5;
  // Starts at -1 so that the test also fails if the computer's turn never lets input in and the
  // work is never run.
  int beepsDuringTurn = -1;
  lineup_test::DuringSearch(window->searchHooks(), [&] {
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    choose("newg");
    clickPoint(0);
    beepsDuringTurn = sounds->beeps;
  });
  clickPoint(centre);
  EXPECT_EQ(beepsDuringTurn, 2) << "New Game and a click are refused while the computer thinks";
  EXPECT_EQ(stones(), 2);
  EXPECT_EQ(window->game().board().AtCell(centre), kWhiteSide);
  EXPECT_EQ(window->game().board().AtCell(window->game().lastMove()), kBlackSide);
  EXPECT_EQ(status(), "White's turn ");
  EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
  shell_test::SaveShot(window, "gomoku_computer.png");
}

TEST_F(GomokuWindowTest, AWholeTicTacToeGameAgainstTheComputerNeverLostByIt) {
  choose("tic0");
  choose("wg1");
  pressContinue();
  EXPECT_EQ(window->game().board().AtCell(4), kBlackSide) << "Black opens in the centre";
  // One pass upwards is enough: stones never leave the board during play, and the computer has
  // answered by the time a click returns, so each look at a cell sees the current position.
  for (int cell = 0; cell < 9 && !window->game().GameOver(); ++cell)
    if (window->game().board().AtCell(cell) == kNoSide) clickPoint(cell);
  EXPECT_TRUE(window->game().GameOver());
  EXPECT_TRUE(status() == "Draw" || status() == "Black won") << status().toStdString();
  shell_test::SaveShot(window, "gomoku_tic_end.png");
}

TEST_F(GomokuWindowTest, ClosingStopsTheComputersSearch) {
  choose("wg1");
  QPointer<frmGomoku> closed = window;
  // Set before Continue because Black moves first here: the search starts inside that press, and
  // the window is closed from within it.
  lineup_test::DuringSearch(window->searchHooks(), [&] { host.CloseGame(); });
  pressContinue();
  ASSERT_TRUE(closed) << "kept until its search has returned";
  EXPECT_EQ(closed->game().board().EmptyCount(), 144) << "no stone placed after the close";
  // Deferred deletion normally waits for the event loop, which the test doesn't return to here, so
  // the posted event is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);
}

}  // namespace

}  // namespace gomoku
