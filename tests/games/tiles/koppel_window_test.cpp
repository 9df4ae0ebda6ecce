// The Koppel window played as a new player would: opened from the game table, pieces dragged
// to step and jump until one is left, the drops it refuses, the sizes of its menu, and New
// Game and drops refused with the beep while a move's sound plays.
#include "games/tiles/koppel/koppel_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "koppel_test_boards.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace koppel {
namespace {

using test::BoardOf;

// Each test drives the real window through menu actions and mouse drags and reads results back
// from the game state, the board's pixels and the recorded sounds.
class KoppelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmKoppel* open() { return GameWindowTest::open<frmKoppel>(QStringLiteral("Koppel")); }
  // Works from the current side, so drags still hit the right cells after the menu changes the
  // board size.
  static QPoint centre(frmKoppel* w, int cell) { return frmKoppel::CellCentre(w->game().side(), cell); }
  static void drag(frmKoppel* w, int from, int to) { shell_test::Drag(w->picBoard(), centre(w, from), centre(w, to)); }
  // A piece is the dark stone; an empty cell shows the green felt.
  static bool pieceShown(frmKoppel* w, int cell) {
    const QPoint at = centre(w, cell);
    const QRgb pixel = w->picBoard()->pixelAt(at.x(), at.y());
    // The stone's green stays close to its red, while the felt's green is at least 30 above its
    // red; the margin tells them apart without an exact colour.
    return qGreen(pixel) < qRed(pixel) + 30;
  }
  // Bound while the fixture is built, so the base must have set sounds by then, not as late as its
  // SetUp.
  std::vector<int>& played = sounds->played;
};

TEST_F(KoppelWindowTest, OpensWithASevenBySevenBoardHalfFullOfPieces) {
  frmKoppel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(390, 389));
  // Side 7 at 34 pixels a cell gives 238, and 3 more make 241; the corner is (340 - 238) / 2 + 23
  // = 74.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(74, 74, 241, 241));
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove, all but one, the black pieces, by dragging and dropping."));
  EXPECT_TRUE(shell::gHelpText.endsWith("so black piece can jump over it."));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Koppel");
  EXPECT_TRUE(action("sp3")->isChecked());
  EXPECT_EQ(w->game().board().pieces(), 25);
  for (int cell = 0; cell < 49; ++cell) EXPECT_EQ(pieceShown(w, cell), w->game().board().at(cell) == kPiece) << cell;
  shell_test::SaveShot(w, "koppel.png");
}

TEST_F(KoppelWindowTest, APlayerStepsAndJumpsByDragsUntilOnePieceIsLeft) {
  frmKoppel* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(125, 125, 139, 139));
  // Cells count row by row, so this places pieces at 0, 1 and 15. Piece 15 walks to 10 and 5, 0
  // jumps over it to 10, and later 10 jumps over the last other piece.
  w->game().setBoard(BoardOf({"oo..", "....", "....", "...o"}));

  played.clear();
  drag(w, 15, 10);  // a diagonal step
  EXPECT_TRUE(pieceShown(w, 10));
  EXPECT_FALSE(pieceShown(w, 15));
  // The first move locks the options; New Game at the end of the test opens them again.
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  drag(w, 10, 5);
  drag(w, 0, 10);  // a diagonal jump over (1, 1)
  EXPECT_FALSE(pieceShown(w, 5)) << "the piece jumped over is gone";
  drag(w, 1, 9);  // over the empty (1, 1): refused
  drag(w, 1, 1);  // onto itself: no move and no sound
  shell_test::Drag(w->picBoard(), centre(w, 1), QPoint(-30, 10));  // off the board: nothing
  // Two steps and a jump click and the refused jump gives the fourth sound; the drops onto itself
  // and off the board add nothing, and none of these three counts as a move.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK, shell::SND_O_NO}));
  EXPECT_EQ(w->game().moves(), 3);
  drag(w, 1, 6);
  drag(w, 10, 2);  // over (1, 2) up to (0, 2)
  EXPECT_TRUE(w->game().won());
  // Three moves came before, then the step 1 to 6 and the jump 10 to 2 make five.
  EXPECT_EQ(status(), "M 5 :-)");
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "koppel_won.png");

  played.clear();
  // From (0, 2) to (0, 3) would be a plain step into an empty cell, so it is the win alone that
  // stops it, with neither a sound nor a beep.
  drag(w, 2, 3);
  EXPECT_TRUE(played.empty()) << "the won board is frozen";
  EXPECT_TRUE(pieceShown(w, 2));
  EXPECT_EQ(sounds->beeps, 0);
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w->game().board().pieces(), 8);
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(KoppelWindowTest, ADealtBoardOfEachSizeIsPlayedDownByDrags) {
  frmKoppel* w = open();
  ASSERT_NE(w, nullptr);
  for (int item : {0, 3, 6}) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    const int n = item + 4;
    ASSERT_EQ(w->game().side(), n);
    // The board is centred in 340 pixels: side 4 starts at 125, side 10 fills the whole width and
    // starts at 23.
    EXPECT_EQ(w->picBoard()->geometry().topLeft(), QPoint((340 - 34 * n) / 2 + 23, (340 - 34 * n) / 2 + 23));
    EXPECT_EQ(w->game().board().pieces(), (n * n + 1) / 2);
    if (n == 10) shell_test::SaveShot(w, "koppel_10x10.png");
    // A round is one jump or one walk up to a jump. Side 10 starts with 50 pieces and needs 49
    // jumps, so 98 rounds with a walk before each, well under the limit of 300. The limit ends the
    // loop if the board gets stuck, and the check for a win then fails.
    for (int round = 0; round < 3 * n * n && !w->game().won(); ++round)
      for (const test::Drop& d : test::NextDrops(w->game().board())) drag(w, d.from, d.to);
    EXPECT_TRUE(w->game().won()) << n;
    EXPECT_EQ(status().right(3), ":-)");
    // Counts the cells directly instead of asking the game, and stops at n * n because the array
    // is longer than a small board.
    const int left = static_cast<int>(std::count_if(w->game().board().cells.begin(),
                                                    w->game().board().cells.begin() + n * n,
                                                    [](std::int16_t v) { return v == kPiece; }));
    EXPECT_EQ(left, 1);
  }
}

TEST_F(KoppelWindowTest, NewGameASizeAndADropAreRefusedWithTheBeepWhileAMoveSounds) {
  frmKoppel* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setBoard(BoardOf({"o......", ".......", ".......", ".......", ".......", ".......", "......o"}));
  // Runs all three attempts from inside the first move's sound. The drop 48 to 40 is a legal
  // diagonal step, so only the running move can be the reason to refuse it.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    action("sp0")->trigger();
    drag(w, 48, 40);
  });
  // Ownership passes to the audio code here; the raw pointer is kept just to ask whether the
  // attempts ran.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  drag(w, 0, 8);
  ASSERT_TRUE(sink->actionRan());
  // One beep for each attempt: New Game, the size and the drop.
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().side(), 7);
  EXPECT_EQ(w->game().board().at(48), kPiece) << "the refused drop moved nothing";
  EXPECT_EQ(w->game().board().at(8), kPiece);
}

}  // namespace
}  // namespace koppel
