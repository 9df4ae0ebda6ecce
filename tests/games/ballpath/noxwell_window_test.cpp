// The Noxwell window played as a new player would: opened on a random level drawn centred on
// the hole texture, level 1 solved with the mouse to the smiley and the ovation, and a slide cut
// short by a level command or by the window's close.
#include "games/ballpath/noxwell/noxwell_window.h"

#include "games/ballpath/ballpath_windows.h"
#include "games/ballpath/noxwell/noxwell_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace noxwell {
namespace {

// Drives a real window through mouse clicks and menu actions, then reads the outcome from the game
// state, the status text, single board pixels and the shared list of played sounds. A move is two
// clicks, ball then direction, and the second click returns only when the slide is over. Events
// still run during that click, which lets the last two tests trigger a level command or a close in
// mid-slide. Level 1 is chosen before any fixed cell is used, because the opening level is random.
class NoxwellWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { ballpath::RegisterBallpathWindows(); }

  // The qualified name is needed because this open() hides the base class template of the same
  // name.
  frmNoxwell* open() { return GameWindowTest::open<frmNoxwell>(QStringLiteral("Noxwell")); }
  static void clickCell(frmNoxwell* w, Cell cell) {
    shell_test::Click(w->picBoard(), frmNoxwell::CellRect(cell.row, cell.column).center());
  }
  static QColor colourAt(frmNoxwell* w, Cell cell) {
    return QColor(w->picBoard()->image().pixel(frmNoxwell::CellRect(cell.row, cell.column).center()));
  }
  // Bound while the fixture is constructed, before SetUp() runs, so `sounds` must already be
  // usable by then.
  std::vector<int>& played = sounds->played;
};

TEST_F(NoxwellWindowTest, OpensOnARandomLevelDrawnCentredOnTheHoleTexture) {
  frmNoxwell* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(358, 358));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(49, 49, 260, 260));
  EXPECT_TRUE(shell::gHelpText.startsWith("Move the balls into their correspondingly-colored homes."));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  shell_test::SaveShot(w, "noxwell.png");
  // From here on the cells are fixed: a ball on (6, 6), a wall on (5, 5).
  action("lev10")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  const QColor red = colourAt(w, {6, 6}), wall = colourAt(w, {5, 5});
  EXPECT_GT(red.red(), red.green() + 80) << "the red ball";
  EXPECT_LT(std::abs(wall.red() - wall.blue()), 20) << "a grey wall";
  EXPECT_EQ(colourAt(w, {7, 7}), QColor(Qt::black));
  clickCell(w, {6, 6});
  EXPECT_EQ(w->game().state(), SlideState::Selected);
  EXPECT_NE(colourAt(w, {6, 6}).rgb(), red.rgb()) << "the selection mark lies over the ball";
  shell_test::SaveShot(w, "noxwell_selected.png");
}

TEST_F(NoxwellWindowTest, APlayerSolvesLevelOneWithTheMouse) {
  frmNoxwell* w = open();
  ASSERT_NE(w, nullptr);
  action("lev10")->trigger();
  played.clear();
  // Each pair builds on the one before. The second cell gives only a direction: a click on (6, 8)
  // sends the first ball on to (6, 9). There it stops the third slide at (7, 9), where the fourth
  // pair picks that ball up.
  const std::pair<Cell, Cell> clicks[] = {{{6, 6}, {6, 8}},  {{9, 8}, {9, 12}}, {{9, 9}, {2, 9}}, {{7, 9}, {7, 13}},
                                          {{6, 9}, {12, 9}}, {{9, 9}, {9, 1}},  {{9, 7}, {1, 7}}};
  for (const auto& [ball, towards] : clicks) {
    clickCell(w, ball);
    clickCell(w, towards);
    EXPECT_FALSE(w->game().sliding());
  }
  // Seven slides leave eight entries: the fourth and seventh give 1 instead of 9, and the last one
  // adds 8.
  EXPECT_EQ(played, (std::vector<int>{9, 9, 9, 1, 9, 9, 1, 8}));
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  EXPECT_EQ(colourAt(w, {9, 7}), QColor(Qt::black));
  shell_test::SaveShot(w, "noxwell_solved.png");
  clickCell(w, {7, 7});
  EXPECT_EQ(played.size(), 8u);
}

TEST_F(NoxwellWindowTest, WithSoundOffASlideEndsAlikeInSilence) {
  frmNoxwell* w = open();
  ASSERT_NE(w, nullptr);
  action("lev10")->trigger();
  shell::gSoundOn = false;
  played.clear();
  clickCell(w, {6, 6});
  clickCell(w, {6, 8});
  EXPECT_TRUE(IsBall(w->game().at(6, 9)));
  EXPECT_FALSE(w->game().sliding());
  EXPECT_TRUE(played.empty());
  // The flag is global and would otherwise stay off for later tests.
  shell::gSoundOn = true;
}

TEST_F(NoxwellWindowTest, ALevelCommandDuringASlideShowsTheNewLevelUntouched) {
  frmNoxwell* w = open();
  ASSERT_NE(w, nullptr);
  action("lev10")->trigger();
  clickCell(w, {6, 6});
  played.clear();
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return w->game().sliding(); }, [&] { action("mnuGam2")->trigger(); },
                                       [&] { clickCell(w, {6, 8}); }));
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  // The table counts from zero, so entry 1 is level 2. Equality shows that the interrupted slide
  // left no ball behind on the new board.
  EXPECT_EQ(w->game().board(), LevelTable()[1]);
  EXPECT_EQ(w->game().state(), SlideState::Idle);
  EXPECT_TRUE(played.empty()) << "the slide ended without its click";
}

TEST_F(NoxwellWindowTest, AWindowClosedDuringASlideGetsNoFurtherStepOrSound) {
  frmNoxwell* w = open();
  ASSERT_NE(w, nullptr);
  // Becomes null if the window is destroyed, so neither the timer nor the checks below touch a
  // dead object.
  QPointer<frmNoxwell> window(w);
  action("lev10")->trigger();
  clickCell(w, {6, 6});
  played.clear();
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // The timer keeps firing while the click runs; the isRetired() test keeps it from closing the
    // game twice.
    if (window && window->game().sliding() && !window->isRetired()) host.CloseGame();
  });
  closer.start(0);
  clickCell(w, {6, 8});
  closer.stop();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isRetired());
  EXPECT_TRUE(window->game().sliding()) << "the ball stopped where the close found it";
  EXPECT_FALSE(IsBall(window->game().at(6, 9)));
  EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace noxwell
