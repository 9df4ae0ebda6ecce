// The Grevin window on the real-time kit: its frame, menu and "Continue"; a game played in the
// frame loop to its end at levels 1 and 10; the loop stopping when paused, when over and when
// the game closes, with nothing left running; and keys reaching the model before the window's
// controls, a held key's repeats counting as presses while its repeated releases are dropped.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/grevin/grevin_window.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/main/main_window.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace grevin {
namespace {

// The event is delivered straight to the given widget before this returns, so a test can check its
// effect on the next line. With `repeat` set it is marked as an auto-repeat, which is how the
// window tells a held key from a fresh press or a real release.
void key(QWidget* to, QEvent::Type type, int qtKey, bool repeat = false) {
  QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), repeat);
  QApplication::sendEvent(to, &event);
}

class GrevinWindowTest : public shell_test::GameWindowTest {
 protected:
  GrevinWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }

  frmGrevin* openGrevin() { return open<frmGrevin>(QStringLiteral("Grevin")); }

  // This call does not return while the game runs: the frame loop runs inside the click and ends
  // on a pause, a game over or a close. A test must therefore act from within the loop, through
  // whilePlaying.
  void clickContinue() { shell_test::Click(child<shell::ctrl_SkinableButton>("cmdCont"), {40, 12}); }

  // Runs the Continue click and, once the frame loop runs, `during` once from inside it.
  bool whilePlaying(frmGrevin* w, const std::function<void()>& during) {
    // The result tells whether `during` got its turn, so a loop that never started shows up as
    // false.
    return shell_test::TryWhileBusy([w] { return w->framesRunning(); }, during, [this] { clickContinue(); });
  }

  // Seeds the program's generator so that the first piece on this board ends the game.
  static void seedForOneLastPiece(const Board& board, int level) {
    // Each seed is tried on a separate game set up in the window's order: level, board, start. The
    // try ends at game over or once a second piece is counted, and seeds that get that far are
    // passed over. Planting the seed repeats the same draws in the window, so nothing else may
    // draw from the shared generator between this call and the Continue click.
    for (std::uint32_t seed = 1; seed < 1000; ++seed) {
      shell::RandomSource probe(seed);
      GrevinGame game([&probe](int n) { return probe.below(n); });
      game.chooseStartingLevel(level);
      game.setBoard(board);
      game.start();
      while (!game.over() && game.pieces() < 2) game.step(16);
      if (game.over()) {
        shell::SharedRandom().seed(seed);
        return;
      }
    }
    FAIL() << "no seed ends the game at once";
  }

  static bool anyTimerActive(QWidget* w) {
    // The search goes through the whole tree of children, so timers owned by the window's controls
    // count too.
    const auto timers = w->findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
  }

  // Nothing runs: no command, no frames, no timer, and the piece stays where it is.
  void expectIdle(frmGrevin* w) {
    EXPECT_FALSE(w->framesRunning());
    EXPECT_FALSE(w->commandRunning());
    EXPECT_FALSE(anyTimerActive(w));
    // The height and the board are noted before the events are processed and compared afterwards,
    // which also catches a piece moved by something other than the window's own timers.
    const int y = w->game().pieceY();
    const Board board = w->game().board();
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(w->game().pieceY(), y);
    EXPECT_EQ(w->game().board(), board);
  }
};

TEST_F(GrevinWindowTest, OpensWithTheWellItsFrameAndContinueAndItsMenu) {
  frmGrevin* w = openGrevin();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), frmGrevin::kSize);
  for (const char* name : {"picLeft", "picBoard", "picRight", "picBottom", "picZero", "picNext"})
    EXPECT_TRUE(child(name)) << name;
  // The parts must meet without a gap: the well covers 17 to 241 across and ends at 418, where the
  // bottom strip begins. The strip's width of 258 leaves 17 on either side of the well.
  EXPECT_EQ(child("picBoard")->geometry(), QRect(17, 0, 224, 418));
  EXPECT_EQ(child("picBottom")->geometry(), QRect(0, 418, 258, 14));
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_FALSE(child("lblPaused")->isVisible());
  EXPECT_EQ(child<QLabel>("lev")->text(), "1");
  EXPECT_EQ(child<QLabel>("lova")->text(), "0$");
  EXPECT_EQ(child<QLabel>("lblNext")->text(), "Next:");
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove 3+ same blocks"));

  QAction* pause = action("mnuPause");
  EXPECT_EQ(pause->text(), "Pause Game");
  EXPECT_EQ(pause->shortcut().toString(), "Ctrl+P");
  EXPECT_TRUE(pause->isCheckable());
  EXPECT_EQ(action("newg")->text(), "New Game");
  EXPECT_EQ(action("o21")->text(), "Hide next");
  auto* starting = child<QMenu>("o22");
  EXPECT_EQ(starting->title(), "Starting level");
  ASSERT_EQ(starting->actions().size(), 10);
  EXPECT_EQ(starting->actions()[9]->text(), "Level 10");
  // The action names count from 0 and the levels from 1, so `o221_0` is level 1 and `o221_9` is
  // level 10.
  EXPECT_TRUE(action("o221_0")->isChecked());
  EXPECT_TRUE(starting->isEnabled());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

  // The same action hides and shows again, so the second trigger must undo the first.
  action("o21")->trigger();
  EXPECT_FALSE(child("picZero")->isVisible());
  EXPECT_FALSE(child("lblNext")->isVisible());
  action("o21")->trigger();
  EXPECT_TRUE(child("picZero")->isVisible());
}

// The well is laid nearly full, so that the first piece ends the game within a second.
TEST_F(GrevinWindowTest, PlaysInTheFrameLoopToGameOverAtLevelsOneAndTen) {
  for (int level : {1, 10}) {
    SCOPED_TRACE(level);
    frmGrevin* w = openGrevin();
    ASSERT_TRUE(w);
    action(level == 1 ? "o221_0" : "o221_9")->trigger();
    EXPECT_EQ(w->game().startingLevel(), level);
    Board board = EmptyBoard();
    // Rows 0 to 3 stay empty and the rest is filled with codes 1 to 5; row 4 begins 2, 4, 1. A
    // step across changes the sum by 2, a step down by 1 and a diagonal step by 3 or -1, none a
    // multiple of 5. Touching cells therefore differ, and the filling itself has no same blocks in
    // a row to be removed.
    for (int row = 4; row <= kFloorRow; ++row)
      for (int column = 1; column <= kLastColumn; ++column)
        board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
            static_cast<std::int16_t>((row + 2 * column) % 5 + 1);
    w->game().setBoard(board);
    seedForOneLastPiece(board, level);
    // Emptied here so that the last sound checked below belongs to this game and not to the level
    // before.
    sounds->played.clear();
    bool sawFalling = false;
    // Nothing in here stops the game, so the call returns when the piece has landed and ended it.
    // `sawFalling` stays false if the loop never ran.
    whilePlaying(w, [&] {
      sawFalling = w->game().pieceFalling();
      EXPECT_FALSE(child<QMenu>("o22")->isEnabled()) << "no starting level while a game runs";
      EXPECT_FALSE(child("cmdCont")->isVisible());
      shell_test::SaveShot(w, level == 1 ? "grevin_falling_level1.png" : "grevin_falling_level10.png");
    });
    EXPECT_TRUE(sawFalling);
    ASSERT_TRUE(w->game().over());
    EXPECT_EQ(status(), "Game Over");
    EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
    EXPECT_EQ(child<QLabel>("lev")->text(), QString::number(level));
    shell_test::SaveShot(w, level == 1 ? "grevin_over_level1.png" : "grevin_over_level10.png");
    expectIdle(w);
    EXPECT_FALSE(child<QMenu>("o22")->isEnabled()) << "until New Game";

    action("newg")->trigger();
    EXPECT_TRUE(child("cmdCont")->isVisible());
    EXPECT_TRUE(child<QMenu>("o22")->isEnabled());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(w->game().board(), EmptyBoard());
    // The previewed piece goes with the old game, so the next one starts from fresh draws.
    EXPECT_FALSE(w->game().hasNext());
  }
}

TEST_F(GrevinWindowTest, PauseStopsTheLoopClicksAreIgnoredKeysSetFlagsAndNewGameTakesItOff) {
  frmGrevin* w = openGrevin();
  ASSERT_TRUE(w);
  EXPECT_TRUE(whilePlaying(w, [this] { action("mnuPause")->trigger(); }));
  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(action("mnuPause")->isChecked());
  EXPECT_TRUE(child("lblPaused")->isVisible());
  // A pause keeps the piece in its falling state, which lets play go on from the same place.
  EXPECT_TRUE(w->game().pieceFalling());
  expectIdle(w);
  shell_test::SaveShot(w, "grevin_paused.png");

  auto* board = child<shell::PictureSurface>("picBoard");
  shell_test::Click(board, {200, 100});
  EXPECT_EQ(w->game().mouseTarget(), kNoTarget);
  // The press is sent to the board, not to the window, so the flag can be set only if the window
  // catches keys meant for its children.
  key(board, QEvent::KeyPress, Qt::Key_Left);
  EXPECT_TRUE(w->game().keys().horizontal.held(-1)) << "the window sees keys before its controls";
  // Released again so that the resumed loop below does not start with Left held.
  key(board, QEvent::KeyRelease, Qt::Key_Left);

  // Going on runs the loop again; closing the game from inside it ends it.
  QPointer<frmGrevin> alive(w);
  // Triggering the checked pause action takes the pause off and runs the loop inside that very
  // call, so the close happens while the loop is still on the stack.
  const bool ran = shell_test::TryWhileBusy([w] { return w->framesRunning(); }, [this] { host.CloseGame(); },
                                            [this] { action("mnuPause")->trigger(); });
  EXPECT_TRUE(ran);
  // The pointer turns null if the window is destroyed, so this check must come before `w` is used
  // again.
  ASSERT_TRUE(alive);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_FALSE(w->isBusy());
  EXPECT_FALSE(anyTimerActive(w));
}

TEST_F(GrevinWindowTest, NewGameDuringPlayStopsTheLoopFirstAndShowsContinue) {
  frmGrevin* w = openGrevin();
  ASSERT_TRUE(w);
  // Both actions run within one turn of the loop, so New Game arrives before the loop has been
  // able to return.
  EXPECT_TRUE(whilePlaying(w, [this] {
    action("mnuPause")->trigger();
    action("newg")->trigger();
  }));
  EXPECT_FALSE(w->paused()) << "New Game takes the pause off";
  EXPECT_FALSE(action("mnuPause")->isChecked());
  EXPECT_FALSE(child("lblPaused")->isVisible());
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_EQ(w->game().phase(), GrevinGame::Phase::Waiting);
  expectIdle(w);
}

TEST_F(GrevinWindowTest, AHeldKeysRepeatsArePressesAndItsRepeatedReleasesAreDropped) {
  frmGrevin* w = openGrevin();
  ASSERT_TRUE(w);
  whilePlaying(w, [this] { action("mnuPause")->trigger(); });
  ASSERT_TRUE(w->paused());
  // A reference, so the checks below read the live state after every key.
  const arcade::HeldAxis& held = w->game().keys().horizontal;
  key(w, QEvent::KeyPress, Qt::Key_Right);
  for (int repeat = 0; repeat < 4; ++repeat) {
    // Some platforms report a held key as pairs of release and press, both marked as repeats. Were
    // these releases obeyed, the piece would stop for a moment at each pair.
    key(w, QEvent::KeyRelease, Qt::Key_Right, true);
    EXPECT_TRUE(held.held(1)) << "the held flag never flickers";
    key(w, QEvent::KeyPress, Qt::Key_Right, true);
  }
  key(w, QEvent::KeyRelease, Qt::Key_Right);
  EXPECT_FALSE(held.held(1));
  // No ordinary press came before this one, so the flag cannot be left over from an earlier
  // key-down.
  key(w, QEvent::KeyPress, Qt::Key_Left, true);
  EXPECT_TRUE(held.held(-1)) << "a repeated press is a key-down";
  key(w, QEvent::KeyRelease, Qt::Key_Left);
  EXPECT_EQ(held.direction(), 0);
  key(w, QEvent::KeyPress, Qt::Key_F5);
  key(w, QEvent::KeyPress, Qt::Key_P);
  EXPECT_EQ(w->game().keys().horizontal.direction(), 0) << "keys the game has no use for do nothing";
}


class GrevinMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
};

// A new player's road: Grevin opened from the main window's menu, started with "Continue", a
// piece steered to the left wall with a held Left key that the keyboard focus receives, cycled
// with Up, then paused from the menu, with nothing left running.
TEST_F(GrevinMainMenuTest, PlaysFromTheMainWindowWithTheKeyboard) {
  auto* w = openFromMainMenu<frmGrevin>(QStringLiteral("Grevin"));
  ASSERT_NE(w, nullptr);
  shell_test::SaveShot(main.get(), "grevin_main_window.png");
  main->activateWindow();
  bool focusOutside = false;
  // Keys go wherever the focus is, as with a real keyboard. A focus outside the game, or none at
  // all, is noted and checked after play; with no focus the key still goes to the window, so the
  // script can carry on.
  const auto keyToFocus = [w, &focusOutside](QEvent::Type type, int qtKey, bool repeat = false) {
    QWidget* to = QApplication::focusWidget();
    if (to != w && !w->isAncestorOf(to)) focusOutside = true;
    key(to ? to : w, type, qtKey, repeat);
  };
  // Chosen before Continue, since the starting level is locked while a game runs.
  w->findChild<QAction*>(QStringLiteral("o221_9"))->trigger();

  int columnAtWall = 0;
  bool cycled = false, tooLong = false;
  Piece before;
  QTimer script;
  script.setInterval(10);
  int ticks = 0;
  // The Continue click below blocks until the pause, so this timer plays the game from inside the
  // loop. The steps follow one another: press Left, release it at the wall, cycle with Up, then
  // pause. Ticks outside the running loop are not counted.
  QObject::connect(&script, &QTimer::timeout, w, [&] {
    if (!w->framesRunning()) return;
    ++ticks;
    // Left is pressed once without repeats, so the held flag alone has to carry the piece to
    // column 1, and `pieceX() == 0` waits until it is no longer between columns.
    if (ticks == 1) keyToFocus(QEvent::KeyPress, Qt::Key_Left);
    else if (columnAtWall == 0 && w->game().pieceFalling() && w->game().pieceColumn() == 1 &&
             w->game().pieceX() == 0) {
      columnAtWall = 1;
      keyToFocus(QEvent::KeyRelease, Qt::Key_Left);
    } else if (columnAtWall == 1 && !cycled && w->game().pieceFalling() && w->game().pieceRow() > 0) {
      // Up cycles once the column is inside the well.
      before = w->game().piece();
      keyToFocus(QEvent::KeyPress, Qt::Key_Up);
      keyToFocus(QEvent::KeyPress, Qt::Key_Up, true);
      keyToFocus(QEvent::KeyRelease, Qt::Key_Up);
      cycled = true;
    } else if (cycled) {
      shell_test::SaveShot(main.get(), "grevin_main_window_playing.png");
      w->findChild<QAction*>(QStringLiteral("mnuPause"))->trigger();
    } else if (ticks > 400) {
      // After 400 ticks of 10 ms, at least four seconds, the script pauses the game itself, so a
      // piece that gets stuck fails the test without holding up the click.
      tooLong = true;
      w->findChild<QAction*>(QStringLiteral("mnuPause"))->trigger();
    }
  });
  script.start();
  shell_test::Click(w->findChild<shell::ctrl_SkinableButton*>(QStringLiteral("cmdCont")), {40, 12});
  script.stop();

  EXPECT_FALSE(focusOutside) << "Continue leaves the keyboard focus in the game";
  EXPECT_FALSE(tooLong) << "the held Left key never brought the piece to the wall";
  EXPECT_EQ(columnAtWall, 1);
  EXPECT_TRUE(w->paused());
  EXPECT_FALSE(w->framesRunning());
  ASSERT_TRUE(w->game().pieceFalling());
  // `count` is the index of the last block, so a piece with 0 has one block and looks the same
  // after any cycle.
  if (before.count >= 1) {
    // Two key-downs (the second a repeat), two cycles: the bottom block goes to the top each.
    Piece expected = before;
    // With `count` 2, the codes a, b, c become c, a, b after the first turn and b, c, a after the
    // second.
    for (int turn = 0; turn < 2; ++turn)
      std::rotate(expected.codes.begin(), expected.codes.begin() + expected.count, expected.codes.begin() + expected.count + 1);
    EXPECT_EQ(w->game().piece(), expected);
  }
  EXPECT_EQ(w->game().level(), 10);
}

}  // namespace
}  // namespace grevin
