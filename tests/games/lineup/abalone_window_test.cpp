// The Abalone window played as a new user plays it: opened from the game table, the options
// chosen and Continue pressed, marbles clicked on the board with arrows under the pointer,
// the computer moving on its timer, and the end of a game.
#include "abalone_test_boards.h"
#include "games/lineup/abalone/abalone_view.h"
#include "games/lineup/abalone/abalone_window.h"
#include "games/lineup/lineup_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace abalone {

namespace {

// The pictures are judged by one pixel each, sorted into these four kinds.
enum class Shown { Red, Blue, Light, Wood };

// Comparing words instead of enum values makes a failed check print "red" or "wood" and not a bare
// number.
const char* ShownName(Shown s) {
  switch (s) {
    case Shown::Red: return "red";
    case Shown::Blue: return "blue";
    case Shown::Light: return "light";
    case Shown::Wood: return "wood";
  }
  return "?";
}

class AbaloneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    // The registration comes before open, which asks for the window by its name.
    lineup::RegisterLineupWindows();
    main.show();
    window = open<frmAbalone>(QStringLiteral("Abalone"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use window
    // without checking it.
    ASSERT_NE(window, nullptr);
  }

  // The tests find the widgets by object name, so renaming picBck, Timer1 or cmdCont in the window
  // breaks them.
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBck"); }
  QTimer* timer() { return child<QTimer>("Timer1"); }
  // isHidden asks about the button's own state, while isVisible would also depend on the windows
  // around it.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void choose(const char* item) { action(item)->trigger(); }
  // oppo0 is the human opponent and wgf0 lets Blue start, so the timer has no part in these games.
  void startHumanGame() {
    choose("oppo0");
    choose("wgf0");
    pressContinue();
  }
  static QPoint middleOf(Cell c) { return CellPlace(c).topLeft() + QPoint(14, 12); }
  void clickCell(Cell c) { shell_test::Click(board(), middleOf(c)); }
  // The move event is sent straight to the board with no button held, so the hover has changed
  // when this returns and the real pointer does not matter.
  void pointAt(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), board()->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(board(), &move);
  }
  // What the middle of a picture shows: a red or blue marble, the light mark on one, or the wood.
  Shown shownAtPoint(QPoint at) {
    // The lightness is tested first, since a pale mark can have a tint: (200, 220, 255) has
    // lightness 227 and counts as light, although its blue is 55 above its red. Wood is whatever
    // passes none of the tests, so it also stands for an unexpected colour.
    const QColor c = QColor::fromRgb(board()->pixelAt(at.x(), at.y()));
    if (c.lightness() > 200) return Shown::Light;
    if (c.blue() > c.red() + 40) return Shown::Blue;
    if (c.red() > 150 && c.green() < 90) return Shown::Red;
    return Shown::Wood;
  }
  std::string shownAt(Cell c) { return ShownName(shownAtPoint(middleOf(c))); }
  std::string trayShows(int player, int place) {
    return ShownName(shownAtPoint(TrayPlace(player, place).topLeft() + QPoint(14, 12)));
  }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  // Not owned here. Closing the game can delete the window, so a test that closes it must watch it
  // through a QPointer.
  frmAbalone* window = nullptr;
};

TEST_F(AbaloneWindowTest, OpensOnTheStartPositionWaitingForContinue) {
  EXPECT_EQ(window->size(), frmAbalone::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Eject 6 opponent's pieces from a board, by clicking. Move up to 3 of your "
                                          "blue color, which must be connected in a straight line, in any direction, if "
                                          "the destination fields are free"));
  EXPECT_TRUE(shell::gHelpText.endsWith("Select the first and last piece in a line."));
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  // The computer as opponent and a random starter are the defaults, so a test that needs a certain
  // starter must choose it before Continue.
  EXPECT_TRUE(action("oppo1")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_EQ(action("oppo0")->text(), "Human");
  EXPECT_EQ(action("wgf0")->text(), "Blue player");
  EXPECT_EQ(child<QMenu>("mnuOpponent")->title(), "Your opponent, red player");
  EXPECT_EQ(child<QMenu>("mnuWhoFirst")->title(), "Who goes first");
  EXPECT_EQ(timer()->interval(), 500);
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(shownAt({4, 0}), "red");
  EXPECT_EQ(shownAt({0, 8}), "blue");
  EXPECT_EQ(shownAt({0, 4}), "wood");
  for (int place = 0; place < kTrayPlaces; ++place) {
    EXPECT_EQ(trayShows(kRed, place), "wood");
    EXPECT_EQ(trayShows(kBlue, place), "wood");
  }
  shell_test::SaveShot(window, "abalone_start.png");

  clickCell({2, 6});
  EXPECT_FALSE(window->game().board().abSelFirst.isSet()) << "clicks wait for Continue";
  // New Game is accepted before Continue, without a beep. It is refused only during the computer's
  // turn.
  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(AbaloneWindowTest, TwoPeopleSelectWithClicksSeeArrowsOnlyOverTargetsAndMove) {
  startHumanGame();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "Blue's turn ");
  EXPECT_FALSE(timer()->isActive());

  clickCell({2, 6});
  // Only the two ends are clicked; the marble between them joins the group by itself.
  clickCell({4, 6});
  EXPECT_EQ(shownAt({3, 6}), "light") << "the middle marble is marked too";
  pointAt(middleOf({4, 4}));
  // The hover follows the pointer to any cell, target or not. Whether an arrow appears is decided
  // separately by Look.
  EXPECT_EQ(window->hover(), (Cell{4, 4}));
  EXPECT_EQ(window->game().Look({2, 6}, window->hover()).arrow, -1) << "no target there";
  pointAt(middleOf({4, 5}));
  // {4, 5} would be ambiguous: it is up and left of {4, 6} but also up and right of {3, 6}. So
  // each direction has one target, {2, 5} for up and left and {5, 5} for up and right.
  EXPECT_EQ(window->game().Look({2, 6}, window->hover()).arrow, -1) << "beside the group's middle: no target";
  pointAt(middleOf({5, 5}));
  EXPECT_EQ(window->game().Look({2, 6}, window->hover()).arrow, 5) << "up and right, beside the right end";
  EXPECT_EQ(shownAt({4, 6}), "light");
  shell_test::SaveShot(window, "abalone_arrows.png");
  // Without this event the hover would stay on the last cell, and the arrows with it, after the
  // pointer has left the board.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(board(), &leave);
  EXPECT_FALSE(window->hover().isSet());
  pointAt(middleOf({2, 5}));
  EXPECT_EQ(window->game().Look({2, 6}, window->hover()).arrow, 4) << "up and left, beside the left end";

  clickCell({2, 5});
  for (const Cell& c : {Cell{2, 5}, Cell{3, 5}, Cell{4, 5}}) EXPECT_EQ(shownAt(c), "blue");
  for (const Cell& c : {Cell{2, 6}, Cell{3, 6}, Cell{4, 6}}) EXPECT_EQ(shownAt(c), "wood");
  EXPECT_EQ(status(), "Red's turn ");
  // The one click sound comes from the move; the two selecting clicks made none.
  EXPECT_EQ(played(shell::SND_CLICK), 1);

  clickCell({5, 1});
  EXPECT_EQ(shownAt({5, 1}), "light");
  clickCell({5, 2});
  EXPECT_EQ(shownAt({5, 2}), "light") << "a pair";
  clickCell({4, 0});
  EXPECT_EQ(shownAt({5, 1}), "red") << "a new selection";
  EXPECT_EQ(shownAt({5, 2}), "red");
  EXPECT_EQ(shownAt({4, 0}), "light");
  clickCell({4, 0});
  EXPECT_EQ(shownAt({4, 0}), "red") << "clicked again: unmarked";
  EXPECT_EQ(sounds->beeps, 0);

  // On a person's turn New Game works in the middle of a game. {2, 6} was emptied by Blue's move,
  // so blue there shows that the board was set up and painted again.
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "");
  EXPECT_EQ(shownAt({2, 6}), "blue");
}

TEST_F(AbaloneWindowTest, TheComputerShowsItsGroupOnOneTickAndMovesItOnTheNext) {
  // wgf1 lets Red start, and the opponent is still the computer by default, so Continue starts the
  // timer at once.
  choose("wgf1");
  pressContinue();
  EXPECT_EQ(status(), "Red's turn ");
  EXPECT_TRUE(timer()->isActive());
  const std::string start = abalone_test::PictureOf(window->game().board());

  clickCell({2, 6});
  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 2) << "the click and New Game are refused during the computer's turn";
  EXPECT_FALSE(continueShown());

  // The real timer: one tick shows the group, the next one moves it.
  std::vector<std::string> ticks;
  // Qt calls slots in the order they were connected, so this one runs after the window's own and
  // sees the board as that tick left it.
  QObject::connect(timer(), &QTimer::timeout, window, [&] {
    const bool moved = abalone_test::PictureOf(window->game().board()) != start;
    ticks.push_back(moved ? "moved" : window->game().board().abSelFirst.isSet() ? "shown" : "nothing");
  });
  // The wait gives up after 60 times 50 ms, three seconds, while two ticks of 500 ms need about
  // one. qWait runs the event loop, without which the timer could not fire.
  for (int wait = 0; wait < 60 && ticks.size() < 2; ++wait) QTest::qWait(50);
  ASSERT_EQ(ticks, (std::vector<std::string>{"shown", "moved"}));
  EXPECT_FALSE(timer()->isActive()) << "Blue is a person";
  EXPECT_EQ(status(), "Blue's turn ");
  EXPECT_EQ(played(shell::SND_CLICK), 1);

  // Whatever Red chose, this move is open: Red's marbles start in rows 0 to 2 and advance one row
  // at most, so {2, 5} is still empty.
  clickCell({2, 6});
  clickCell({2, 5});
  EXPECT_EQ(status(), "Red's turn ");
  EXPECT_TRUE(timer()->isActive());
  // From here the steps are called directly, so the shown group can be examined without racing the
  // next tick.
  window->AbaloneComputerStep();
  const Cell shown = window->game().board().abSelFirst;
  ASSERT_TRUE(shown.isSet());
  EXPECT_EQ(shownAt(shown), "light") << "the chosen group is marked";
  shell_test::SaveShot(window, "abalone_computer_shows.png");
  window->AbaloneComputerStep();
  EXPECT_EQ(status(), "Blue's turn ");
  EXPECT_FALSE(timer()->isActive());
}

TEST_F(AbaloneWindowTest, AClickDuringTheMoveSoundIsRefused) {
  startHumanGame();
  clickCell({2, 6});
  // A second click already waiting when the move starts: the move's sound lets it in.
  const QPoint other = middleOf({3, 6});
  // Posted events wait in the queue, which also takes ownership of them. Press and release are
  // both posted so that together they make a whole click.
  QCoreApplication::postEvent(board(), new QMouseEvent(QEvent::MouseButtonPress, QPointF(other),
                                                       board()->mapToGlobal(QPointF(other)), Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(board(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(other),
                                                       board()->mapToGlobal(QPointF(other)), Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
  clickCell({2, 5});
  // Anything still waiting is delivered now, before the beeps are counted.
  QCoreApplication::processEvents();
  // The beep is the real proof of the refusal. With Red to move, a click on the blue {3, 6} would
  // select nothing anyway, but it would be ignored silently.
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(window->game().toMove(), kRed);
  EXPECT_FALSE(window->game().board().abSelFirst.isSet()) << "the waiting click selected nothing";
  EXPECT_EQ(window->game().board().At({3, 6}), kBlue);
}

TEST_F(AbaloneWindowTest, TheSixthMarblePushedOffWinsAndFillsTheTray) {
  startHumanGame();
  AbaloneBoard& b = window->game().boardForTests();
  b.Clear();
  // Nine red marbles, so five count as gone already and the push makes it 14 - 8 = 6.
  for (const Cell& c : {Cell{4, 0}, Cell{5, 0}, Cell{6, 0}, Cell{7, 0}, Cell{8, 0}, Cell{3, 1}, Cell{4, 1}, Cell{5, 1},
                        Cell{8, 4}})
    b.Set(c, kRed);
  // Blue's fourteen: the pair beside the red corner marble and the two back rows.
  for (const Cell& c : {Cell{6, 4}, Cell{7, 4}, Cell{2, 6}}) b.Set(c, kBlue);
  for (int x = 0; x <= 5; ++x) b.Set({x, 7}, kBlue);
  // All fourteen blue marbles must be on the board, because the tray is worked out from the
  // missing ones and Red's has to stay empty.
  for (int x = 0; x <= 4; ++x) b.Set({x, 8}, kBlue);
  clickCell({6, 4});
  clickCell({7, 4});
  pointAt(middleOf({8, 4}));
  // Direction 0 is to the right. The target cell holds the red marble to be pushed, so an arrow
  // appears over an occupied cell too.
  EXPECT_EQ(window->game().Look({7, 4}, window->hover()).arrow, 0);
  clickCell({8, 4});
  EXPECT_EQ(status(), "Blue won");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  for (int place = 0; place < kTrayPlaces; ++place) {
    EXPECT_EQ(trayShows(kBlue, place), "red") << "Blue's tray holds the red marbles pushed off, place " << place;
    EXPECT_EQ(trayShows(kRed, place), "wood") << place;
  }
  shell_test::SaveShot(window, "abalone_won.png");

  clickCell({0, 8});
  EXPECT_EQ(shownAt({0, 8}), "blue") << "nothing is selected after the end";
  EXPECT_FALSE(timer()->isActive());
  // New Game empties the tray at once, without waiting for Continue.
  action("newg")->trigger();
  for (int place = 0; place < kTrayPlaces; ++place) EXPECT_EQ(trayShows(kBlue, place), "wood") << place;
}

TEST_F(AbaloneWindowTest, ClosingDuringTheComputersTurnStopsItsTimer) {
  choose("wgf1");
  pressContinue();
  // The group is now shown and its move is due on the next tick, the moment when a timer left
  // running would do harm.
  window->AbaloneComputerStep();
  QPointer<frmAbalone> closed = window;
  host.CloseGame();
  // Closing does not delete the window at once, so its timer can still be looked at here.
  ASSERT_TRUE(closed);
  EXPECT_FALSE(closed->findChild<QTimer*>("Timer1")->isActive());
  // Longer than the 500 ms interval, so a timer still running would have ticked and its move would
  // have played a sound.
  QTest::qWait(600);
  EXPECT_TRUE(sounds->played.empty()) << "no move after the close";
  // A deferred deletion happens only when its event is delivered, so it is flushed before asking
  // whether the window is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);
}

}  // namespace

}  // namespace abalone
