// The Bolvash window played as a new player would: opened on a level of the twenty with its
// caption, a piece chosen and swapped by clicks until level 1 smiles, a level from "Go to
// level", Undo after a swap, and the level commands refused with the beep while a swap resolves.
#include "games/rotation/bolvash/bolvash_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

namespace bolvash {
namespace {

class BolvashWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmBolvash* open() { return GameWindowTest::open<frmBolvash>(QStringLiteral("Bolvash")); }
  static void press(frmBolvash* w, int x, int y) {
    shell_test::Click(w->picBoard(), frmBolvash::CellOrigin(x, y) + QPoint(16, 16));
  }
  std::vector<int>& played = sounds->played;
};

TEST_F(BolvashWindowTest, APlayerClearsLevelOneWithOneSwapAndTheCaptionSmiles) {
  frmBolvash* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(396, 396));
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove all the pieces, but black"));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().curLevel()));
  action("lvl10")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_FALSE(action("undoMove")->isEnabled());
  const QRect cell(frmBolvash::CellOrigin(7, 6), QSize(32, 32));
  const QImage before = w->picBoard()->image().copy(cell);
  press(w, 7, 6);
  EXPECT_EQ(w->game().selX(), 7);
  EXPECT_NE(w->picBoard()->image().copy(cell), before)
      << "the selection ring shows";
  shell_test::SaveShot(w, "bolvash-level1.png");
  press(w, 7, 7);
  ASSERT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "L 1 :-)");
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_OVATION}));
  EXPECT_FALSE(action("undoMove")->isEnabled());
  press(w, 6, 6);
  EXPECT_EQ(w->game().selX(), -1) << "a solved level takes no clicks";
}

TEST_F(BolvashWindowTest, UndoTakesBackASwapAndCommandsBeepWhileItResolves) {
  frmBolvash* w = open();
  ASSERT_NE(w, nullptr);
  action("lvl24")->trigger();
  EXPECT_EQ(w->game().curLevel(), 15);
  shell_test::SaveShot(w, "bolvash-level15.png");
  action("mnuNext")->trigger();
  action("lvl19")->trigger();
  action("mnuNext")->trigger();
  EXPECT_EQ(w->game().curLevel(), 11);
  action("lvl10")->trigger();
  const Board start = w->game().board();
  press(w, 5, 6);
  EXPECT_TRUE(shell_test::TryWhileBusy([w] { return w->game().resolving(); },
                                       [this] { action("mnuRetry")->trigger(); }, [w] { press(w, 5, 7); }));
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_NE(w->game().board(), start);
  ASSERT_TRUE(action("undoMove")->isEnabled());
  action("undoMove")->trigger();
  EXPECT_EQ(w->game().board(), start);
  EXPECT_FALSE(action("undoMove")->isEnabled());
}

}  // namespace
}  // namespace bolvash
