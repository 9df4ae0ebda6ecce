// The Teskavo window played as a new player would: the board centred for its size, pieces
// dragged onto one another, refused on fixed pieces, and the options closed after a swap.
#include "games/logic/teskavo/teskavo_window.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace teskavo {
namespace {

// Plays the window through simulated drags and menu actions, then compares three views of the
// result: the board held by the game, the pixels of the picture and the recorded sounds. SetUp
// registers the logic windows before a test opens one by its title. Drag points are relative to
// the board picture and come from CellCentre, so the tests hold no cell positions of their own.
class TeskavoWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmTeskavo* open() { return GameWindowTest::open<frmTeskavo>(QStringLiteral("Teskavo")); }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
};

TEST_F(TeskavoWindowTest, LoadsAnEightByEightDealCentredOnTheHole) {
  frmTeskavo* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmTeskavo::kSize);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(47, 47, 300, 300));
  EXPECT_TRUE(shell::gHelpText.startsWith("Set every row and column"));
  const Board& b = w->game().board();
  for (int cell = 0; cell < 64; ++cell) {
    const QPoint centre = w->CellCentre(cell) + QPoint(-10, 0);  // left of the plus of a fixed piece
    const int light = QColor(w->picBoard()->pixelAt(centre.x(), centre.y())).lightness();
    // The limits 150 and 110 leave a gap, so a mid-grey such as bare background fails for either
    // colour.
    if (b.pieces[cell] == kWhite) EXPECT_GT(light, 150) << cell;
    else EXPECT_LT(light, 110) << cell;
  }
  shell_test::SaveShot(w, "teskavo-start.png");
}

TEST_F(TeskavoWindowTest, DragsSwapMovablePiecesAndAreRefusedOnFixedOnes) {
  frmTeskavo* w = open();
  ASSERT_NE(w, nullptr);
  const Board& b = w->game().board();
  int movable = -1, other = -1, fixed = -1;
  for (int cell = 0; cell < 64; ++cell) {
    if (b.fixed[cell]) {
      if (fixed < 0) fixed = cell;
    } else if (movable < 0) {
      movable = cell;
    } else if (other < 0 && b.pieces[cell] != b.pieces[movable]) {
      // The partner must differ in colour, as swapping two equal pieces would leave nothing to see
      // on the board.
      other = cell;
    }
  }
  ASSERT_TRUE(movable >= 0 && other >= 0 && fixed >= 0);
  // Copied before any drag, because b follows the live board and changes with the swap.
  const int colour = b.pieces[movable];

  // One drag starts on the fixed piece and one ends on it; together they give a single refusal
  // sound.
  shell_test::Drag(w->picBoard(), w->CellCentre(fixed), w->CellCentre(movable));
  shell_test::Drag(w->picBoard(), w->CellCentre(movable), w->CellCentre(fixed));
  EXPECT_EQ(played(shell::SND_O_NO), 1);
  shell_test::Drag(w->picBoard(), w->CellCentre(movable), QPoint(-40, -40));
  EXPECT_EQ(b.pieces[movable], colour) << "a drop outside the board changes nothing";
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_EQ(w->game().moves(), 0);

  shell_test::Drag(w->picBoard(), w->CellCentre(movable), w->CellCentre(other));
  EXPECT_EQ(b.pieces[other], colour);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // The menu state is read after a refresh, once the first move has been counted.
  w->gameMenu().refresh();
  EXPECT_FALSE(w->mnuOptions()->menuAction()->isEnabled());
}

TEST_F(TeskavoWindowTest, ASizeItemDealsAndPlacesTheBoardForIt) {
  frmTeskavo* w = open();
  ASSERT_NE(w, nullptr);
  child<QAction>("sp6")->trigger();
  EXPECT_EQ(w->game().size(), 10);
  // The sizes fit 34 pixels a cell plus 28: 10 cells give 368, and 13 on both sides makes 394, the
  // same span as 47 + 300 + 47.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(13, 13, 368, 368));
  shell_test::SaveShot(w, "teskavo-10.png");
  child<QAction>("m2a")->trigger();
  EXPECT_FALSE(w->game().options().maxTwoAdjacent);
  child<QAction>("sp0")->trigger();
  EXPECT_EQ(w->picBoard()->geometry(), QRect(115, 115, 164, 164));
  shell_test::SaveShot(w, "teskavo-4.png");
}

}  // namespace
}  // namespace teskavo
