// The Pindrel and Medwyn windows played as a new user plays them: opened from the game table,
// the options chosen and Continue pressed, pieces clicked on the board, the computer's reply
// half a second later, clicks refused while it comes, and the end of a game.
#include "spread_test_boards.h"
#include "games/lineup/common/spread_view.h"
#include "games/lineup/lineup_windows.h"
#include "games/lineup/medwyn/medwyn_window.h"
#include "games/lineup/pindrel/pindrel_window.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace lineup {
using spread_test::BoardFromRows;

namespace {

// Runs both spreading windows from the game table through options, Continue, clicks and the
// computer's answer. The fixture keeps the opened window and turns board cells into mouse
// positions, using the same cell places as the view. Results are read on several levels: the game
// object, the colour of painted pixels, the status text and the recorded sounds. Where a test
// needs a known position, it replaces the board after Continue, because the dealt one has random
// blocks.
class SpreadWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    main.show();
  }
  // Must run before middleOf, clickCell or shownAt, which use `window` unchecked. A missing window
  // or one of another type gives null, so callers wrap the call in ASSERT_TRUE to stop there.
  SpreadWindow* openSpread(const char* title) {
    window = dynamic_cast<SpreadWindow*>(openGame(QString::fromLatin1(title)));
    EXPECT_NE(window, nullptr) << title;
    return window;
  }

  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBck"); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void choose(const char* item) { action(item)->trigger(); }
  QPoint middleOf(SpreadCell c) { return SpreadCellPlace(window->game().board(), c).center(); }
  void clickCell(SpreadCell c) { shell_test::Click(board(), middleOf(c)); }
  // What the middle of a cell shows: a red or blue marble, or the wood.
  std::string shownAt(SpreadCell c) {
    // Samples a single pixel just off the centre. Blue must exceed red by more than 40; red must
    // be strong with little green. A pixel of (200, 60, 60) reads as red, while (200, 150, 100)
    // has too much green and reads as wood.
    const QPoint at = middleOf(c) - QPoint(1, 1);
    const QColor colour = QColor::fromRgb(board()->pixelAt(at.x(), at.y()));
    if (colour.blue() > colour.red() + 40) return "blue";
    if (colour.red() > 150 && colour.green() < 90) return "red";
    return "wood";
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  SpreadWindow* window = nullptr;
};

TEST_F(SpreadWindowTest, PindrelOpensOnTheSmallBoardWaitingForContinue) {
  ASSERT_TRUE(openSpread("Pindrel"));
  EXPECT_EQ(window->size(), SpreadWindow::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Spread your blue pieces more than your opponent, by clicking."));
  EXPECT_TRUE(shell::gHelpText.endsWith("opponent's pieces will turn color and be yours."));
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  for (const char* item : {"va1", "oppo1", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("oppo1")->text(), "Computer");
  EXPECT_EQ(child<QMenu>("mnuDimensions")->title(), "Dimensions to solve");
  EXPECT_EQ(child<QMenu>("mnuOpponent")->title(), "Your opponent, red player");
  EXPECT_EQ(window->game().board().spRadius, 3);
  // At radius 3 the hexagon's leftmost corner is (4, 1). After the change to radius 4 below it is
  // (4, 0), so the painted picture must follow the new size.
  EXPECT_EQ(shownAt({4, 1}), "blue");
  EXPECT_EQ(shownAt({7, 1}), "red");
  shell_test::SaveShot(window, "pindrel_start.png");
  choose("va0");
  EXPECT_EQ(window->game().board().spRadius, 4);
  EXPECT_EQ(shownAt({4, 0}), "blue");
  shell_test::SaveShot(window, "pindrel_big.png");
  clickCell({4, 0});
  EXPECT_FALSE(window->game().selection().isSet()) << "clicks wait for Continue";
}

TEST_F(SpreadWindowTest, MedwynOpensOnTheBigBoardWaitingForContinue) {
  ASSERT_TRUE(openSpread("Medwyn"));
  for (const char* item : {"va0", "oppo2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(action("oppo1")->text(), "Computer - Level 1");
  EXPECT_EQ(action("oppo2")->text(), "Computer - Level 2");
  EXPECT_EQ(shownAt({0, 6}), "blue");
  EXPECT_EQ(shownAt({6, 6}), "red");
  shell_test::SaveShot(window, "medwyn_start.png");
  choose("va1");
  EXPECT_EQ(window->game().board().spSize, 5);
  EXPECT_EQ(shownAt({4, 4}), "red");
  shell_test::SaveShot(window, "medwyn_small.png");
}

TEST_F(SpreadWindowTest, APersonMovesAndTheComputerAnswersHalfASecondLater) {
  ASSERT_TRUE(openSpread("Medwyn"));
  choose("wgf0");
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "Blue's turn ");
  // The start position without its random blocks, which may fall on (5, 1).
  window->game().boardForTests() = BoardFromRows(
      SpreadGrid::Square, 7, {"R.....B", ".......", ".......", ".......", ".......", ".......", "B.....R"});
  clickCell({6, 0});
  EXPECT_TRUE(window->game().Look({6, 0}).marked);
  shell_test::SaveShot(window, "medwyn_selected.png");
  // The refused target must leave the selection in place, because the next click on (5, 1) relies
  // on (6, 0) still being selected.
  clickCell({6, 3});
  EXPECT_TRUE(window->game().Look({6, 0}).marked) << "three columns away: nothing";
  // The clone to (5, 1) is answered by the computer: the click during the pause is refused.
  const bool refused = shell_test::TryWhileBusy([this] { return window->isBusy(); },
                                                [this] { clickCell({0, 6}); }, [this] { clickCell({5, 1}); });
  EXPECT_TRUE(refused);
  EXPECT_EQ(sounds->beeps, 1);
  // Blue's clone and the computer's answer make two moves and two click sounds. The click on (0,
  // 6) during the pause adds neither, just the one beep.
  EXPECT_EQ(window->game().movesMade(), 2);
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  EXPECT_EQ(status(), "Blue's turn ");
  EXPECT_FALSE(window->game().selection().isSet());
  shell_test::SaveShot(window, "medwyn_answered.png");
}

TEST_F(SpreadWindowTest, TheComputerBeginsAtContinueAndAGameEndsWithTheCount) {
  ASSERT_TRUE(openSpread("Pindrel"));
  choose("wgf1");
  pressContinue();
  // The computer's opening move is finished by the time the click on Continue returns, so nothing
  // has to be waited for here.
  EXPECT_EQ(window->game().movesMade(), 1) << "Red moved at once";
  EXPECT_EQ(status(), "Blue's turn ");
  // Blue's clone takes Red's last piece.
  window->game().boardForTests() = BoardFromRows(
      SpreadGrid::Hex, 3, {"   ....", "  .....", " R.....", "B......", "...... ", ".....  ", "....   "});
  clickCell({4, 1});
  // The clone lands beside Red's piece at (3, 2) and turns it, so Red has no pieces and the game
  // ends.
  clickCell({4, 2});
  EXPECT_TRUE(window->game().over());
  EXPECT_EQ(status(), "Blue won");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  // Replacing the board does not reset the count: Red's opening move and Blue's clone make two.
  EXPECT_EQ(window->game().movesMade(), 2) << "no computer move after the end";
  shell_test::SaveShot(window, "pindrel_won.png");
  choose("newg");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(status(), "");
}

}  // namespace

}  // namespace lineup
