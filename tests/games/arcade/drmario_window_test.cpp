// The Dr. Mario window: its layout and menus, keys and "Pause Game" before "Continue", the
// committed pictures as the generator draws them, pausing, losing and closing stopping the loop,
// and a player's road from the main window through several levels at each speed.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/common/held_keys.h"
#include "games/arcade/drmario/drmario_art.h"
#include "games/arcade/drmario/drmario_game.h"
#include "games/arcade/drmario/drmario_window.h"
#include "shell/main/main_window.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

using drmario::DrMarioGame;
using drmario::frmMario;

void PressKey(QWidget* to, int qtKey) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, qtKey, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
}

QImage CommittedPicture(const char* name) {
  return QImage(QStringLiteral(QUENDARA_SOURCE_DIR "/data/drmario/") + QString::fromLatin1(name))
      .convertToFormat(QImage::Format_RGB32);
}

// Leaves one virus, dying, so that the level is won at the next game tick.
void WinSoon(DrMarioGame& g) {
  drmario::DrMarioCLS& e = g.engine();
  for (int y = 1; y <= drmario::kRows; ++y)
    for (int x = 1; x <= drmario::kColumns; ++x) e.at(x, y) = drmario::PillCell{};
  e.at(2, 1).Color = 1;
  e.at(2, 1).IsVirus = true;
  e.at(2, 1).KillTimer = 1;
  e.recount();
  e.setVirusesAtPull(1);
}

class DrMarioWindowTest : public shell_test::GameWindowTest {
 protected:
  DrMarioWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }
  frmMario* openWindow() { return open<frmMario>(QStringLiteral("Dr. Mario")); }
  void clickContinue() { shell_test::Click(child<shell::ctrl_SkinableButton>("cmdCont"), {40, 12}); }
  bool whilePlaying(frmMario* w, const std::function<void()>& during) {
    return shell_test::TryWhileBusy([w] { return w->framesRunning(); }, during, [this] { clickContinue(); });
  }
};

TEST_F(DrMarioWindowTest, TheCommittedPicturesAreTheGeneratorsOutput) {
  EXPECT_EQ(CommittedPicture("sprites.png"), drmario::DrawSpriteSheet());
  EXPECT_EQ(CommittedPicture("PNG_MARIO.png"), drmario::DrawBackground());
}

TEST_F(DrMarioWindowTest, OpensWithItsLayoutAndIgnoresKeysAndPauseBeforeContinue) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), frmMario::kSize);
  EXPECT_EQ(child("picmain")->geometry(), QRect(24, 72, 128, 256));
  EXPECT_EQ(child("Picfuture")->geometry(), QRect(71, 40, 32, 16));
  EXPECT_EQ(child("cmdCont")->geometry(), QRect(121, 160, 89, 24));
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_EQ(child<QLabel>("lblmain_1")->text(), "0");
  EXPECT_EQ(child<QLabel>("lblmain_4")->text(), "4");
  EXPECT_TRUE(shell::gHelpText.startsWith("Destroy all the viruses by dropping pills."));
  EXPECT_EQ(action("mnuPause")->shortcut().toString(), "Ctrl+P");
  EXPECT_TRUE(action("mnuSpeed_1")->isChecked());
  EXPECT_EQ(child<shell::PictureSurface>("picPNG")->image().pixel(5, 5), drmario::DrawBackground().pixel(5, 5));
  shell_test::SaveShot(w, "drmario_opened.png");

  const drmario::PillRec before = w->game().engine().current();
  for (int k : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) PressKey(w, k);
  EXPECT_EQ(w->game().engine().current().X, before.X);
  action("mnuPause")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_FALSE(w->paused());
  EXPECT_FALSE(action("mnuPause")->isChecked());
  EXPECT_FALSE(w->framesRunning());
}

TEST_F(DrMarioWindowTest, PausingLosingAndClosingStopTheLoop) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(whilePlaying(w, [this] { action("mnuPause")->trigger(); }));
  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(action("mnuPause")->isChecked());
  EXPECT_TRUE(child("shpmain")->isVisible());
  EXPECT_TRUE(child("lblpaused")->isVisible());
  EXPECT_FALSE(child("picmain")->isVisible());
  EXPECT_FALSE(child("Picfuture")->isVisible());
  EXPECT_FALSE(w->framesRunning());
  shell_test::SaveShot(w, "drmario_paused.png");

  // Going on, a pill that finds the top taken loses the game; the loop ends there.
  bool lost = shell_test::TryWhileBusy([w] { return w->framesRunning(); },
                                       [w] {
                                         drmario::DrMarioCLS& e = w->game().engine();
                                         // Viruses, which never fall, in two colours in turn, so
                                         // that the stack makes no line.
                                         for (int y = 12; y <= drmario::kRows; ++y) {
                                           e.at(4, y).Color = 1 + y % 2;
                                           e.at(4, y).IsVirus = true;
                                         }
                                         e.recount();
                                       },
                                       [this] { action("mnuPause")->trigger(); });
  EXPECT_TRUE(lost);
  for (int i = 0; i < 200 && w->framesRunning(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(w->game().phase(), DrMarioGame::Phase::Over);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(status(), "Game Over");
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(w, "drmario_over.png");

  action("newg")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_EQ(status(), "");
  QPointer<frmMario> alive(w);
  EXPECT_TRUE(whilePlaying(w, [this] { host.CloseGame(); }));
  ASSERT_TRUE(alive);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_FALSE(w->isBusy());
}

class DrMarioMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
};

// A player's road: opened from the main menu, a speed chosen, "Continue", and the arrow keys
// played through the focus over three levels. Each level is cut short by leaving its last virus
// dying, so that the test sees the wait between levels at every speed.
TEST_F(DrMarioMainMenuTest, PlaysSeveralLevelsAtEachSpeedFromTheMainWindow) {
  auto* w = static_cast<frmMario*>(openFromMainMenu<frmMario>(QStringLiteral("Dr. Mario")));
  ASSERT_NE(w, nullptr);
  main->activateWindow();
  for (int speed = 0; speed <= 2; ++speed) {
    SCOPED_TRACE(speed);
    w->findChild<QAction*>(QStringLiteral("mnuSpeed_%1").arg(speed))->trigger();
    QApplication::processEvents();
    int ticks = 0, levelsSeen = 1, pillsSeen = 0;
    long long playingAtMs = 0;
    bool sawWaiting = false, shot = false, focusOutside = false;
    QTimer script;
    script.setInterval(5);
    QObject::connect(&script, &QTimer::timeout, w, [&] {
      if (!w->framesRunning()) return;
      DrMarioGame& g = w->game();
      QWidget* to = QApplication::focusWidget();
      if (to != w && !w->isAncestorOf(to)) focusOutside = true;
      ++ticks;
      const int keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down};
      if (ticks % 3 == 0) PressKey(to ? to : w, keys[(ticks / 3) % 6]);
      if (g.engine().pillFalling()) ++pillsSeen;
      if (g.phase() == DrMarioGame::Phase::Playing) playingAtMs = g.clockMs();
      if (g.waitingShown()) {
        const bool shown = w->findChild<QLabel*>(QStringLiteral("lblNext"))->isVisible();
        sawWaiting = sawWaiting || shown;
        if (!shot) shell_test::SaveShot(main.get(), QStringLiteral("drmario_waiting_%1.png").arg(speed).toUtf8());
        shot = true;
        // Once "Waiting..." shows, the game's clock skips most of the four seconds: the level
        // was won after playingAtMs, so this stays inside the wait, and the window's own
        // frames end it and start the next level.
        const long long rest = playingAtMs + drmario::kBetweenLevelsMs - g.clockMs();
        if (shown && rest > 0) g.step(int(rest));
      } else if (g.level() > levelsSeen && g.engine().TileCount() > 0) {
        levelsSeen = g.level();
      } else if (pillsSeen > 40 && g.engine().TileCount() > 0 && g.phase() == DrMarioGame::Phase::Playing) {
        if (levelsSeen >= 3) {
          shell_test::SaveShot(main.get(), QStringLiteral("drmario_playing_%1.png").arg(speed).toUtf8());
          w->findChild<QAction*>(QStringLiteral("newg"))->trigger();
          return;
        }
        pillsSeen = 0;
        WinSoon(g);
      }
      if (ticks > 20000) w->findChild<QAction*>(QStringLiteral("newg"))->trigger();
    });
    script.start();
    shell_test::Click(w->findChild<shell::ctrl_SkinableButton*>(QStringLiteral("cmdCont")), {40, 12});
    script.stop();
    EXPECT_FALSE(focusOutside);
    EXPECT_TRUE(sawWaiting);
    EXPECT_EQ(levelsSeen, 3);
    EXPECT_EQ(w->game().speed(), speed);
    EXPECT_LT(ticks, 20000);
  }
}

}  // namespace
