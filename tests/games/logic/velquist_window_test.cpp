// The Velquist window played as a new player would: the board centred on the hole texture, the
// digit menu opened by right presses on white cells only, a deal solved digit by digit and
// another shown by "Solution".
#include "games/logic/velquist/velquist_window.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace velquist {
namespace {

// Opens the Velquist window, sends it right presses and triggers the actions of its digit menu,
// then compares the game state, the caption status, the sounds and the pixels. Choose joins the
// two halves of a move: the press that opens the menu and the action that writes the digit. The
// tests read the digits to enter from the game's own solution, so they work on whatever was dealt.
// A second fixture repeats a solved deal from the main menu, where the caption turns the status
// into a smiley.
class VelquistWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmVelquist* open() { return GameWindowTest::open<frmVelquist>(QStringLiteral("Velquist")); }

  // A right press on the cell, then the digit from the menu it opened.
  void Choose(frmVelquist* w, int row, int column, int digit) {
    // The press returns with the menu still open, so its visibility can be checked before a digit
    // is chosen.
    shell_test::Click(w->picBoard(), frmVelquist::CellCentre(row, column), Qt::RightButton);
    ASSERT_TRUE(w->mnuPop()->isVisible()) << row << "," << column;
    // Actions are found by object name, dig0 to dig9. The temporary byte array lives until the end
    // of the statement, so the pointer stays valid during the lookup.
    child<QAction>(QStringLiteral("dig%1").arg(digit).toLatin1().constData())->trigger();
    // Triggering an action from code does not close the menu. Left open, it would let the next
    // visibility check pass even if the press had done nothing.
    w->mnuPop()->hide();
  }

  // The recorder keeps every sound in a list, so repeats are counted as well.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }

  static QColor Shade(frmVelquist* w, int row, int column) {
    // Samples a point twelve pixels up and left of the centre, so the shade is read off the middle
    // of the cell.
    const QPoint corner = frmVelquist::CellCentre(row, column) - QPoint(12, 12);
    return QColor(w->picBoard()->pixelAt(corner.x(), corner.y()));
  }
};

TEST_F(VelquistWindowTest, LoadsACentredBoardOfWhiteSilverAndBlackCells) {
  frmVelquist* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmVelquist::kSize);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(88, 88, 213, 213));
  EXPECT_TRUE(shell::gHelpText.startsWith("Place the digits from 1 to 9"));
  EXPECT_EQ(status(), "");
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N; ++c) {
      const QColor shade = Shade(w, r, c);
      // Black is tested first because two corners of the ring are black as well; tested later,
      // they would be expected to be silver.
      if (w->game().grid(r, c) == kBlack) EXPECT_LT(shade.lightness(), 60) << r << "," << c;
      else if (IsInner(r, c)) EXPECT_GT(shade.lightness(), 235) << r << "," << c;
      else EXPECT_NEAR(shade.lightness(), 192, 20) << r << "," << c;
    }
  EXPECT_EQ(QColor(w->picBoard()->pixelAt(0, 0)), QColor(128, 128, 128)) << "the grey lines";
  shell_test::SaveShot(w, "velquist-start.png");
}

TEST_F(VelquistWindowTest, RightPressesOnWhiteCellsOnlyOpenTheDigitMenu) {
  frmVelquist* w = open();
  ASSERT_NE(w, nullptr);
  // A reference to the window's own game, so later reads see each change.
  const VelquistGame& game = w->game();
  shell_test::Click(w->picBoard(), frmVelquist::CellCentre(0, 2), Qt::RightButton);
  EXPECT_FALSE(w->mnuPop()->isVisible()) << "the ring of sums";
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) {
      shell_test::Click(w->picBoard(), frmVelquist::CellCentre(r, c), Qt::LeftButton);
      EXPECT_FALSE(w->mnuPop()->isVisible()) << "left presses do nothing";
      // White cells are left out here, since a right press on one would rightly open the menu;
      // Choose covers that side.
      if (game.grid(r, c) != kBlack) continue;
      shell_test::Click(w->picBoard(), frmVelquist::CellCentre(r, c), Qt::RightButton);
      EXPECT_FALSE(w->mnuPop()->isVisible()) << "black " << r << "," << c;
    }
  // One action for each digit from 1 to 9, and 0 to clear a cell.
  EXPECT_EQ(w->mnuPop()->actions().size(), 10);
}

TEST_F(VelquistWindowTest, ASolvedDealSmilesWithTheOvationAndTakesNoMoreDigits) {
  frmVelquist* w = open();
  ASSERT_NE(w, nullptr);
  const VelquistGame& game = w->game();
  std::vector<std::pair<int, int>> white;
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c)
      if (game.solution(r, c) != kBlack) white.emplace_back(r, c);
  // The 16 inner cells less 7 black ones leave 9, one for each digit.
  ASSERT_EQ(white.size(), 9u);
  for (std::size_t i = 0; i < 4; ++i) Choose(w, white[i].first, white[i].second, game.solution(white[i].first, white[i].second));
  EXPECT_EQ(played(shell::SND_CLICK), 4);
  EXPECT_GT(game.grid(0, 0), 0);
  shell_test::SaveShot(w, "velquist-in-play.png");

  // Choosing 0 clears the cell, so the deal cannot be solved until the loop below has filled it
  // again.
  Choose(w, white[0].first, white[0].second, 0);
  EXPECT_EQ(game.grid(white[0].first, white[0].second), 0);
  // Goes over all nine cells, three of which already hold their digit; writing the same digit
  // again must not upset the sums. The board is complete only at the ninth.
  for (const auto& [r, c] : white) Choose(w, r, c, game.solution(r, c));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(game.grid(0, 0), 45);
  shell_test::Click(w->picBoard(), frmVelquist::CellCentre(white[0].first, white[0].second), Qt::RightButton);
  EXPECT_FALSE(w->mnuPop()->isVisible());
  shell_test::SaveShot(w, "velquist-solved.png");

  // On a solved board this changes only the caption, so the ovation count stays at 1.
  action("mnuSolution")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  action("newg")->trigger();
  // A new deal clears the caption as well as the solved state.
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(game.solved());
}

TEST_F(VelquistWindowTest, SolutionFillsTheDealsDigits) {
  frmVelquist* w = open();
  ASSERT_NE(w, nullptr);
  action("mnuSolution")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_TRUE(w->game().solved());
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) EXPECT_EQ(w->game().grid(r, c), w->game().solution(r, c));
  // The game counts as solved after the solution is shown, yet the ovation is kept for a win by
  // play.
  EXPECT_EQ(played(shell::SND_OVATION), 0);
  shell_test::SaveShot(w, "velquist-solution.png");
}

// Opens the window through the main menu; the logic windows must be registered before that, or
// there is nothing to open.
class VelquistMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
};

TEST_F(VelquistMainMenuTest, OpensFromTheMainMenuAndSmilesInTheCaptionWhenSolved) {
  auto* w = openFromMainMenu<frmVelquist>(QStringLiteral("Velquist"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Velquist");
  const VelquistGame& game = w->game();
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) {
      if (game.solution(r, c) == kBlack) continue;
      shell_test::Click(w->picBoard(), frmVelquist::CellCentre(r, c), Qt::RightButton);
      ASSERT_TRUE(w->mnuPop()->isVisible());
      // Picks the action by position instead of name, so it relies on the menu listing the digits
      // in order from 0.
      w->mnuPop()->actions().at(game.solution(r, c))->trigger();
      w->mnuPop()->hide();
    }
  EXPECT_TRUE(game.solved());
  // The caption model holds the smiley as a state of its own, set from the ":-)" status of the
  // solved game.
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy) << "the caption's smiley";
  shell_test::SaveShot(main.get(), "velquist-main-window.png");
}

}  // namespace
}  // namespace velquist
