// The Belvrin window played as a new player would: opened from the game table, the group size
// chosen, "Continue", shifts as many as the player likes, groups vanishing after their marker
// and the win in the caption.
#include "games/tiles/belvrin/belvrin_window.h"

#include "games/tiles/common/line_images_art.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "shift_window_test.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace belvrin {
namespace {

// Cell i holds image i % 50 + 1: with k = 2 no shift of row 0 or row 9 brings a pair together.
Board FarPairs() {
  Board board{};
  // Cells 0 and 50 both hold 1, and cells 49 and 99 both hold 50. Row 0 holds 1 to 10 above 11 to
  // 20, and row 9 holds 41 to 50 below 31 to 40, so turning either row never puts equal images
  // side by side.
  for (int cell = 0; cell < kCells; ++cell) board[cell] = static_cast<std::int16_t>(cell % 50 + 1);
  return board;
}

class BelvrinWindowTest : public tiles::test::ShiftWindowTest {
 protected:
  frmBelvrin* open() { return GameWindowTest::open<frmBelvrin>(QStringLiteral("Belvrin")); }
};

TEST_F(BelvrinWindowTest, OpensOnADealOfTwentyFiveCopiesWithBlackArrowsRoundIt) {
  frmBelvrin* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(424, 425));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Belvrin");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same images connecting them, horizontally or vertically, in any "
                                          "shape, by unlimited shifting.\r\n"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can use the arrows infinitely."));
  EXPECT_EQ(child<QWidget>("picBoard")->geometry(), QRect(33, 33, 358, 358));
  EXPECT_EQ(child<QWidget>("cmdCont")->geometry(), QRect(167, 200, 89, 24));
  EXPECT_EQ(child<QWidget>("shdesno0")->geometry(), QRect(395, 46, 30, 27));
  EXPECT_TRUE(action("sp5")->isChecked());
  EXPECT_EQ(action("sp5")->text(), "25");
  EXPECT_EQ(w->game().groupSize(), 25);
  for (const char* name : {"shgore0", "shdesno9", "shdolje5", "shlijevo3"}) {
    EXPECT_FALSE(child<QWidget>(name)->isHidden()) << name;
    EXPECT_LT(arrowLightness(name), 90) << name << " is black";
  }
  // Pictures count from 1 but the image names from 0, hence the minus one.
  for (int cell = 0; cell < kCells; ++cell)
    ASSERT_EQ(shownCell(cell), Shrunk(tiles::LineImageName(w->game().pictures()[cell] - 1))) << cell;
  shell_test::SaveShot(w, "belvrin.png");

  action("sp0")->trigger();
  EXPECT_EQ(w->game().groupSize(), 2) << "a new deal at once";
  EXPECT_TRUE(action("sp0")->isChecked());
  // Groups of two on 100 cells leave room for 50 different images, numbered from 1.
  for (int cell = 0; cell < kCells; ++cell) ASSERT_LE(w->game().pictures()[cell], 50);
  shell_test::SaveShot(w, "belvrin_pairs.png");
}

TEST_F(BelvrinWindowTest, TheArrowsShiftAsOftenAsThePlayerLikes) {
  frmBelvrin* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  clickContinue();
  // Continue may set groups of the random deal vanishing, so that is run to its end before a
  // position is laid by hand and the sounds are cleared.
  w->game().settle();
  // Qt sends this signal just before a menu opens; sending it by hand lets the state of the
  // Options menu be checked without a popup.
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  w->game().setPosition(FarPairs(), {});
  played.clear();
  // Even shifts turn row 0 and odd ones row 9, twenty each. Twenty steps are two full rounds of
  // ten cells, so image 1 ends in cell 0 again.
  for (int shift = 0; shift < 40; ++shift) clickArrow(shift % 2 == 0 ? "shdesno0" : "shlijevo9");
  EXPECT_EQ(played, std::vector<int>(40, shell::SND_CLICK));
  EXPECT_EQ(w->game().moves(), 40);
  EXPECT_FALSE(child<QWidget>("shdesno0")->isHidden());
  EXPECT_FALSE(child<QWidget>("shlijevo9")->isHidden());
  EXPECT_EQ(w->game().pictures()[0], 1) << "forty shifts of ten cells bring row 0 home";
}

TEST_F(BelvrinWindowTest, AGroupShowsTheMarkerThenVanishesAndTheEmptyBoardWins) {
  frmBelvrin* w = open();
  ASSERT_NE(w, nullptr);
  action("sp6")->trigger();  // 50
  clickContinue();
  w->game().settle();
  // The two swapped corners keep both groups of 50 incomplete. Column 9 down takes the 1 from cell
  // 99 round to cell 9, and column 0 up then takes the 2 from cell 0 round to cell 90, so each
  // click completes one group.
  Board pictures{};
  for (int cell = 0; cell < kCells; ++cell) pictures[cell] = cell < 50 ? 1 : 2;
  std::swap(pictures[0], pictures[99]);
  w->game().setPosition(pictures, {});
  int marked = 0;
  bool tried = false;
  QTimer watch;
  watch.setInterval(5);
  // The timer can fire only while clickArrow processes events, which is how the test sees the
  // middle of a move.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().marked(9)) return;
    if (marked++ == 0) shell_test::SaveShot(w, "belvrin_group_marker.png");
    if (!tried) {
      // Set before the trigger, so New Game is tried once however many ticks see the marker; the
      // count of exactly one beep depends on it.
      tried = true;
      action("newg")->trigger();
    }
  });
  watch.start();
  played.clear();
  clickArrow("shdolje9");
  EXPECT_GT(marked, 0);
  EXPECT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 1) << "New Game waits for the move";
  EXPECT_EQ(w->game().removedCount(), 50);
  EXPECT_NE(shownCell(9), Shrunk(tiles::LineImageName(0)));
  clickArrow("shgore0");
  watch.stop();
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_CLICK, shell::SND_BOTTLE,
                                      shell::SND_OVATION}));
  EXPECT_EQ(status(), "M 2 :-)");
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(w, "belvrin_won.png");
  // Once the move is over New Game is accepted again: it clears the caption but keeps the chosen
  // group size.
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().groupSize(), 50);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

}  // namespace
}  // namespace belvrin
