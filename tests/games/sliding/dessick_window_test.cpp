// The Dessick window played as a new player would: opened from the game table on a random
// level with its boxes, pieces and red exit drawn, level 4 tilted out to the smiley and the
// ovation, the thirty levels in their groups of ten, and a level command refused with the
// beep while the solving sound plays.
#include "games/sliding/dessick/dessick_window.h"

#include "games/sliding/common/wall_maze_view.h"
#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/held_sound_sink.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace dessick {
namespace {

using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

class DessickWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmDessick* open() { return GameWindowTest::open<frmDessick>(QStringLiteral("Dessick")); }
  // Row and column count from 1, as in the board itself. The colour is read at the cell's centre,
  // and QColor drops the pixel's alpha.
  static QColor colourAt(frmDessick* w, int row, int column) {
    return QColor(w->picBoard()->image().pixel(frmDessick::CellCentre(row, column)));
  }
  static void press(frmDessick* w, int direction) { shell_test::PressKey(w, sliding::ArrowKey(direction)); }
  // A reference to the recorder's own list, so clearing it in a test empties what has been
  // recorded so far.
  std::vector<int>& played = sounds->played;
};

TEST_F(DessickWindowTest, OpensOnARandomLevelWithItsBoxesPiecesAndTheRedExitDrawn) {
  frmDessick* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(312, 312));
  EXPECT_TRUE(shell::gHelpText.startsWith("Find the white piece way out to the red field"));
  // The level is drawn at random, so the expected caption is built from the level the game
  // reports.
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  EXPECT_EQ(colourAt(w, kSide, kSide), QColor(255, 0, 0)) << "the exit";
  for (int row = 1; row <= kSide; ++row)
    for (int column = 1; column <= kSide; ++column) {
      const QColor c = colourAt(w, row, column);
      // The checks use lightness and colour differences instead of exact values, because the
      // pieces and boxes are pictures whose centre pixel need not be a round colour.
      switch (w->game().board().at(row, column)) {
        case kWhite: EXPECT_GT(c.lightness(), 170); break;
        case kBlack: EXPECT_LT(c.lightness(), 110); break;
        case kBox: EXPECT_GT(c.red(), c.blue() + 30) << "brown"; break;
        default:
          // Leaves out the exit alone: with 12 cells to a side the sum reaches 24 just at (12,
          // 12), which is red when empty, while (11, 12) gives 23 and must be felt.
          if (row + column < 2 * kSide) {
            EXPECT_GT(c.green(), c.red() + 40) << "felt";
          }
          break;
      }
    }
  shell_test::SaveShot(w, "dessick.png");
}

TEST_F(DessickWindowTest, APlayerTiltsLevelFourOutAndTheSolvedBoardStaysUntilRetry) {
  frmDessick* w = open();
  ASSERT_NE(w, nullptr);
  // The menu items count from 0, so mi3 is level 4.
  action("mi3")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 4"));
  // Drops anything recorded while opening and choosing the level, so the list below holds the
  // sounds of the six keys and nothing else.
  played.clear();
  for (int key : {kWallUp, kWallLeft, kWallDown, kWallRight, kWallDown, kWallRight}) press(w, key);
  // One sound for each key: the last one gives the ovation instead of the sound of a plain move.
  EXPECT_EQ(played, (std::vector<int>{9, 9, 9, 9, 9, shell::SND_OVATION}));
  EXPECT_EQ(status(), QStringLiteral("L 4 :-)"));
  EXPECT_GT(colourAt(w, kSide, kSide).lightness(), 170) << "the white piece covers the exit";
  shell_test::SaveShot(w, "dessick_solved.png");
  press(w, kWallUp);
  EXPECT_TRUE(WhiteAtExit(w->game().board()));
  // Still six, so the key pressed after solving made no sound, just as it left the white piece on
  // the exit.
  EXPECT_EQ(played.size(), 6u);
  // Retry empties the exit, which shows red again, and puts the white piece back at the top left.
  action("tsm")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 4"));
  EXPECT_EQ(colourAt(w, kSide, kSide), QColor(255, 0, 0));
  EXPECT_GT(colourAt(w, 1, 1).lightness(), 170);
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(DessickWindowTest, TheThirtyLevelsLieInGroupsOfTenAndNextAfterThirtyIsOne) {
  frmDessick* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(child<QMenu>("defrfr")->title(), QStringLiteral("Go to level"));
  const char* groups[] = {"eded", "ededede", "ededed"};
  for (int g = 0; g < 3; ++g) {
    // Group g covers 10g + 1 to 10g + 10, so the second one, g = 1, reads "Levels 11-20".
    EXPECT_EQ(child<QMenu>(groups[g])->title(), QStringLiteral("Levels %1-%2").arg(10 * g + 1).arg(10 * g + 10));
    EXPECT_EQ(child<QMenu>(groups[g])->actions().size(), 10);
  }
  for (int item = 0; item < kLevelCount; ++item) {
    QAction* level = action(QStringLiteral("mi%1").arg(item).toLatin1().constData());
    EXPECT_EQ(level->text(), QStringLiteral("Level %1").arg(item + 1));
    level->trigger();
    EXPECT_EQ(w->game().board(), DecodeLevel(item + 1));
  }
  // The loop above ends on item 29, which leaves level 30 open. The step to level 1 below depends
  // on that.
  EXPECT_EQ(status(), QStringLiteral("L 30"));
  EXPECT_EQ(action("gtnm")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(action("tsm")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  action("gtnm")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  action("trl")->trigger();
  // The random command may pick any level, so just the start of the caption can be checked.
  EXPECT_TRUE(status().startsWith(QStringLiteral("L ")));
}

TEST_F(DessickWindowTest, ALevelCommandIsRefusedWithTheBeepAndAKeyIgnoredWhileTheOvationPlays) {
  frmDessick* w = open();
  ASSERT_NE(w, nullptr);
  action("mi3")->trigger();
  for (int key : {kWallUp, kWallLeft, kWallDown, kWallRight, kWallDown}) press(w, key);
  // Runs the retry command and a left key from inside the playing of a sound. Ownership goes to
  // SetPackAudioSink on the next line; the raw pointer is kept to ask afterwards whether the
  // action ran.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("tsm")->trigger();
    press(w, kWallLeft);
  });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  // The sink goes in after the first five keys, so the sound it receives is the ovation of this
  // solving key and not an earlier click.
  press(w, kWallRight);
  // Without this, the board and caption checks below would also pass if neither the command nor
  // the key had been tried.
  ASSERT_TRUE(sink->actionRan());
  // The single beep belongs to the refused command; the ignored key adds none. Had the retry run,
  // the white piece would have left the exit and the caption would have lost its smiley.
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_TRUE(WhiteAtExit(w->game().board()));
  EXPECT_EQ(status(), QStringLiteral("L 4 :-)"));
}

}  // namespace
}  // namespace dessick
