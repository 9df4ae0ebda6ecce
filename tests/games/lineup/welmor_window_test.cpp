// The Welmor window played as a new user plays it: opened from the game table, the options
// set and Continue pressed, colours clicked on the board with the computer answering, and a
// whole game played to its end.
#include "games/lineup/lineup_windows.h"
#include "games/lineup/welmor/welmor_view.h"
#include "games/lineup/welmor/welmor_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace welmor {

namespace {

// Opens the window afresh for each test and finds its controls by object name. A window that fails
// to open stops the test in SetUp, before the body can use the null pointer.
class WelmorWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    main.show();
    window = open<frmWelmor>(QStringLiteral("Welmor"));
    ASSERT_NE(window, nullptr);
  }

  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  QString label(const char* name) { return child<QLabel>(name)->text(); }
  // isHidden reports whether the button itself was hidden, whatever the state of the windows
  // around it.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  // The column gives x and the row gives y; the 12 pixels move the click off the square's corner
  // into its inside.
  void clickSquare(int row, int column) {
    shell_test::Click(board(), QPoint(kSquarePitch * column + 12, kSquarePitch * row + 12));
  }
  // An unowned square beside White's area, as a player looks for one, else any unowned one
  // (which gains nothing but passes the turn); false when none is left.
  bool clickBesideWhite() {
    // A reference to the game's live tags, which a click changes, so the search returns right
    // after clicking.
    const Tags& tags = window->game().tags();
    for (int column = 0; column < kSide; ++column)
      for (int row = 0; row < kSide; ++row) {
        // Colours lie below White's tag and both owners' tags do not, so one comparison skips the
        // owned squares.
        if (tags[std::size_t(SquareAt(row, column))] >= OwnedTag(kWhite)) continue;
        const int next[4][2] = {{row, column - 1}, {row, column + 1}, {row + 1, column}, {row - 1, column}};
        // Squares on the edge have neighbours off the board; the bounds are tested before SquareAt
        // is asked for an index.
        for (const auto& [r, c] : next)
          if (r >= 0 && r < kSide && c >= 0 && c < kSide && tags[std::size_t(SquareAt(r, c))] == OwnedTag(kWhite)) {
            clickSquare(row, column);
            return true;
          }
      }
    // Reached when White's area touches no unowned square. Indexes run down the columns: with 14
    // to a side, 13 is row 13 of column 0 and 182 is row 0 of column 13.
    for (int square = 0; square < kSquares; ++square)
      if (tags[std::size_t(square)] < OwnedTag(kWhite)) {
        clickSquare(square % kSide, square / kSide);
        return true;
      }
    return false;
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmWelmor* window = nullptr;
};

TEST_F(WelmorWindowTest, OpensOnAFreshDealWaitingForContinue) {
  EXPECT_EQ(window->size(), frmWelmor::kSize);
  EXPECT_EQ(shell::gHelpText, "Color the squares by white color, more than your opponent by black color. Click on a "
                              "color nearby white squares to become yours.");
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_FALSE(action("bea")->isChecked());
  EXPECT_EQ(action("bea")->text(), "Double positions");
  EXPECT_TRUE(action("ho2")->isChecked());
  EXPECT_TRUE(action("wg2")->isChecked());
  EXPECT_EQ(child<QMenu>("jdekldjekljdkledj")->title(), "Your opponent, black player");
  EXPECT_EQ(label("lblStatus"), "");
  EXPECT_EQ(label("lblZeroWScore"), "White:");
  EXPECT_EQ(label("lblWScore"), "1");
  EXPECT_EQ(label("lblBScore"), "1");
  EXPECT_GT(QColor(board()->pixelAt(12, 12)).lightness(), 220) << "White's corner";
  // Doubling works before Continue, and the score labels follow at once from 1 to 2.
  action("bea")->trigger();
  EXPECT_EQ(label("lblWScore"), "2");
  EXPECT_EQ(label("lblBScore"), "2");
  shell_test::SaveShot(window, "welmor_start.png");
  // The refusal is a beep, counted apart from the played sounds, which stay empty.
  clickSquare(3, 3);
  EXPECT_EQ(sounds->beeps, 1) << "the board waits for Continue";
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(WelmorWindowTest, APlayerTakesColoursAndTheComputerAnswersUntilEverySquareIsOwned) {
  action("wg0")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label("lblStatus"), "White's turn");
  clickSquare(0, 0);
  EXPECT_TRUE(sounds->played.empty()) << "an owned square does nothing";
  ASSERT_TRUE(clickBesideWhite());
  // The computer answers before the click returns, so both click sounds are already there and the
  // turn is White's again.
  EXPECT_EQ(played(shell::SND_CLICK), 2) << "White's move and the computer's";
  EXPECT_EQ(label("lblStatus"), "White's turn");
  EXPECT_GT(label("lblBScore").toInt(), 1);
  shell_test::SaveShot(window, "welmor_play.png");
  // The bound keeps a game that fails to end from hanging the test; while the board is enabled an
  // unowned square must be left to click.
  for (int move = 0; move < kSquares && window->game().boardEnabled(); ++move) ASSERT_TRUE(clickBesideWhite());
  EXPECT_FALSE(window->game().boardEnabled());
  // The game ends with no square unowned, so the scores add up to 196, such as 100 and 96.
  EXPECT_EQ(label("lblWScore").toInt() + label("lblBScore").toInt(), kSquares);
  EXPECT_TRUE(label("lblStatus") == "White won" || label("lblStatus") == "Black won" || label("lblStatus") == "Draw");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "welmor_over.png");
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(label("lblStatus"), "");
}

}  // namespace

}  // namespace welmor
