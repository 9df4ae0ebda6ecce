// The N-Queens window played as a new player would: the black queens of the top row dropped
// one by one until none is attacked, the drops it refuses, and the sizes of its menu.
#include "games/board/nqueens/nqueens_window.h"

#include "chess_puzzle_window_test_support.h"
#include "nqueens_test_boards.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>

namespace nqueens {
namespace {

class NQueensWindowTest : public chesspuzzle::test::PuzzleWindowTest {
 protected:
  frmNQueens* openQueens() { return open<frmNQueens>(QStringLiteral("N-Queens")); }
  // The queen's body low in the middle of a field: light for a safe queen, dark for an
  // attacked one; the field's own colour where it is empty.
  static std::int16_t seen(frmNQueens* w, int cell) {
    const QColor body = shown(w, cell, QPoint(0, 8));
    if (body == ground(w, cell)) return kEmpty;
    return qGray(body.rgb()) > 150 ? kSafeQueen : kAttackedQueen;
  }
};

TEST_F(NQueensWindowTest, OpensWithEightBlackQueensInTheTopRowOfAChessboard) {
  frmNQueens* w = openQueens();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(56, 56, 275, 275));
  EXPECT_TRUE(shell::gHelpText.startsWith("Position N queens in a way that they do not attack each other."));
  EXPECT_TRUE(action("sp4")->isChecked());
  EXPECT_EQ(action("sp4")->text(), "8x8 (92 solutions)");
  EXPECT_EQ(action("sp0")->text(), "4x4 (2 possible solutions)");
  for (int cell = 0; cell < 64; ++cell) {
    EXPECT_EQ(seen(w, cell), cell < 8 ? kAttackedQueen : kEmpty) << cell;
    EXPECT_EQ(ground(w, cell), (cell / 8 + cell % 8) % 2 == 0 ? QColor(224, 224, 224) : QColor(128, 128, 128)) << cell;
  }
  shell_test::SaveShot(w, "nqueens.png");
}

TEST_F(NQueensWindowTest, APlayerSolvesFourByFourInThreeDrops) {
  frmNQueens* w = openQueens();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  played.clear();
  drag(w, 0, 1);  // onto a queen
  shell_test::Drag(w->picBoard(), w->cellCentre(0), QPoint(200, 20));  // off the board
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO});
  drag(w, 0, 8);
  EXPECT_EQ(seen(w, 8), kAttackedQueen);
  EXPECT_EQ(seen(w, 0), kEmpty);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 2, 14);
  drag(w, 3, 7);
  EXPECT_TRUE(w->game().solved());
  for (int cell : {1, 7, 8, 14}) EXPECT_EQ(seen(w, cell), kSafeQueen) << cell;
  EXPECT_EQ(status(), "M 3 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "nqueens_solved.png");
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(NQueensWindowTest, EverySizeIsSolvedByDrags) {
  frmNQueens* w = openQueens();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item <= 6; ++item) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    const int n = item + 4;
    ASSERT_EQ(w->game().side(), n);
    for (const test::Drop& d : test::DropsToPlacement(n, test::PlaceQueens(n))) drag(w, d.from, d.to);
    EXPECT_TRUE(w->game().solved()) << n;
    EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(n - 1));
    if (n == 10) shell_test::SaveShot(w, "nqueens_10x10.png");
  }
}

}  // namespace
}  // namespace nqueens
