/*
 * Creates the Qt application before any widget, sets the data path, timers, sounds and random
 * seed, then shows one window and runs the event loop.
 */
#include "shell/pack_paths.h"
#include "shell/pack_sounds.h"
#include "shell/random.h"
#include "shell/timers.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shell::gDataPath = shell::DefaultDataPath();
  shell::CreateShellTimers();
  shell::LoadPackSounds();
  shell::RandomizeFromClock();
  QLabel window(QStringLiteral("Quendara"));
  window.setWindowTitle(QStringLiteral("Quendara"));
  window.resize(640, 480);
  window.show();
  return app.exec();
}
