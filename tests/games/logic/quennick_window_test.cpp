// The Quennick window played as a new player would: the board centred for each size, a tile
// shrunk while selected, swaps by two presses, and "Solution" laying out a board with no clash.
#include "games/logic/quennick/quennick_window.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace quennick {
namespace {

// Drives the window with menu actions and clicks, then checks two results of each step: the rule
// state held by `game()` and the pixels painted on `picFrame()`. Press and Shade both locate a
// tile through TileCentre, so they follow whatever board size is in play. The logic windows are
// registered in SetUp because `open` asks for the window by its name. Tiles are numbered from 1,
// row ends included, up to the square of the size.
class QuennickWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmQuennick* open() { return GameWindowTest::open<frmQuennick>(QStringLiteral("Quennick")); }
  void Press(frmQuennick* w, int p) { shell_test::Click(w->picFrame(), w->TileCentre(p)); }
  static QColor Shade(frmQuennick* w, int p, int offset) {
    // The sample point moves up and left along the diagonal. The frame gives each tile 44 pixels,
    // so offset 12 falls well inside a tile and offset 20 close to its corner.
    const QPoint at = w->TileCentre(p) - QPoint(offset, offset);
    return QColor(w->picFrame()->pixelAt(at.x(), at.y()));
  }
};

TEST_F(QuennickWindowTest, LoadsACentredFourByFourBoardAndResizesFromTheOptions) {
  frmQuennick* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmQuennick::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the letters so that no matching letters"));
  EXPECT_EQ(w->picFrame()->geometry(), QRect(132, 132, 176, 176));
  EXPECT_TRUE(child<QAction>("mnuXbyX1")->isChecked());
  for (int p : {1, 16}) {
    const Rgb rgb = TileColour(w->game().colourAt(p));
    const QColor shade = Shade(w, p, 12);
    EXPECT_NEAR(shade.red(), rgb.red, 24) << p;
    EXPECT_NEAR(shade.green(), rgb.green, 24) << p;
    EXPECT_NEAR(shade.blue(), rgb.blue, 24) << p;
  }
  shell_test::SaveShot(w, "quennick-4.png");

  child<QAction>("mnuXbyX6")->trigger();
  EXPECT_EQ(w->game().size(), 9);
  // 396 is 9 tiles of 44, as 176 was 4 of them, and the middle stays put: 22 + 198 and 132 + 88
  // both give 220.
  EXPECT_EQ(w->picFrame()->geometry(), QRect(22, 22, 396, 396));
  EXPECT_TRUE(child<QAction>("mnuXbyX6")->isChecked());
  EXPECT_FALSE(child<QAction>("mnuXbyX1")->isChecked());
  child<QAction>("mnuRestart")->trigger();
  EXPECT_EQ(w->game().size(), 9) << "a new game keeps the chosen size";
  shell_test::SaveShot(w, "quennick-9.png");
}

TEST_F(QuennickWindowTest, APressShrinksTheTileAndASecondSwapsWithAClick) {
  frmQuennick* w = open();
  ASSERT_NE(w, nullptr);
  QuennickGame& game = w->game();
  const char first = game.letterAt(1);
  const int firstColour = game.colourAt(1);
  const char second = game.letterAt(6);
  // Sampled before the press, since the same point is compared again once the tile has shrunk.
  const QColor gapBefore = Shade(w, 1, 20);
  Press(w, 1);
  EXPECT_EQ(game.selected(), 1);
  EXPECT_NE(Shade(w, 1, 20), gapBefore) << "the edge of a shrunk tile shows what lies behind";
  EXPECT_EQ(Shade(w, 1, 15), Shade(w, 1, 12)) << "its middle keeps the colour";
  shell_test::SaveShot(w, "quennick-selected.png");
  Press(w, 6);
  EXPECT_EQ(game.selected(), kNone);
  EXPECT_EQ(game.letterAt(6), first);
  EXPECT_EQ(game.colourAt(6), firstColour);
  EXPECT_EQ(game.letterAt(1), second);
  // Counted after both presses, so one of the two must have been silent.
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_CLICK), 1);
}

TEST_F(QuennickWindowTest, SolutionLaysOutTheBoardWithoutTheSmiley) {
  frmQuennick* w = open();
  ASSERT_NE(w, nullptr);
  child<QAction>("mnuXbyX3")->trigger();
  child<QAction>("mnuSolve")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_FALSE(w->game().FindConflict());
  const int last = 6 * 6;
  const Rgb rgb = TileColour(w->game().colourAt(last));
  EXPECT_NEAR(Shade(w, last, 12).red(), rgb.red, 24) << "the whole board is drawn";
  // The board has no clash here, yet reaching that state through the menu must not count as a win.
  EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_OVATION), 0);
  Press(w, 1);
  EXPECT_EQ(w->game().selected(), kNone);
  shell_test::SaveShot(w, "quennick-solution.png");
  child<QAction>("mnuRestart")->trigger();
  EXPECT_EQ(status(), "");
  // The press that was ignored after the solution selects again, so a restart also lifts the
  // freeze.
  Press(w, 1);
  EXPECT_EQ(w->game().selected(), 1);
}

}  // namespace
}  // namespace quennick
