#pragma once
// What every game window's tests share: a sandboxed shell with a host around a main window,
// a sound output that records what is played, opening a game by its title, finding a child
// by name, answering the next message box, and clicks and drags on a widget.
#include "shell/media/audio_sink.h"
#include "shell/window/game_host.h"
#include "support/box_answerer.h"
#include "support/shell_state.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace shell {
class MDIfrmMain;
}

namespace shell_test {

// What the pack played, in order: its sound numbers, and the number of beeps.
struct SoundRecord {
  std::vector<int> played;
  int beeps = 0;
};

// Plays nothing and finishes at once (so waiting sounds return immediately), noting which
// pack sound each played image is.
class RecordingSink final : public shell::AudioSink {
 public:
  explicit RecordingSink(std::shared_ptr<SoundRecord> record) : record_(std::move(record)) {}
  bool Play(const QByteArray& wave) override;
  bool IsPlaying() const override { return false; }
  void Beep() override { ++record_->beeps; }

 private:
  std::shared_ptr<SoundRecord> record_;
};

// The menu position of the game of that title; -1 when the table has none.
int PositionOfTitle(const QString& title);

// Clicks and drags as the mouse gives them, in the widget's coordinates.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Drag(QWidget* widget, QPoint from, QPoint to);
// A key pressed with no modifier, sent to the widget as the keyboard gives it.
void PressKey(QWidget* widget, int key);
// A press at the first point and the held button moved over the others; DragAlong lets go at
// the last one.
void PressAndMove(QWidget* widget, const std::vector<QPoint>& path);
void DragAlong(QWidget* widget, const std::vector<QPoint>& path);

// Runs `move` and, the first time `busy` holds while it runs (its waits let the event loop in),
// `attempt` once: a command tried while a move is in progress. True when the attempt ran.
bool TryWhileBusy(const std::function<bool()>& busy, const std::function<void()>& attempt,
                  const std::function<void()>& move);
// Opens the game of that title from the main window's "Main" menu, as a user does, and fits
// the main window around it as start-up does once the first game is shown; its window, or
// null when none opened.
shell::GameWindow* OpenFromMainMenu(shell::MDIfrmMain& main, const QString& title);

// Saves what the widget shows as a PNG of that name in the folder $QUENDARA_SHOT_DIR, when set.
void SaveShot(QWidget* widget, const char* name);

class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest();
  ~GameWindowTest() override;

  // Opens the game of that title through the host; its window, or null when none opened.
  shell::GameWindow* openGame(const QString& title);
  template <class T>
  T* open(const QString& title) {
    auto* window = dynamic_cast<T*>(openGame(title));
    EXPECT_NE(window, nullptr) << title.toStdString();
    return window;
  }
  shell::GameWindow* current() const { return host.current(); }

  // The open game's child of that object name (a widget, a menu or an action).
  template <class T = QWidget>
  T* child(const char* name) const {
    T* found = current() ? current()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAction* action(const char* name) const;
  // The caption status the open game set last.
  static QString status();

  ShellSandbox sandbox;
  std::shared_ptr<SoundRecord> sounds = std::make_shared<SoundRecord>();
  QWidget main;
  shell::GameHost host{&main};
};

// The road a new player takes: the real main window, whose "Main" menu opens a game, in a
// sandboxed shell with the sounds recorded. Register the group's windows before opening.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest();
  ~MainMenuTest() override;

  // Triggers the title's item in the game submenus of "Main", which must be enabled (the
  // title is built); the game window it opened, or null.
  shell::GameWindow* openFromMainMenu(const QString& title);
  template <class T>
  T* openFromMainMenu(const QString& title) {
    auto* window = dynamic_cast<T*>(openFromMainMenu(title));
    EXPECT_NE(window, nullptr) << title.toStdString();
    return window;
  }

  ShellSandbox sandbox;
  std::shared_ptr<SoundRecord> sounds = std::make_shared<SoundRecord>();
  std::unique_ptr<shell::MDIfrmMain> main;  // made by the first openFromMainMenu
};

}  // namespace shell_test
