// The Gimbrel window played as a new player would: opened on the three-colour start with
// "Continue", the variant chosen before play, the shuffle, the four arrows turning the wheels,
// clicks elsewhere doing nothing, and the win shown with ":-)".
#include "games/rotation/gimbrel/gimbrel_window.h"

#include "games/rotation/gimbrel/gimbrel_art.h"
#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace gimbrel {
namespace {

// Clicks the arrows on the board and compares the pieces with the same turns made by TurnWheel on
// a separate copy. Sounds, status and the Continue button show how the window reports each stage
// from start to win.
class GimbrelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmGimbrel* open() { return GameWindowTest::open<frmGimbrel>(QStringLiteral("Gimbrel")); }
  void pressContinue() { shell_test::Click(child("cmdCont"), QPoint(40, 12)); }
  // The turn number is also the index of its arrow, and the click goes to the middle of that
  // arrow's area.
  static void pressArrow(frmGimbrel* w, int turn) {
    shell_test::Click(w->board(), kArrowPlace[static_cast<std::size_t>(turn)].center());
  }
  // Samples one fixed spot within a place, so two places with equal pieces give the same colour.
  static QRgb shown(frmGimbrel* w, int place) {
    const QPoint at = kPlaceCorner[static_cast<std::size_t>(place)] + QPoint(5, 11);
    return w->board()->pixelAt(at.x(), at.y());
  }
  // A reference to the recorder's own list, so sounds played during a test show up without
  // fetching it again.
  std::vector<int>& played = sounds->played;
};

TEST_F(GimbrelWindowTest, OpensOnTheThreeColoursAndAVariantShowsItsStartAtOnce) {
  frmGimbrel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(164, 120));
  EXPECT_TRUE(shell::gHelpText.startsWith("Click on any of 4 arrows"));
  EXPECT_TRUE(action("va0")->isChecked());
  EXPECT_FALSE(child("cmdCont")->isHidden());
  EXPECT_EQ(w->game().slotPiece(), StartPosition(kThreeColours));
  // The start lays one colour on places 0 to 2, the next on 3 to 6 and the last on 7 to 9, so
  // places 0, 4 and 8 sample one of each.
  EXPECT_EQ(shown(w, 0), shown(w, 2));
  EXPECT_NE(shown(w, 0), shown(w, 4));
  EXPECT_NE(shown(w, 4), shown(w, 8));
  shell_test::SaveShot(w, "gimbrel_colours.png");
  pressArrow(w, 0);
  EXPECT_EQ(w->game().slotPiece(), StartPosition(kThreeColours)) << "no turns before Continue";
  EXPECT_TRUE(played.empty());

  action("va1")->trigger();
  EXPECT_TRUE(action("va1")->isChecked());
  EXPECT_FALSE(action("va0")->isChecked());
  EXPECT_EQ(w->game().slotPiece(), StartPosition(kTenDigits));
  EXPECT_FALSE(child("cmdCont")->isHidden());
  shell_test::SaveShot(w, "gimbrel_digits.png");
}

TEST_F(GimbrelWindowTest, TheArrowsTurnTheWheelsAndTheLastTurnSmiles) {
  frmGimbrel* w = open();
  ASSERT_NE(w, nullptr);
  // Chosen before Continue, since the variant is fixed during play. With ten different digits, any
  // wrongly moved piece shows in the comparison.
  action("va1")->trigger();
  pressContinue();
  EXPECT_TRUE(child("cmdCont")->isHidden());
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  shell_test::SaveShot(w, "gimbrel_shuffled.png");

  // Copied after the shuffle, so the expected turns start from whatever arrangement was dealt.
  Pieces expected = w->game().slotPiece();
  // Turns 0 and 1 undo each other, as do 3 and 2, so the net effect is one turn 2. The count of
  // five sounds shows that the cancelling turns were made as well.
  for (int turn : {0, 1, 3, 2, 2}) {
    pressArrow(w, turn);
    TurnWheel(expected, turn);
  }
  EXPECT_EQ(w->game().slotPiece(), expected);
  EXPECT_EQ(played.size(), 5u);
  // Points on the board outside the four arrows: they must leave the pieces alone and make no
  // sound.
  for (QPoint outside : {QPoint(80, 60), QPoint(30, 60), QPoint(28, 100), QPoint(135, 20)})
    shell_test::Click(w->board(), outside);
  EXPECT_EQ(w->game().slotPiece(), expected);
  EXPECT_EQ(played.size(), 5u);

  Pieces almost = StartPosition(kTenDigits);
  // Turn 3 is the opposite of turn 2, so the single click on arrow 2 below brings the digits back
  // in order and wins.
  TurnWheel(almost, 3);
  w->game().setPieces(almost);
  pressArrow(w, 2);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  // The same arrow would disturb the goal if turns were still taken, so unchanged pieces prove
  // that play has ended.
  pressArrow(w, 2);
  EXPECT_EQ(w->game().slotPiece(), StartPosition(kTenDigits)) << "no turns after the win";
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(child("cmdCont")->isHidden());
}

}  // namespace
}  // namespace gimbrel
