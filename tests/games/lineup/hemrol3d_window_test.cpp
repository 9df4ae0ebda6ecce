// The Hemrol 3D window played as a player would: opened from the game table on the large
// cube, every cell found by clicks over sample points of its square, Continue pressed, coins
// placed by clicks with the computer answering, the small cube scoring, and New Game.
#include "games/lineup/hemrol3d/hemrol3d_view.h"
#include "games/lineup/hemrol3d/hemrol3d_window.h"
#include "games/lineup/lineup_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace hemrol3d {

namespace {

// Plays Hemrol 3D through its real window: menu items, Continue, clicks on the cube and the text
// of the labels. clickCell gets its mouse position from CellMiddle for the side now in play, so it
// serves both cubes, and the view test, which needs no window, checks that CellAt leads back from
// such points to the same cell. Options are chosen before pressContinue, which disables them.
class Hemrol3DWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    window = open<frmHemrol3D>(QStringLiteral("Hemrol 3D"));
    ASSERT_NE(window, nullptr);
  }

  QString label(const char* name) { return child<QLabel>(name)->text(); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickCell(int cell) {
    const QPointF middle = CellMiddle(window->game().side(), CellOf(cell));
    shell_test::Click(child<QWidget>("picBoard"), middle.toPoint());
  }
  void choose(const char* item) { action(item)->trigger(); }
  // Counts what is on the cube now, so coins that left it after scoring are not included.
  int coins(int side) {
    const auto& cells = window->game().cube().cells;
    return static_cast<int>(std::count(cells.begin(), cells.end(), side));
  }

  frmHemrol3D* window = nullptr;
};

// Sample points well inside each cell's square (its middle, and towards its four corners)
// find that cell, in both cubes; the gaps between layers find none.
TEST(Hemrol3DView, EveryCellIsFoundUnderSamplePointsOfItsSquare) {
  for (const int side : {3, 4}) {
    for (int layer = 0; layer < side; ++layer)
      for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
          const Cell cell{layer, row, column};
          const QPolygonF square = CellSquare(side, cell);
          const QPointF middle = CellMiddle(side, cell);
          EXPECT_EQ(CellAt(side, middle), IndexOf(cell));
          for (const QPointF& corner : square) {
            // Four fifths of the way to the corner: near enough to catch a misplaced edge, yet
            // clear of the border itself, where the answer could go to a neighbour.
            const QPointF sample = middle + (corner - middle) * 0.8;
            EXPECT_EQ(CellAt(side, sample), IndexOf(cell)) << side << ": " << layer << row << column;
          }
        }
    for (int layer = 0; layer + 1 < side; ++layer) {
      // One row pitch below the middle of a layer's last row is where a further row would be; that
      // point has to fall in the gap and not into the next layer.
      const QPointF below = CellMiddle(side, {layer, side - 1, 1}) + QPointF(0, kRowPitch);
      EXPECT_EQ(CellAt(side, below), -1) << "between layers";
    }
    EXPECT_EQ(CellAt(side, {1, 1}), -1);
  }
}

TEST_F(Hemrol3DWindowTest, OpensOnTheLargeCubeWaitingForContinue) {
  EXPECT_EQ(window->size(), frmHemrol3D::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("This game is an advanced variant of TicTacToe.\r\nIn 3x3x3 variant"));
  EXPECT_EQ(status(), "");
  EXPECT_EQ(label("lblZero1"), "Green");
  EXPECT_EQ(label("lblZero2"), "Brown");
  EXPECT_EQ(label("bodovi0"), "0");
  EXPECT_EQ(label("lblStatus1"), "");
  // The large cube is won by the first line. The small one is played to ten points, and its label
  // reads Up to 10.
  EXPECT_EQ(label("lblStatus2"), "Up to 1");
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  for (const char* checked : {"vrsta1", "opo1", "op22"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("vrsta0")->text(), "Hemrol 3D 3x3x3");
  EXPECT_EQ(window->game().side(), 4);
  shell_test::SaveShot(window, "hemrol_open.png");
  clickCell(IndexOf({1, 1, 1}));
  EXPECT_EQ(coins(kGreen), 0) << "clicks wait for Continue";
}

TEST_F(Hemrol3DWindowTest, GreenPlaysTheLargeCubeAgainstTheComputer) {
  choose("op20");
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label("lblStatus1"), "Green's turn");
  const int first = IndexOf({0, 0, 0});
  clickCell(first);
  EXPECT_EQ(window->game().cube().cells[first], kGreen);
  EXPECT_EQ(coins(kBrown), 1) << "the computer answered";
  EXPECT_EQ(label("lblStatus1"), "Green's turn");
  // One mouse click gives two sounds, Green's coin and the computer's answer, since the answer is
  // placed before clickCell returns.
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK}));
  clickCell(first);
  EXPECT_EQ(sounds->beeps, 1) << "a taken cell beeps";
  EXPECT_EQ(coins(kGreen), 1);
  // The computer may have taken one of these cells, and a click there would only beep. Green's
  // four cells make no line, as (3, 0, 3) is off the diagonal of the other three, so Green cannot
  // win early and its coins and the computer's stay equal in number.
  for (const int cell : {IndexOf({1, 1, 1}), IndexOf({2, 2, 2}), IndexOf({3, 0, 3})})
    if (window->game().cube().free(cell)) clickCell(cell);
  shell_test::SaveShot(window, "hemrol_large.png");
  EXPECT_EQ(coins(kGreen), coins(kBrown));
  choose("newg");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(coins(kGreen) + coins(kBrown), 0);
}

TEST_F(Hemrol3DWindowTest, TwoPeopleScoreLinesInTheSmallCube) {
  choose("vrsta0");
  choose("opo0");
  choose("op20");
  EXPECT_EQ(label("lblStatus2"), "Up to 10");
  EXPECT_EQ(window->game().side(), 3);
  pressContinue();
  // Green takes the top row while Brown plays elsewhere; the third coin scores.
  for (const auto& [green, brown] : {std::pair{Cell{0, 0, 0}, Cell{2, 2, 2}}, std::pair{Cell{0, 0, 1}, Cell{2, 2, 0}}}) {
    clickCell(IndexOf(green));
    // Brown's coins at (2, 2, 2) and (2, 2, 0) leave (2, 2, 1) open, so they make no line and the
    // turn passes back to Green.
    clickCell(IndexOf(brown));
  }
  clickCell(IndexOf({0, 0, 2}));
  EXPECT_EQ(label("bodovi0"), "1");
  EXPECT_EQ(label("lblStatus1"), "Green's turn") << "the scorer moves again";
  EXPECT_EQ(coins(kGreen), 0) << "the line's coins left the board";
  shell_test::SaveShot(window, "hemrol_small.png");
  // The coins that stood on both sides of this cell are gone, so the new one makes no line and the
  // turn passes.
  clickCell(IndexOf({0, 0, 1}));
  EXPECT_EQ(window->game().cube().cells[IndexOf({0, 0, 1})], kGreen) << "a cell just emptied is played again";
  EXPECT_EQ(label("lblStatus1"), "Brown's turn");
}

}  // namespace

}  // namespace hemrol3d
