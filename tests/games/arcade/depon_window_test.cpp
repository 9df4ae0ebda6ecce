// The Panel de Pon window on the real-time kit: its board, labels and menu; a Marathon started
// on opening; "Pause Game" refused before a game and after its end, and while paused the board
// blanked and input ignored; a game item while paused unpausing and starting; the ends with
// their status and sounds; the mouse and keys reaching the engine between frames; the loop
// stopping when paused, over and closed; and the frames of the flat field and the cylinder.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/depon/depon_window.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/main/main_window.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace depon {
namespace {

class DePonWindowTest : public shell_test::GameWindowTest {
 protected:
  DePonWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }

  // Opens the window, whose Marathon starts at once, and pauses it from inside its first frames.
  frmDePon* openPaused() {
    frmDePon* w = nullptr;
    const bool paused = shell_test::TryWhileBusy(
        [this] {
          auto* opening = dynamic_cast<frmDePon*>(current());
          return opening && opening->framesRunning();
        },
        [this] { action("mnuPause")->trigger(); },
        [this, &w] {
          w = open<frmDePon>(QStringLiteral("Panel de Pon"));
          EXPECT_FALSE(w && w->framesRunning()) << "opening returns before the loop starts";
          // Before the first game "Pause Game" does nothing.
          action("mnuPause")->trigger();
          EXPECT_FALSE(w && w->paused());
          for (int i = 0; i < 100 && w && !w->paused(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
        });
    EXPECT_TRUE(paused);
    return paused ? w : nullptr;
  }

  // Runs `move` and, once the frame loop has run for `afterMs`, `during` from inside it; first,
  // as soon as the loop runs, `setUp`.
  bool whilePlaying(frmDePon* w, const std::function<void()>& move, const std::function<void()>& during,
                    int afterMs = 0, const std::function<void()>& setUp = {}) {
    QElapsedTimer clock;
    bool started = false;
    return shell_test::TryWhileBusy(
        [&] {
          if (!w->framesRunning()) return false;
          if (!started) {
            started = true;
            clock.start();
            if (setUp) setUp();
          }
          return clock.elapsed() >= afterMs;
        },
        during, move);
  }
  QString text(const char* name) const { return child<QLabel>(name)->text(); }
  bool played(int sound) const {
    return std::find(sounds->played.begin(), sounds->played.end(), sound) != sounds->played.end();
  }
  static void moveMouse(QWidget* to, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
  static void pressKey(QWidget* to, int qtKey) {
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
};

void EmptyRows(cDePon& engine) {
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 1; y <= engine.GridHeight; ++y) engine.SetTile(x, y, PdpTile{});
}

TEST_F(DePonWindowTest, OpensWithItsBoardLabelsAndMenuAndAMarathonRunningAtOnce) {
  frmDePon* w = openPaused();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), frmDePon::kSize);
  EXPECT_EQ(child("picBoard")->geometry(), QRect(0, 0, 192, 320));
  EXPECT_EQ(child("lblPaused")->geometry().topLeft(), QPoint(0, 24));
  const struct {
    const char* name;
    const char* text;
    QPoint at;
  } labels[] = {{"lblZero2", "Game mode:", {208, 16}}, {"lblGameMode", "Marathon", {208, 40}}, {"lblZero3", "Level:", {208, 152}},
                {"lblLevel", "0", {252, 152}},         {"lblZero1", "Score:", {208, 176}}, {"lblScore", "0", {256, 176}},
                {"lblStatus", "", {208, 288}}};
  for (const auto& label : labels) {
    EXPECT_EQ(text(label.name), label.text) << label.name;
    EXPECT_EQ(child(label.name)->pos(), label.at) << label.name;
  }
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"mnuMarathon", "Play Marathon"}, {"mnuLineClear", "Play Line Clear"}, {"mnuTimeClear", "Play Time Clear"},
               {"mnuGarbage", "Play Garbage"},   {"mnu3DMode", "Play 3D Mode"},       {"mnuPause", "Pause Game"}};
  for (const auto& item : items) EXPECT_EQ(action(item.name)->text(), item.caption) << item.name;
  EXPECT_EQ(action("mnuPause")->shortcut().toString(), "Ctrl+P");
  EXPECT_TRUE(shell::gHelpText.startsWith("Play with mouse or keyboard keys"));
  EXPECT_TRUE(shell::gHelpText.endsWith("In Garbage mode you have some obstacles."));

  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(action("mnuPause")->isChecked());
  EXPECT_TRUE(child("lblPaused")->isVisible());
  EXPECT_FALSE(w->framesRunning());
  shell_test::SaveShot(w, "depon_paused.png");
  // The field can not be studied while paused.
  const QImage& board = child<shell::PictureSurface>("picBoard")->image();
  for (const QPoint at : {QPoint(10, 300), QPoint(100, 200), QPoint(180, 100)}) EXPECT_EQ(board.pixel(at), qRgb(0, 0, 0));
}

TEST_F(DePonWindowTest, WhilePausedInputDoesNothingAndAGameItemUnpausesAndStarts) {
  frmDePon* w = openPaused();
  ASSERT_TRUE(w);
  const cDePon& engine = w->game().engine();
  const int cursorX = engine.CursorX, cursorY = engine.CursorY, offset = engine.Offset;
  pressKey(w, Qt::Key_Up);
  moveMouse(child("picBoard"), {150, 30});
  shell_test::Click(child("picBoard"), {150, 30});
  EXPECT_EQ(engine.CursorX, cursorX);
  EXPECT_EQ(engine.CursorY, cursorY);
  for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(engine.Offset, offset);

  bool unpaused = false;
  EXPECT_TRUE(whilePlaying(w, [this] { action("mnuLineClear")->trigger(); },
                           [&] {
                             unpaused = !w->paused() && !child("lblPaused")->isVisible();
                             action("mnuPause")->trigger();
                           }));
  EXPECT_TRUE(unpaused);
  EXPECT_EQ(text("lblGameMode"), "Line Clear");
  EXPECT_EQ(engine.Mode, cDePon::kLineClear);
  EXPECT_TRUE(w->paused());
}

TEST_F(DePonWindowTest, TheMouseAndKeysMoveTheCursorBetweenFramesAndClosingStopsTheLoop) {
  frmDePon* w = openPaused();
  ASSERT_TRUE(w);
  const cDePon& engine = w->game().engine();
  std::vector<int> seen;
  EXPECT_TRUE(whilePlaying(
      w, [this] { action("mnuPause")->trigger(); },
      [&] {
        moveMouse(child("picBoard"), {100, 300});
        seen.insert(seen.end(), {engine.CursorX, engine.CursorY});
        pressKey(child("picBoard"), Qt::Key_Up);
        pressKey(w, Qt::Key_Left);
        seen.insert(seen.end(), {engine.CursorX, engine.CursorY});
        w->exitGame();
      }));
  EXPECT_EQ(seen, (std::vector<int>{4, 1, 3, 2}));
  EXPECT_FALSE(w->framesRunning());
  const int offset = engine.Offset;
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(engine.Offset, offset);
}

TEST_F(DePonWindowTest, GameOverAndRoundClearStopTheLoopWithTheirStatusAndSound) {
  frmDePon* w = openPaused();
  ASSERT_TRUE(w);
  cDePon& engine = w->game().engine();
  // A full column and a row about to rise: the game ends at the next rising tick.
  for (int y = 1; y <= engine.GridHeight; ++y) {
    PdpTile tile;
    tile.Color = 2 + y % 2;
    engine.SetTile(2, y, tile);
  }
  engine.Offset = engine.TileSize - 1;
  sounds->played.clear();
  action("mnuPause")->trigger();  // goes on, to the end
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(text("lblStatus"), "Game Over");
  EXPECT_TRUE(played(shell::SND_OVER));
  EXPECT_FALSE(child("picBoard")->isEnabled());
  shell_test::SaveShot(w, "depon_game_over.png");
  action("mnuPause")->trigger();
  EXPECT_FALSE(w->paused()) << "nothing to pause after the end";
  EXPECT_FALSE(action("mnuPause")->isChecked());

  sounds->played.clear();
  // The round is won as the first tile of a match vanishes, the other two still dying.
  whilePlaying(w, [this] { action("mnuLineClear")->trigger(); }, [] {}, 0, [&engine] {
    EmptyRows(engine);
    for (int y = 1; y <= 4; ++y) {
      PdpTile tile;
      tile.Color = y < 4 ? 3 : 4;
      engine.SetTile(3, y, tile);
    }
    engine.CheckTile(3, 1);
    engine.Lines = 10;
  });
  EXPECT_FALSE(w->framesRunning());
  EXPECT_EQ(text("lblStatus"), "Round Clear");
  shell_test::SaveShot(w, "depon_round_clear.png");
  for (int y = 1; y <= engine.GridHeight; ++y) EXPECT_NE(engine.Tile(3, y).Color, 1) << "dying at row " << y;
  EXPECT_EQ(engine.Tile(3, 1).Color, 4) << "what stood on the match rests";
  EXPECT_TRUE(played(shell::SND_OVATION));
  EXPECT_FALSE(played(shell::SND_OVER));
  EXPECT_FALSE(child("picBoard")->isEnabled());
  action("mnuPause")->trigger();
  EXPECT_FALSE(w->paused());
}

// A field in play with what a frame shows: a dying tile, garbage, the incoming strip, and in
// Line Clear its red line; then the cylinder turning.
TEST_F(DePonWindowTest, FramesOfTheFlatFieldAndTheCylinder) {
  frmDePon* w = openPaused();
  ASSERT_TRUE(w);
  cDePon& engine = w->game().engine();
  const auto dressField = [&engine] {
    PdpTile dying;
    dying.Color = 1;
    dying.WidthOrColor = 3;
    dying.Countdown = 500;
    engine.SetTile(4, 1, dying);
    engine.CreateGarbage(2, engine.GridHeight, 3, 2, -1);
    engine.Offset = 14;
  };
  bool drawn = false;
  whilePlaying(w, [this] { action("mnuLineClear")->trigger(); },
               [&] {
                 const QImage& board = child<shell::PictureSurface>("picBoard")->image();
                 drawn = board.pixel(100, 320 - 14) == qRgb(0, 0, 0) || board.pixel(101, 320 - 14) == qRgb(0, 0, 0);
                 shell_test::SaveShot(w, "depon_line_clear.png");
                 action("mnuPause")->trigger();
               },
               300, [&] {
                 dressField();
                 engine.Lines = 3;
               });
  EXPECT_TRUE(drawn) << "the incoming strip is hatched";

  int turned = 0;
  whilePlaying(w, [this] { action("mnu3DMode")->trigger(); },
               [&] {
                 turned = engine.TurnShift();
                 shell_test::SaveShot(w, "depon_3d.png");
                 action("mnuPause")->trigger();
               },
               250, [&] {
                 pressKey(w, Qt::Key_Right);
                 pressKey(w, Qt::Key_Up);
                 pressKey(w, Qt::Key_Up);
               });
  EXPECT_EQ(text("lblGameMode"), "3D Mode");
  EXPECT_TRUE(engine.Is3D());
  EXPECT_EQ(turned, 0) << "a turn glides in 160 ms";
}

class DePonMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
};

// A new player's road: Panel de Pon opened from the main window's menu, then each rule set
// chosen from its "Game" menu and played for a moment with the keys the help names (arrows to
// walk, space to swap) and a click on the board, swaps counted, before the next one is chosen.
TEST_F(DePonMainMenuTest, EachRuleSetPlaysFromTheMainWindowWithKeysAndMouse) {
  shell::SharedRandom().seed(94);
  frmDePon* w = nullptr;
  const auto busy = [&w] { return w && w->framesRunning(); };
  const auto item = [&w](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
  ASSERT_TRUE(shell_test::TryWhileBusy(
      [this, &w, busy] {
        if (!w && main) w = dynamic_cast<frmDePon*>(main->findChild<frmDePon*>());
        return busy();
      },
      [&] { item("mnuPause")->trigger(); },
      [&] {
        w = openFromMainMenu<frmDePon>(QStringLiteral("Panel de Pon"));
        for (int i = 0; i < 100 && w && !w->paused(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
      }));
  ASSERT_TRUE(w);
  shell_test::SaveShot(main.get(), "depon_main_window.png");
  const struct {
    const char* item;
    const char* mode;
  } plays[] = {{"mnuMarathon", "Marathon"}, {"mnuLineClear", "Line Clear"}, {"mnuTimeClear", "Time Clear"},
               {"mnuGarbage", "Garbage"},   {"mnu3DMode", "3D Mode"}};
  for (const auto& play : plays) {
    SCOPED_TRACE(play.mode);
    const cDePon& engine = w->game().engine();
    int moves = -1;
    QElapsedTimer clock;
    bool keysSent = false;
    const bool played = shell_test::TryWhileBusy(
        [&] {
          if (!busy()) return false;
          if (!keysSent) {
            keysSent = true;
            clock.start();
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            for (int key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Up, Qt::Key_Space})
              shell_test::PressKey(to, key);
            shell_test::Click(w->findChild<QWidget*>(QStringLiteral("picBoard")), {40, 300});
          }
          return clock.elapsed() > 400;
        },
        [&] {
          moves = engine.Moves;
          shell_test::SaveShot(w, (std::string("depon_play_") + play.item + ".png").c_str());
          item("mnuPause")->trigger();
        },
        [&] { item(play.item)->trigger(); });
    ASSERT_TRUE(played);
    EXPECT_GE(moves, 1) << "a swap of the keys or the click";
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblGameMode"))->text(), play.mode);
    EXPECT_TRUE(w->paused());
    EXPECT_FALSE(w->framesRunning());
  }
}

}  // namespace
}  // namespace depon
