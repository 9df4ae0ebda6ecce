// The Skorrel window played as a new player would: opened on level 31, "Level 1" giving two
// pegs beside a hole, a drop off the marked hollow changing nothing, the outer peg dragged
// over the middle one until the caption smiles, the same positions again, and level 40
// following itself.
#include "games/rotation/skorrel/skorrel_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

namespace skorrel {
namespace {

class SkorrelWindowTest : public shell_test::GameWindowTest {
 protected:
  // Registration comes before each test body, so that open() can ask for the window by its name.
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmSkorrel* open() { return GameWindowTest::open<frmSkorrel>(QStringLiteral("Skorrel")); }
  // A point 18 pixels in from the box's corner both ways, inside the box and clear of its edges.
  static QPoint middle(int box) { return frmSkorrel::BoxCorner(box) + QPoint(18, 18); }
};

TEST_F(SkorrelWindowTest, OpensOnLevelThirtyOneWithItsBoxesOnTheHoleTexture) {
  frmSkorrel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 389));
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove, all but one, the black pieces. Drag"));
  EXPECT_EQ(status(), "L 31");
  EXPECT_GE(w->game().pegCount(), 2);
  shell_test::SaveShot(w, "skorrel-level31.png");
  // Shown and hidden places are told apart by the game's board, and the window's hit test must
  // agree with it for every box.
  int shown = 0;
  for (int box = 0; box < kBoxCount; ++box)
    if (Shown(w->game().board()[std::size_t(box)])) {
      ++shown;
      EXPECT_EQ(w->BoxAt(middle(box)), box);
    } else {
      EXPECT_EQ(w->BoxAt(middle(box)), kBoxCount) << "a hidden place takes no drop";
    }
  // The least a playable board can show is two pegs and the hole one of them jumps into.
  EXPECT_GE(shown, 3);
  const struct {
    const char* item;
    int level;
  } items[] = {{"sp0", 1}, {"sp1", 11}, {"sp2", 21}, {"sp3", 31}};
  for (const auto& item : items) {
    action(item.item)->trigger();
    EXPECT_EQ(w->game().levelNumber(), item.level);
  }
  // Starting from level 31, nine presses reach level 40 and the tenth starts level 40 anew.
  for (int i = 0; i < 10; ++i) action("btnNew")->trigger();
  EXPECT_EQ(status(), "L 40");
  // A copy, so it still holds the old board when the window's own board changes.
  const JumpBoard forty = w->game().board();
  action("tas")->trigger();
  EXPECT_EQ(w->game().board(), forty) << "the same positions";
  action("btnNew")->trigger();
  EXPECT_EQ(status(), "L 40");
  EXPECT_NE(w->game().board(), forty);
}

TEST_F(SkorrelWindowTest, APlayerDragsTheOuterPegOfLevelOneOverTheMiddleAndTheCaptionSmiles) {
  frmSkorrel* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  EXPECT_EQ(status(), "L 1");
  // The line and its direction vary with the level's seed, so the boxes are taken from the game
  // and not fixed here.
  const Jump jump = w->game().madeSolution().front();
  const int from = Box(jump.from.x, jump.from.y), to = Box(jump.to.x, jump.to.y);
  const JumpBoard start = w->game().board();
  // The pointer moves only five pixels and the button stays down, which keeps the drag open while
  // the target mark is checked.
  shell_test::PressAndMove(w->picField(), {middle(from), middle(from) + QPoint(5, 5)});
  EXPECT_TRUE(w->game().isTarget(to)) << "the hole behind shows as a hollow while the peg is held";
  shell_test::SaveShot(w, "skorrel-level1-drag.png");
  // Ends near the corner of the picture, where no box is shown.
  shell_test::DragAlong(w->picField(), {middle(from) + QPoint(5, 5), QPoint(5, 5)});
  EXPECT_EQ(w->game().board(), start) << "a drop off the boxes";
  EXPECT_FALSE(w->game().isTarget(to));
  // The jump spans two steps, so half the difference is the box between: +2 gives +1, and -2 gives
  // -1. That box holds a peg and is not a target.
  shell_test::Drag(w->picField(), middle(from), middle(from + (to - from) / 2));
  EXPECT_EQ(w->game().board(), start) << "a drop on the middle peg";
  shell_test::Drag(w->picField(), middle(from), middle(to));
  EXPECT_EQ(w->game().pegCount(), 1);
  EXPECT_EQ(status(), "L 1 :-)");
  // The full list of sounds also proves that the two failed drops were silent.
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVATION}));
  // The way back is tried from where the last peg now stands.
  shell_test::Drag(w->picField(), middle(to), middle(from));
  EXPECT_EQ(w->game().pegCount(), 1) << "a solved level takes no drags";
}

}  // namespace
}  // namespace skorrel
