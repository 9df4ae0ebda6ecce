// Every window of the game table opened as the starting game, through the whole start-up: the
// main window shows at once, nothing the game started while it opened (a frame, a timer, a
// posted call, a sound) has run before it shows, and a real-time game is still at its start
// when it is first drawn.
#include "games/all_game_windows.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "games/every_window.h"
#include "shell/main/main_window.h"
#include "shell/main/startup.h"
#include "shell/media/pack_sounds.h"
#include "shell/store/pack_store.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "support/shell_state.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using games_test::EveryWindow;
using games_test::WindowCase;

// Whether an object belongs to the game window being opened (or open), itself included.
bool OfTheOpenGame(QObject* object) {
  shell::GameWindow* game = shell::CurrentGameWindow();
  for (; game && object; object = object->parent())
    if (object == game) return true;
  return false;
}

// Watches the whole program: how long the main window takes to show, what had run of the game
// by then, and where the game stands when it is first drawn.
class StartWatch : public QObject {
 public:
  explicit StartWatch(std::shared_ptr<shell_test::SoundRecord> sounds) : sounds_(std::move(sounds)) {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~StartWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  struct AtShow {
    qint64 ms = 0;
    int frames = 0;
    int sounds = 0;
    int deliveries = 0;  // timer events and posted calls the game's objects took
  };
  std::optional<AtShow> shown;
  std::optional<int> framesWhenFirstDrawn;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!shown && (type == QEvent::Timer || type == QEvent::MetaCall) && OfTheOpenGame(watched)) ++deliveries_;
    if (!shown && type == QEvent::Show && qobject_cast<shell::MDIfrmMain*>(watched)) {
      shell::GameWindow* game = shell::CurrentGameWindow();
      shown = AtShow{clock_.elapsed(), game ? game->framesRun() : -1,
                     int(sounds_->played.size()) + sounds_->beeps, deliveries_};
    }
    if (shown && !framesWhenFirstDrawn && type == QEvent::Paint) {
      if (OfTheOpenGame(watched)) {
        shell::GameWindow* game = shell::CurrentGameWindow();
        framesWhenFirstDrawn = game->framesRun();
        // A real-time game draws its first picture from inside its frame loop, which is
        // stopped once the picture has been drawn.
        QTimer::singleShot(0, game, [] {
          if (shell::GameWindow* open = shell::CurrentGameWindow()) open->stopFrames();
        });
      }
    }
    return false;
  }

 private:
  std::shared_ptr<shell_test::SoundRecord> sounds_;
  QElapsedTimer clock_;
  int deliveries_ = 0;
};

class StartingGameContract : public ::testing::TestWithParam<WindowCase> {
 protected:
  StartingGameContract() {
    games::RegisterAllGameWindows();
    shell::SetPackAudioSink(std::make_unique<shell_test::RecordingSink>(sounds));
  }
  ~StartingGameContract() override { shell::SetPackAudioSink(nullptr); }

  shell_test::ShellSandbox sandbox;
  std::shared_ptr<shell_test::SoundRecord> sounds = std::make_shared<shell_test::SoundRecord>();
};

constexpr qint64 kShownWithinMs = 1000;
constexpr int kFramesAtTheStart = 5;

TEST_P(StartingGameContract, TheMainWindowShowsAtOnceBeforeAnythingTheGameStartedRuns) {
  const QString title = QString::fromStdString(GetParam().title);
  ASSERT_TRUE(shell::WritePackValue(shell::kAppTitle, "Siga", 1));
  ASSERT_TRUE(shell::WritePackValue(shell::kAppTitle, "SGame", title));
  ASSERT_TRUE(shell::WritePackValue(shell::kAppTitle, "SoundOn", true));
  shell::StartupEnv env;
  env.checkLibrary = false;
  env.dataFolder = shell::gDataPath;
  std::vector<QString> boxes;
  env.systemWarning = [&boxes](const QString& text, const QString&) { boxes.push_back(text); };
  env.packMessage = env.systemWarning;
  env.windowHooks.quit = [] {};

  // The card table says in a box when the screen cannot hold its size: its smallest size fits
  // the small offscreen screen.
  ASSERT_TRUE(shell::WritePackValue(corvane::kCorvaneOwner, "ResolutionP4", 0));
  StartWatch watch(sounds);
  shell::Startup started = shell::StartQuendara(std::move(env));
  ASSERT_EQ(started.outcome, shell::StartupOutcome::kRunning);
  EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
  QPointer<shell::GameWindow> game = shell::CurrentGameWindow();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->objectName().toStdString(), GetParam().window);
  EXPECT_TRUE(game->isVisible());

  ASSERT_TRUE(watch.shown) << "the main window never showed";
  EXPECT_LE(watch.shown->ms, kShownWithinMs) << "shown after " << watch.shown->ms << " ms";
  EXPECT_EQ(watch.shown->frames, 0) << "frames ran before the window showed";
  EXPECT_EQ(watch.shown->sounds, 0) << "sounds played before the window showed";
  EXPECT_EQ(watch.shown->deliveries, 0) << "timers or posted calls of the game ran before the window showed";

  // The event loop that follows the showing: the game is first drawn near its start. A
  // real-time game may by then run its frame loop inside this one, which ends only when the
  // game does: the game is closed from within, as a player choosing another game closes it.
  QEventLoop loop;
  QTimer poll;
  const auto closeGame = [&] {
    poll.stop();
    if (game && shell::CurrentGameWindow() == game) started.window->host().CloseGame();
  };
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!watch.framesWhenFirstDrawn) return;
    closeGame();
    loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(3000, &loop, [&] {
    closeGame();
    loop.quit();
  });
  loop.exec();
  ASSERT_TRUE(watch.framesWhenFirstDrawn) << "the game was never drawn";
  EXPECT_LE(*watch.framesWhenFirstDrawn, kFramesAtTheStart);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, StartingGameContract, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.window; });

}  // namespace
