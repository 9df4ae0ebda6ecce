// The Trosk window played as a new player would: the knights on their coloured fields, drags
// by knight's moves until every knight is home, the drops it refuses, and both variants.
#include "games/board/trosk/trosk_window.h"

#include "chess_puzzle_window_test_support.h"
#include "shell/core/random.h"
#include "shell/window/globals.h"
#include "trosk_test_boards.h"

#include <QAction>
#include <QMenu>

namespace trosk {
namespace {

class TroskWindowTest : public chesspuzzle::test::PuzzleWindowTest {
 protected:
  frmTrosk* openTrosk() { return open<frmTrosk>(QStringLiteral("Trosk")); }
  static QColor goalColour(Goal goal) {
    return goal == Goal::White ? QColor(128, 255, 255) : goal == Goal::Black ? QColor(0, 0, 0) : QColor(128, 128, 128);
  }
  // The knight's body in the middle of a field, or the field's own colour there.
  static bool knightShown(frmTrosk* w, int cell) {
    return shown(w, cell, QPoint(1, 4)) != goalColour(w->game().goal(cell));
  }
  void playHome(frmTrosk* w) {
    for (const test::Drop& d : test::SolveTrosk(w->game())) drag(w, d.from, d.to);
  }
};

TEST_F(TroskWindowTest, OpensWithTheKnightsOnEachOthersFields) {
  frmTrosk* w = openTrosk();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 390));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(40, 40, 307, 307));
  EXPECT_TRUE(shell::gHelpText.startsWith("Position the white knights on light blue fields"));
  EXPECT_TRUE(action("va0")->isChecked());
  EXPECT_TRUE(action("sp4")->isChecked());
  EXPECT_EQ(action("va1")->text(), "Line up");
  for (int cell = 0; cell < 64; ++cell) {
    const std::int16_t knight = w->game().at(cell);
    EXPECT_EQ(ground(w, cell), goalColour(w->game().goal(cell))) << cell;
    EXPECT_EQ(knightShown(w, cell), knight != kEmpty) << cell;
    const Goal other = knight == kWhiteKnight ? Goal::Black : knight == kBlackKnight ? Goal::White : Goal::None;
    EXPECT_EQ(w->game().goal(cell), other) << cell;
  }
  shell_test::SaveShot(w, "trosk.png");
}

TEST_F(TroskWindowTest, APlayerLinesTheKnightsUpByDrags) {
  frmTrosk* w = openTrosk();
  ASSERT_NE(w, nullptr);
  action("va1")->trigger();
  action("sp0")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(116, 116, 155, 155));
  w->game().setBoard(4, test::BoardOf({"bbbb", "w...", "....", ".www"}), test::GoalsOf({"KKKK", "....", "....", "LLLL"}));
  w->update();
  played.clear();
  drag(w, 4, 13);  // a white knight stands there
  drag(w, 4, 5);   // no knight's move
  EXPECT_EQ(played, (std::vector<int>{shell::SND_O_NO, shell::SND_O_NO}));
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 4, 10);
  EXPECT_TRUE(knightShown(w, 10));
  EXPECT_FALSE(knightShown(w, 4));
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 10, 12);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "M 2 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "trosk_solved.png");
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(ground(w, 0), QColor(0, 0, 0)) << "still the line-up";
  EXPECT_EQ(ground(w, 12), QColor(128, 255, 255));
}

TEST_F(TroskWindowTest, ANewBoardOfEitherVariantIsPlayedHomeByDrags) {
  frmTrosk* w = openTrosk();
  ASSERT_NE(w, nullptr);
  // The test's solver searches within a budget; a fixed seed deals boards it is known to solve.
  shell::SharedRandom().seed(5);
  for (const char* variant : {"va0", "va1"})
    for (const char* size : {"sp1", "sp6"}) {
      action(variant)->trigger();
      action(size)->trigger();
      if (std::string(size) == "sp6" && std::string(variant) == "va1") shell_test::SaveShot(w, "trosk_10x10.png");
      playHome(w);
      EXPECT_TRUE(w->game().solved()) << variant << size;
      EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(w->game().moves()));
      for (int cell = 0; cell < w->game().cellCount(); ++cell)
        EXPECT_TRUE(w->game().at(cell) == kEmpty || knightShown(w, cell)) << cell;
    }
}

}  // namespace
}  // namespace trosk
