// The Treskel window played as a new player would: the board sized for each set, the pointer
// highlighting pairs, clicks placing them until the set is solved, and the menu's commands.
#include "games/logic/treskel/treskel_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/core/effects.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace treskel {
namespace {

// Drives a real window with synthetic mouse events and menu actions, then reads the outcome from
// the move count, the caption label, the recorded sounds and single pixels. The fixture registers
// the logic windows before a test opens one. Moves are taken from the board's own generated
// solution, so a test can solve a random layout without knowing it. A click acts on the pair the
// pointer has highlighted, so the helpers hover before they click.
class TreskelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  // This name hides the base class's template of the same name, so the call has to be qualified.
  frmTreskel* open() { return GameWindowTest::open<frmTreskel>(QStringLiteral("Treskel")); }

  // A mouse move with no button held, as the pointer gives it.
  static void Hover(frmTreskel* w, QPoint at) {
    // Qt takes the local position first and the global one second; both button arguments are
    // empty, so the event reads as a plain hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->picBoard()->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the highlight is up to date when Hover returns.
    QCoreApplication::sendEvent(w->picBoard(), &move);
  }
  // The pointer moves from the partner onto the cell, then clicks it.
  static void Place(frmTreskel* w, int r1, int c1, int r2, int c2) {
    // The partner comes first because the click lands on the cell hovered last, with the pair
    // already highlighted. Placing a pair that is already down removes it again.
    Hover(w, frmTreskel::CellCentre(r2, c2));
    Hover(w, frmTreskel::CellCentre(r1, c1));
    shell_test::Click(w->picBoard(), frmTreskel::CellCentre(r1, c1));
  }
  // Places the generated dominoes from..upTo - 1.
  static void PlaySolution(frmTreskel* w, int upTo, int from = 0) {
    const cDomBoard& b = w->board();
    // The cap lets a caller ask for more dominoes than the set holds: asking for 28 on the 4x3
    // board stops after its 6.
    for (int i = from; i < std::min(upTo, b.solutionCount()); ++i) {
      const auto& e = b.solution(i);
      // The stored position is the upper or left half. A horizontal domino at (2, 3) has its
      // partner at (2, 4), a vertical one at (3, 3).
      Place(w, e.row, e.column, e.row + (e.horizontal ? 0 : 1), e.column + (e.horizontal ? 1 : 0));
    }
  }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  QString label(frmTreskel* w) const { return w->otkrivene()->text(); }
};

TEST_F(TreskelWindowTest, LoadsTheEightBySevenBoardWithEveryTip) {
  frmTreskel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmTreskel::kSize);
  // T is the highest number in the set. With 6 there are 7 * 8 / 2 = 28 dominoes, which cover the
  // 8 * 7 = 56 cells.
  EXPECT_EQ(w->T(), 6);
  // Each cell takes 29 pixels and one line closes the far edge: 8 * 29 + 1 = 233 and 7 * 29 + 1 =
  // 204.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(46, 28, 233, 204));
  EXPECT_TRUE(child<QAction>("tic4")->isChecked());
  EXPECT_EQ(child<QAction>("tic6")->text(), "10x9");
  EXPECT_TRUE(shell::gHelpText.startsWith("Choose the dominoes"));
  // Each domino still to be placed is listed with three blanks after it, so counting the blanks
  // counts the dominoes left.
  EXPECT_EQ(label(w).count("   "), 28);
  EXPECT_EQ(QColor(w->picBoard()->pixelAt(29, 10)).lightness() < 80, true) << "a grid line";
  shell_test::SaveShot(w, "treskel-start.png");
}

TEST_F(TreskelWindowTest, EachDimensionSizesTheBoardAndTheLargestReachesTheStrip) {
  frmTreskel* w = open();
  ASSERT_NE(w, nullptr);
  child<QAction>("tic6")->trigger();
  EXPECT_EQ(w->T(), 8);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(17, 0, 291, 262));
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: the board fills rows 0 to
  // 261 and the strip starts at 262.
  EXPECT_EQ(w->picBoard()->geometry().bottom() + 1, frmTreskel::kStrip.top());
  // Numbers 0 to 8 give 9 * 10 / 2 = 45 dominoes for the 90 cells.
  EXPECT_EQ(w->board().dominoCount(), 45);
  PlaySolution(w, 12);
  shell_test::SaveShot(w, "treskel-10x9-in-play.png");
  // The set changes with twelve dominoes down; the label must then list all six of the small set,
  // so nothing carries over from the old board.
  child<QAction>("tic0")->trigger();
  EXPECT_EQ(w->picBoard()->geometry().size(), QSize(117, 88));
  EXPECT_EQ(label(w), "0-0   1-0   1-1   2-0   2-1   2-2   ");
  Hover(w, frmTreskel::CellCentre(0, 0));
  shell_test::SaveShot(w, "treskel-4x3-start.png");
}

TEST_F(TreskelWindowTest, APlayedSetIsSolvedThenRetriedFromAnEmptyBoard) {
  frmTreskel* w = open();
  ASSERT_NE(w, nullptr);
  QMenu* options = w->mnuOptions();
  EXPECT_TRUE(options->isEnabled());
  // This click comes without a hover, so it places nothing and counts no move, yet it still counts
  // as the start of play for the options menu.
  shell_test::Click(w->picBoard(), frmTreskel::CellCentre(3, 3));  // nothing highlighted yet
  EXPECT_EQ(w->MoveCount, 0);
  EXPECT_FALSE(options->isEnabled()) << "the first click closes the options";

  PlaySolution(w, 10);
  EXPECT_EQ(w->MoveCount, 10);
  EXPECT_EQ(label(w).count("   "), 18);
  Hover(w, frmTreskel::CellCentre(6, 7));
  shell_test::SaveShot(w, "treskel-in-play.png");
  // The first domino was placed by PlaySolution, so the same gesture now takes it off. Removing
  // counts as a move as well.
  const auto& e = w->board().solution(0);
  Place(w, e.row, e.column, e.row + (e.horizontal ? 0 : 1), e.column + (e.horizontal ? 1 : 0));
  EXPECT_EQ(w->MoveCount, 11) << "the click on a placed pair removes it";
  // The grid line between the two halves: covered by a chosen domino, drawn again once it goes.
  const QPoint between = e.horizontal ? QPoint(kPitch * (e.column + 1), kPitch * e.row + 14)
                                      : QPoint(kPitch * e.column + 14, kPitch * (e.row + 1));
  // The lambda reads the pixel anew on each call, so the same point can be compared before and
  // after the domino returns.
  const auto line = [&] { return QColor(w->picBoard()->pixelAt(between.x(), between.y())); };
  EXPECT_EQ(line(), QColor(40, 36, 30));
  Place(w, e.row, e.column, e.row + (e.horizontal ? 0 : 1), e.column + (e.horizontal ? 1 : 0));
  EXPECT_EQ(w->MoveCount, 12);
  EXPECT_NE(line(), QColor(40, 36, 30));
  // Dominoes 0 to 9 are down again, so play resumes at 10. The 18 left bring the count from 12 to
  // 30 moves.
  PlaySolution(w, 28, 10);
  ASSERT_TRUE(w->AllDone);
  EXPECT_EQ(label(w), QStringLiteral("Solved in %1 moves.").arg(w->MoveCount));
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  shell_test::SaveShot(w, "treskel-solved.png");
  const int moves = w->MoveCount;
  shell_test::Click(w->picBoard(), frmTreskel::CellCentre(0, 0));
  EXPECT_EQ(w->MoveCount, moves) << "clicks are ignored once solved";

  // Kept from before the retry, to tell a cleared board from a newly dealt one.
  const int first = w->board().cell(0, 0)->getNumber();
  action("rtg")->trigger();
  EXPECT_EQ(w->MoveCount, 0);
  EXPECT_FALSE(w->AllDone);
  EXPECT_EQ(label(w).count("   "), 28);
  EXPECT_EQ(w->board().cell(0, 0)->getNumber(), first) << "the same layout";
  EXPECT_EQ(w->board().cell(0, 0)->cState, locNormal);
  // Without a detour the count equals the number of dominoes, which also shows that the retry
  // started from zero.
  PlaySolution(w, 28);
  EXPECT_TRUE(w->AllDone);
  EXPECT_EQ(label(w), "Solved in 28 moves.");
}

TEST_F(TreskelWindowTest, SolutionShowsTheLayoutWithoutCountingIt) {
  frmTreskel* w = open();
  ASSERT_NE(w, nullptr);
  PlaySolution(w, 3);
  action("showso")->trigger();
  EXPECT_EQ(label(w), "Solution");
  // Three dominoes were placed by hand; showing the rest adds no moves and plays no ovation.
  // AllDone is set all the same, so it means that play is over, not that the player solved the
  // board.
  EXPECT_EQ(w->MoveCount, 3);
  EXPECT_EQ(played(shell::SND_OVATION), 0);
  EXPECT_TRUE(w->AllDone);
  EXPECT_TRUE(action("showso")->isEnabled());
  shell_test::SaveShot(w, "treskel-solution.png");
  action("newg")->trigger();
  EXPECT_FALSE(w->AllDone);
  EXPECT_EQ(w->MoveCount, 0);
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
}

}  // namespace
}  // namespace treskel
