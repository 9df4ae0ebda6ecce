// The Gorvenna window played as a new player would: coins on the two grids, signs clicked
// through their three states and drawn so, and "Solution" closing the board.
#include "games/logic/gorvenna/gorvenna_window.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace gorvenna {
namespace {

// Plays the window through clicks at cell centres and menu actions, and checks the results in the
// game model and in the pixels drawn. The centre of a sign cell is white while the sign is empty
// and coloured once a plus or minus is there, so one sample tells whether a sign shows. Sounds are
// counted from the fixture's recorder, which reveals whether a click was taken or ignored. The
// helpers work on the window that open() returned, so each test opens one first.
class GorvennaWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmGorvenna* open() { return GameWindowTest::open<frmGorvenna>(QStringLiteral("Gorvenna")); }
  static QColor Centre(frmGorvenna* w, int x, int y, QPoint offset = {}) {
    const QPoint at = frmGorvenna::CellCentre(x, y) + offset;
    return w->picForm()->pixelAt(at.x(), at.y());
  }
  void clickCell(frmGorvenna* w, int x, int y) { shell_test::Click(w->picForm(), frmGorvenna::CellCentre(x, y)); }
  // Counts one sound among those recorded so far, so a zero shows that it was not played at all.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
};

TEST_F(GorvennaWindowTest, OpensOnABoardOfCoinsAndEmptySigns) {
  frmGorvenna* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmGorvenna::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Toggle the plus or minus"));
  const QColor sign = Centre(w, 1, 2), coin = Centre(w, 1, 1, QPoint(-7, 0)),  // left of the digit
                gap = Centre(w, 1, 0);
  EXPECT_EQ(sign, QColor(Qt::white)) << "an empty sign";
  EXPECT_GT(coin.saturation(), 60) << "a blue coin";
  EXPECT_NE(gap, QColor(192, 192, 192)) << "the gaps of the ring are not drawn";
  shell_test::SaveShot(w, "gorvenna-start.png");
}

TEST_F(GorvennaWindowTest, ClicksCycleASignOnlyAndAreDrawnAtOnce) {
  frmGorvenna* w = open();
  ASSERT_NE(w, nullptr);
  clickCell(w, 1, 1);  // a digit
  clickCell(w, 0, 2);  // the ring
  clickCell(w, 0, 0);  // a corner
  // The x is one pixel short of two full pitches, which puts the press in the space just before
  // the third column.
  shell_test::Click(w->picForm(), QPoint(frmGorvenna::kPitch * 2 - 1, frmGorvenna::kCell / 2));  // between cells
  EXPECT_EQ(w->game().signs(), Signs{});
  EXPECT_EQ(played(shell::SND_CLICK), 0);

  // The sign is 14 pixels square about the cell's middle: its bars cross there, the upright
  // shows above and below it, the bar beside it.
  const QPoint above(0, -4), beside(-4, 0);
  // Both limits are needed: white has a high blue part too, and its red of 255 is what tells it
  // apart.
  const auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 80; };
  clickCell(w, 3, 4);
  EXPECT_EQ(w->game().signAt(3, 4), kPlus);
  EXPECT_TRUE(blue(Centre(w, 3, 4)));
  EXPECT_TRUE(blue(Centre(w, 3, 4, above))) << "the upright of a plus";
  EXPECT_TRUE(blue(Centre(w, 3, 4, -above)));
  EXPECT_TRUE(blue(Centre(w, 3, 4, beside))) << "the bar of a plus";
  // Up and left together lands between the two bars, so white here proves a cross shape and not a
  // filled square.
  EXPECT_EQ(Centre(w, 3, 4, above + beside), QColor(Qt::white));
  clickCell(w, 3, 4);
  EXPECT_EQ(w->game().signAt(3, 4), kMinus);
  EXPECT_TRUE(blue(Centre(w, 3, 4, beside))) << "the bar of a minus";
  EXPECT_EQ(Centre(w, 3, 4, above), QColor(Qt::white)) << "a minus has no upright";
  EXPECT_EQ(Centre(w, 3, 4, -above), QColor(Qt::white));
  shell_test::SaveShot(w, "gorvenna-signs.png");
  clickCell(w, 3, 4);
  EXPECT_EQ(Centre(w, 3, 4), QColor(Qt::white));
  // Each click that was taken sounded once, the one that emptied the sign included.
  EXPECT_EQ(played(shell::SND_CLICK), 3);
}

// With sound off a click still waits its short pause; a second click in it is not lost.
TEST_F(GorvennaWindowTest, AQuickDoubleClickWithSoundOffTurnsASignTwice) {
  frmGorvenna* w = open();
  ASSERT_NE(w, nullptr);
  // The switch is global, so it is turned back on before the checks; left off, it could carry over
  // into tests that count sounds.
  shell::gSoundOn = false;
  // The second click must fall while commandRunning() is still true. The result tells whether that
  // moment was met; without it the sign check below would say nothing about a click made during
  // the pause.
  const bool tried = shell_test::TryWhileBusy([w] { return w->commandRunning(); }, [&] { clickCell(w, 1, 2); },
                                              [&] { clickCell(w, 1, 2); });
  // Lets pending events run, so that a click held back during the pause can take effect before the
  // sign is read.
  QCoreApplication::processEvents();
  shell::gSoundOn = true;
  EXPECT_TRUE(tried);
  EXPECT_EQ(w->game().signAt(1, 2), kMinus) << "empty, plus, minus: two steps";
}

TEST_F(GorvennaWindowTest, SolutionShowsTheSignsAndClosesTheBoardUntilANewGame) {
  frmGorvenna* w = open();
  ASSERT_NE(w, nullptr);
  action("shoo")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_EQ(w->game().signs(), w->game().solution());
  // Whether this cell's answer is a plus or a minus, its bar covers the centre, so the check does
  // not depend on the board dealt.
  EXPECT_NE(Centre(w, 1, 2), QColor(Qt::white));
  shell_test::SaveShot(w, "gorvenna-solution.png");
  // A copy, so that a change made by the click would show up in the comparison.
  const Signs shown = w->game().signs();
  clickCell(w, 1, 2);
  EXPECT_EQ(w->game().signs(), shown);

  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().signs(), Signs{});
  EXPECT_EQ(Centre(w, 1, 2), QColor(Qt::white));
}

TEST_F(GorvennaWindowTest, ClickingTheGeneratedSignsSolvesWithApplause) {
  frmGorvenna* w = open();
  ASSERT_NE(w, nullptr);
  const Signs want = w->game().solution();
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const CellKind kind = KindAt(x, y);
      if (kind != CellKind::SignP && kind != CellKind::SignQ) continue;
      const int sign = SignAt(want, x, y);
      // The signs of a fresh board start empty, so one click gives a plus and two a minus. Where
      // the answer is a minus, the cell passes through plus on the way.
      for (int clicks = sign == kPlus ? 1 : 2; clicks > 0; --clicks) clickCell(w, x, y);
    }
  EXPECT_EQ(status(), ":-)");
  // Asking for exactly one also catches a win that is announced twice.
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_TRUE(w->game().finished());
  shell_test::SaveShot(w, "gorvenna-solved.png");
}

}  // namespace
}  // namespace gorvenna
