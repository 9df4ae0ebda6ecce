// The Zuma Twisted window: its board, "Continue" and menu; a game on every track played in the
// frame loop, aimed and shot by the mouse; "New Game" and closing stopping the loop, with
// nothing left running; the options only while no game runs.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/zuma/zuma_window.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace zuma {
namespace {

// Drives the real window through synthetic mouse events and menu actions, and reads the results
// from the game object it owns. A played test goes through whilePlaying, which clicks "Continue"
// and runs its callback while the frames run; the callbacks here end the loop themselves, by "New
// Game" or by closing the window. Options have to be set before that, because their menu is
// disabled during a game. expectIdle then confirms that nothing keeps moving the chain.
class ZumaWindowTest : public shell_test::GameWindowTest {
 protected:
  ZumaWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }

  frmZuma* openZuma() { return open<frmZuma>(QStringLiteral("Zuma Twisted")); }
  QAction* item(const QString& name) const { return action(name.toLatin1().constData()); }
  void clickContinue() { shell_test::Click(child<shell::ctrl_SkinableButton>("cmdCont"), {40, 12}); }
  bool whilePlaying(frmZuma* w, const std::function<void()>& during) {
    return shell_test::TryWhileBusy([w] { return w->framesRunning(); }, during, [this] { clickContinue(); });
  }
  void moveMouse(QPoint at) {
    auto* board = child<shell::PictureSurface>("picBoard");
    // No button is held, so this is a plain hover that can aim but not shoot. sendEvent delivers
    // it before returning, so the caller can check the game on its next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(board, &move);
  }
  static bool anyTimerActive(QWidget* w) {
    // The search goes through all descendants, but finds only timers parented somewhere below the
    // window.
    const auto timers = w->findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
  }
  void expectIdle(frmZuma* w) {
    EXPECT_FALSE(w->framesRunning());
    EXPECT_FALSE(w->commandRunning());
    EXPECT_FALSE(anyTimerActive(w));
    const int tag = w->game().balls()[0].tag;
    // Frames or events still queued get these twenty rounds to run before the front ball's tag is
    // compared again.
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(w->game().balls()[0].tag, tag);
  }
};

TEST_F(ZumaWindowTest, OpensWaitingWithContinueItsMenuAndARandomTrack) {
  frmZuma* w = openZuma();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), frmZuma::kSize);
  EXPECT_EQ(child("cmdCont")->geometry(), QRect(192, 224, 97, 24));
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_TRUE(shell::gHelpText.startsWith("Shoot all the incoming balls by left click."));
  EXPECT_EQ(action("newg")->text(), "New Game");
  const char* tracks[] = {"Squares", "Spiral", "TilSquare", "Triangle"};
  // Menu entries count from 0 and tracks from 1: mnuVariant_0 is track 1, hence the "- 1" below.
  for (int t = 0; t < kTracks; ++t) EXPECT_EQ(item(QStringLiteral("mnuVariant_%1").arg(t))->text(), tracks[t]);
  EXPECT_TRUE(item(QStringLiteral("mnuVariant_%1").arg(w->game().track() - 1))->isChecked());
  EXPECT_TRUE(action("mnuSkill_1")->isChecked());
  EXPECT_EQ(w->game().skillDelay(), 2);
  // Clicks before "Continue" do nothing.
  shell_test::Click(child("picBoard"), {200, 100});
  shell_test::Click(child("picBoard"), {200, 100}, Qt::RightButton);
  EXPECT_EQ(w->game().phase(), ZumaGame::Phase::Waiting);
  shell_test::SaveShot(w, "zuma_waiting.png");
}

TEST_F(ZumaWindowTest, PlaysEveryTrackAimedAndShotByTheMouseAndNewGameStopsIt) {
  for (int t = 0; t < kTracks; ++t) {
    SCOPED_TRACE(t);
    frmZuma* w = openZuma();
    ASSERT_TRUE(w);
    item(QStringLiteral("mnuVariant_%1").arg(t))->trigger();
    action("mnuSkill_2")->trigger();
    EXPECT_EQ(w->game().track(), t + 1);
    // Stays false if the callback never runs, so the check after the loop also proves that a game
    // was played.
    bool played = false;
    EXPECT_TRUE(whilePlaying(w, [&] {
      EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled()) << "no track change while a game runs";
      EXPECT_FALSE(child("cmdCont")->isVisible());
      // This is game time, not waiting time: 4000 ms for t = 0 and 11500 ms for t = 3, so each
      // picture shows a longer run of the chain.
      w->game().step(100 * (40 + 25 * t));  // well into the game, as the frames would
      moveMouse({420, 90});
      EXPECT_TRUE(w->game().shotShown());
      w->redraw();
      shell_test::SaveShot(w, QStringLiteral("zuma_track%1.png").arg(t + 1).toLatin1().constData());
      shell_test::Click(child("picBoard"), {420, 90});
      played = w->game().balls()[0].tag > 0;
      action("newg")->trigger();
    }));
    EXPECT_TRUE(played);
    EXPECT_FALSE(w->game().running());
    EXPECT_TRUE(child("cmdCont")->isVisible());
    EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
    expectIdle(w);
  }
}

TEST_F(ZumaWindowTest, ClosingTheWindowEndsTheLoop) {
  frmZuma* w = openZuma();
  ASSERT_TRUE(w);
  // Closing may delete the window, which clears this pointer; w may be used afterwards only if it
  // is still set.
  QPointer<frmZuma> alive(w);
  EXPECT_TRUE(whilePlaying(w, [this] { host.CloseGame(); }));
  if (alive) {
    EXPECT_FALSE(w->framesRunning());
    EXPECT_FALSE(anyTimerActive(w));
  }
}

}  // namespace
}  // namespace zuma
