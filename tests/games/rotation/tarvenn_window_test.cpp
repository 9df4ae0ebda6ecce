// The Tarvenn window played as a new player would: opened from the game table on the start
// position with "Continue", the level chosen under "Skill", the mix, clicks on balls of both
// rings with each button, a crossing taking none, the win shown with ":-)" and New Game.
#include "games/rotation/tarvenn/tarvenn_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_ring_balls.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace tarvenn {
namespace {

// Drives the window through its menu actions, its button and clicks on the balls, and compares
// what it draws with the pictures the balls should have.
class TarvennWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmTarvenn* open() { return GameWindowTest::open<frmTarvenn>(QStringLiteral("Tarvenn")); }
  // The corner's fractions are cut off before 8 is added, which gives whole pixels inside the
  // ball. The offset matches the pixel (8, 8) that the tests read from the ball pictures.
  static QPoint middleOf(int slot) {
    const QPointF corner = frmTarvenn::slotPos(slot);
    return QPoint(static_cast<int>(corner.x()) + 8, static_cast<int>(corner.y()) + 8);
  }
  static void press(frmTarvenn* w, int slot, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(w->board(), middleOf(slot), button);
  }
  // Reads the same point that press() clicks, so one helper fixes both where a ball is hit and
  // where its colour is checked.
  static QRgb shown(frmTarvenn* w, int slot) {
    const QPoint at = middleOf(slot);
    return w->board()->pixelAt(at.x(), at.y());
  }
  // Bound when the fixture is constructed, right after its base class, so `sounds` must already
  // hold its object by then. Being a reference, it follows each sound played later.
  std::vector<int>& played = sounds->played;
};

TEST_F(TarvennWindowTest, OpensOnTheStartPositionWithContinueAndLevelFive) {
  frmTarvenn* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(195, 144));
  EXPECT_TRUE(shell::gHelpText.startsWith("Rotate the balls in 2 rings"));
  EXPECT_EQ(action("newg")->text(), "New Game");
  // The action numbers run one below the levels: opm0 is level 1, so opm4 is level 5.
  EXPECT_TRUE(action("opm4")->isChecked());
  EXPECT_EQ(action("opm0")->text(), "Level 1 (mixing)");
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_TRUE(!child("cmdCont")->isHidden());
  EXPECT_EQ(w->game().ballColor(), StartPosition());
  // Each slot shows its ball's own picture.
  for (int slot : {0, 10, 11, 22, 23, 33}) {
    // The sampled slots lie on both rings and include the crossings 11 and 22. The ball's code at
    // the slot picks the picture to compare with.
    const QImage& ball = shell::ArtPicture(shell::RingBallName(StartPosition()[static_cast<std::size_t>(slot)]));
    EXPECT_EQ(shown(w, slot), ball.pixel(8, 8)) << slot;
  }
  press(w, 3);
  EXPECT_EQ(w->game().ballColor(), StartPosition()) << "no turns before Continue";
  EXPECT_TRUE(played.empty());
  shell_test::SaveShot(w, "tarvenn_start.png");
}

TEST_F(TarvennWindowTest, ContinueMixesAtTheChosenLevelAndClicksTurnTheRings) {
  frmTarvenn* w = open();
  ASSERT_NE(w, nullptr);
  action("opm0")->trigger();
  EXPECT_TRUE(action("opm0")->isChecked());
  EXPECT_EQ(w->game().mixLevel(), 1);
  shell_test::Click(child("cmdCont"), QPoint(40, 12));
  EXPECT_FALSE(!child("cmdCont")->isHidden());
  // The menu's state is brought up to date by refresh(), so it has to run before the check that
  // "Skill" is off during play.
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  EXPECT_NE(w->game().ballColor(), StartPosition());
  shell_test::SaveShot(w, "tarvenn_mixed.png");

  // A copy of the mixed position, whatever it is. The same turns are applied to it by the rules
  // alone, so the test does not depend on the random mix.
  Balls expected = w->game().ballColor();
  // Left on slot 5 of the first ring is turn 0, right on slot 28 of the second ring is turn 2, and
  // the middle button on slot 2 is turn 1.
  press(w, 5);
  ApplyTurn(expected, 0);
  press(w, 28, Qt::RightButton);
  ApplyTurn(expected, 2);
  press(w, 2, Qt::MiddleButton);
  ApplyTurn(expected, 1);
  EXPECT_EQ(w->game().ballColor(), expected);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK}));
  // The crossings belong to both rings, so neither button can choose a turn there. These clicks
  // must leave the balls and the number of sounds as they were.
  press(w, 11);
  press(w, 22, Qt::RightButton);
  shell_test::Click(w->board(), QPoint(97, 72));  // the middle of the lens, between the balls
  EXPECT_EQ(w->game().ballColor(), expected);
  EXPECT_EQ(played.size(), 3u);
  // Every slot is compared, so a ball that moved in the rules but was not redrawn would show up
  // here.
  for (int slot = 0; slot < kSlots; ++slot)
    EXPECT_EQ(shown(w, slot), shell::ArtPicture(shell::RingBallName(expected[static_cast<std::size_t>(slot)])).pixel(8, 8))
        << slot;
}

TEST_F(TarvennWindowTest, TheLastTurnBackSmilesAndNewGameShowsTheStartAgain) {
  frmTarvenn* w = open();
  ASSERT_NE(w, nullptr);
  // Clicks make turns only after Continue, so the game is started first and its mix then replaced
  // by a position one turn from the start.
  shell_test::Click(child("cmdCont"), QPoint(40, 12));
  Balls almost = StartPosition();
  ApplyTurn(almost, 1);
  w->game().setBalls(almost);
  press(w, 7);  // left: counterclockwise, undoing the clockwise turn
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVATION}));
  // The win ended play. If this click still turned the ring, the balls would leave the start
  // position.
  press(w, 7);
  EXPECT_EQ(w->game().ballColor(), StartPosition());
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(!child("cmdCont")->isHidden());
  // Refreshed again before the check, as New Game has to open the "Skill" menu that play had
  // closed.
  w->gameMenu().refresh();
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
}

}  // namespace
}  // namespace tarvenn
