// The Hasprel window played as a new player would: pieces chosen on the board, rays turned from
// the direction pad, the counter, presses that must do nothing, and the win.
#include "games/logic/hasprel/hasprel_window.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace hasprel {
namespace {

// Plays the game through two picture areas: a press on the board selects a piece, and a press on
// the direction pad turns the ray that starts there. The helpers work out the points to press,
// those on the pad from the table of hot squares. Results are checked in the game model, the moves
// label, the recorded sounds and the lightness of the discs as drawn. The order of presses
// matters, as a direction without a selected piece does nothing.
class HasprelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmHasprel* open() { return GameWindowTest::open<frmHasprel>(QStringLiteral("Hasprel")); }

  void Select(frmHasprel* w, int x, int y) { shell_test::Click(w->picBoard(), frmHasprel::CellCentre(x, y)); }
  static QPoint PadPoint(int dx, int dy) {
    // Gives the middle of the square whose direction matches, or (0, 0) if none does. The lower
    // edge is capped at 86 first, so a square reaching further down is pressed higher up: one from
    // 60 to 100 would give 73 and not 80.
    for (const HotSquare& s : kPadSquares)
      if (s.dx == dx && s.dy == dy) return {(s.xFrom + s.xTo) / 2, (s.yFrom + std::min(s.yTo, 86)) / 2};
    return {};
  }
  void Toward(frmHasprel* w, int dx, int dy) { shell_test::Click(w->picArrows(), PadPoint(dx, dy)); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  static int Lightness(frmHasprel* w, int x, int y) {
    const QPoint at = frmHasprel::CellCentre(x, y);
    return QColor(w->picBoard()->pixelAt(at.x(), at.y())).lightness();
  }
};

TEST_F(HasprelWindowTest, LoadsTheScrambledBoardWithDiscsOfBothColours) {
  frmHasprel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmHasprel::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("After selecting a piece, apply a toggle direction"));
  const HasprelGame& game = w->game();
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("0/%1").arg(game.scramble().size()));
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The two limits leave a gap between 110 and 180, so a disc of some middling shade fails
      // whichever colour its piece has.
      if (game.board()[y][x] == kWhite) EXPECT_GT(Lightness(w, x, y), 180) << x << "," << y;
      else EXPECT_LT(Lightness(w, x, y), 110) << x << "," << y;
    }
  shell_test::SaveShot(w, "hasprel-start.png");
}

TEST_F(HasprelWindowTest, PadPressesNeedASelectionAndAHotSquare) {
  frmHasprel* w = open();
  ASSERT_NE(w, nullptr);
  // A copy, compared with the board after the presses that must do nothing and again after the
  // retry.
  const Board start = w->game().board();
  Toward(w, 1, 0);
  EXPECT_EQ(w->game().board(), start) << "no piece selected";
  EXPECT_EQ(played(shell::SND_CLICK), 0);
  Select(w, 0, 0);
  EXPECT_EQ(w->game().selX(), 0);
  shell_test::SaveShot(w, "hasprel-selected.png");
  shell_test::Click(w->picArrows(), QPoint(42, 44));  // the middle of the pad
  shell_test::Click(w->picArrows(), QPoint(2, 2));
  EXPECT_EQ(w->game().board(), start) << "off every hot square";
  // A press that hits no square keeps the selection, so the next one can still turn a ray without
  // the piece being chosen again.
  EXPECT_EQ(w->game().selX(), 0);

  // Up and to the left of (0, 0) lies off the board, so the ray is one piece long.
  Toward(w, -1, -1);
  Board expected = start;
  expected[0][0] = 1 - expected[0][0];
  EXPECT_EQ(w->game().board(), expected) << "a corner moved outward turns only itself";
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("1/%1").arg(w->game().scramble().size()));

  child<QAction>("mnuRetry")->trigger();
  EXPECT_EQ(w->game().board(), start);
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("0/%1").arg(w->game().scramble().size()));
}

TEST_F(HasprelWindowTest, UndoingTheScrambleFromThePadWins) {
  frmHasprel* w = open();
  ASSERT_NE(w, nullptr);
  // Copied before play and replayed from the last ray to the first, each as a press on its start
  // piece followed by one on the pad.
  const auto scramble = w->game().scramble();
  for (size_t k = scramble.size(); k-- > 0;) {
    Select(w, scramble[k].x, scramble[k].y);
    Toward(w, scramble[k].dx, scramble[k].dy);
  }
  EXPECT_TRUE(w->game().gameOver());
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  // Both places in the text take the same number, so a scramble of 9 rays reads 9/9.
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("%1/%1").arg(scramble.size()));
  // Looks at the pixels as well, to show that the white board has been drawn and is not just held
  // in the model.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) EXPECT_GT(Lightness(w, x, y), 180);
  shell_test::SaveShot(w, "hasprel-won.png");
  // The win closes the board, so neither the selection nor the direction may add to the move
  // count.
  Select(w, 3, 3);
  Toward(w, 1, 0);
  EXPECT_EQ(w->game().moves(), static_cast<int>(scramble.size())) << "presses after the win do nothing";
  child<QAction>("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(w->game().gameOver());
}

}  // namespace
}  // namespace hasprel
