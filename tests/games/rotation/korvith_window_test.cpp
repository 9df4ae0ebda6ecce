// The Korvith window played as a new user plays it: the two diamonds, a slide and a jump by
// clicks on the turned board, clicks between cells, the random-start option and the win.
#include "games/rotation/korvith/korvith_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

namespace korvith {

namespace {

// Opens the Korvith window for each test. Its helpers take board cells and translate them to the
// turned display, so the tests can speak of x and y as the rules do.
class KorvithWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmKorvith>(QStringLiteral("Korvith"));
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* field() { return child<shell::PictureSurface>("picField"); }
  // Takes a display row and column, not a board cell, which also lets a test aim at fields that
  // hold no cell.
  QPoint middleOf(int row, int column) {
    return QPoint(frmKorvith::kCellSide * column + 16, frmKorvith::kCellSide * row + 16);
  }
  // The board cell goes through the same DisplayRow and DisplayColumn that the rules tests check
  // against BoardCellOf.
  void clickCell(int x, int y) { shell_test::Click(field(), middleOf(DisplayRow(x, y), DisplayColumn(x, y))); }
  QRgb shownAt(int x, int y) { return field()->pixelAt(middleOf(DisplayRow(x, y), DisplayColumn(x, y)).x(), middleOf(DisplayRow(x, y), DisplayColumn(x, y)).y()); }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmKorvith* window = nullptr;
};

TEST_F(KorvithWindowTest, PiecesSlideAndJumpOnTheTurnedBoard) {
  EXPECT_EQ(window->size(), frmKorvith::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Swap the sides of white and black pieces, by clicking."));
  EXPECT_EQ(action("rsp")->text(), "Random starting positions");
  EXPECT_FALSE(action("rsp")->isChecked());
  // These three colours are sampled from the untouched start and serve as the reference after the
  // moves below, so the test names no exact paint values.
  const QRgb white = shownAt(0, 0), black = shownAt(4, 4), hole = shownAt(2, 2);
  EXPECT_GT(qGray(white), qGray(black) + 80);
  EXPECT_NE(hole, white);
  EXPECT_NE(hole, black);
  // Row 0, column 0 of the display holds no board cell, so this is the background, which must
  // differ from the hole.
  const QRgb felt = field()->pixelAt(middleOf(0, 0).x(), middleOf(0, 0).y());
  EXPECT_NE(felt, hole);
  shell_test::SaveShot(window, "korvith_start.png");

  shell_test::Click(field(), middleOf(2, 1));  // between the cells
  shell_test::Click(field(), middleOf(1, 1));  // (1, 1), diagonal to the gap
  EXPECT_EQ(window->game().moveCount(), 0);
  clickCell(2, 0);  // two above the gap: jumps
  EXPECT_EQ(window->game().cellCode(2, 2), kWhite);
  EXPECT_EQ(shownAt(2, 2), white);
  EXPECT_EQ(shownAt(2, 0), hole);
  // Going back is an ordinary move and is counted: the jump, the jump back and the slide from (3,
  // 2) make the three moves and three clicks checked below.
  clickCell(2, 2);  // the piece on the centre jumps back over (2, 1)
  EXPECT_EQ(window->game().cellCode(2, 0), kWhite);
  clickCell(3, 2);
  EXPECT_EQ(window->game().cellCode(2, 2), kBlack);
  EXPECT_EQ(window->game().moveCount(), 3);
  EXPECT_EQ(played(shell::SND_CLICK), 3);
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(window, "korvith_played.png");
}

TEST_F(KorvithWindowTest, TheRandomOptionDealsANewStartAndTheLastMoveWins) {
  action("rsp")->trigger();
  EXPECT_TRUE(action("rsp")->isChecked());
  EXPECT_TRUE(window->game().randomStarts());
  shell_test::SaveShot(window, "korvith_random.png");
  // The second trigger switches the option off again.
  action("rsp")->trigger();
  EXPECT_FALSE(window->game().randomStarts());

  // Builds the goal by exchanging the colours, then takes one move back from it, so that a single
  // click can win.
  Board nearly = StandardStart();
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      int& code = nearly.cellCode[std::size_t(x)][std::size_t(y)];
      code = code == kWhite ? kBlack : code == kBlack ? kWhite : code;
    }
  // In the goal the left square is black, so the piece from (1, 2) carries black to the centre and
  // leaves the gap behind it at (1, 2).
  ASSERT_TRUE(MoveIntoEmpty(nearly, 1, 2));  // a black piece on the centre
  window->game().boardForTests() = nearly;
  // The piece on the centre slides back into (1, 2). The caption says one move because laying the
  // board directly counted nothing.
  clickCell(2, 2);
  EXPECT_EQ(status(), "M 1 :-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  clickCell(1, 1);
  EXPECT_EQ(window->game().moveCount(), 1) << "locked once solved";
  shell_test::SaveShot(window, "korvith_solved.png");
  // A new game lifts the lock and clears the caption left by the win.
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(window->game().locked());
}

}  // namespace

}  // namespace korvith
