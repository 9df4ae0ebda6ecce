// The Ustrim window played as a new player would: opened from the game table, the target's
// images beside white fields eaten by clicks until the board is white, a miss and a forced
// choice on the screen, the sizes of its menu, and New Game and clicks refused with the beep
// while an eating sound plays.
#include "games/tiles/ustrim/ustrim_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"
#include "ustrim_test_boards.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <vector>

namespace ustrim {
namespace {

using test::BoardOf;

class UstrimWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmUstrim* open() { return GameWindowTest::open<frmUstrim>(QStringLiteral("Ustrim")); }
  static QPoint centre(frmUstrim* w, int cell) { return frmUstrim::CellCentre(w->game().side(), cell); }
  static void press(frmUstrim* w, int cell, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(w->picBoard(), centre(w, cell), button);
  }
  // A white field is white all over its inside; an image is not.
  static bool whiteShown(frmUstrim* w, int cell) {
    const QPoint origin = frmUstrim::CellOrigin(w->game().side(), cell);
    const QImage inside = w->picBoard()->image().copy(QRect(origin, QSize(32, 32)));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (inside.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  }
  static bool crossShown(frmUstrim* w, int cell) {
    const QPoint at = frmUstrim::CrossPlace(w->game().side(), cell).center();
    const QRgb pixel = w->picBoard()->pixelAt(at.x(), at.y());
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
  }
  std::vector<int>& played = sounds->played;
};

TEST_F(UstrimWindowTest, OpensWithATenByTenDealOneWhiteFieldAndTheCross) {
  frmUstrim* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(389, 379));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(22, 17, 343, 343));
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all of the images in a targeted way."));
  EXPECT_TRUE(shell::gHelpText.endsWith("a random image will be restored."));
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(action("sp6")->isChecked());
  const Board& board = w->game().board();
  for (int cell = 0; cell < 100; ++cell) {
    EXPECT_EQ(whiteShown(w, cell), board.isWhite(cell)) << cell;
    EXPECT_EQ(crossShown(w, cell), cell == w->game().crossed()) << cell;
  }
  shell_test::SaveShot(w, "ustrim.png");
}

TEST_F(UstrimWindowTest, APlayerEatsTheTargetMissesAndIsForcedOnTheScreen) {
  frmUstrim* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  w->game().setBoard(BoardOf(test::kOneEaten), 7);  // the crossed 1 at (1, 3)
  played.clear();
  press(w, 4);  // the white field
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  press(w, 5, Qt::RightButton);  // a 3 beside the white field: a miss
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO});
  EXPECT_TRUE(crossShown(w, 7));
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  press(w, 0);  // the 1 above the white field
  EXPECT_TRUE(whiteShown(w, 0));
  const int next = w->game().crossed();  // drawn at random, and now and then the same field
  EXPECT_TRUE(crossShown(w, next));
  if (next != 7) { EXPECT_FALSE(crossShown(w, 7)) << "the old cross is gone"; }
  EXPECT_EQ(played.back(), shell::SND_BOTTLE);

  w->game().setBoard(BoardOf({"1234", "a341", "3412", "412b"}), 3);  // the crossed 4 touches no white field
  press(w, 3);
  EXPECT_TRUE(whiteShown(w, 3));
  EXPECT_NE(whiteShown(w, 4), whiteShown(w, 15)) << "one of the two white fields given back";
  shell_test::SaveShot(w, "ustrim_forced.png");
}

TEST_F(UstrimWindowTest, ADealIsEatenToTheEndByClicks) {
  frmUstrim* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  shell::SharedRandom().seed(5);
  action("newg")->trigger();
  for (int click = 0; click < 2000 && !w->game().won(); ++click) press(w, test::NextClick(w->game()));
  ASSERT_TRUE(w->game().won());
  EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(w->game().moves()));
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  for (int cell = 0; cell < 16; ++cell) EXPECT_TRUE(whiteShown(w, cell)) << cell;
  shell_test::SaveShot(w, "ustrim_won.png");
  played.clear();
  press(w, 0);
  EXPECT_TRUE(played.empty()) << "the won board takes no clicks";
}

TEST_F(UstrimWindowTest, EachSizePlacesItsBoardInTheMiddle) {
  frmUstrim* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 7; ++item) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    const int n = item + 4, pixels = 34 * n + 3;
    EXPECT_EQ(w->game().side(), n);
    EXPECT_EQ(w->picBoard()->geometry(), QRect((389 - 34 * n - 4) / 2, (379 - 34 * n - 4) / 2, pixels, pixels));
    EXPECT_EQ(w->game().board().whiteCount(), 1);
  }
}

TEST_F(UstrimWindowTest, NewGameASizeAndAClickAreRefusedWithTheBeepWhileAnImageIsEaten) {
  frmUstrim* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  w->game().setBoard(BoardOf(test::kOneEaten), 7);
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    action("sp3")->trigger();
    press(w, 5);
  });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  press(w, 0);
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().side(), 4);
  EXPECT_TRUE(w->game().board().isWhite(0));
}

}  // namespace
}  // namespace ustrim
