// The keyboard arcade windows, Ulmarsk, Bekkaro, Tozzard and Harvesk, on their shared frame: the field,
// "Continue", "Paused" and the menu; Esc pausing and resuming only a running game; "Options"
// open only while stopped; nothing running when paused, over or closed; and each game played
// in its frame loop to its end.
#include "games/arcade/arcade_windows.h"
#include "games/arcade/bekkaro/bekkaro_window.h"
#include "games/arcade/common/keyboard_keys.h"
#include "games/arcade/harvesk/harvesk_window.h"
#include "games/arcade/tozzard/tozzard_window.h"
#include "games/arcade/ulmarsk/ulmarsk_window.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace arcade {
namespace {

// Delivers the event through sendEvent, which returns only after every handler has run and leaves
// the event with the caller. That is why it can live on the stack and why a caller can read the
// game's state on the very next line.
void Key(QWidget* to, QEvent::Type type, int qtKey) {
  QKeyEvent event(type, qtKey, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}
// Nothing runs between the two events, so no frame sees the key as held. A test that needs a held
// key sends its press and release separately through Key.
void Press(QWidget* to, int qtKey) {
  Key(to, QEvent::KeyPress, qtKey);
  Key(to, QEvent::KeyRelease, qtKey);
}

// Adapters that let one set of typed tests drive games with different accessors. Each traits
// struct offers the same names, with `kTitle` serving both to open the window and to name its
// screenshots.
struct UlmarskTraits {
  using Window = ulmarsk::frmUlmarsk;
  static constexpr const char* kTitle = "Ulmarsk";
  static constexpr const char* kHelpStart = "Collect all the food";
  static constexpr QRect kDisplay = kKeyboardLayout.display;
  static int skill(Window* w) { return w->game().skill(); }
  // Where the game stands, to see that nothing moves.
  static std::vector<int> state(Window* w) {
    // The frame counter stands beside the positions, so a step in which nothing happens to move
    // still shows as a change.
    std::vector<int> s{w->game().playerX(), w->game().playerY(), w->game().frame()};
    for (const auto& food : w->game().foods()) s.insert(s.end(), {food.x, food.y});
    return s;
  }
};

struct BekkaroTraits {
  using Window = bekkaro::frmBekkaro;
  static constexpr const char* kTitle = "Bekkaro";
  static constexpr const char* kHelpStart = "Use the keys K for left";
  static constexpr QRect kDisplay = kKeyboardLayout.display;
  static int skill(Window* w) { return w->game().skill(); }
  static std::vector<int> state(Window* w) {
    std::vector<int> s{w->game().playerX(), w->game().tick()};
    // Only the heights of the three fallers are taken. Together with the tick they are enough to
    // tell that a frame was stepped.
    for (const auto& o : w->game().objects()) s.insert(s.end(), {o.symbol.y, o.a.y, o.b.y});
    return s;
  }
};

struct TozzardTraits {
  using Window = tozzard::frmTozzard;
  static constexpr const char* kTitle = "Tozzard";
  static constexpr const char* kHelpStart = "Prevent the falling squares";
  // Tozzard and Harvesk have a layout of their own, while Ulmarsk and Bekkaro share
  // `kKeyboardLayout`.
  static constexpr QRect kDisplay = tozzard::kLayout.display;
  static int skill(Window* w) { return w->game().skill(); }
  static std::vector<int> state(Window* w) {
    const auto& game = w->game();
    return {game.player().row, game.player().column, game.falling().row, game.falling().column, game.fallPhase()};
  }
};

struct HarveskTraits {
  using Window = harvesk::frmHarvesk;
  static constexpr const char* kTitle = "Harvesk";
  static constexpr const char* kHelpStart = "Harvesk is a ball game";
  static constexpr QRect kDisplay = harvesk::kLayout.display;
  static int skill(Window* w) { return w->game().skill(); }
  static std::vector<int> state(Window* w) {
    const auto& game = w->game();
    // One obstacle stands for them all here; the ball and the computer's position make up the
    // rest.
    return {game.ball().x, game.ball().y, game.computer().x, game.computer().y, game.obstacles()[0].x};
  }
};

// Fixture for the typed tests and, through the aliases further down, for each game's own tests. In
// a TYPED_TEST the fixture is a dependent base, so its members must be reached through `this->`,
// and its member templates through `this->template`. The TEST_F tests name a concrete type and
// need neither.
template <typename Traits>
class KeyboardWindowTest : public shell_test::GameWindowTest {
 protected:
  using Window = typename Traits::Window;

  KeyboardWindowTest() {
    // gtest builds a new fixture for each test, so this registration runs again every time and has
    // to come before any window is opened by its title.
    RegisterArcadeWindows();
    main.show();
  }

  Window* openIt() { return open<Window>(QString::fromLatin1(Traits::kTitle)); }
  // The click is sent whether or not the button is showing; the Esc test relies on this to prove
  // that a hidden "Continue" is dead.
  void clickContinue() { shell_test::Click(this->template child<shell::ctrl_SkinableButton>("cmdCont"), {40, 12}); }
  bool optionsOpen() const { return this->template child<QMenu>("mnuOptions")->isEnabled(); }

  // Clicks "Continue" and runs `during` once from inside the frame loop.
  bool whilePlaying(Window* w, const std::function<void()>& during) {
    // The click does not return until the frame loop ends, so `during` must bring that about: by
    // Esc, by New Game, or by setting up a position that finishes the game. The result is false if
    // `during` never got its turn, which is why callers check it.
    return shell_test::TryWhileBusy([w] { return w->framesRunning(); }, during, [this] { clickContinue(); });
  }

  // Searches all descendants of the window, but sees only QTimer objects parented somewhere
  // beneath it.
  static bool anyTimerActive(QWidget* w) {
    const auto timers = w->findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
  }

  // Checks the flags first, then lets the event loop turn and compares the state before and after.
  // A leftover callback that none of the flags reports would still be caught by the change it
  // makes.
  void expectIdle(Window* w) {
    EXPECT_FALSE(w->framesRunning());
    EXPECT_FALSE(w->commandRunning());
    EXPECT_FALSE(anyTimerActive(w));
    const std::vector<int> before = Traits::state(w);
    // At most 20 turns of 5 ms, so about 100 ms; each turn returns early when no events are
    // pending.
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(Traits::state(w), before);
  }
};

using Windows = ::testing::Types<UlmarskTraits, BekkaroTraits, TozzardTraits, HarveskTraits>;
// Every TYPED_TEST below runs once for each type in this list. A further keyboard window needs a
// traits struct and an entry here.
TYPED_TEST_SUITE(KeyboardWindowTest, Windows);

TYPED_TEST(KeyboardWindowTest, OpensWithTheFieldContinueAndTheSkillMenu) {
  auto* w = this->openIt();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->size(), TypeParam::Window::kSize);
  EXPECT_EQ(this->child("picDisplay")->geometry(), TypeParam::kDisplay);
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
  EXPECT_EQ(this->template child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_FALSE(this->child("lblPaused")->isVisible());
  // Opening the window puts its help into this global. Comparing only the beginning shows that it
  // is the right game's text without repeating all of it.
  EXPECT_TRUE(shell::gHelpText.startsWith(TypeParam::kHelpStart));
  EXPECT_EQ(this->action("newg")->text(), "New Game");
  EXPECT_EQ(this->template child<QMenu>("mnuSkill")->title(), "Skill");
  const char* names[] = {"skillc_0", "skillc_1", "skillc_2"};
  const char* captions[] = {"Easy", "Medium", "Hard"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(this->action(names[i])->text(), captions[i]);
    // Medium, index 1, is the choice a fresh window starts with.
    EXPECT_EQ(this->action(names[i])->isChecked(), i == 1) << names[i];
  }
  EXPECT_TRUE(this->optionsOpen());
  // The number in the action's name is the skill the game receives. Choosing it must also uncheck
  // the former one and must not start play, so "Continue" is still showing afterwards.
  this->action("skillc_2")->trigger();
  EXPECT_EQ(TypeParam::skill(w), 2);
  EXPECT_TRUE(this->action("skillc_2")->isChecked());
  EXPECT_FALSE(this->action("skillc_1")->isChecked());
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
  shell_test::SaveShot(w, (std::string(TypeParam::kTitle) + "_open.png").c_str());
}

TYPED_TEST(KeyboardWindowTest, EscPausesAndResumesOnlyARunningGameAndClosingEndsTheLoop) {
  auto* w = this->openIt();
  ASSERT_TRUE(w);
  Press(w, Qt::Key_Escape);
  EXPECT_FALSE(w->paused()) << "Esc before Continue does nothing";
  EXPECT_FALSE(this->child("lblPaused")->isVisible());

  // Starts as true so that the check below fails if the callback never ran.
  bool optionsWhilePlaying = true;
  EXPECT_TRUE(this->whilePlaying(w, [&] {
    optionsWhilePlaying = this->optionsOpen();
    shell_test::SaveShot(w, (std::string(TypeParam::kTitle) + "_playing.png").c_str());
    // Esc comes last: the menu state and the picture have to be taken while the game still plays,
    // as "Options" is closed in both states and the "Paused" label would be in the shot.
    Press(w, Qt::Key_Escape);
  }));
  EXPECT_FALSE(optionsWhilePlaying);
  EXPECT_TRUE(w->paused());
  EXPECT_TRUE(this->child("lblPaused")->isVisible());
  EXPECT_FALSE(this->child("cmdCont")->isVisible());
  EXPECT_FALSE(this->optionsOpen()) << "Options stay closed while paused";
  this->expectIdle(w);
  shell_test::SaveShot(w, (std::string(TypeParam::kTitle) + "_paused.png").c_str());
  this->clickContinue();
  EXPECT_TRUE(w->paused()) << "the hidden Continue does nothing";

  // Esc again runs the loop; closing the game from inside it ends it.
  QPointer<typename TypeParam::Window> alive(w);
  // Calls the helper directly because a paused game is resumed by Esc, not by "Continue".
  // CloseGame then runs with the window's own loop still on the stack, so the window must outlive
  // the call.
  const bool ran = shell_test::TryWhileBusy([w] { return w->framesRunning(); }, [this] { this->host.CloseGame(); },
                                            [w] { Press(w, Qt::Key_Escape); });
  EXPECT_TRUE(ran);
  // Has to stop the test here, since the lines below use `w`, which would dangle if closing had
  // deleted the window.
  ASSERT_TRUE(alive);
  EXPECT_FALSE(w->framesRunning());
  EXPECT_FALSE(w->isBusy());
  EXPECT_FALSE(this->anyTimerActive(w));
}

TYPED_TEST(KeyboardWindowTest, NewGameDuringPlayStopsTheLoopAndOpensOptions) {
  auto* w = this->openIt();
  ASSERT_TRUE(w);
  // New Game leads back to the opening state without a pause: the loop ends, "Continue" returns
  // and the skill can be changed.
  EXPECT_TRUE(this->whilePlaying(w, [this] { this->action("newg")->trigger(); }));
  EXPECT_FALSE(w->paused());
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
  EXPECT_TRUE(this->optionsOpen());
  this->expectIdle(w);
  // A pause taken off by New Game as well.
  EXPECT_TRUE(this->whilePlaying(w, [w] { Press(w, Qt::Key_Escape); }));
  // Without a real pause the checks after New Game would pass for nothing.
  ASSERT_TRUE(w->paused());
  this->action("newg")->trigger();
  EXPECT_FALSE(w->paused());
  EXPECT_FALSE(this->child("lblPaused")->isVisible());
  EXPECT_TRUE(this->child("cmdCont")->isVisible());
}

using UlmarskWindowTest = KeyboardWindowTest<UlmarskTraits>;
using BekkaroWindowTest = KeyboardWindowTest<BekkaroTraits>;
using TozzardWindowTest = KeyboardWindowTest<TozzardTraits>;
using HarveskWindowTest = KeyboardWindowTest<HarveskTraits>;

// Plays to a win by arranging the board from inside the loop, then checks that the ended game
// stays shut until New Game clears it.
TEST_F(UlmarskWindowTest, KeysSetTheFlagsAndAllFoodEatenShowsTheTimeAndTheOvation) {
  auto* w = openIt();
  ASSERT_TRUE(w);
  bool held = false;
  EXPECT_TRUE(whilePlaying(w, [&] {
    Key(child("picDisplay"), QEvent::KeyPress, Qt::Key_L);
    // Read between press and release, because the release clears it again. The key goes to the
    // picture rather than the window, so this also covers the route by which the window takes keys
    // ahead of its controls.
    held = w->game().keys().horizontal.held(1);
    Key(child("picDisplay"), QEvent::KeyRelease, Qt::Key_L);
    // All the food comes to stand on the player's square.
    ulmarsk::UlmarskGame& game = w->game();
    for (ulmarsk::Food& food : game.foodsForTest()) {
      // Dividing and multiplying back rounds down to the corner of the square the player is in:
      // with squares of size s, a position of 2s + 1 gives 2s.
      food.x = game.playerX() / ulmarsk::kSquare * ulmarsk::kSquare;
      food.y = game.playerY() / ulmarsk::kSquare * ulmarsk::kSquare;
    }
    // The traps are indexed by square, column first, so pixel positions are divided by `kSquare`.
    // An entry above 0 is a trap, so the food now shares its square with a live one.
    game.trapsForTest()[game.playerX() / ulmarsk::kSquare][game.playerY() / ulmarsk::kSquare] = 20;
  }));
  EXPECT_TRUE(held) << "the window hands keys to the game before its controls";
  ASSERT_TRUE(w->game().won());
  // Only the ending is compared, since the time played varies from run to run.
  EXPECT_TRUE(status().endsWith(" seconds :-)")) << status().toStdString();
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "ulmarsk_won.png");
  Press(w, Qt::Key_Escape);
  EXPECT_FALSE(w->paused()) << "Esc after the end does nothing";
  EXPECT_FALSE(optionsOpen()) << "until New Game";
  expectIdle(w);
  action("newg")->trigger();
  EXPECT_TRUE(optionsOpen());
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().eaten(), 0);
}

TEST_F(BekkaroWindowTest, KeysMoveThePlayerAndAHitShowsGameOverWithTheBomb) {
  auto* w = openIt();
  ASSERT_TRUE(w);
  EXPECT_EQ(child<QLabel>("lblScore")->text(), "0");
  EXPECT_EQ(child<QLabel>("lblSequence")->text().toStdString(), w->game().sequence());
  EXPECT_EQ(child<QLabel>("lblZero1")->text(), "Sequence:");
  int moved = 0;
  EXPECT_TRUE(whilePlaying(w, [&] {
    Press(child("picDisplay"), Qt::Key_L);
    // The key moves the player at once, within the event, so the new position can be read before
    // any frame is stepped.
    moved = w->game().playerX();
    // Everything else in view away from the player, so that the last picture shows them all.
    auto& objects = w->game().objectsForTest();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // Spreads the fallers down the field: object 0 gets heights 40, 160 and 280, object 1 gets
      // 52, 172 and 292.
      const int y = 40 + static_cast<int>(i) * 12;
      objects[i].symbol.y = y;
      objects[i].a.y = y + 120;
      objects[i].b.y = y + 240;
      // The casts give the three different members one pointer type for the list. Any faller in
      // the player's column is sent to x 0, so that only the one placed below can cause the hit.
      for (bekkaro::Faller* f : {static_cast<bekkaro::Faller*>(&objects[i].symbol),
                                 static_cast<bekkaro::Faller*>(&objects[i].a), static_cast<bekkaro::Faller*>(&objects[i].b)})
        if (f->x == moved) f->x = 0;
    }
    // Must follow the loop, which would otherwise move this piece of food out of the player's
    // column and back up to height 160.
    bekkaro::FoodFaller& food = objects[0].a;
    food.x = w->game().playerX();
    food.y = 455;
  }));
  EXPECT_EQ(moved, bekkaro::kStartX + bekkaro::kSquare);
  ASSERT_TRUE(w->game().over());
  EXPECT_EQ(child<QLabel>("lblSequence")->text(), "Game Over");
  EXPECT_EQ(sounds->played.back(), shell::SND_BOMB);
  shell_test::SaveShot(w, "bekkaro_over.png");
  Press(w, Qt::Key_Escape);
  EXPECT_FALSE(w->paused()) << "Esc after the end does nothing";
  // A key that would have moved the player during play must leave the position alone once the game
  // is over.
  Press(w, Qt::Key_K);
  EXPECT_EQ(w->game().playerX(), moved);
  EXPECT_FALSE(optionsOpen());
  expectIdle(w);
  action("newg")->trigger();
  EXPECT_EQ(w->game().playerX(), bekkaro::kStartX);
  EXPECT_TRUE(optionsOpen());
}

TEST_F(TozzardWindowTest, TheSquarePassingTheBottomEndsTheGameWithTheScoreInTheCaption) {
  auto* w = openIt();
  ASSERT_TRUE(w);
  EXPECT_TRUE(whilePlaying(w, [&] {
    Press(child("picDisplay"), Qt::Key_W);
    // A field of everything the game draws, and the square about to get through.
    tozzard::Grid& grid = w->game().gridForTest();
    // Fills every second column of rows 2 to 13 with the values 1 to 4 in turn. Row 2 begins 3, 4,
    // 1, 2, as 1 + (2 + 0) % 4 is 3 and 1 + (2 + 1) % 4 is 4.
    for (int row = 2; row < 14; ++row)
      for (int column = 0; column < tozzard::kCells; column += 2)
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 1 + (row + column / 2) % 4;
    // Column 3 is odd and so was left empty above: nothing lies in the way of the falling square.
    w->game().placeFalling({tozzard::kLast - 1, 3});
    shell_test::SaveShot(w, "tozzard_full.png");
  }));
  ASSERT_TRUE(w->game().over());
  EXPECT_EQ(status(), "S 0 - Game Over");
  EXPECT_EQ(sounds->played.back(), shell::SND_BOMB);
  shell_test::SaveShot(w, "tozzard_over.png");
  // The empty cells between the items show the field's picture.
  const QImage& field = w->display()->image();
  // Both pictures are read at the same coordinates, so the background has to be drawn unscaled
  // from the display's top-left corner.
  EXPECT_EQ(field.pixel(24, 40), shell::ArtPicture("main/picTozzardBck").pixel(24, 40));
  Press(w, Qt::Key_Escape);
  EXPECT_FALSE(w->paused()) << "Esc after the end does nothing";
  // Unlike Harvesk after a lost ball, a finished game here offers no "Continue" until New Game.
  EXPECT_FALSE(child("cmdCont")->isVisible());
  expectIdle(w);
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().player(), (tozzard::Cell{tozzard::kStartRow, tozzard::kStartColumn}));
  EXPECT_TRUE(child("cmdCont")->isVisible());
}

TEST_F(HarveskWindowTest, AFallenBallShowsFireAndContinueServesAgain) {
  auto* w = openIt();
  ASSERT_TRUE(w);
  EXPECT_EQ(child<QLabel>("lblSquares")->text(), "0/15");
  EXPECT_EQ(child<QLabel>("lblZero1")->text(), "Squares:");
  EXPECT_EQ(child<QLabel>("lblScore")->text(), "0");
  EXPECT_EQ(child("picSquares")->geometry(), QRect(-1, -1, 339, 18));
  EXPECT_TRUE(whilePlaying(w, [&] {
    shell_test::SaveShot(w, "harvesk_playing.png");
    // Two squares of different kinds are set, and both count in the "2/15" checked below.
    w->game().squaresForTest()[4] = harvesk::kYellow;
    w->game().squaresForTest()[5] = harvesk::kHalf;
    // Placed so that the ball falls on the player's side, which ends the loop with the round lost
    // but not the game.
    w->game().ballForTest() = harvesk::Ball{10, 316, 1, 1, 8, 8};
  }));
  EXPECT_EQ(w->game().phase(), harvesk::HarveskGame::Phase::Fallen);
  EXPECT_EQ(sounds->played.back(), shell::SND_BOMB);
  EXPECT_TRUE(child("cmdCont")->isVisible()) << "both sides still have balls";
  EXPECT_EQ(child<QLabel>("lblSquares")->text(), "2/15");
  // The round trip through QPixmap gives this image the same pixel format as the ones read back
  // from the labels; QImage's comparison could otherwise fail on format alone.
  const QImage fire = QPixmap::fromImage(shell::ArtPicture("main/imgFire")).toImage();
  EXPECT_EQ(child<QLabel>("lopte2_0")->pixmap().toImage(), fire) << "the player's first ball lost";
  EXPECT_NE(child<QLabel>("lopte2_1")->pixmap().toImage(), fire);
  EXPECT_NE(child<QLabel>("lopte_0")->pixmap().toImage(), fire);
  shell_test::SaveShot(w, "harvesk_fallen.png");
  Press(w, Qt::Key_Escape);
  EXPECT_FALSE(w->paused()) << "Esc while Continue shows does nothing";
  expectIdle(w);
  EXPECT_TRUE(whilePlaying(w, [w] {
    // Checked inside the loop, right after the serve. The Esc that follows only serves to end the
    // loop.
    EXPECT_EQ(w->game().owner(), harvesk::kPlayerTurn) << "served again";
    Press(w, Qt::Key_Escape);
  }));
  EXPECT_TRUE(w->paused());
}

}  // namespace
}  // namespace arcade

namespace arcade {
namespace {

// A new player's walk: Continue, then S and L held down through the keyboard focus for a while,
// leaving a diagonal trail of traps behind, then Esc.
TEST_F(UlmarskWindowTest, HeldKeysWalkDiagonallyAndLeaveATrailOfTraps) {
  auto* w = openIt();
  ASSERT_TRUE(w);
  // The click on "Continue" blocks until play ends, so the walk has to be driven by a timer
  // started before it.
  QTimer script;
  script.setInterval(10);
  int ticks = 0;
  QObject::connect(&script, &QTimer::timeout, w, [&] {
    if (!w->framesRunning()) return;
    // Looked up on every tick, as a real key press goes to whatever has the focus; the window
    // itself stands in when nothing has it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    // Both keys go down in the same tick, so neither direction gets a head start and the path
    // stays diagonal.
    if (++ticks == 1) {
      Key(focus, QEvent::KeyPress, Qt::Key_S);
      Key(focus, QEvent::KeyPress, Qt::Key_L);
    } else if (w->game().playerY() >= ulmarsk::kStartY + 5 * ulmarsk::kSquare) {
      Key(focus, QEvent::KeyRelease, Qt::Key_S);
      Key(focus, QEvent::KeyRelease, Qt::Key_L);
      shell_test::SaveShot(w, "ulmarsk_trail.png");
      Press(focus, Qt::Key_Escape);
      // Esc toggles, so a later tick pressing it again could resume the game and keep the click
      // from returning.
      script.stop();
    }
  });
  script.start();
  clickContinue();
  ASSERT_TRUE(w->paused());
  const ulmarsk::UlmarskGame& game = w->game();
  EXPECT_EQ(game.playerX() - ulmarsk::kStartX, game.playerY() - ulmarsk::kStartY) << "diagonally";
  // The keys were let go at whatever frame the tick fell on, yet the player must stand on a whole
  // square.
  EXPECT_EQ(game.playerX() % ulmarsk::kSquare, 0);
  int traps = 0;
  // Visits each square from the start up to, but not including, the one the player stands on. The
  // script waits for five squares of movement, so at least steps 0 to 4 are looked at and, after
  // exactly five, one trap may be missing.
  for (int step = 0; step < (game.playerY() - ulmarsk::kStartY) / ulmarsk::kSquare; ++step)
    traps += game.traps()[static_cast<std::size_t>(ulmarsk::kStartX / ulmarsk::kSquare + step)]
                         [static_cast<std::size_t>(ulmarsk::kStartY / ulmarsk::kSquare + step)] > 0;
  EXPECT_GE(traps, 4) << "the trail behind, less what food may have burnt out";
}

}  // namespace
}  // namespace arcade
