// The Mulvenn window played as a new player would: opened from the game table, black knights
// dragged onto white ones and white knights walked up to them until none is left, the drops
// it refuses, and its options.
#include "games/board/mulvenn/mulvenn_window.h"

#include "chess_puzzle_window_test_support.h"
#include "mulvenn_test_boards.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>

namespace mulvenn {
namespace {

class MulvennWindowTest : public chesspuzzle::test::PuzzleWindowTest {
 protected:
  frmMulvenn* openMulvenn() { return open<frmMulvenn>(QStringLiteral("Mulvenn")); }
  // The knight's body in the middle of a field: light for White, dark for Black, the grey
  // field where it is empty.
  static std::int16_t seen(frmMulvenn* w, int cell) {
    const int grey = qGray(shown(w, cell, QPoint(1, 4)).rgb());
    if (grey > 170) return kWhiteKnight;
    if (grey < 90) return kBlackKnight;
    return kEmpty;
  }
};

TEST_F(MulvennWindowTest, OpensWithAnEightByEightBoardOfWhiteKnightsAndOneBlack) {
  frmMulvenn* w = openMulvenn();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 390));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(56, 56, 275, 275));
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all the white knights by the black knights."));
  EXPECT_TRUE(action("sp4")->isChecked());
  EXPECT_TRUE(action("va0")->isChecked());
  EXPECT_FALSE(action("saw")->isChecked());
  EXPECT_EQ(child<QMenu>("mnuKnights")->title(), "Number of black knights");
  EXPECT_EQ(action("va2")->text(), "3 black knights");
  EXPECT_EQ(w->game().count(kBlackKnight), 1);
  EXPECT_EQ(w->game().count(kWhiteKnight), 63);
  for (int cell = 0; cell < 64; ++cell) {
    EXPECT_EQ(seen(w, cell), w->game().at(cell)) << cell;
    EXPECT_EQ(ground(w, cell), QColor(128, 128, 128)) << cell;
  }
  shell_test::SaveShot(w, "mulvenn.png");
}

TEST_F(MulvennWindowTest, APlayerEatsEveryWhiteKnightByDrags) {
  frmMulvenn* w = openMulvenn();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  action("va1")->trigger();
  action("saw")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(124, 124, 139, 139));
  EXPECT_EQ(w->game().count(kBlackKnight), 2);
  EXPECT_EQ(w->game().count(kEmpty), 2);

  w->game().setBoard(4, test::BoardOf({"b...", "..w.", ".w..", "...."}));
  w->update();
  played.clear();
  drag(w, 9, 1);  // not a knight's move
  shell_test::Drag(w->picBoard(), w->cellCentre(9), QPoint(-40, 10));  // let go off the board
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO});
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 0, 6);
  EXPECT_EQ(seen(w, 0), kEmpty);
  EXPECT_EQ(seen(w, 6), kBlackKnight);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 9, 0);
  drag(w, 6, 0);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "M 3 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "mulvenn_solved.png");

  played.clear();
  drag(w, 0, 6);
  EXPECT_TRUE(played.empty()) << "the solved board is frozen";
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(w->game().count(kEmpty), 2) << "the options hold for the next board";
}

TEST_F(MulvennWindowTest, ANewBoardOfEachSizeIsEatenEmptyByDrags) {
  frmMulvenn* w = openMulvenn();
  ASSERT_NE(w, nullptr);
  action("va2")->trigger();
  for (int item : {0, 3, 6}) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    const int n = item + 4;
    ASSERT_EQ(w->game().side(), n);
    if (n == 10) shell_test::SaveShot(w, "mulvenn_10x10.png");
    for (int round = 0; round < 4 * n * n && !w->game().solved(); ++round)
      for (const test::Drop& d : test::NextDrops(w->game())) drag(w, d.from, d.to);
    EXPECT_TRUE(w->game().solved()) << n;
    EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(w->game().moves()));
    for (int cell = 0; cell < n * n; ++cell) EXPECT_NE(seen(w, cell), kWhiteKnight) << cell;
  }
}

}  // namespace
}  // namespace mulvenn
