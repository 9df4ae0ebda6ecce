// The N-Rooks window played as a new player would: the red field of the fixed rook, the clue
// discs turning white as rooks come beside them, the drops it refuses, and new boards of
// every size solved by drags.
#include "games/board/nrooks/nrooks_window.h"

#include "chess_puzzle_window_test_support.h"
#include "nrooks_test_boards.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>

namespace nrooks {
namespace {

class NRooksWindowTest : public chesspuzzle::test::PuzzleWindowTest {
 protected:
  frmNRooks* openRooks() { return open<frmNRooks>(QStringLiteral("N-Rooks")); }
  // The middle of a field: a rook's body, light when safe and dark when attacked, a disc, or
  // the field's own colour.
  static int brightness(frmNRooks* w, int cell) { return qGray(shown(w, cell).rgb()); }
  static bool empty(frmNRooks* w, int cell) { return shown(w, cell) == ground(w, cell); }
};

TEST_F(NRooksWindowTest, OpensWithTheFixedRookOnItsRedFieldAndTheCluesBlack) {
  frmNRooks* w = openRooks();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(56, 56, 275, 275));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can't move a rook from a red square."));
  EXPECT_TRUE(action("sp4")->isChecked());
  const RooksGame& game = w->game();
  EXPECT_EQ(ground(w, game.fixedRook()), QColor(255, 0, 0));
  for (int cell = 0; cell < 64; ++cell) {
    // A clue's disc covers its field.
    EXPECT_TRUE(cell == game.fixedRook() || game.clue(cell) != Clue::None ||
                ground(w, cell) == chesspuzzle::ChequeredColour(8, cell))
        << cell;
    switch (game.clue(cell)) {
      case Clue::Waiting: EXPECT_LT(brightness(w, cell), 120) << cell; break;
      case Clue::Satisfied: EXPECT_GT(brightness(w, cell), 170) << cell; break;
      case Clue::None: EXPECT_EQ(empty(w, cell), game.at(cell) == kEmpty) << cell; break;
    }
  }
  shell_test::SaveShot(w, "nrooks.png");
}

TEST_F(NRooksWindowTest, APlayerSatisfiesTheCluesAndFreesTheRooksByDrags) {
  frmNRooks* w = openRooks();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  w->game().setBoard(4, test::BoardOf({".R..", "...R", "RR..", "...."}), 1, {5, 15});
  w->update();
  played.clear();
  drag(w, 1, 2);   // the fixed rook
  drag(w, 8, 15);  // onto a clue
  drag(w, 8, 1);   // onto the fixed rook
  EXPECT_EQ(played, (std::vector<int>{shell::SND_O_NO, shell::SND_O_NO}));
  EXPECT_LT(brightness(w, 15), 120) << "the clue waits";
  EXPECT_LT(brightness(w, 8), 150) << "attacked along its row";
  drag(w, 9, 10);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 10, 14);
  EXPECT_TRUE(w->game().solved());
  EXPECT_GT(brightness(w, 15), 170) << "the clue turned white";
  EXPECT_GT(brightness(w, 8), 150) << "safe now";
  EXPECT_EQ(status(), "M 2 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "nrooks_solved.png");
}

TEST_F(NRooksWindowTest, NewBoardsOfEverySizeAreSolvedByDrags) {
  frmNRooks* w = openRooks();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item <= 6; ++item) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    ASSERT_EQ(w->game().side(), item + 4);
    for (const test::Drop& d : test::DropsToPlacement(w->game(), test::PlaceRooks(w->game()))) drag(w, d.from, d.to);
    EXPECT_TRUE(w->game().solved()) << item + 4;
    EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(w->game().moves()));
    if (item == 6) shell_test::SaveShot(w, "nrooks_10x10.png");
  }
}

}  // namespace
}  // namespace nrooks
