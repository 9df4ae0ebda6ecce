/*
 * Drives game windows with synthetic mouse and key events and swaps the pack's audio output for a
 * recorder, so that a test can check which sounds were asked for. The drag helpers build on one
 * another: Drag hands its two points to DragAlong, which runs PressAndMove and then releases the
 * button. One fixture opens games through a host, the other through the items of the main window's
 * menu. Both close the game before they take the recorder away.
 */
#include "support/window_test.h"

#include "shell/main/main_window.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace shell_test {

bool RecordingSink::Play(const QByteArray& wave) {
  // The whole wave is compared with each pack image from 1 up and the first match is noted; a wave
  // that matches none leaves no record but still counts as played.
  for (int n = 1; n <= shell::kPackSoundCount; ++n)
    if (wave == shell::PackSoundImage(n)) {
      record_->played.push_back(n);
      break;
    }
  return true;
}

int PositionOfTitle(const QString& title) {
  // The loop index counts table entries, while the result is a menu position, so it must not be
  // used to index gTitles.
  for (int i = 0; i < shell::gGameCount; ++i)
    if (shell::gTitles[i] == title) return shell::PositionOfGame(i);
  return -1;
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button) { QTest::mouseClick(widget, button, {}, at); }

void Drag(QWidget* widget, QPoint from, QPoint to) { DragAlong(widget, {from, to}); }

void PressKey(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

void PressAndMove(QWidget* widget, const std::vector<QPoint>& path) {
  // The path needs at least one point; with exactly one there is a press and no move.
  QTest::mousePress(widget, Qt::LeftButton, {}, path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    // A move changes no button, hence NoButton first, while the second button argument says that
    // the left one is still held.
    QMouseEvent move(QEvent::MouseMove, QPointF(path[i]), widget->mapToGlobal(QPointF(path[i])), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
}

void DragAlong(QWidget* widget, const std::vector<QPoint>& path) {
  PressAndMove(widget, path);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, path.back());
}

bool TryWhileBusy(const std::function<bool()>& busy, const std::function<void()>& attempt,
                  const std::function<void()>& move) {
  bool tried = false;
  QTimer poll;
  // Every pass of the move's waits through the event loop looks, however short the wait: a
  // poll every few milliseconds can miss a move whose waits end sooner.
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (tried || !busy()) return;
    // Set before the attempt runs: an attempt that enters the event loop itself would let the
    // timer fire again and nest a second one.
    tried = true;
    attempt();
  });
  poll.start();
  move();
  poll.stop();
  return tried;
}

namespace {

// Chooses the title's item in the game submenus of the "Main" menu; the window that opened.
shell::GameWindow* ChooseInMainMenu(shell::MDIfrmMain& main, const QString& title) {
  const int position = PositionOfTitle(title);
  for (QMenu* submenu : main.mainMenu().gameSubmenus())
    for (QAction* item : submenu->actions())
      if (item->data().toInt() == position && !item->isSeparator()) {
        EXPECT_TRUE(item->isEnabled()) << title.toStdString() << " stands greyed in its submenu";
        item->trigger();
        return shell::CurrentGameWindow();
      }
  return nullptr;
}

}  // namespace

shell::GameWindow* OpenFromMainMenu(shell::MDIfrmMain& main, const QString& title) {
  shell::GameWindow* window = ChooseInMainMenu(main, title);
  if (window) {
    main.fitAroundGame(1, true);
    shell::gGameShown = true;
  }
  return window;
}

void SaveShot(QWidget* widget, const char* name) {
  const QString dir = qEnvironmentVariable("QUENDARA_SHOT_DIR");
  if (!dir.isEmpty()) widget->grab().save(dir + "/" + QString::fromLatin1(name));
}

GameWindowTest::GameWindowTest() {
  shell::LoadPackSounds();
  // The record is shared with the sink, so the test can read it while the shell owns the sink.
  shell::SetPackAudioSink(std::make_unique<RecordingSink>(sounds));
  shell::gSoundOn = true;
  main.resize(800, 600);
}

GameWindowTest::~GameWindowTest() {
  // This runs before the members are destroyed, so the host, its parent widget and the sandbox
  // still exist while the game closes.
  host.CloseGame();
  shell::SetPackAudioSink(nullptr);
}

shell::GameWindow* GameWindowTest::openGame(const QString& title) {
  const int position = PositionOfTitle(title);
  EXPECT_GE(position, 0) << "no game titled " << title.toStdString();
  if (position >= 0) host.OpenGame(position);
  return host.current();
}

QAction* GameWindowTest::action(const char* name) const { return child<QAction>(name); }

QString GameWindowTest::status() { return shell::gLastStatus; }

MainMenuTest::MainMenuTest() {
  shell::LoadPackSounds();
  shell::SetPackAudioSink(std::make_unique<RecordingSink>(sounds));
  shell::gSoundOn = true;
}

MainMenuTest::~MainMenuTest() {
  if (main) main->host().CloseGame();
  // Destroyed here rather than with the other members, so that the recorder is still installed
  // while the main window goes.
  main.reset();
  shell::SetPackAudioSink(nullptr);
}

shell::GameWindow* MainMenuTest::openFromMainMenu(const QString& title) {
  if (!main) {
    shell::MainWindowHooks hooks;
    hooks.quit = [] {};
    main = std::make_unique<shell::MDIfrmMain>(hooks);
    main->show();
  }
  shell::GameWindow* window = ChooseInMainMenu(*main, title);
  if (!window) ADD_FAILURE() << "no item for " << title.toStdString() << " in the game submenus";
  return window;
}

}  // namespace shell_test
