// The Senet window played as a new user plays it: options, Continue, throws and clicks
// against the computer and against a second person.
#include "games/race/race_windows.h"
#include "games/race/senet/senet_view.h"
#include "games/race/senet/senet_window.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace senet {

namespace {

// Fixture that opens the window with 1 ms steps, so the computer's turns take little time. A
// failed ASSERT in SetUp keeps the test's body from running, so the tests can use window without
// checking it.
class SenetWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
    window = open<frmSenet>(QStringLiteral("Senet"));
    ASSERT_NE(window, nullptr);
    window->setStepMs(1);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // Asks whether the widget itself was hidden, which does not depend on its parents being visible.
  bool shown(const char* name) { return !child<QWidget>(name)->isHidden(); }
  // The click goes to a fixed point, 20 across and 10 down, so the widget must be larger than
  // that.
  void press(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  QString label() { return child<QLabel>("lblStatus")->text(); }
  void clickSquare(int square) { shell_test::Click(board(), frmSenet::SquareRect(square).center()); }
  // Aims at the tray's first slot, whichever pieces are waiting.
  void clickWaitingTray(int side) { shell_test::Click(board(), frmSenet::TrayRect(side, 0).center()); }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  // A person's turn: throw, then click the first listed move (or nothing on a pass).
  void personTurn() {
    press("cmdRoll");
    SenetGame& game = window->game();
    // A throw without a legal move passes at once and leaves a negative value. Past this line the
    // move list has a first entry to take.
    if (game.throwValue() < 0) return;
    const int move = game.moveList().front();
    if (move == kEnter)
      clickWaitingTray(game.curSide());
    else
      clickSquare(move);
  }

  frmSenet* window = nullptr;
};

// The protected squares' red band and the water's blue one are three pixels wide; an empty
// tray slot is told from a white and from a black piece at a glance.
TEST_F(SenetWindowTest, MarkedSquaresAndTraySlotsReadAtAGlance) {
  const QImage shown = board()->image();
  struct Case {
    int square;
    QColor band;
  };
  for (const Case& c : {Case{14, QColor(255, 0, 0)}, Case{25, QColor(255, 0, 0)}, Case{29, QColor(255, 0, 0)},
                        Case{26, QColor(0, 0, 255)}}) {
    const QRect place = frmSenet::SquareRect(c.square);
    // Walks inwards from the left and the bottom edge. QRect::bottom() is the last row inside the
    // square, so depth 0 is its outermost pixel.
    for (int depth = 0; depth < kBorderPixels; ++depth) {
      EXPECT_EQ(shown.pixelColor(place.left() + depth, place.center().y()), c.band) << c.square << " left " << depth;
      EXPECT_EQ(shown.pixelColor(place.center().x(), place.bottom() - depth), c.band) << c.square << " bottom " << depth;
    }
  }
  // An unmarked square as the counter-check: its third pixel from the left is where a marked
  // square still has its band.
  const QRect plain = frmSenet::SquareRect(5);
  EXPECT_NE(shown.pixelColor(plain.left() + 2, plain.center().y()), QColor(255, 0, 0));

  // The ring of an empty slot against the discs, which fill the slot's middle.
  const auto ring = [](const QImage& slot) {
    // Takes the brighter of two neighbouring rows near the top of the slot, so a ring one pixel
    // higher or lower is still found.
    return std::max(slot.pixelColor(kSlotPixels / 2, 2).lightness(), slot.pixelColor(kSlotPixels / 2, 3).lightness());
  };
  const int empty = ring(SlotPicture(kWhite, false));
  EXPECT_GT(empty - ring(SlotPicture(kBlack, true)), 60) << "lighter than a black piece";
  const QColor middle = SlotPicture(kWhite, false).pixelColor(kSlotPixels / 2, kSlotPixels / 2);
  // The ring tells an empty slot from a black piece; the dark middle tells it from a white one.
  EXPECT_GT(SlotPicture(kWhite, true).pixelColor(kSlotPixels / 2, kSlotPixels / 2).lightness() - middle.lightness(), 60)
      << "hollow, unlike a white piece";
  shell_test::SaveShot(window, "senet_marks.png");
}

TEST_F(SenetWindowTest, AGameAgainstTheComputerRunsToItsEnd) {
  EXPECT_EQ(window->size(), frmSenet::kSize);
  EXPECT_TRUE(shown("cmdCont"));
  EXPECT_FALSE(shown("cmdRoll"));
  EXPECT_EQ(label(), "Ready");
  EXPECT_TRUE(action("mnuVariant0")->isChecked());
  EXPECT_TRUE(action("oppo1")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  shell_test::SaveShot(window, "senet_start.png");
  clickSquare(0);
  EXPECT_EQ(window->game().at(0), window->game().firstSide()) << "clicks wait for Continue";
  action("mnuVariant2")->trigger();
  // Five pieces each fill squares 0 to 9, and the even ones belong to the side that begins.
  EXPECT_EQ(window->game().at(8), window->game().firstSide()) << "five pieces each at once";
  action("wgf0")->trigger();
  press("cmdCont");
  EXPECT_FALSE(shown("cmdCont"));
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label(), "Throw the sticks");
  EXPECT_TRUE(shown("cmdRoll"));
  personTurn();
  shell_test::SaveShot(window, "senet_play.png");
  EXPECT_EQ(window->game().curSide(), kWhite) << "the computer's turn ran to its end";
  // The cap keeps an endless game from hanging the test; the assertion after the loop then fails.
  for (int turn = 0; turn < 400 && !window->game().gameStopped(); ++turn) personTurn();
  ASSERT_TRUE(window->game().gameStopped());
  EXPECT_TRUE(label() == "White won" || label() == "Black won");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  shell_test::SaveShot(window, "senet_end.png");
}

TEST_F(SenetWindowTest, ClicksDuringTheComputersTurnAreRefusedAndNewGameStopsIt) {
  // Slower steps than the fixture's, so that the probes below fall within the computer's turn.
  window->setStepMs(20);
  // Lets black, the computer, begin, so pressing Continue starts its turn at once.
  action("wgf1")->trigger();
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().computerToMove(); },
                                       [&] { clickSquare(1); }, [&] { press("cmdCont"); }));
  // A refused click answers with a beep and does not disturb the computer, which still ends its
  // turn and leaves white to move.
  EXPECT_GE(sounds->beeps, 1);
  EXPECT_EQ(window->game().curSide(), kWhite);
  // This time the computer's reply to white's move is interrupted by a new game.
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().computerToMove(); },
                                       [&] { action("newg")->trigger(); }, [&] { personTurn(); }));
  // Longer than two steps of 20 ms, so a step left over from the stopped turn would have run by
  // now and changed the label or the button.
  QTest::qWait(50);
  EXPECT_TRUE(shown("cmdCont"));
  EXPECT_EQ(label(), "Ready");
}

TEST_F(SenetWindowTest, TwoPeopleTakeTurnsByClicks) {
  // Set before Continue, since the options are disabled once play has begun.
  action("oppo0")->trigger();
  action("wgf1")->trigger();
  press("cmdCont");
  EXPECT_EQ(window->game().curSide(), kBlack);
  EXPECT_TRUE(shown("cmdRoll")) << "black is a person now";
  // The dice are not scripted, but a move and a pass both hand the turn over, so the side to move
  // is known either way.
  personTurn();
  EXPECT_EQ(window->game().curSide(), kWhite);
  personTurn();
  EXPECT_EQ(window->game().curSide(), kBlack);
}

}  // namespace

}  // namespace senet
