// The Kono window played as a player would: the user's White against a person and against the
// computer, whose chosen piece shows selected before it moves.
#include <gtest/gtest.h>

#include <QTimer>

#include "games/board/kono/kono_search.h"
#include "games/board/kono/kono_window.h"
#include "games/board/board_windows.h"
#include "support/hunt_window_test_support.h"
#include "shell/window/globals.h"

namespace kono {
namespace {

// Plays the Kono window through its menus, Continue and board clicks, and compares the status
// text, sounds and pixels with the game behind it. Two tests play to the end, one with searched
// moves clicked for both sides and one with the computer answering White's clicks. The computer's
// turn has two steps with a pause between them, so one test watches the board from a timer while
// Continue is still being handled.
class KonoWindowTest : public hunt_test::HuntWindowTest<board::RegisterBoardWindows> {
 protected:
  frmKono* openKono() { return openHunt<frmKono>("Kono"); }
  void clickMove(frmKono* w, int side, const Move& m) {
    // Each side numbers its own pieces, so the side is needed to find one. White's move {0, -2, 0}
    // at the start clicks box 12, then box 4.
    const Cell from = w->game().board().pieces[side][m.piece];
    clickBox(w, from.c + kSize * from.r);
    clickBox(w, from.c + m.dc + kSize * (from.r + m.dr));
  }
};

TEST_F(KonoWindowTest, OpensWithTheDesignedOptions) {
  frmKono* w = openKono();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmKono::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  for (const char* item : {"bp2", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(child<QMenu>("edededf")->title(), "Your opponent, black player");
  EXPECT_EQ(action("wgf0")->text(), "White player");
  EXPECT_EQ(w->boxPlace(0).topLeft(), QPoint(2, 2));
  // Box 15 is row 3, column 3. Squares lie 33 pixels apart after a margin of 2, so both offsets
  // are 2 + 3 * 33.
  EXPECT_EQ(w->boxPlace(15).topLeft(), QPoint(2 + 99, 2 + 99));
}

TEST_F(KonoWindowTest, TwoPeoplePlayToTheEnd) {
  frmKono* w = openKono();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf1");
  pressContinue(w);
  EXPECT_EQ(status(), "Black's turn ");
  shell::RandomSource noise(3);
  for (int move = 0; move < kDrawLimit && !w->game().gameOver(); ++move) {
    const int side = w->game().sideToMove();
    const Choice choice = SearchMove(w->game().board(), side, 1, noise);
    ASSERT_TRUE(choice.move);
    played().clear();
    clickMove(w, side, *choice.move);
    ASSERT_EQ(w->game().moveCount(), move + 1);
  }
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_TRUE(status() == "White won" || status() == "Black won" || status() == "Draw");
  EXPECT_EQ(played().back(), 4);
  shell_test::SaveShot(w, "kono_end.png");
}

TEST_F(KonoWindowTest, TheComputerShowsItsPieceSelectedThenMovesIt) {
  frmKono* w = openKono();
  ASSERT_NE(w, nullptr);
  choose("bp3");
  choose("wgf1");
  // Between its two steps the computer waits its pause with the chosen piece shown; a timer
  // looks at the board meanwhile.
  w->setComputerPauseMs(300);
  bool sawSelection = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, w, [&] {
    const std::optional<Cell> cell = w->game().selectedCell();
    // Only the time between the two steps counts: a piece is selected and no move has been made.
    if (!cell || w->game().moveCount() != 0) return;
    const QPoint centre = w->boxPlace(cell->c + kSize * cell->r).center();
    const QRgb shown = w->picBoard()->pixelAt(centre.x() - 13, centre.y());
    // The result is kept once seen, since later looks may find the ring gone.
    sawSelection = sawSelection || (qRed(shown) > 150 && qGreen(shown) < 90);
  });
  // Started before Continue is pressed, because that call returns only after the computer has
  // moved.
  look.start(10);
  pressContinue(w);
  look.stop();
  EXPECT_TRUE(sawSelection) << "the ring on the chosen piece";
  EXPECT_EQ(w->game().moveCount(), 1);
  EXPECT_EQ(status(), "White's turn ");

  w->setComputerPauseMs(0);
  for (int move = 0; move < kDrawLimit && !w->game().gameOver(); ++move) {
    const std::vector<Move> moves = LegalMoves(w->game().board(), hunt::kWhite);
    ASSERT_FALSE(moves.empty());
    const int before = w->game().moveCount();
    clickMove(w, hunt::kWhite, moves.front());
    // The computer's reply is counted too, so the number may rise by more than one.
    ASSERT_GT(w->game().moveCount(), before);
  }
  ASSERT_TRUE(w->game().gameOver());
}

}  // namespace
}  // namespace kono
