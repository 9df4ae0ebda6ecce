// The Vessaro window played as a new player would: level 3 eaten click by click to its smiley, a
// click during the waited click sound refused, "Solution" walking the path with the Game menu
// disabled and the board locked after it, and a window closed during a replay left alone.
#include "games/levels/vessaro/vessaro_window.h"

#include "games/levels/levels_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/held_sound_sink.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace vessaro {
namespace {

class VessaroWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  // Null when the window did not open, so callers assert before using it. Action "mi2" counts from
  // 0, as VessaroLevels()[2] does, and both give level 3.
  frmVessaro* openLevel3() {
    auto* w = GameWindowTest::open<frmVessaro>(QStringLiteral("Vessaro"));
    if (w) action("mi2")->trigger();
    return w;
  }
  static void clickCell(frmVessaro* w, Square s) { shell_test::Click(w->picBoard(), frmVessaro::CellRect(s.x, s.y).center()); }
  // One pixel format for every picture, so that comparing two cells compares their colours alone.
  static QImage cell(frmVessaro* w, int x, int y) {
    return w->picBoard()->image().copy(frmVessaro::CellRect(x, y)).convertToFormat(QImage::Format_RGB32);
  }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  // The cells in the order they are eaten, without the white piece's start: (4, 4) first, (4, 0)
  // last, eleven in all.
  static std::vector<Square> path() { return PathCells(ReadPathLevel(VessaroLevels()[2])); }
};

TEST_F(VessaroWindowTest, LevelThreeIsEatenClickByClick) {
  frmVessaro* w = openLevel3();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmVessaro::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all the black pieces by moving and jumping. White piece can eat"));
  EXPECT_EQ(status(), "L 3");
  shell_test::SaveShot(w, "vessaro_level3.png");
  // Reference pictures, taken before the first move. The path never enters (0, 0), so that cell
  // shows what an empty one looks like.
  const QImage white = cell(w, 4, 2), black = cell(w, 4, 4), empty = cell(w, 0, 0);
  EXPECT_NE(white, black);
  EXPECT_NE(black, empty);

  clickCell(w, {3, 1});  // diagonal
  EXPECT_EQ(w->game().white(), (Square{4, 2}));
  EXPECT_EQ(played(shell::SND_CLICK), 0);
  // A jump over the empty (4, 3): the cell left behind and the cell crossed must both be drawn
  // empty.
  clickCell(w, {4, 4});
  EXPECT_EQ(cell(w, 4, 4), white);
  EXPECT_EQ(cell(w, 4, 2), empty);
  EXPECT_EQ(cell(w, 4, 3), empty);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // Starts at 1 because cell 0 of the path, (4, 4), is already eaten. Ten more clicks make eleven
  // click sounds; the refused diagonal added none.
  for (std::size_t k = 1; k < path().size(); ++k) clickCell(w, path()[k]);
  EXPECT_EQ(status(), "L 3 :-)");
  EXPECT_EQ(played(shell::SND_CLICK), 11);
  ASSERT_GE(sounds->played.size(), 2u);
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "vessaro_solved.png");
  action("tat")->trigger();
  EXPECT_EQ(status(), "L 3");
  EXPECT_EQ(cell(w, 4, 4), black);
}

TEST_F(VessaroWindowTest, AClickDuringTheClickSoundIsRefused) {
  frmVessaro* w = openLevel3();
  ASSERT_NE(w, nullptr);
  // The sink clicks (2, 4) while the first click's sound is held. That is a legal jump from (4,
  // 4), and the same click succeeds afterwards, so the refusal comes from the sound and not from
  // the move rule.
  auto* sink = new shell_test::HeldSoundSink(sounds, [w] { clickCell(w, {2, 4}); });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  clickCell(w, {4, 4});
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(w->game().white(), (Square{4, 4}));
  clickCell(w, {2, 4});
  EXPECT_EQ(w->game().white(), (Square{2, 4}));
}

TEST_F(VessaroWindowTest, SolutionWalksThePathWithTheMenuDisabled) {
  frmVessaro* w = openLevel3();
  ASSERT_NE(w, nullptr);
  clickCell(w, {4, 4});
  int checks = 0;
  bool shot = false;
  QTimer watch;
  watch.setInterval(150);
  // The trigger() below returns only when the replay is over, so whatever is checked during it has
  // to run from this timer.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().replaying()) return;
    ++checks;
    EXPECT_FALSE(w->mnuGame()->isEnabled());
    const Square was = w->game().white();
    // Some of these clicks would be legal moves on an open board: from (2, 4), the black (1, 4) is
    // one cell to the left.
    clickCell(w, {was.x, was.y + 1});
    clickCell(w, {was.x - 1, was.y});
    EXPECT_EQ(w->game().white(), was);
    EXPECT_EQ(status(), "L 3");
    // Five remain after six of the eleven steps. A step lasts several ticks, so the flag keeps
    // this to one picture.
    if (!shot && w->game().blackCount() == 5) {
      shell_test::SaveShot(w, "vessaro_replay.png");
      shot = true;
    }
  });
  watch.start();
  action("wso")->trigger();
  watch.stop();
  // That is 6.5 s, or about 43 ticks of 150 ms; 30 leaves room for late ones.
  EXPECT_GT(checks, 30);  // 1 s, then 11 steps half a second apart and half a second more
  EXPECT_TRUE(w->mnuGame()->isEnabled());
  EXPECT_EQ(w->game().white(), path().back());
  EXPECT_EQ(w->game().blackCount(), 0);
  EXPECT_EQ(status(), "L 3");
  EXPECT_EQ(played(shell::SND_OVATION), 0);
  // The one click sound belongs to the move made before the replay, whose own steps are silent.
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  clickCell(w, {4, 1});
  EXPECT_EQ(w->game().white(), path().back());
  action("tat")->trigger();
  clickCell(w, {4, 1});
  EXPECT_EQ(w->game().white(), (Square{4, 1}));
}

TEST_F(VessaroWindowTest, AWindowClosedDuringTheReplayGetsNoFurtherStep) {
  QPointer<frmVessaro> w = openLevel3();
  ASSERT_NE(w, nullptr);
  int blacksWhenClosed = -1;
  // By 1800 ms the steps due at 1000 and 1500 ms have normally been taken, leaving nine pieces.
  // The bounds below ask only that the replay was under way, and the initial -1 fails them if this
  // never ran.
  QTimer::singleShot(1800, w, [&] {
    blacksWhenClosed = w->game().blackCount();
    openGame(QStringLiteral("Vessaro"));  // the shell closes the open window first
  });
  action("wso")->trigger();
  EXPECT_GT(blacksWhenClosed, 0);
  EXPECT_LT(blacksWhenClosed, 11);
  // Closing may or may not have deleted the window by now; the QPointer is null if it has. If it
  // still exists, its board must not have moved on.
  if (w) {
    EXPECT_TRUE(w->isRetired());
    EXPECT_EQ(w->game().blackCount(), blacksWhenClosed);
  }
  ASSERT_NE(current(), nullptr);
  EXPECT_NE(current(), w.data());
  EXPECT_TRUE(current()->mnuGame()->isEnabled());
}

}  // namespace
}  // namespace vessaro
