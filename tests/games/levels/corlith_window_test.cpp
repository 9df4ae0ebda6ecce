// The Corlith window played as a new player would: level 1 eaten by clicks to its smiley with
// "Undo" following the line, a first click away from the white piece enabling an "Undo" that
// does nothing, undos back to the start, and a retry after the solve.
#include "games/levels/corlith/corlith_window.h"

#include "games/levels/levels_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <vector>

namespace corlith {
namespace {

// Drives the real window: openLevel opens it by its registered name and picks a level from the
// menu, and the tests then compare cell pictures with one another rather than with stored art.
// Menu items count from 0, so "mi0" is level 1.
class CorlithWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  frmCorlith* openLevel(const char* item) {
    auto* w = GameWindowTest::open<frmCorlith>(QStringLiteral("Corlith"));
    if (w) action(item)->trigger();
    return w;
  }
  // Clicks and picture copies both go through CellRect, so a cell's picture comes from the same
  // area that its click lands in.
  static void clickCell(frmCorlith* w, int n) { shell_test::Click(w->picBoard(), frmCorlith::CellRect(n).center()); }
  static QImage cell(frmCorlith* w, int n) {
    // RGB32 carries no alpha, so two cells compare by colour alone.
    return w->picBoard()->image().copy(frmCorlith::CellRect(n)).convertToFormat(QImage::Format_RGB32);
  }
  bool undoEnabled() const { return action("undo")->isEnabled(); }
};

TEST_F(CorlithWindowTest, LevelOneIsEatenByClicks) {
  frmCorlith* w = openLevel("mi0");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmCorlith::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all the black pieces by moving the white piece in continuous line."));
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(action("undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_FALSE(undoEnabled());
  // Reference pictures, taken before the first move; the later checks on moved, dead and retried
  // cells rely on them.
  const QImage white = cell(w, 47), black = cell(w, 46), outside = cell(w, 0);
  EXPECT_NE(white, black);
  EXPECT_NE(black, outside);

  clickCell(w, 46);
  EXPECT_TRUE(undoEnabled());
  EXPECT_EQ(cell(w, 46), white);
  const QImage dead = cell(w, 47);
  EXPECT_NE(dead, outside);
  EXPECT_NE(dead, black);
  clickCell(w, 48);  // outside the level
  clickCell(w, 47);  // dead
  // Only the start cell 47 and the eaten 46 are in the history, so the two refused clicks added
  // nothing.
  EXPECT_EQ(w->game().history().size(), 2u);
  for (int n : {45, 44}) clickCell(w, n);
  shell_test::SaveShot(w, "corlith_level1.png");
  clickCell(w, 43);
  EXPECT_EQ(status(), "L 1 :-)");
  // One click sound for each of 46, 45, 44 and 43, then the ovation. The exact list also proves
  // that the clicks on 48 and 47 were silent.
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK,
                                              shell::SND_OVATION}));
  EXPECT_FALSE(undoEnabled());
  // 42 is next to the white piece on 43, yet the solved level plays no further sound.
  clickCell(w, 42);
  EXPECT_EQ(sounds->played.size(), 5u);

  action("tat")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_FALSE(undoEnabled());
  EXPECT_EQ(cell(w, 46), black);
  EXPECT_EQ(cell(w, 47), white);
}

TEST_F(CorlithWindowTest, UndoFollowsTheLineBackToTheStart) {
  frmCorlith* w = openLevel("mi1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(status(), "L 2");
  const QImage start = w->picBoard()->image();
  // 45 holds a black piece, but 12 away from 57 is neither beside it nor above it, so the click
  // only enables "Undo".
  clickCell(w, 44 + 1);  // not next to the white piece on 57
  EXPECT_TRUE(undoEnabled());
  action("undo")->trigger();
  EXPECT_FALSE(undoEnabled());
  EXPECT_EQ(w->picBoard()->image(), start);
  // 67 lies directly below the white piece on 57, and the line then runs left through 66 to 65.
  for (int n : {67, 66, 65}) clickCell(w, n);
  shell_test::SaveShot(w, "corlith_level2.png");
  for (int k = 0; k < 3; ++k) {
    // "Undo" must stay enabled until the third eat is taken back, and turn off only then.
    EXPECT_TRUE(undoEnabled()) << k;
    action("undo")->trigger();
  }
  EXPECT_FALSE(undoEnabled());
  EXPECT_EQ(w->picBoard()->image(), start);
  // Three eats give three sounds, so neither the refused click nor any of the four undos played
  // one.
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK}));
}

}  // namespace
}  // namespace corlith
