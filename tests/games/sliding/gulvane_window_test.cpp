// The Gulvane window played as a new player would: opened from the game table on a random
// level with its walls and pieces drawn, level 1 solved with the arrow keys to the smiley and
// the ovation, the level menu and its keys, and a level command refused with the beep while
// the solving sound plays.
#include "games/sliding/gulvane/gulvane_window.h"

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

namespace gulvane {
namespace {

// Fixture that drives the window through its real keys and menu items, then judges it by the game
// state, the status text, the recorded sounds and the drawn pixels.
class GulvaneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmGulvane* open() { return GameWindowTest::open<frmGulvane>(QStringLiteral("Gulvane")); }
  // Reads the drawn picture at the middle of a cell, so a test can tell that a piece was painted
  // and not merely that the game holds it.
  static QColor colourAt(frmGulvane* w, MazeCell cell) {
    return QColor(w->picBoard()->image().pixel(frmGulvane::CellCentre(cell)));
  }
  // Takes the same direction codes that ShortestSolution() returns and turns them into Qt keys, so
  // a solution can be pressed directly.
  static void press(frmGulvane* w, int direction) { shell_test::PressKey(w, sliding::ArrowKey(direction)); }
  // Refers to the recorder's own list, so clear() empties the recording itself. It is bound while
  // the fixture is being constructed, so the base class must have set sounds by then, before
  // SetUp() runs.
  std::vector<int>& played = sounds->played;
};

TEST_F(GulvaneWindowTest, OpensOnARandomLevelWithItsWallsPiecesAndTheWhitePieceDrawn) {
  frmGulvane* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(458, 458));
  EXPECT_TRUE(shell::gHelpText.startsWith("Play with arrow keys. Pick up all the black pieces."));
  // The level is drawn at random, so the expected cells are read from the game and not written as
  // constants.
  const GulvaneGame& game = w->game();
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(game.level()));
  EXPECT_GT(colourAt(w, game.piece()).lightness(), 170) << "the white piece";
  for (const MazeCell piece : game.layout().pieces) EXPECT_LT(colourAt(w, piece).lightness(), 90);
  for (int i = 0; i < game.layout().wallCount; ++i) {
    // Brown is recognised by red exceeding blue by more than 30, which a grey, black or white
    // pixel cannot do.
    const QColor wall = colourAt(w, game.layout().walls[static_cast<std::size_t>(i)]);
    EXPECT_GT(wall.red(), wall.blue() + 30) << "brown, wall " << i;
  }
  shell_test::SaveShot(w, "gulvane.png");
}

TEST_F(GulvaneWindowTest, APlayerSolvesLevelOneWithTheArrowsAndTheBoardThenStays) {
  frmGulvane* w = open();
  ASSERT_NE(w, nullptr);
  // Level items count from 0, so mi0 is level 1, whose layout is known.
  action("mi0")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  press(w, sliding::kWallRight);
  EXPECT_EQ(w->game().piece(), (MazeCell{15, 18}));
  const QColor taken = colourAt(w, {13, 18});
  EXPECT_GT(taken.green(), taken.red() + 40) << "the piece taken on the way leaves green felt";
  // Retry puts the piece back at its start, because the solution played below is worked out from
  // there.
  action("tsm")->trigger();
  EXPECT_EQ(w->game().piecesTaken(), 0);
  // Forgets the sounds made so far, so the comparison below covers the solution's keys alone.
  played.clear();
  const std::vector<int> keys = ShortestSolution(Levels()[0]);
  for (int key : keys) press(w, key);
  // Parentheses give keys.size() - 1 copies of the click. The solving key adds the ovation in
  // place of a click, so five keys would give four clicks and one ovation.
  std::vector<int> expected(keys.size() - 1, shell::SND_CLICK);
  expected.push_back(shell::SND_OVATION);
  EXPECT_EQ(played, expected);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  EXPECT_GT(colourAt(w, w->game().piece()).lightness(), 170);
  shell_test::SaveShot(w, "gulvane_solved.png");
  const MazeCell rest = w->game().piece();
  press(w, sliding::kWallUp);
  press(w, sliding::kWallLeft);
  EXPECT_EQ(w->game().piece(), rest) << "the solved board takes no keys";
  // The ignored keys are silent: they add neither a click to the list nor a beep.
  EXPECT_EQ(played.size(), keys.size());
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(GulvaneWindowTest, TheLevelMenuGoesToEachLevelAndNextAfterTenComesBackToOne) {
  frmGulvane* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(child<QMenu>("defrfr")->title(), QStringLiteral("Go to level"));
  // Item numbers start at 0 and level numbers at 1, so mi9 is labelled Level 10.
  for (int item = 0; item < kLevelCount; ++item) {
    QAction* level = action(QStringLiteral("mi%1").arg(item).toLatin1().constData());
    EXPECT_EQ(level->text(), QStringLiteral("Level %1").arg(item + 1));
    level->trigger();
    EXPECT_EQ(status(), QStringLiteral("L %1").arg(item + 1));
    EXPECT_EQ(w->game().piece(), Levels()[static_cast<std::size_t>(item)].start);
  }
  shell_test::SaveShot(w, "gulvane_level10.png");
  EXPECT_EQ(action("gtnm")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(action("tsm")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  // The loop ended on level 10, so the next level has to wrap to 1.
  action("gtnm")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  action("trl")->trigger();
  // The number is a random draw, so only the prefix can be checked.
  EXPECT_TRUE(status().startsWith(QStringLiteral("L ")));
}

TEST_F(GulvaneWindowTest, ALevelCommandIsRefusedWithTheBeepAndAKeyIgnoredWhileTheOvationPlays) {
  frmGulvane* w = open();
  ASSERT_NE(w, nullptr);
  action("mi0")->trigger();
  const std::vector<int> keys = ShortestSolution(Levels()[0]);
  // Stops one key short of the solution, leaving the solving key for after the special sink is in
  // place.
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) press(w, keys[i]);
  // The action given to this sink asks for the next level and presses an arrow while a sound is
  // being played. The raw pointer is kept because ownership passes to the shell on the next
  // statement, and actionRan() is still needed later.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("gtnm")->trigger();
    press(w, sliding::kWallUp);
  });
  // Installed only now, so the clicks of the earlier keys do not reach it and the first sound it
  // gets comes from the solving key.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  press(w, keys.back());
  ASSERT_TRUE(sink->actionRan());
  // The single beep belongs to the menu command, since the arrow key is dropped silently. Had the
  // command gone through, the level would be 2.
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(w->game().level(), 1);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
}

}  // namespace
}  // namespace gulvane
