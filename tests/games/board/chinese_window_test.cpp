// The Chinese Checkers window played as a new user plays it: opened from the game table, set
// up on its panel, marbles dragged by the mouse, computer seats moved by their timer's ticks.
#include "games/board/chinese/chinese_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "chinese_test_boards.h"
#include "games/board/board_windows.h"
#include "games/board/chinese/chinese_board_view.h"
#include "games/board/chinese/chinese_computer.h"
#include "games/board/chinese/chinese_setup_view.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace chinese {
namespace {

// Each test drives the window through its widgets, which the helpers look up by name. No test
// waits for a timer: turnTick, moveTick and blinkTick are called directly, which keeps the tests
// quick and fixes the order of events.
class ChineseWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    board::RegisterBoardWindows();
    main.show();
  }

  frmChinese* openChinese() { return open<frmChinese>(QStringLiteral("Chinese Checkers")); }
  QComboBox* list(const QString& name) { return child<QComboBox>(name.toLatin1().constData()); }
  QString label(int seat) { return child<QLabel>(QStringLiteral("lblPlayerStatus%1").arg(seat).toLatin1())->text(); }
  // isHidden looks at the widget's own state, while isVisible would also turn false when a parent
  // is not on screen.
  bool labelShown(int seat) {
    return !child<QLabel>(QStringLiteral("lblPlayerStatus%1").arg(seat).toLatin1())->isHidden();
  }
  bool markerShown(int seat) {
    return !child<QLabel>(QStringLiteral("imgTurnBlink%1").arg(seat).toLatin1())->isHidden();
  }
  QTimer* timer(const char* name) { return child<QTimer>(name); }
  void press(const char* button) { QTest::mouseClick(child<QWidget>(button), Qt::LeftButton, {}, QPoint(20, 10)); }

  // Drags a marble by its picture to the hole.
  void drag(frmChinese* w, int marble, Cell to) {
    // The start is where the marble is drawn now, not its start hole, so a marble can be dragged
    // again after it has moved. Both points are in picBoard's own coordinates.
    shell_test::Drag(child<QWidget>("picBoard"), w->marblePoint(marble).toPoint(), HoleCentre(to).toPoint());
  }
  // Lets the move timer show the move to its end.
  static void finishMove(frmChinese* w) {
    // A move already over gets no tick. The cap of 100 lets a move that never ends fail the checks
    // after it, where it would otherwise hang the run.
    for (int tick = 0; w->game().moving() && tick < 100; ++tick) w->moveTick();
  }
  // The computer seat to move takes its turn at the turn timer's tick.
  static void computerTurn(frmChinese* w) {
    ASSERT_TRUE(w->game().computerToMove());
    w->turnTick();
    finishMove(w);
  }
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), 9)); }
};

TEST_F(ChineseWindowTest, TwoSeatsAPersonAgainstTheComputer) {
  frmChinese* w = openChinese();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmChinese::kSize);
  EXPECT_EQ(status(), "") << "the title alone";
  EXPECT_TRUE(shell::gHelpText.startsWith("Chinese Checkers is played on a star-shaped game board."));
  EXPECT_FALSE(w->setupPanel()->isHidden());
  // Milliseconds: a computer seat waits 1800 before it moves, each further hop takes 900, and the
  // marker changes every 200. Only the settings are checked here.
  EXPECT_EQ(timer("tmrTurn")->interval(), 1800);
  EXPECT_EQ(timer("tmrMove")->interval(), 900);
  EXPECT_EQ(timer("tmrTurnBlink")->interval(), 200);
  for (const char* t : {"tmrTurn", "tmrMove", "tmrTurnBlink"}) EXPECT_FALSE(timer(t)->isActive()) << t;

  // The panel as it first shows.
  EXPECT_EQ(list("cboNumPlayer")->currentText(), "2");
  const char* names[] = {"You", "Oppo", "PC", "Comp", "AI", "CPU"};
  // With two players only rows 1 and 2 show; rows 3 to 6 are hidden but already hold their names
  // and colours.
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(list(QStringLiteral("cboName%1").arg(row))->currentText(), names[row - 1]);
    EXPECT_EQ(list(QStringLiteral("cboColor%1").arg(row))->currentText(), kColourNames[std::size_t(row - 1)]);
    EXPECT_EQ(list(QStringLiteral("cboName%1").arg(row))->isHidden(), row > 2);
  }
  EXPECT_EQ(list("cboStatus1")->count(), 1);
  EXPECT_EQ(list("cboStatus2")->currentText(), "Computer");
  EXPECT_EQ(list("cboStatus3")->currentText(), "Computer");
  // Each list shows the arrow of a drop-down list in its right end.
  for (QComboBox* shown : w->setupPanel()->findChildren<QComboBox*>()) {
    if (shown->isHidden()) continue;
    const QImage look = shown->grab().toImage();
    int dark = 0;
    // The patch is 7 rows high about the middle and 16 columns wide, from width - 17 to width - 2.
    // Of its 112 pixels at least 8 must be darker than grey 90.
    for (int y = look.height() / 2 - 3; y <= look.height() / 2 + 3; ++y)
      for (int x = look.width() - 17; x < look.width() - 1; ++x) dark += qGray(look.pixel(x, y)) < 90;
    EXPECT_GE(dark, 8) << shown->objectName().toStdString();
  }
  shell_test::SaveShot(w, "chinese_setup.png");

  press("cmdStart");
  EXPECT_TRUE(w->setupPanel()->isHidden());
  EXPECT_TRUE(timer("tmrTurn")->isActive());
  EXPECT_TRUE(timer("tmrTurnBlink")->isActive());
  EXPECT_FALSE(timer("tmrMove")->isActive());
  EXPECT_EQ(label(1), "You\nPlaying");
  // With two players the panel's second row becomes seat 4, not seat 2.
  EXPECT_EQ(label(4), "Oppo\nPlaying");
  for (int seat : {2, 3, 5, 6}) EXPECT_FALSE(labelShown(seat)) << seat;

  // Seat 1's marker blinks; seat 4's stays shown.
  EXPECT_TRUE(markerShown(1));
  w->blinkTick();
  EXPECT_FALSE(markerShown(1));
  EXPECT_TRUE(markerShown(4));
  w->blinkTick();
  EXPECT_TRUE(markerShown(1));

  // Nothing happens on refused drops: the computer's marble, an occupied hole, a hole out of reach.
  drag(w, 31, {9, 4});
  drag(w, 9, {8, 13});
  drag(w, 9, {9, 8});
  EXPECT_EQ(w->game().board().marbleCell(9), StartCell(9));
  EXPECT_EQ(w->marblePoint(9), HoleCentre(StartCell(9))) << "back in its hole";
  EXPECT_EQ(clicks(), 0);
  w->turnTick();
  EXPECT_EQ(w->game().currentSeat(), 1) << "the computer waits for its turn";

  drag(w, 9, {9, 12});
  EXPECT_EQ(w->game().board().marbleCell(9), (Cell{9, 12}));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(w->game().currentSeat(), 4);
  EXPECT_TRUE(timer("tmrTurn")->isActive()) << "the computer moves at its next tick";
  EXPECT_FALSE(timer("tmrMove")->isActive());

  drag(w, 8, {8, 12});
  EXPECT_EQ(w->game().board().marbleCell(8), StartCell(8)) << "not the person's turn";
  computerTurn(w);
  EXPECT_EQ(w->game().currentSeat(), 1);
  int moved = 0;
  // Seat s owns marbles (s - 1) * 10 + 1 to s * 10, so seat 4 has 31 to 40; just one of them may
  // have left its start cell.
  for (int m = 31; m <= 40; ++m) moved += w->game().board().marbleCell(m) != StartCell(m) ? 1 : 0;
  EXPECT_EQ(moved, 1);
  // One click is the person's step. The computer adds one for each hop, and its move may be a
  // chain, so the total has only a lower bound.
  EXPECT_GE(clicks(), 2);
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "chinese_two_seats.png");
}

TEST_F(ChineseWindowTest, AChainOfJumpsIsShownHopByHop) {
  frmChinese* w = openChinese();
  ASSERT_NE(w, nullptr);
  // Seat 4 becomes a person too, so the test can place its marbles by dragging and no computer
  // move disturbs the position.
  list("cboStatus2")->setCurrentIndex(list("cboStatus2")->findText("Human"));
  press("cmdStart");
  // This step does two jobs: it empties (8, 13), where marble 3 lands first, and puts marble 8 on
  // (8, 12), which marble 3 then jumps. Marble 37's step passes the turn back to seat 1.
  drag(w, 8, {8, 12});  // (8, 13) up-left
  drag(w, 37, {7, 4});  // (7, 3) down-left
  const int before = clicks();
  drag(w, 3, {7, 11});  // (9, 15) over (9, 14) to (8, 13), over (8, 12) to (7, 11)
  EXPECT_TRUE(w->game().moving());
  EXPECT_EQ(w->marblePoint(3), HoleCentre({8, 13})) << "the first landing at once";
  EXPECT_TRUE(timer("tmrMove")->isActive());
  // The drop itself showed the first of the two hops, so one tick shows the second and ends the
  // move.
  w->moveTick();
  EXPECT_FALSE(w->game().moving());
  EXPECT_EQ(w->marblePoint(3), HoleCentre({7, 11}));
  EXPECT_EQ(clicks() - before, 2) << "a click on each hop";
  EXPECT_FALSE(timer("tmrMove")->isActive());
  EXPECT_EQ(w->game().currentSeat(), 4);
  EXPECT_EQ(label(4), "Oppo\nPlaying");
}

TEST_F(ChineseWindowTest, NewGameCancelGoesOnWhereItWas) {
  frmChinese* w = openChinese();
  ASSERT_NE(w, nullptr);
  press("cmdCancel");
  EXPECT_TRUE(w->setupPanel()->isHidden());
  EXPECT_FALSE(w->game().running()) << "no game yet";
  action("mnuNew")->trigger();
  press("cmdStart");
  // Moves one marble so that the paused game differs from a fresh one; otherwise the checks after
  // Cancel could not tell them apart.
  drag(w, 9, {9, 12});
  const Cell where = w->game().board().marbleCell(9);
  action("mnuNew")->trigger();
  EXPECT_FALSE(w->setupPanel()->isHidden());
  for (const char* t : {"tmrTurn", "tmrMove", "tmrTurnBlink"}) EXPECT_FALSE(timer(t)->isActive()) << t;
  // Stopped timers are not the whole pause: a tick that arrives while the panel is up must be
  // refused as well.
  w->turnTick();
  EXPECT_EQ(w->game().currentSeat(), 4) << "paused behind the panel";
  drag(w, 31, {9, 4});
  action("mnuNew")->trigger();  // the panel is up already: nothing
  press("cmdCancel");
  EXPECT_TRUE(timer("tmrTurn")->isActive());
  EXPECT_TRUE(timer("tmrTurnBlink")->isActive());
  EXPECT_EQ(w->game().board().marbleCell(9), where);
  EXPECT_EQ(w->game().currentSeat(), 4);
  action("mnuNew")->trigger();
  press("cmdStart");
  EXPECT_EQ(w->game().board().marbleCell(9), StartCell(9)) << "a new game";
  EXPECT_EQ(w->game().currentSeat(), 1);
}

TEST_F(ChineseWindowTest, SixSeatsTwoPeopleAndFourComputers) {
  frmChinese* w = openChinese();
  ASSERT_NE(w, nullptr);
  QComboBox* count = list("cboNumPlayer");
  count->setCurrentIndex(count->findText("6"));
  for (int row = 1; row <= 6; ++row) EXPECT_FALSE(list(QStringLiteral("cboColor%1").arg(row))->isHidden());
  list("cboStatus2")->setCurrentIndex(list("cboStatus2")->findText("Human"));
  // Taking a colour another row holds swaps the two, which keeps the six colours distinct.
  QTest::keyClick(list("cboColor2"), Qt::Key_Up);  // row 2 takes blue, row 1 gets its cyan
  EXPECT_EQ(list("cboColor2")->currentText(), "Blue");
  EXPECT_EQ(list("cboColor1")->currentText(), "Cyan");
  QComboBox* name = list("cboName3");
  name->setEditText(QStringLiteral("Marvin"));
  press("cmdStart");

  for (int seat = 1; seat <= 6; ++seat) EXPECT_TRUE(labelShown(seat)) << seat;
  EXPECT_EQ(label(3), "Marvin\nPlaying");
  // The colour is kept as an index into kColourNames: Cyan is 1 and Blue 0, so rows 1 and 2 have
  // changed places.
  EXPECT_EQ(w->game().player(1).colour, 1);
  EXPECT_EQ(w->game().player(2).colour, 0);

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The two people move a marble each towards their targets, chosen as the computer would.
    for (int seat : {1, 2}) {
      ASSERT_EQ(w->game().currentSeat(), seat);
      ASSERT_TRUE(w->game().personToMove());
      // The people's choices use fixed seeds, from 1 and 2 in round 0 to 21 and 22 in round 2. The
      // computer seats draw from the program's generator, so positions can still differ between
      // runs.
      shell::RandomSource random(static_cast<std::uint32_t>(round * 10 + seat));
      const std::optional<MarbleMove> move = ComputerMarbleMove(w->game().board(), seat, random);
      ASSERT_TRUE(move);
      drag(w, move->marble, move->to);
      finishMove(w);
      EXPECT_EQ(w->game().board().marbleCell(move->marble), move->to);
    }
    for (int seat = 3; seat <= 6; ++seat) {
      ASSERT_EQ(w->game().currentSeat(), seat);
      computerTurn(w);
      for (int m = (seat - 1) * 10 + 1; m <= seat * 10; ++m)
        EXPECT_TRUE(MayStopAt(w->game().board().marbleCell(m), seat));
    }
  }
  EXPECT_EQ(w->game().currentSeat(), 1);
  shell_test::SaveShot(w, "chinese_six_seats.png");
}

// A whole game by drags against the computer: the person makes the moves the computer would.
TEST_F(ChineseWindowTest, AGamePlayedToItsEndShowsBothWinners) {
  frmChinese* w = openChinese();
  ASSERT_NE(w, nullptr);
  // The computer draws from the program's generator, which the window seeded from the clock:
  // seeded here, the game is one that both seats finish (some end stuck, see the rules' tests).
  shell::SharedRandom().seed(5);
  press("cmdStart");
  // The person's choices come from a generator of their own, so they use up no draws of the shared
  // one seeded above.
  shell::RandomSource random(11);
  // The cap counts the turns of both seats; reaching it leaves the game running, which fails the
  // first check after the loop.
  for (int move = 0; w->game().running() && move < 1500; ++move) {
    if (w->game().computerToMove()) {
      computerTurn(w);
      continue;
    }
    ASSERT_TRUE(w->game().personToMove());
    // ComputerMarbleMove may return nothing. Then the lowest-numbered marble with a reachable move
    // makes its first one, so that the turn is still played.
    std::optional<MarbleMove> next = ComputerMarbleMove(w->game().board(), 1, random);
    for (int m = 1; !next && m <= 10; ++m)
      if (const auto any = w->game().board().ReachableMoves(m); !any.empty()) next = any.front();
    ASSERT_TRUE(next);
    drag(w, next->marble, next->to);
    finishMove(w);
  }
  EXPECT_FALSE(w->game().running());
  for (const char* t : {"tmrTurn", "tmrMove", "tmrTurnBlink"}) EXPECT_FALSE(timer(t)->isActive()) << t;
  EXPECT_EQ(label(1), "You\nWon");
  EXPECT_EQ(label(4), "Oppo\nWon");
  shell_test::SaveShot(w, "chinese_both_won.png");
  EXPECT_TRUE(markerShown(1));
  EXPECT_TRUE(markerShown(4));
  w->blinkTick();
  EXPECT_TRUE(markerShown(1)) << "nothing blinks once the game is over";
  EXPECT_EQ(status(), "");
}

TEST_F(ChineseWindowTest, TicksAfterClosingDoNothing) {
  // QPointer turns null when the window is destroyed, so the test can tell closed from deleted; a
  // plain pointer would dangle at the last check.
  QPointer<frmChinese> w = openChinese();
  ASSERT_TRUE(w);
  press("cmdStart");
  // Leaves the computer to move, so that a turn tick would have something to do if closing did not
  // prevent it.
  drag(w, 9, {9, 12});
  host.CloseGame();
  ASSERT_TRUE(w);
  for (QTimer* t : w->findChildren<QTimer*>()) EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
  const int before = clicks();
  w->turnTick();
  w->moveTick();
  w->blinkTick();
  EXPECT_EQ(w->game().currentSeat(), 4);
  EXPECT_EQ(clicks(), before);
  // Closing leaves the window alive with its deletion posted; delivering that event here destroys
  // it, after the ticks have been tried.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
}

}  // namespace
}  // namespace chinese
