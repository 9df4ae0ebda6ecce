// The Hudrel window played as a new player would: opened from the game table, an image of the
// target selected with the right button and moved with the left until every kind is grouped,
// the presses it refuses with the beep, the group sizes of its menu, and New Game and presses
// refused while a move's sound plays.
#include "games/tiles/hudrel/hudrel_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hudrel {
namespace {

constexpr int At(int row, int column) { return row * kSide + column; }

// Sixteen 2 x 2 blocks with the a at (0, 1) and the b at (0, 2) traded: a and b apart.
Board TwoApart() {
  // Row 0 reads "abab", so one swap of (0,1) and (0,2) completes both kinds; the other fourteen
  // are already grouped.
  const std::vector<std::string> rows{"ababccdd", "aabbccdd", "eeffgghh", "eeffgghh",
                                      "iijjkkll", "iijjkkll", "mmnnoopp", "mmnnoopp"};
  Board board{};
  for (int cell = 0; cell < kCells; ++cell)
    board[static_cast<std::size_t>(cell)] =
        static_cast<std::int16_t>(rows[static_cast<std::size_t>(cell / kSide)][static_cast<std::size_t>(cell % kSide)] - 'a');
  return board;
}

class HudrelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmHudrel* open() { return GameWindowTest::open<frmHudrel>(QStringLiteral("Hudrel")); }
  static void press(frmHudrel* w, int cell, Qt::MouseButton button) {
    // Presses the centre of the same frame that cellShown() cuts out, with the button that decides
    // between selecting and moving.
    shell_test::Click(w->picBoard(), frmHudrel::CellFrame(cell).center(), button);
  }
  static QImage cellShown(frmHudrel* w, int cell) { return w->picBoard()->image().copy(frmHudrel::CellFrame(cell)); }
  // Looks for the cross by colour at its centre: strong red with little green and blue. The limits
  // leave room for shades that are not pure red.
  static bool crossShown(frmHudrel* w, int cell) {
    const QPoint at = frmHudrel::CrossPlace(cell).center();
    const QRgb pixel = w->picBoard()->pixelAt(at.x(), at.y());
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
  }
  // A reference to the sink's own list, so clearing it here starts the record afresh.
  std::vector<int>& played = sounds->played;
};

TEST_F(HudrelWindowTest, OpensWithSixteenKindsOfFourAndTheTargetCrossed) {
  frmHudrel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(289, 290));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(8, 8, 273, 273));
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same images, connecting them, horizontally or vertically"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can move only the targeted images except the one marked."));
  // The checked size is four, and 64 / 4 gives 16 groups.
  EXPECT_EQ(status(), "Groups left:16");
  EXPECT_TRUE(action("sp1")->isChecked());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  const HudrelGame& game = w->game();
  ASSERT_NE(game.crossed(), kNone);
  // Goes over the whole board, so a cross missing from its cell and a stray one elsewhere both
  // fail.
  for (int cell = 0; cell < kCells; ++cell) EXPECT_EQ(crossShown(w, cell), cell == game.crossed()) << cell;
  EXPECT_EQ(w->picBoard()->pixelAt(0, 0), qRgb(192, 192, 192)) << "the silver board";
  shell_test::SaveShot(w, "hudrel.png");
}

TEST_F(HudrelWindowTest, APlayerSelectsAndMovesTheTargetUntilEveryKindIsGrouped) {
  frmHudrel* w = open();
  ASSERT_NE(w, nullptr);
  // A fixed board with the cross on (0,0) makes a the target, whatever the window dealt on
  // opening.
  w->game().setBoard(TwoApart(), At(0, 0));
  played.clear();
  press(w, At(0, 1), Qt::RightButton);  // b is not the target
  press(w, At(0, 0), Qt::RightButton);  // the crossed image
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled()) << "refused right presses leave Options open";

  // Taken before the press, because the ring is checked as a change in the cell's picture and not
  // against a stored image.
  const QImage before = cellShown(w, At(1, 1));
  press(w, At(1, 1), Qt::RightButton);
  EXPECT_EQ(w->game().selected(), At(1, 1));
  EXPECT_NE(cellShown(w, At(1, 1)), before) << "the selection ring shows";
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  // From (1,1) to (1,3) is two steps, so the move is refused with the third beep.
  press(w, At(1, 3), Qt::LeftButton);  // two away
  EXPECT_EQ(sounds->beeps, 3);
  // The a goes to (1,2) and the next press brings it back. Both count as moves, and a and b are
  // still apart, hence "Groups left:2".
  press(w, At(1, 2), Qt::LeftButton);
  EXPECT_EQ(w->game().board()[At(1, 2)], 0);
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  press(w, At(1, 1), Qt::LeftButton);
  EXPECT_EQ(status(), "Groups left:2");
  press(w, At(0, 2), Qt::RightButton);
  shell_test::SaveShot(w, "hudrel_selected.png");
  // The third move trades the a at (0,2) with the b at (0,1). Both kinds are then whole, and the
  // win caption shows 3.
  press(w, At(0, 1), Qt::LeftButton);
  EXPECT_TRUE(w->game().won());
  EXPECT_EQ(status(), "M 3 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  // A won board has no target, so no cell may still show the cross.
  for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(crossShown(w, cell)) << cell;
  shell_test::SaveShot(w, "hudrel_won.png");

  played.clear();
  // The count is kept because presses on a won board must be ignored in silence, without even the
  // beep of a refusal.
  const int beeps = sounds->beeps;
  press(w, At(3, 3), Qt::RightButton);
  press(w, At(3, 4), Qt::LeftButton);
  EXPECT_TRUE(played.empty()) << "the won board takes no presses";
  EXPECT_EQ(sounds->beeps, beeps);
  // New Game opens the closed board again, with a full count and Options enabled.
  action("newg")->trigger();
  EXPECT_EQ(status(), "Groups left:16");
  EXPECT_FALSE(w->game().won());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(HudrelWindowTest, EachGroupSizeDealsItsKinds) {
  frmHudrel* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 4; ++item) {
    // The item number is both the end of the action's name and the index into kGroupSizes, so menu
    // and table must keep the same order.
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    const int k = kGroupSizes[static_cast<std::size_t>(item)];
    EXPECT_EQ(w->game().groupSize(), k);
    EXPECT_TRUE(action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->isChecked());
    // Choosing a size deals at once: the caption already shows the new number of kinds, such as 32
    // for pairs.
    EXPECT_EQ(status(), QStringLiteral("Groups left:%1").arg(64 / k));
    if (k == 2) shell_test::SaveShot(w, "hudrel_pairs.png");
  }
}

TEST_F(HudrelWindowTest, NewGameAChoiceAndAPressAreRefusedWithTheBeepWhileAMoveSounds) {
  frmHudrel* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setBoard(TwoApart(), At(0, 0));
  // Selected before the sink is swapped, so that the sound which sets off the callback is that of
  // the move below.
  press(w, At(1, 1), Qt::RightButton);
  // The callback runs while the move's sound plays and tries New Game, another group size and a
  // press. That press on (1,1) would otherwise be a proper swap back.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    action("sp0")->trigger();
    press(w, At(1, 1), Qt::LeftButton);
  });
  // The sink passes into the unique_ptr given away here; the raw pointer is kept just to ask
  // whether the callback ran.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  press(w, At(1, 2), Qt::LeftButton);
  // Without this check a callback that never ran would show up merely as a wrong number of beeps.
  ASSERT_TRUE(sink->actionRan());
  // One beep for each of the three attempts. The move itself still counts once, and the group size
  // stays 4 because the choice of sp0 was refused.
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().groupSize(), 4);
  EXPECT_EQ(w->game().board()[At(1, 2)], 0) << "the refused press moved nothing back";
}

}  // namespace
}  // namespace hudrel
