// The Kettrin window played as a new user plays it: a match selected and tipped, a jump that
// crosses two matches, a wrong jump, and the menus.
#include "games/rotation/kettrin/kettrin_window.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_matches.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

namespace kettrin {

namespace {

// Opens the Kettrin window for each test and turns slot numbers into clicks and pixel lookups on
// the board picture.
class KettrinWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    rotation::RegisterRotationWindows();
    main.show();
    window = open<frmKettrin>(QStringLiteral("Kettrin"));
    ASSERT_NE(window, nullptr);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  // Slots are 30 pixels wide and start at the left edge, so slot 5 is clicked at x 165, its
  // middle.
  void clickSlot(int slot) { shell_test::Click(board(), QPoint(30 * slot + 15, 60)); }
  // `at` is measured from the slot's own top left corner, which lets the same point be looked up
  // in the match pictures.
  QRgb shown(int slot, QPoint at) { return board()->pixelAt(30 * slot + at.x(), at.y()); }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  // A new game changes the number of matches, so the action is repeated until eight come up, with
  // a limit that keeps a faulty deal from looping forever. Eight matches fill slots 2 to 9.
  void dealEight() {
    for (int i = 0; i < 10 && window->game().matchTotal() != 8; ++i) action("newg")->trigger();
    ASSERT_EQ(window->game().matchTotal(), 8);
  }

  frmKettrin* window = nullptr;
};

TEST_F(KettrinWindowTest, DrawsNimsMatchesAndJumpsOverTwo) {
  EXPECT_EQ(window->size(), frmKettrin::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Arrange the matches, by clicking, to groups of 2"));
  EXPECT_EQ(action("rsg")->text(), "Retry the same Game");
  dealEight();
  const QImage& standing = shell::ArtPicture(shell::kMatchUprightArt);
  const QImage& tipped = shell::ArtPicture(shell::kMatchTippedArt);
  // Equal pixels at the same offset show that the match picture is drawn from the slot's corner,
  // unscaled at this point.
  EXPECT_EQ(shown(5, {12, 6}), standing.pixel(12, 6));
  EXPECT_EQ(shown(0, {15, 60}), qRgb(0, 0, 0));
  clickSlot(5);
  EXPECT_EQ(shown(5, {20, 6}), tipped.pixel(20, 6));
  shell_test::SaveShot(window, "kettrin_selected.png");
  // The match in slot 5 passes those in slots 3 and 4 and lands on slot 2; slot 5 is then painted
  // black like the empty slot 0.
  clickSlot(2);
  EXPECT_EQ(window->game().slotStates()[2], kPair);
  EXPECT_EQ(shown(5, {15, 60}), qRgb(0, 0, 0));
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // Slot 6 is selected and slot 8 is its target, with only slot 7 between them. The refusal also
  // drops the selection.
  clickSlot(6);
  clickSlot(8);  // one match between
  EXPECT_EQ(played(shell::SND_O_NO), 1);
  EXPECT_EQ(window->game().selectedSlot(), -1);
  shell_test::SaveShot(window, "kettrin_pair.png");
  // Retry lays the same eight matches again, so slot 5, emptied by the jump, holds a single match
  // once more.
  action("rsg")->trigger();
  EXPECT_EQ(window->game().matchTotal(), 8);
  EXPECT_EQ(window->game().slotStates()[5], kSingle);
}

}  // namespace

}  // namespace kettrin
