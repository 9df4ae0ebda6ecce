// The Cambrosk window: its layout, menus and committed background, the clicks on the table, the
// grid and the kept grids, pausing, "New Game" keeping the skill, the turning frames on screen,
// and a player's roads to a win on "Easy" and a loss on "Hard".
#include "games/arcade/arcade_windows.h"
#include "games/arcade/cambrosk/cambrosk_art.h"
#include "games/arcade/cambrosk/cambrosk_window.h"
#include "shell/main/main_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

using cambrosk::CambroskGame;
using cambrosk::frmCambrosk;

constexpr cambrosk::Column kFullOfRed{2, 2, 2, 2};
const QPoint kPointerSpot{250, 40};  // the table's column under the pointer

// The game plays as soon as its window opens, and its loop runs inside whatever lets the event
// loop in. So a test's player is a script on a timer, armed before the window opens or goes on:
// it runs while the loop does, until it says it is done; `start` is what lets the loop run (the
// opening, "Pause Game" taken off, or the event loop itself).
void Drive(const std::function<frmCambrosk*()>& window, const std::function<bool(frmCambrosk*)>& script,
           const std::function<void()>& start, int mostRounds = 3000) {
  int rounds = 0;
  bool done = false;
  QTimer timer;
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    frmCambrosk* w = window();
    if (done || !w || !w->framesRunning()) return;
    done = script(w) || ++rounds > mostRounds;
  });
  timer.start();
  start();
  const auto over = [&window] { return window() && !window()->game().playing(); };
  for (int i = 0; i < 400 && !done && !over(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  timer.stop();
  EXPECT_LE(rounds, mostRounds);
}

// Brings game time to a millisecond before the next tick, which the window's own loop then runs
// and whose effects it plays; while a turn shows, the loop goes on alone.
void Hurry(CambroskGame& g) {
  const int left = cambrosk::kTickMs - 1 - static_cast<int>(g.gameMs() % cambrosk::kTickMs);
  if (left > 0 && !g.turning()) g.step(left);
}

// A script's last step: "Pause Game", which ends the loop.
bool PauseNow(frmCambrosk* w) {
  w->pauseItem()->trigger();
  return true;
}

class CambroskWindowTest : public shell_test::GameWindowTest {
 protected:
  CambroskWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }
  frmCambrosk* shown() const { return dynamic_cast<frmCambrosk*>(current()); }
  // Opened and paused at once.
  frmCambrosk* openWindow() {
    Drive([this] { return shown(); }, PauseNow, [this] { open<frmCambrosk>(QStringLiteral("Cambrosk")); });
    return shown();
  }
  // "Pause Game" taken off, the script run, and paused again.
  void playUntil(frmCambrosk* w, const std::function<bool()>& script) {
    Drive([w] { return w; }, [&script](frmCambrosk* s) { return script() && PauseNow(s); },
          [w] { w->pauseItem()->trigger(); });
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
  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(g.wantsDrop() || g.waiting() < 7);
  EXPECT_TRUE(g.wantsLeft() || g.pointerColumn() > 0);
  EXPECT_EQ(g.gridColumn(), 2);
  EXPECT_EQ(g.activeKept(), 2);
  EXPECT_EQ(child("sh_Sel")->geometry(), QRect(357, 117, 46, 46));

  // Paused, clicks do nothing; going on, a turn's frames show in place of the grid.
  click("img_DropRight", {10, 60});
  EXPECT_EQ(g.gridColumn(), 2);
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
    return !g.turning() && shotTurning;
  });
  EXPECT_TRUE(shotTurning);
  EXPECT_EQ(g.grid()[0][3], 2);  // turned clockwise: the top row went down the right side
  EXPECT_EQ(g.grid()[3][0], 2);
  EXPECT_TRUE(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_ROTATE) >= 1);
}

TEST_F(CambroskWindowTest, NewGameReopensTheWindowAtTheCheckedSkill) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  action("mnuSkill_2")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(w->game().skill(), cambrosk::kHard);
  Drive([this, w] { return shown() == w ? nullptr : shown(); }, PauseNow, [this] { action("newg")->trigger(); });
  auto* reopened = shown();
  ASSERT_NE(reopened, nullptr);
  EXPECT_NE(reopened, w);
  EXPECT_EQ(reopened->game().skill(), cambrosk::kHard);
  EXPECT_TRUE(action("mnuSkill_2")->isChecked());
  EXPECT_EQ(reopened->game().waiting(), 7);
  EXPECT_EQ(status(), "");

  // A reload value outside the skills leaves "Medium".
  shell::gReloadParam = 7;
  reopened->formLoad();
  EXPECT_EQ(reopened->game().skill(), cambrosk::kMedium);
}

class CambroskMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
  frmCambrosk* shown() const { return main ? main->findChild<frmCambrosk*>() : nullptr; }
  template <class T = QWidget>
  static T* part(frmCambrosk* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
  }
  static void press(frmCambrosk* w, const char* name, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(part<shell::PictureSurface>(w, name), at, button);
  }
};

// A new player on "Easy": full columns of one colour keep coming (the test lays them out, as
// the draws could), and the player drops each under the pointer with a click, slides the grid
// on with its arrow once a grid column is full and looks at the kept grids on the way.
TEST_F(CambroskMainMenuTest, PlaysToAWinOnEasy) {
  bool shotKept = false;
  Drive([this] { return shown(); },
        [&shotKept](frmCambrosk* w) {
          CambroskGame& g = w->game();
          if (g.skill() != cambrosk::kEasy) {
            part<QAction>(w, "mnuSkill_0")->trigger();
            return false;
          }
          if (g.wantsDrop()) {
            Hurry(g);
            return false;
          }
          const int column = g.gridColumn();
          if (g.grid()[0][static_cast<std::size_t>(column)] != cambrosk::kEmptyCell) {
            const bool left = column < cambrosk::kSide - 1;
            for (int i = 0; i < (left ? 1 : 3); ++i) press(w, left ? "img_DropLeft" : "img_DropRight", {10, 60});
          }
          g.setTable({kFullOfRed}, 0);
          if (g.level() == 2 && !shotKept) {
            press(w, "pic_Memo_1", {20, 20});
            shell_test::SaveShot(w, "cambrosk_kept.png");
            shotKept = true;
          }
          press(w, "pic_TableFrame", kPointerSpot);
          return false;
        },
        [this] { openFromMainMenu<frmCambrosk>(QStringLiteral("Cambrosk")); });
  frmCambrosk* w = shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->game().phase(), CambroskGame::Phase::Won);
  EXPECT_EQ(w->game().skill(), cambrosk::kEasy);
  EXPECT_TRUE(shotKept);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(part<QLabel>(w, "lblLvl")->text(), "Level: 5");
  EXPECT_EQ(shell::gLastStatus, ":-)");
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(main.get(), "cambrosk_won.png");
}

// On "Hard" a player who only turns the grid and scrolls lets the columns pile up to a loss.
// The game starts some minutes in, with 21 columns waiting.
TEST_F(CambroskMainMenuTest, LosesOnHardWhenTheColumnsPileUp) {
  long long lastTick = -1;
  Drive([this] { return shown(); },
        [&lastTick](frmCambrosk* w) {
          CambroskGame& g = w->game();
          if (g.skill() != cambrosk::kHard) {
            part<QAction>(w, "mnuSkill_2")->trigger();
            // Some minutes of play in, as a slow player's table stands.
            g.setTable(std::vector<cambrosk::Column>(21, {3, 1, 3, 3}), 0);
            return false;
          }
          const long long tick = g.gameMs() / cambrosk::kTickMs;
          if (tick != lastTick && tick % 4 == 0) {
            lastTick = tick;
            press(w, "pic_DropFrame", {g.gridLeft() + 40, 60}, tick % 8 ? Qt::LeftButton : Qt::RightButton);
            press(w, "img_Right", {10, 50});
          } else {
            Hurry(g);
          }
          return false;
        },
        [this] { openFromMainMenu<frmCambrosk>(QStringLiteral("Cambrosk")); }, 20000);
  frmCambrosk* w = shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->game().phase(), CambroskGame::Phase::Lost);
  EXPECT_EQ(w->game().waiting(), cambrosk::kMostWaiting);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(shell::gLastStatus, ":-(");
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(main.get(), "cambrosk_lost.png");
}

}  // namespace
