// The Fellmar window played as a new user plays it: the row drawn, one-way moves by clicks,
// retrying the same start and the solved caption.
#include "games/rotation/fellmar/fellmar_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

namespace fellmar {

namespace {

// Plays on the real window: clicks go to the board surface, colours are read from a grab of the
// whole window, and moves are checked against the game's row.
class FellmarWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmFellmar>(QStringLiteral("Fellmar 1D"));
    // Stops a test before its body if the window did not open, so the bodies use window unchecked.
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // A point in window coordinates. A click needs board coordinates, so clickField subtracts the
  // board's corner, while shown reads the window grab and uses the point as it is.
  QPoint middleOf(int field) { return frmFellmar::FieldCorner(field) + QPoint(16, 17); }
  void clickField(int field) { shell_test::Click(board(), middleOf(field) - frmFellmar::kBoardCorner); }
  QRgb shown(int field) { return window->grab().toImage().pixel(middleOf(field)); }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmFellmar* window = nullptr;
};

TEST_F(FellmarWindowTest, ClicksMovePiecesOneWayAndRetryRestoresTheStart) {
  EXPECT_EQ(window->size(), frmFellmar::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Swap the sides of the pieces."));
  EXPECT_EQ(action("rtg")->text(), "Retry the same Game");
  EXPECT_EQ(action("rtg")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  const Row start = window->game().fieldState();
  EXPECT_EQ(start[4], kEmpty);
  // Compares brightness with a wide margin instead of exact colours, so the check does not depend
  // on the shading of the pieces.
  EXPECT_GT(qGray(shown(3)), qGray(shown(5)) + 80) << "white left, black right";
  // Field 4 is empty at the start, so its pixel serves as the reference for an uncovered field.
  const QRgb felt = shown(4);
  shell_test::SaveShot(window, "fellmar_start.png");

  // Must neither move nor sound; the count of two clicks further down covers this one too.
  clickField(4);  // empty
  clickField(3);  // white slides right
  EXPECT_EQ(window->game().fieldState()[4], kWhite);
  EXPECT_EQ(shown(3), felt);
  // White now stands on 4 and field 3 behind it is free, so black goes from 5 to 3.
  clickField(5);  // black jumps left over the white
  EXPECT_EQ(window->game().fieldState()[3], kBlack);
  // Fields 3 and 4 now hold the black and the white just moved, so this white can neither slide
  // nor jump.
  clickField(2);  // the next two taken
  EXPECT_EQ(window->game().fieldState()[2], kWhite);
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  shell_test::SaveShot(window, "fellmar_played.png");
  action("rtg")->trigger();
  EXPECT_EQ(window->game().fieldState(), start);
  EXPECT_EQ(shown(4), felt);
}

TEST_F(FellmarWindowTest, TheSolvingMoveShowsTheSmiley) {
  // Sets the game two moves before the end, so the smiley is reached by real clicks whatever start
  // was dealt.
  window->game().rowForTests() = Row{0, 0, kBlack, kWhite, 0, kBlack, kWhite, 0, 0};
  clickField(3);
  clickField(5);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  // Two moves but one click sound, because the solving move plays the ovation instead.
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // Field 4 holds a white with field 5 empty, so the move would be legal in play. Only the lock
  // keeps the count at 2.
  clickField(4);
  EXPECT_EQ(window->game().moveCount(), 2) << "locked once solved";
  shell_test::SaveShot(window, "fellmar_solved.png");
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
}

}  // namespace

}  // namespace fellmar
