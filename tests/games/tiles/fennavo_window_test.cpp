// The Fennavo window played as a new player would: opened from the game table, images dragged
// onto each other until every row and column holds different ones, the line counts turning
// red, the sizes of its menu, and New Game and drops refused with the beep while a swap sounds.
#include "games/tiles/fennavo/fennavo_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <vector>

namespace fennavo {
namespace {

// The cyclic Latin square of a side with two pairs of images traded in rows 0 and 1.
Board TwoSwapsFromLatin(int side) {
  Board board{};
  for (int cell = 0; cell < side * side; ++cell)
    board[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>((cell / side + cell % side) % side + 1);
  // For side 5 this trades the 1 in cell 0 with the 3 in cell 6, and the next line the 3 in cell 2
  // with the 5 in cell 8. Swapping 0 with 6 and 2 with 8 solves the board in two moves.
  std::swap(board[0], board[static_cast<std::size_t>(side + 1)]);
  std::swap(board[2], board[static_cast<std::size_t>(side + 3)]);
  return board;
}

class FennavoWindowTest : public shell_test::GameWindowTest {
 protected:
  // Registration has to come before open, which finds the window by its title.
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmFennavo* open() { return GameWindowTest::open<frmFennavo>(QStringLiteral("Fennavo")); }
  // The centre depends on the current side, so it is worked out anew for each drag and stays right
  // after a size change.
  static QPoint centre(frmFennavo* w, int cell) { return frmFennavo::CellCentre(w->game().side(), cell); }
  static void drag(frmFennavo* w, int from, int to) { shell_test::Drag(w->picBoard(), centre(w, from), centre(w, to)); }
  static bool red(const QLabel* label) { return label->styleSheet().contains(QStringLiteral("#dc0000")); }
  // A reference to the recorder's own list: clearing it forgets the earlier sounds, and later ones
  // appear in it without another lookup.
  std::vector<int>& played = sounds->played;
};

TEST_F(FennavoWindowTest, OpensWithASevenBySevenDealAndItsLineCounts) {
  frmFennavo* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 389));
  // Seven cells of 34 pixels plus 28 for the labels make 266, and (366 - 238) / 2 puts the picture
  // at 64.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(64, 64, 266, 266));
  EXPECT_TRUE(shell::gHelpText.startsWith("This game is similar to Sudoku."));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can drag, drop and swap the images."));
  EXPECT_EQ(status(), "");
  EXPECT_TRUE(action("sp3")->isChecked());
  const Board& board = w->game().board();
  for (int line = 0; line < kLargestSide; ++line) {
    EXPECT_EQ(!w->rowLabel(line)->isHidden(), line < 7) << line;
    EXPECT_EQ(!w->columnLabel(line)->isHidden(), line < 7) << line;
    if (line >= 7) continue;
    EXPECT_EQ(w->rowLabel(line)->text(), QString::number(DifferentInRow(board, 7, line)));
    EXPECT_EQ(w->columnLabel(line)->text(), QString::number(DifferentInColumn(board, 7, line)));
    // The counts stand just past the cells, which end at 34 * 7 = 238: row counts to the right,
    // column counts below.
    EXPECT_EQ(w->rowLabel(line)->geometry(), QRect(239, 34 * line + 10, 25, 16));
    EXPECT_EQ(w->columnLabel(line)->geometry(), QRect(34 * line + 1, 245, 30, 16));
  }
  shell_test::SaveShot(w, "fennavo.png");
}

TEST_F(FennavoWindowTest, APlayerSwapsImagesUntilEveryLineHoldsDifferentOnes) {
  frmFennavo* w = open();
  ASSERT_NE(w, nullptr);
  action("sp1")->trigger();
  ASSERT_EQ(w->game().side(), 5);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(98, 98, 198, 198));
  w->game().setBoard(TwoSwapsFromLatin(5));
  // Forgets sounds from opening and laying the board, so the list holds what the drags cause.
  played.clear();
  drag(w, 3, 3);  // onto itself: no move
  // Five cells end at 170 and the picture at 198, so 190 is still inside the picture but on no
  // cell.
  shell_test::Drag(w->picBoard(), centre(w, 3), QPoint(190, 190));  // onto a label's corner: nothing
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 0, 6);
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  // Column 0 is now 1 2 3 4 5. Column 2 still reads 5 4 5 1 2, four kinds, until the second swap
  // brings its 3 back.
  EXPECT_TRUE(red(w->columnLabel(0))) << "column 0 is complete as soon as it holds five kinds";
  EXPECT_FALSE(red(w->columnLabel(2)));
  EXPECT_EQ(w->columnLabel(2)->text(), "4");
  shell_test::SaveShot(w, "fennavo_playing.png");
  drag(w, 8, 2);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "M 2 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  for (int line = 0; line < 5; ++line) {
    EXPECT_TRUE(red(w->rowLabel(line))) << line;
    EXPECT_TRUE(red(w->columnLabel(line))) << line;
  }
  shell_test::SaveShot(w, "fennavo_solved.png");
  played.clear();
  drag(w, 0, 1);
  EXPECT_TRUE(played.empty()) << "the solved board is frozen";
  // Drops on the solved board are ignored silently, unlike those refused while a swap sounds,
  // which beep.
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(FennavoWindowTest, EachSizeShowsItsCellsAndLabels) {
  frmFennavo* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 7; ++item) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    // Menu item 0 is side 4, placed at (366 - 136) / 2 = 115; item 6 is side 10, placed at 13.
    const int n = item + 4, at = (366 - 34 * n) / 2;
    EXPECT_EQ(w->game().side(), n);
    EXPECT_EQ(w->picBoard()->geometry(), QRect(at, at, 34 * n + 28, 34 * n + 28));
    // The window opens at side 7, so the first item must hide labels and the later ones show them
    // again.
    for (int line = 0; line < kLargestSide; ++line) EXPECT_EQ(!w->rowLabel(line)->isHidden(), line < n);
  }
  shell_test::SaveShot(w, "fennavo_10x10.png");
}

TEST_F(FennavoWindowTest, NewGameASizeAndADropAreRefusedWithTheBeepWhileASwapSounds) {
  frmFennavo* w = open();
  ASSERT_NE(w, nullptr);
  const Board dealt = TwoSwapsFromLatin(7);
  w->game().setBoard(dealt);
  // These three actions run inside the drag below, while its click is still sounding, and each
  // should be refused with one beep.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    action("sp0")->trigger();
    drag(w, 20, 30);
  });
  // The pack takes ownership here, and the raw pointer is kept just to ask whether the actions
  // ran. Installing the sink after setBoard leaves the swap's click as the sound that sets them
  // off.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  drag(w, 0, 8);
  // Without this check, a callback that never ran would leave the later expectations testing
  // nothing about refusal.
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().side(), 7);
  // Cells 20 and 30 hold 2 and 7, and the accepted swap of 0 and 8 touches neither, so a drop that
  // got through would show here.
  EXPECT_EQ(w->game().board()[20], dealt[20]) << "the refused drop swapped nothing";
}

}  // namespace
}  // namespace fennavo
