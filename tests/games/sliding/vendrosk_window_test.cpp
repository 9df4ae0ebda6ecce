// The Vendrosk window played as a new player would: the default "1+2" deal with its target in
// the corner, arrows moving every piece with a click and a counted move, Options closed by the
// first move, a solve that locks the arrows, Retry, and every difficulty from its menu.
#include "games/sliding/vendrosk/vendrosk_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

namespace vendrosk {
namespace {

// Tests drive the real window through mouse clicks and menu actions, then compare what it shows
// and plays with the rules object behind it.
class VendroskWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmVendrosk* open() { return GameWindowTest::open<frmVendrosk>(QStringLiteral("Vendrosk")); }
  // Goes through the picture's own mouse handling rather than calling the game's arrow() directly,
  // so the link from arrow picture to rule is tested too.
  static void press(frmVendrosk* w, int element) {
    shell_test::Click(w->picLight(element), w->picLight(element)->rect().center());
  }
  // Counts over all the sounds recorded so far, so a test after one press's sound has to compare
  // with a count taken before it.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The grey of the middle of a board cell: light for a white piece, dark for a black one.
  static int grey(frmVendrosk* w, int cell) {
    // Cells lie 32 pixels apart and 15 is the offset to the middle: cell 5 is column 2, row 1,
    // sampled at (79, 47).
    return qGray(w->picBoard()->image().pixel(32 * (cell % 3) + 15, 32 * (cell / 3) + 15));
  }
};

TEST_F(VendroskWindowTest, OpensWithADealAndEveryArrowMovesEveryPieceWithAClick) {
  frmVendrosk* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(231, 160));
  EXPECT_TRUE(shell::gHelpText.startsWith("By clicking on arrow in margin"));
  EXPECT_TRUE(action("opm6")->isChecked());
  EXPECT_EQ(action("opm6")->text(), "1+2");
  EXPECT_EQ(action("rtg")->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  // A reference, so later checks read the state the presses leave behind.
  VendroskGame& game = w->game();
  EXPECT_NE(game.board(), game.target());
  EXPECT_EQ(w->lblMoves()->text(), "0");
  // Empty cells are skipped. The gap between 110 and 170 keeps a black piece from passing as a
  // white one.
  for (int cell = 0; cell < 9; ++cell) {
    const std::int16_t piece = game.board()[static_cast<std::size_t>(cell)];
    if (piece == kWhitePiece) {
      EXPECT_GT(grey(w, cell), 170) << cell;
    } else if (piece == kBlackPiece) {
      EXPECT_LT(grey(w, cell), 110) << cell;
    }
  }
  shell_test::SaveShot(w, "vendrosk-start.png");

  // The random deal may be solved on the way. The loop then stops, since a locked board ignores
  // arrows and would not match the shifted copy.
  for (int element = 0; element < kArrows && !game.locked(); ++element) {
    Cells expected = game.board();
    ShiftAll(expected, kArrowDirection[static_cast<std::size_t>(element)]);
    const int clicks = played(shell::SND_CLICK);
    press(w, element);
    EXPECT_EQ(game.board(), expected) << "arrow " << element;
    EXPECT_EQ(played(shell::SND_CLICK), clicks + 1);
    // Each press counts one move from the 0 of the deal, so arrow 0 leaves "1" and arrow 7 leaves
    // "8".
    EXPECT_EQ(w->lblMoves()->text(), QString::number(element + 1));
    EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  }
  shell_test::SaveShot(w, "vendrosk-moved.png");
  action("newg")->trigger();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(w->lblMoves()->text(), "0");
}

TEST_F(VendroskWindowTest, ASolveLocksTheArrowsAndRetryLaysTheStartAgain) {
  frmVendrosk* w = open();
  ASSERT_NE(w, nullptr);
  VendroskGame& game = w->game();
  // The target one ring turn away.
  const Cells target{kBlackPiece, kWhitePiece, 0, 0, kWhitePiece, 0, 0, 0, 0};
  // Turning the target counter-clockwise gives white, empty, empty / black, white, empty / three
  // empties. Arrow 2 turns the ring clockwise and undoes exactly that.
  Cells start = target;
  ShiftAll(start, kRingCounterClockwise);
  game.setPosition(target, start);
  press(w, 2);
  EXPECT_EQ(game.board(), target);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  shell_test::SaveShot(w, "vendrosk-solved.png");
  // Shifting the columns up would change this target, so an unchanged board shows that the press
  // was ignored.
  press(w, 1);
  EXPECT_EQ(game.board(), target) << "arrows wait for Retry or New Game";
  EXPECT_EQ(w->lblMoves()->text(), "1");
  action("rtg")->trigger();
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->lblMoves()->text(), "0");
  // Arrow 7 is the other clockwise corner, so it solves the restored start just as arrow 2 did.
  press(w, 7);
  EXPECT_EQ(game.board(), target);
}

TEST_F(VendroskWindowTest, EveryDifficultyDealsItsPieces) {
  frmVendrosk* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < static_cast<int>(pieceTable.size()); ++item) {
    // The number in the action's name is also the index into pieceTable. No arrow is pressed in
    // this loop, so Options stays open for the next choice.
    const std::string name = "opm" + std::to_string(item);
    action(name.c_str())->trigger();
    EXPECT_TRUE(action(name.c_str())->isChecked());
    const Cells& target = w->game().target();
    EXPECT_EQ(std::count(target.begin(), target.end(), kBlackPiece), pieceTable[static_cast<std::size_t>(item)].black);
    EXPECT_EQ(std::count(target.begin(), target.end(), kWhitePiece), pieceTable[static_cast<std::size_t>(item)].white);
    EXPECT_NE(w->game().board(), target);
  }
  shell_test::SaveShot(w, "vendrosk-3+3.png");
}

}  // namespace
}  // namespace vendrosk
