// The Brandel window played as a new player would: pieces dragged by their patterns to empty
// fields and onto the other colour's pieces until one or none is left, the drops it refuses,
// and the kinds of piece in its menu.
#include "games/board/brandel/brandel_window.h"

#include "brandel_test_boards.h"
#include "chess_puzzle_window_test_support.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>

namespace brandel {
namespace {

class BrandelWindowTest : public chesspuzzle::test::PuzzleWindowTest {
 protected:
  frmBrandel* openBrandel() { return open<frmBrandel>(QStringLiteral("Brandel")); }
  static bool pieceShown(frmBrandel* w, int cell) { return shown(w, cell, QPoint(0, 8)) != ground(w, cell); }
  void playDown(frmBrandel* w) {
    for (int round = 0; round < 3 * w->game().cellCount() && !w->game().solved(); ++round)
      for (const test::Drop& d : test::NextDrops(w->game())) drag(w, d.from, d.to);
  }
};

TEST_F(BrandelWindowTest, OpensWithAMixtureOfPiecesOnAllButOneField) {
  frmBrandel* w = openBrandel();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(56, 56, 275, 275));
  EXPECT_TRUE(shell::gHelpText.startsWith("Match all of the opposite color chess pieces"));
  EXPECT_TRUE(action("cpt5")->isChecked());
  EXPECT_TRUE(action("sp4")->isChecked());
  EXPECT_EQ(child<QMenu>("mnuPiece")->title(), "Chess piece for playing");
  EXPECT_EQ(w->game().pieces(), 63);
  for (int cell = 0; cell < 64; ++cell) {
    EXPECT_EQ(pieceShown(w, cell), w->game().at(cell) != kEmpty) << cell;
    EXPECT_EQ(ground(w, cell), chesspuzzle::ChequeredColour(8, cell)) << cell;
  }
  shell_test::SaveShot(w, "brandel.png");
}

TEST_F(BrandelWindowTest, APlayerMatchesAndMovesByDrags) {
  frmBrandel* w = openBrandel();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  w->game().setBoard(4, test::BoardOf({"RnNq", "....", "B..k", "...."}));
  w->update();
  played.clear();
  drag(w, 0, 5);   // a rook off its lines
  drag(w, 0, 8);   // onto its own colour
  EXPECT_EQ(played, (std::vector<int>{shell::SND_O_NO, shell::SND_O_NO}));
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 0, 3);   // over the knights onto the queen
  EXPECT_FALSE(pieceShown(w, 0));
  EXPECT_FALSE(pieceShown(w, 3));
  EXPECT_EQ(played.back(), shell::SND_BOTTLE);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 8, 13);  // the bishop steps to an empty field
  EXPECT_EQ(played.back(), shell::SND_CLICK);
  EXPECT_TRUE(pieceShown(w, 13));
  drag(w, 2, 1);   // no knight's move
  drag(w, 2, 11);  // a knight's move onto the black king
  drag(w, 1, 10);  // the black knight steps up to the bishop's diagonal
  EXPECT_FALSE(w->game().solved());
  drag(w, 13, 10);
  EXPECT_TRUE(w->game().solved());
  EXPECT_EQ(status(), "M 5 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "brandel_solved.png");
}

TEST_F(BrandelWindowTest, EveryKindIsMatchedDownByDrags) {
  frmBrandel* w = openBrandel();
  ASSERT_NE(w, nullptr);
  action("sp1")->trigger();
  for (const char* kind : {"cpt0", "cpt1", "cpt2", "cpt4", "cpt5"}) {
    action(kind)->trigger();
    for (int cell = 0; cell < 25 && std::string(kind) == "cpt1"; ++cell)
      EXPECT_TRUE(w->game().at(cell) == kEmpty || chesspuzzle::KindOf(w->game().at(cell)) == chesspuzzle::kQueen);
    playDown(w);
    EXPECT_TRUE(w->game().solved()) << kind;
    EXPECT_EQ(w->game().pieces(), 0) << "five by five matches every piece";
    EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(w->game().moves()));
  }
  action("sp6")->trigger();
  shell_test::SaveShot(w, "brandel_10x10.png");
}

}  // namespace
}  // namespace brandel
