// The Osmerk window played as a new user plays it: Continue, pennies clicked with the
// computer answering, a click refused while a move is shown, and the Moves menu.
#include "games/rotation/common/stone_grid_view.h"
#include "games/rotation/osmerk/osmerk_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace osmerk {

namespace {

// Drives the real window by mouse clicks and menu actions, then compares the caption and recorded
// sounds with the state of the game behind it. SetUp opens the window, and each test still has to
// press Continue before pennies can be played. A click returns only after the move, and the
// computer's answer if there is one, has been carried out, so the checks can follow directly.
class OsmerkWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmOsmerk>(QStringLiteral("Osmerk"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use window
    // without checking it.
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // isHidden reports the widget's own hidden flag and does not depend on whether its parents are
  // on screen.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickPlace(int row, int column) {
    // The offset moves the click from the corner to a point inside the place.
    shell_test::Click(board(), rotation::StonePlaceCorner(row, column) + QPoint(16, 16));
  }
  // The first penny of the first row that holds one.
  bool clickFirstPenny() {
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (window->game().penny(row, column)) {
          clickPlace(row, column);
          return true;
        }
    return false;
  }
  int total() const {
    const RowCounts r = window->game().rowCounts();
    return r[0] + r[1] + r[2] + r[3];
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmOsmerk* window = nullptr;
};

TEST_F(OsmerkWindowTest, AGameAgainstLevelThreeWithMovesTakenBack) {
  EXPECT_EQ(window->size(), frmOsmerk::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Your side is left."));
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(action("oppo3")->isChecked());
  EXPECT_EQ(action("mvs0")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
  EXPECT_EQ(child<QMenu>("frfr24512")->title(), "Moves");
  shell_test::SaveShot(window, "osmerk_start.png");
  action("wgf0")->trigger();
  pressContinue();
  EXPECT_EQ(status(), "Your turn");
  // The player's click on the leftmost penny takes exactly one and the computer takes at least
  // one, hence a drop of two or more.
  const int before = total();
  clickFirstPenny();
  EXPECT_LE(total(), before - 2) << "the penny and the computer's answer";
  EXPECT_EQ(window->game().movesMade(), 2);
  EXPECT_EQ(status(), "Your turn");
  shell_test::SaveShot(window, "osmerk_play.png");
  // One step back undoes only the computer's answer, so it is Oppo's turn with one move made. The
  // computer must not answer by itself here, or the move could never be taken back.
  action("mvs0")->trigger();
  EXPECT_EQ(window->game().movesMade(), 1);
  EXPECT_EQ(status(), "Oppo's turn");
  EXPECT_EQ(window->game().movesMade(), 1) << "the computer waits for Move now";
  action("mvs1")->trigger();
  EXPECT_EQ(window->game().movesMade(), 2);
  // Back and then forward replays the kept answer, so the counts of moves made and kept agree
  // again.
  action("mvs0")->trigger();
  action("mvs2")->trigger();
  EXPECT_EQ(window->game().movesMade(), 2);
  EXPECT_EQ(window->game().movesKept(), 2);
  // The limit stops a broken game from looping forever. Each turn removes at least one penny, and
  // four rows of seven hold 28, so 40 turns are ample.
  for (int turn = 0; turn < 40 && window->game().endState() != 2; ++turn) {
    if (total() == 1) break;
    clickFirstPenny();
  }
  EXPECT_EQ(window->game().endState(), 2);
  EXPECT_TRUE(status() == "Oppo won" || status() == "You won");
  // The end sound must come once for the whole game, not again at later updates.
  EXPECT_EQ(played(shell::SND_OVER), 1);
}

TEST_F(OsmerkWindowTest, AClickWhileAMoveIsShownIsRefusedWithTheBeep) {
  action("wgf0")->trigger();
  // With this opponent no computer answers: one move is made and the turn stays with Oppo.
  action("oppo0")->trigger();
  pressContinue();
  // Rings are up only while a move is shown, so they mark the moment for the second click. Had it
  // been accepted, it would have counted as Oppo's move.
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().anyRinged(); }, [&] { clickFirstPenny(); },
                                       [&] { clickFirstPenny(); }));
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(window->game().movesMade(), 1);
  EXPECT_EQ(status(), "Oppo's turn");
}

}  // namespace

}  // namespace osmerk
