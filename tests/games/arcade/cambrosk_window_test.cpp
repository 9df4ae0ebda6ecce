// The Cambrosk window: its layout, menus and committed background, the clicks on the table, the
// grid and the kept grids, pausing, "New Game" keeping the skill, the turning frames on screen,
// and a player's roads to a win on "Easy" and a loss on "Hard".
#include "games/arcade/arcade_windows.h"
#include "games/arcade/cambrosk/cambrosk_art.h"
#include "games/arcade/cambrosk/cambrosk_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

using cambrosk::CambroskGame;
using cambrosk::frmCambrosk;

constexpr cambrosk::Column kFullOfRed{2, 2, 2, 2};
const QPoint kPointerSpot{250, 40};  // the table's column under the pointer

class CambroskWindowTest : public shell_test::GameWindowTest {
 protected:
  CambroskWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }
  frmCambrosk* openWindow() { return open<frmCambrosk>(QStringLiteral("Cambrosk")); }

  // Lets the loop start and runs `script` every few milliseconds inside it, until the script
  // says it is done and the loop has stopped (the script pauses or ends the game).
  void playUntil(frmCambrosk* w, const std::function<bool()>& script, int mostRounds = 20000) {
    int rounds = 0;
    bool done = false;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, w, [&] {
      if (done || !w->framesRunning()) return;
      done = script() || ++rounds > mostRounds;
    });
    timer.start();
    for (int i = 0; i < 2000 && !(done && !w->framesRunning()); ++i)
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    timer.stop();
    EXPECT_LE(rounds, mostRounds);
  }
  void pause(frmCambrosk* w) {
    playUntil(w, [this] {
      action("mnuPause")->trigger();
      return true;
    });
  }
  shell::PictureSurface* surface(const char* name) { return child<shell::PictureSurface>(name); }
  void click(const char* name, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(surface(name), at, button);
  }
};

TEST_F(CambroskWindowTest, OpensPlayingWithItsLayoutMenusAndBackground) {
  EXPECT_EQ(QImage(QStringLiteral(QUENDARA_SOURCE_DIR "/data/cambrosk/PNG_CAMBROSK.png")).convertToFormat(QImage::Format_RGB32),
            cambrosk::DrawBackground());
  auto* w = openWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), frmCambrosk::kSize);
  const struct {
    const char* name;
    QRect place;
  } places[] = {{"pic_TableFrame", {20, 20, 500, 80}}, {"pic_DropFrame", {200, 120, 140, 120}},
                {"pic_Memo_0", {140, 120, 40, 40}},   {"pic_Memo_3", {360, 200, 40, 40}},
                {"img_Left", {0, 0, 21, 101}},         {"img_DropRight", {340, 120, 21, 121}}};
  for (const auto& p : places) EXPECT_EQ(child(p.name)->geometry(), p.place) << p.name;
  EXPECT_EQ(child("sh_Sel")->geometry(), QRect(137, 117, 46, 46));
  EXPECT_EQ(child<QLabel>("lblLvl")->text(), "Level: 0");
  EXPECT_EQ(child<QLabel>("lblScore")->text(), "0");
  EXPECT_TRUE(shell::gHelpText.startsWith("Fill all empty grids (4 small boxes)"));
  EXPECT_EQ(action("mnuPause")->shortcut().toString(), "Ctrl+P");
  EXPECT_EQ(action("mnuClear")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  EXPECT_TRUE(action("mnuSkill_1")->isChecked());
  // The frames show the background behind them.
  EXPECT_EQ(surface("pic_DropFrame")->picture().pixel(2, 2), cambrosk::DrawBackground().pixel(202, 122));
  EXPECT_EQ(w->game().waiting(), 7);

  playUntil(w, [] { return true; });  // the loop starts by itself
  pause(w);
  EXPECT_TRUE(w->paused());
  EXPECT_FALSE(w->framesRunning());
  // Paused, the table shows no balls and the tick stands still.
  EXPECT_EQ(surface("pic_TableFrame")->image(), surface("pic_TableFrame")->picture());
  const long long ms = w->game().gameMs();
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(w->game().gameMs(), ms);
  shell_test::SaveShot(w, "cambrosk_paused.png");
}

TEST_F(CambroskWindowTest, ClicksAskForTableCommandsSlideTurnAndChooseAtOnce) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  CambroskGame& g = w->game();
  playUntil(w, [&] {
    click("pic_TableFrame", kPointerSpot);
    click("img_Left", {10, 50});
    click("pic_DropFrame", {20, 60});       // left of the grid: slides it left
    click("img_DropLeft", {10, 60});
    click("pic_Memo_2", {20, 20});
    return true;
  });
  EXPECT_TRUE(g.wantsDrop() || g.waiting() < 7);
  EXPECT_TRUE(g.wantsLeft() || g.pointerColumn() > 0);
  EXPECT_EQ(g.gridColumn(), 2);
  EXPECT_EQ(g.activeKept(), 2);
  EXPECT_EQ(child("sh_Sel")->geometry(), QRect(357, 117, 46, 46));
  pause(w);

  // Paused, clicks do nothing; going on, a turn's frames show in place of the grid.
  click("img_DropRight", {10, 60});
  EXPECT_EQ(g.gridColumn(), 2);
  action("mnuPause")->trigger();
  g.setGrid(cambrosk::Grid{{{2, 3, 4, 5}, {1, 1, 1, 6}, {1, 1, 1, 1}, {2, 2, 2, 2}}});
  bool shotTurning = false;
  playUntil(w, [&] {
    if (!g.turning() && !shotTurning) {
      click("pic_DropFrame", {g.gridLeft() + 30, 50}, Qt::RightButton);
      return false;
    }
    if (g.turnStep() == 2 && !shotTurning) {
      w->repaint();
      shell_test::SaveShot(w, "cambrosk_turning.png");
      EXPECT_NE(surface("pic_DropFrame")->image(), surface("pic_DropFrame")->picture());
      shotTurning = true;
    }
    if (g.turning()) return false;
    action("mnuPause")->trigger();
    return true;
  });
  EXPECT_TRUE(shotTurning);
  EXPECT_EQ(g.grid()[0][3], 2);  // turned clockwise: the top row went down the right side
  EXPECT_EQ(g.grid()[3][0], 2);
  EXPECT_TRUE(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_ROTATE) >= 1);
}

TEST_F(CambroskWindowTest, NewGameReopensTheWindowAtTheCheckedSkill) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  pause(w);
  action("mnuSkill_2")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w->game().skill(), cambrosk::kHard);
  action("newg")->trigger();
  for (int i = 0; i < 20 && current() == w; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  auto* reopened = dynamic_cast<frmCambrosk*>(current());
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened, w);
  EXPECT_EQ(reopened->game().skill(), cambrosk::kHard);
  EXPECT_TRUE(action("mnuSkill_2")->isChecked());
  EXPECT_EQ(reopened->game().waiting(), 7);
  EXPECT_EQ(status(), "");
  pause(reopened);

  // A reload value outside the skills leaves "Medium".
  shell::gReloadParam = 7;
  reopened->formLoad();
  EXPECT_EQ(reopened->game().skill(), cambrosk::kMedium);
}

class CambroskMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
};

// A new player on "Easy": full columns of one colour keep coming (the test lays them out, as
// the draws could), and the player drops each under the pointer with a click, slides the grid
// on with its arrow once a grid column is full and looks at the kept grids between levels.
TEST_F(CambroskMainMenuTest, PlaysToAWinOnEasy) {
  auto* w = openFromMainMenu<frmCambrosk>(QStringLiteral("Cambrosk"));
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("mnuSkill_0"))->trigger();
  CambroskGame& g = w->game();
  bool shotKept = false;
  int rounds = 0;
  QTimer script;
  script.setInterval(1);
  QObject::connect(&script, &QTimer::timeout, w, [&] {
    if (!w->framesRunning() || !g.playing()) return;
    ++rounds;
    auto* table = w->findChild<shell::PictureSurface*>(QStringLiteral("pic_TableFrame"));
    g.setTable({kFullOfRed}, 0);
    if (g.level() == 2 && !shotKept) {
      g.chooseKept(1);
      shell_test::SaveShot(w, "cambrosk_kept.png");
      shotKept = true;
    }
    shell_test::Click(table, kPointerSpot);
    g.step(cambrosk::kTickMs);
    const int column = g.gridColumn();
    if (g.grid()[0][static_cast<std::size_t>(column)] != cambrosk::kEmptyCell) {
      const char* arrow = column < cambrosk::kSide - 1 ? "img_DropLeft" : "img_DropRight";
      for (int i = 0; i < (column < cambrosk::kSide - 1 ? 1 : 3); ++i)
        shell_test::Click(w->findChild<shell::PictureSurface*>(QString::fromLatin1(arrow)), {10, 60});
    }
    if (rounds > 2000) w->findChild<QAction*>(QStringLiteral("mnuPause"))->trigger();
  });
  script.start();
  for (int i = 0; i < 4000 && (g.playing() || w->framesRunning()) && rounds <= 2000; ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  script.stop();
  EXPECT_EQ(g.phase(), CambroskGame::Phase::Won);
  EXPECT_TRUE(shotKept);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblLvl"))->text(), "Level: 5");
  EXPECT_EQ(shell::gLastStatus, ":-)");
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(main.get(), "cambrosk_won.png");
}

// On "Hard" a player who only turns the grid and scrolls lets the columns pile up to a loss.
TEST_F(CambroskMainMenuTest, LosesOnHardWhenTheColumnsPileUp) {
  auto* w = openFromMainMenu<frmCambrosk>(QStringLiteral("Cambrosk"));
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("mnuSkill_2"))->trigger();
  CambroskGame& g = w->game();
  int rounds = 0;
  QTimer script;
  script.setInterval(1);
  QObject::connect(&script, &QTimer::timeout, w, [&] {
    if (!w->framesRunning() || !g.playing()) return;
    ++rounds;
    auto* grid = w->findChild<shell::PictureSurface*>(QStringLiteral("pic_DropFrame"));
    shell_test::Click(grid, {g.gridLeft() + 40, 60}, rounds % 2 ? Qt::LeftButton : Qt::RightButton);
    shell_test::Click(w->findChild<shell::PictureSurface*>(QStringLiteral("img_Right")), {10, 50});
    g.step(cambrosk::kTickMs);
    if (rounds > 2000) w->findChild<QAction*>(QStringLiteral("mnuPause"))->trigger();
  });
  script.start();
  for (int i = 0; i < 4000 && (g.playing() || w->framesRunning()) && rounds <= 2000; ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  script.stop();
  EXPECT_EQ(g.phase(), CambroskGame::Phase::Lost);
  EXPECT_EQ(g.waiting(), cambrosk::kMostWaiting);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(shell::gLastStatus, ":-(");
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(main.get(), "cambrosk_lost.png");
}

}  // namespace
