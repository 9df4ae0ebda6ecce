// The Tetris and Jorvalt windows on the real-time kit: their frame, labels and menu; keys that
// do nothing before "Continue"; a game played from the main window with the keyboard to its
// end; and the loop stopping when paused (going on with the same piece), at "New Game" (the old
// board staying until "Continue") and when the game closes, with nothing left running.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/jorvalt/jorvalt_window.h"
#include "games/arcade/tetris/tetris_window.h"
#include "shell/art/picture_surface.h"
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

namespace {

void key(QWidget* to, QEvent::Type type, int qtKey) {
  QKeyEvent event(type, qtKey, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

void press(QWidget* to, int qtKey) {
  key(to, QEvent::KeyPress, qtKey);
  key(to, QEvent::KeyRelease, qtKey);
}

bool AnyTimerActive(QWidget* w) {
  const auto timers = w->findChildren<QTimer*>();
  return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
}

struct TetrisTraits {
  using Window = tetris::frmTetris;
  static constexpr const char* title = "Tetris";
  static constexpr const char* shotName = "tetris";
  static constexpr QRect board{17, 0, 170, 357};
  static constexpr QRect bottom{0, 357, 204, 14};
  static constexpr QRect preview{224, 40, 97, 65};
  static constexpr int rightStrip = 187;
  static constexpr const char* topLevel = "21";
  static constexpr const char* help = "Control the pieces with arrow keys. Move left, right, down key for speeding down";
  // What shows of the game's state: the piece and the stack.
  static std::vector<int> state(tetris::TetrisGame& g) {
    std::vector<int> s;
    for (tetris::Cell c : g.piece()) s.insert(s.end(), {c.column, c.row});
    for (int row = 0; row <= tetris::kBottomRow; ++row)
      for (int column = 0; column < tetris::kColumns; ++column) s.push_back(g.colour(column, row) * g.occupied(column, row));
    return s;
  }
  static bool anyBlock(tetris::TetrisGame& g) {
    for (int row = 0; row <= tetris::kBottomRow; ++row)
      for (int column = 0; column < tetris::kColumns; ++column)
        if (g.occupied(column, row)) return true;
    return false;
  }
};

struct JorvaltTraits {
  using Window = jorvalt::frmJorvalt;
  static constexpr const char* title = "Jorvalt";
  static constexpr const char* shotName = "jorvalt";
  static constexpr QRect board{17, 0, 179, 348};
  static constexpr QRect bottom{0, 348, 214, 14};
  static constexpr QRect preview{232, 32, 97, 65};
  static constexpr int rightStrip = 197;
  static constexpr const char* topLevel = "11";
  static constexpr const char* help = "Control the pieces with arrow keys. Move left, right, down key for dropping down";
  static std::vector<int> state(jorvalt::JorvaltGame& g) {
    std::vector<int> s;
    for (jorvalt::Cell c : g.piece()) s.insert(s.end(), {c.column, c.row});
    for (const auto& column : g.board()) s.insert(s.end(), column.begin(), column.end());
    return s;
  }
  static bool anyBlock(jorvalt::JorvaltGame& g) {
    for (const auto& column : g.board())
      if (std::any_of(column.begin(), column.end(), [](auto v) { return v > 0; })) return true;
    return false;
  }
};

template <class Traits>
class WellGameWindowTest : public shell_test::GameWindowTest {
 protected:
  using Window = typename Traits::Window;

  WellGameWindowTest() {
    arcade::RegisterArcadeWindows();
    main.show();
  }

  Window* openWindow() { return open<Window>(QString::fromLatin1(Traits::title)); }
  void clickContinue() { shell_test::Click(child<shell::ctrl_SkinableButton>("cmdCont"), {40, 12}); }
  bool whilePlaying(Window* w, const std::function<void()>& during) {
    return shell_test::TryWhileBusy([w] { return w->framesRunning(); }, during, [this] { clickContinue(); });
  }
  std::string shot(const char* what) const { return std::string(Traits::shotName) + "_" + what + ".png"; }

  // Nothing runs and nothing moves.
  void expectIdle(Window* w) {
    EXPECT_FALSE(w->framesRunning());
    EXPECT_FALSE(w->commandRunning());
    EXPECT_FALSE(AnyTimerActive(w));
    const auto before = Traits::state(w->game());
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(Traits::state(w->game()), before);
  }
};

using WellGames = ::testing::Types<TetrisTraits, JorvaltTraits>;
TYPED_TEST_SUITE(WellGameWindowTest, WellGames);

TYPED_TEST(WellGameWindowTest, OpensWithItsFrameLabelsAndMenuAndIgnoresKeysBeforeContinue) {
  auto* w = this->openWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), TypeParam::Window::kSize);
  EXPECT_EQ(this->child("picBoard")->geometry(), TypeParam::board);
  EXPECT_EQ(this->child("picBottom")->geometry(), TypeParam::bottom);
  EXPECT_EQ(this->child("picNext")->geometry(), TypeParam::preview);
  EXPECT_EQ(this->child("picRight")->x(), TypeParam::rightStrip);
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
  EXPECT_FALSE(this->child("lblPaused")->isVisible());
  EXPECT_EQ(this->template child<QLabel>("lblLevel")->text(), "1");
  EXPECT_EQ(this->template child<QLabel>("lblLines")->text(), "0");
  EXPECT_TRUE(shell::gHelpText.startsWith(QString::fromLatin1(TypeParam::help)));
  EXPECT_EQ(this->action("mnuPause")->shortcut().toString(), "Ctrl+P");
  EXPECT_EQ(this->action("newg")->text(), "New Game");
  shell_test::SaveShot(w, this->shot("opened").c_str());

  const auto before = TypeParam::state(w->game());
  for (int k : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) press(w, k);
  EXPECT_EQ(TypeParam::state(w->game()), before);
  this->expectIdle(w);

  QAction* hide = this->action("hin");
  EXPECT_EQ(hide->text(), "Hide next");
  hide->trigger();
  EXPECT_FALSE(this->child("picNext")->isVisible());
  EXPECT_FALSE(this->child("lblNext")->isVisible());
  hide->trigger();
  EXPECT_TRUE(this->child("picNext")->isVisible());
}

// Paused, the loop stops and going on keeps the piece; "New Game" stops it, takes the pause off
// and leaves the board as it was until "Continue"; closing the game from inside the loop ends it.
TYPED_TEST(WellGameWindowTest, PauseNewGameAndClosingStopTheLoop) {
  auto* w = this->openWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(this->whilePlaying(w, [this] { this->action("mnuPause")->trigger(); }));
  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(this->child("lblPaused")->isVisible());
  ASSERT_TRUE(w->game().pieceFalling());
  const auto piece = w->game().piece();
  press(w, Qt::Key_Left);
  this->expectIdle(w);
  shell_test::SaveShot(w, this->shot("paused").c_str());

  bool samePiece = false;
  shell_test::TryWhileBusy([w] { return w->framesRunning(); },
                           [&] {
                             samePiece = w->game().piece() == piece;
                             press(w, Qt::Key_Down);  // Down locks (Tetris) or drops (Jorvalt) the piece
                             press(w, Qt::Key_Down);
                             this->action("newg")->trigger();
                           },
                           [this] { this->action("mnuPause")->trigger(); });
  EXPECT_TRUE(samePiece) << "going on keeps the piece";
  EXPECT_FALSE(w->paused());
  EXPECT_FALSE(this->action("mnuPause")->isChecked());
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
  EXPECT_FALSE(w->game().hasNext());
  EXPECT_FALSE(w->game().playing());
  this->expectIdle(w);

  QPointer<typename TypeParam::Window> alive(w);
  EXPECT_TRUE(this->whilePlaying(w, [this] { this->host.CloseGame(); }));
  ASSERT_TRUE(alive);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_FALSE(w->isBusy());
  EXPECT_FALSE(AnyTimerActive(w));
}

// Jorvalt's empty grid shows white cells on the dark board.
using JorvaltWindowTest = WellGameWindowTest<JorvaltTraits>;
TEST_F(JorvaltWindowTest, EmptyCellsAreWhite) {
  auto* w = openWindow();
  ASSERT_TRUE(w);
  const QImage board = child<shell::PictureSurface>("picBoard")->image();
  // The middle of cell (0, 0), half a cell down, of cell (1, 0), and of the last cell of column 14.
  for (QPoint at : {QPoint(5, 11), QPoint(17, 5), QPoint(14 * 12 + 5, 27 * 12 + 11)})
    EXPECT_EQ(board.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
  EXPECT_EQ(board.pixelColor(11, 3), QColor(64, 64, 64)) << "the board between the cells";
}

template <class Traits>
class WellGameMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { arcade::RegisterArcadeWindows(); }
};
TYPED_TEST_SUITE(WellGameMainMenuTest, WellGames);

// A new player's road: the game opened from the main window's menu, started with "Continue",
// and played with the arrow keys through the keyboard focus, Down held hard, until the stack
// reaches the top; at the top level, so that the test is quick.
TYPED_TEST(WellGameMainMenuTest, PlaysFromTheMainWindowWithTheKeyboardToTheEnd) {
  auto* w = this->template openFromMainMenu<typename TypeParam::Window>(QString::fromLatin1(TypeParam::title));
  ASSERT_NE(w, nullptr);
  this->main->activateWindow();
  bool focusOutside = false, tooLong = false, sawNext = false, shotPlaying = false;
  int ticks = 0;
  QTimer script;
  script.setInterval(5);
  QObject::connect(&script, &QTimer::timeout, w, [&] {
    if (!w->framesRunning()) return;
    if (++ticks == 1) w->game().setRows(200);
    QWidget* to = QApplication::focusWidget();
    if (to != w && !w->isAncestorOf(to)) focusOutside = true;
    sawNext = sawNext || w->game().hasNext();
    // Now and then a step aside and a turn, as a player would.
    const int keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right};
    press(to ? to : w, keys[ticks % 7]);
    if (!shotPlaying && ticks > 60 && TypeParam::anyBlock(w->game())) {
      shell_test::SaveShot(this->main.get(), (std::string(TypeParam::shotName) + "_playing.png").c_str());
      shotPlaying = true;
    }
    if (ticks > 4000) {
      tooLong = true;
      w->template findChild<QAction*>(QStringLiteral("newg"))->trigger();
    }
  });
  script.start();
  shell_test::Click(w->template findChild<shell::ctrl_SkinableButton*>(QStringLiteral("cmdCont")), {40, 12});
  script.stop();

  EXPECT_FALSE(focusOutside) << "Continue leaves the keyboard focus in the game";
  EXPECT_FALSE(tooLong);
  EXPECT_TRUE(sawNext);
  EXPECT_TRUE(w->game().over());
  EXPECT_FALSE(w->framesRunning());
  ASSERT_FALSE(this->sounds->played.empty());
  EXPECT_EQ(this->sounds->played.back(), shell::SND_OVER);
  EXPECT_EQ(w->template findChild<QLabel*>(QStringLiteral("lblLevel"))->text(), TypeParam::topLevel);
  shell_test::SaveShot(this->main.get(), (std::string(TypeParam::shotName) + "_over.png").c_str());
  shell_test::SaveShot(w, (std::string(TypeParam::shotName) + "_over_window.png").c_str());
}

}  // namespace
