#include "games/all_game_windows.h"
#include "shell/main/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>

namespace {

// With QUENDARA_STARTUP_TIMING set, tells how long the start took up to the window's first paint.
class FirstPaintLog : public QObject {
 public:
  explicit FirstPaintLog(const QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("MDIfrmMain")) {
      std::fprintf(stderr, "quendara: first paint %lld ms after main, at %lld ms of the epoch\n",
                   static_cast<long long>(clock_.elapsed()),
                   static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
      qApp->removeEventFilter(this);
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Quendara"));
  // The installed desktop entry, whose icon the desktop shows for the program's window.
  app.setDesktopFileName(QStringLiteral("net.quendara.Quendara"));
  // The network games' module installs their network when one of them first opens.
  games::RegisterAllGameWindows();

  shell::StartupEnv env;
#ifdef QUENDARA_DEV_BUILD
  env.checkLibrary = false;
#endif
  FirstPaintLog paintLog(clock);
  if (qEnvironmentVariableIsSet("QUENDARA_STARTUP_TIMING")) app.installEventFilter(&paintLog);
  shell::Startup started = shell::StartQuendara(std::move(env));
  if (started.outcome != shell::StartupOutcome::kRunning) return 1;
  return app.exec();
}
