// The Inertia window played as a new player would: opened from the game table on a 12 x 12
// board holding its pieces, the piece sent sliding by clicks until the last gem or a mine,
// "Retry the same Game", each size centred, and input refused with the beep while a
// click's sound plays.
#include "games/sliding/inertia/inertia_window.h"

#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/held_sound_sink.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

namespace inertia {
namespace {

// Opens the window by its name from the game table and drives it with simulated clicks and menu
// actions, then reads back the game state, the caption status, the recorded sounds and single
// pixels. SetUp has to register the sliding windows before open() can find Inertia. Tests that
// need known cells first choose the 5 x 5 size, then put in a hand-made board with lay(), so their
// outcome does not hang on the layout the game dealt.
class InertiaWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmInertia* open() { return GameWindowTest::open<frmInertia>(QStringLiteral("Inertia")); }
  static void press(frmInertia* w, int x, int y) { shell_test::Click(w->picBoard(), frmInertia::CellCentre(x, y)); }
  static int greyAt(frmInertia* w, int x, int y) {
    const QPoint at = frmInertia::CellCentre(x, y);
    return qGray(w->picBoard()->pixelAt(at.x(), at.y()));
  }
  // Lays out a board by hand and shows it.
  void lay(frmInertia* w, const std::vector<std::string>& rows) {
    // The row count serves as the side in both directions, so the picture must be square: each row
    // needs at least as many letters as there are rows.
    InertiaBoard board;
    board.side = static_cast<int>(rows.size());
    for (int y = 0; y < board.side; ++y)
      for (int x = 0; x < board.side; ++x) board.at(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    w->run([w, board] {
      w->game().setBoard(board);
      return Effects{};
    });
  }
  // A reference to the recorder's own list: clearing it here empties the recorder, and sounds from
  // later clicks appear in it without being fetched again.
  std::vector<int>& played = sounds->played;
};

TEST_F(InertiaWindowTest, OpensWithATwelveByTwelveBoardOfWallsStopsMinesGemsAndThePiece) {
  frmInertia* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(429, 429));
  // A cell takes 33 pixels and the lines add 3, so 33 * 12 + 3 = 399, which leaves (429 - 399) / 2
  // = 15 on each side.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(15, 15, 399, 399));
  EXPECT_TRUE(shell::gHelpText.startsWith("Collect all the gems. Move your white piece in any of 8 directions"));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Inertia");
  EXPECT_TRUE(action("tic8")->isChecked());
  const InertiaBoard& board = w->game().board();
  EXPECT_EQ(board.side, 12);
  // A fifth of the cells in whole numbers: 144 / 5 = 28.
  EXPECT_EQ(w->game().gemTotal(), 28);
  EXPECT_GT(greyAt(w, w->game().pieceX(), w->game().pieceY()), 170) << "the white piece";
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      if (board.at(x, y) == kStop) {
        EXPECT_LT(greyAt(w, x, y), 110) << x << ", " << y;
      }
    }
  shell_test::SaveShot(w, "inertia.png");
}

TEST_F(InertiaWindowTest, APlayerSlidesThePieceOverTheGemsUntilTheLastOneStopsIt) {
  frmInertia* w = open();
  ASSERT_NE(w, nullptr);
  action("tic1")->trigger();
  // The piece starts at S, (1, 1); the gems are at (4, 1) and (0, 4), and the mine at (3, 3) lies
  // off every slide made below.
  lay(w, {"bbbbb", "bSbbg", "bbwbb", "sbbmb", "gbbbb"});
  press(w, 0, 1);  // left: to the edge
  EXPECT_EQ(w->game().pieceX(), 0);
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  press(w, 4, 1);  // right, over the start and the gem, to the edge
  EXPECT_EQ(w->game().gemsLeft(), 1);
  EXPECT_EQ(w->game().pieceX(), 4);
  press(w, 3, 2);  // down-left: (3, 2), (2, 3), (1, 4)
  EXPECT_EQ(w->game().pieceY(), 4);
  // From (1, 4) this is two across and four up, neither straight nor diagonal, so the move count
  // stays at 3.
  press(w, 3, 0);  // not in line: nothing
  EXPECT_EQ(w->game().moves(), 3);
  // Drops the sounds of the first three slides, so the comparison below sees the last click alone.
  played.clear();
  press(w, 0, 4);
  EXPECT_EQ(status(), QStringLiteral("M 4 :-)"));
  EXPECT_EQ(played, std::vector<int>{shell::SND_OVATION});
  shell_test::SaveShot(w, "inertia_solved.png");
  // On a live board this would slide the piece right along the bottom row; here it is ignored
  // without a beep.
  press(w, 4, 4);
  EXPECT_EQ(w->game().pieceX(), 0) << "the solved board is frozen";
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(InertiaWindowTest, AMineEndsTheGameSadlyAndRetryBringsTheBoardBack) {
  frmInertia* w = open();
  ASSERT_NE(w, nullptr);
  action("tic1")->trigger();
  lay(w, {"bbbbb", "bSbbg", "bbbbb", "bbbmb", "gbbbb"});
  played.clear();
  // The click gives only a direction: from (1, 1) the piece passes (2, 2) and runs on to the mine
  // at (3, 3).
  press(w, 2, 2);
  EXPECT_EQ(status(), QStringLiteral(":-("));
  EXPECT_EQ(played, std::vector<int>{shell::SND_OVER});
  EXPECT_LT(greyAt(w, 3, 3), 110) << "the mine shows over the piece it ended";
  shell_test::SaveShot(w, "inertia_mine.png");
  press(w, 4, 4);
  EXPECT_TRUE(w->game().dead());
  action("rtg")->trigger();
  EXPECT_TRUE(status().isEmpty());
  EXPECT_EQ(w->game().gemsLeft(), 2);
  EXPECT_EQ(w->game().pieceX(), 1);
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_GT(greyAt(w, 1, 1), 170);
}

TEST_F(InertiaWindowTest, EachSizePlacesItsBoardInTheMiddle) {
  frmInertia* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 9; ++item) {
    action(QStringLiteral("tic%1").arg(item).toLatin1().constData())->trigger();
    // For n = 4 the board is 135 pixels wide and starts at (429 - 135) / 2 = 147; for n = 5 it is
    // 168 and the halved 261 rounds down to 130.
    const int n = item + 4, pixels = 33 * n + 3;
    EXPECT_EQ(w->game().board().side, n);
    EXPECT_EQ(w->game().gemTotal(), n * n / 5);
    EXPECT_EQ(w->picBoard()->geometry(), QRect((429 - pixels) / 2, (429 - pixels) / 2, pixels, pixels));
    EXPECT_EQ(w->picBoard()->pixelAt(33 * n, 33 * n), qRgb(0, 0, 0)) << "the outer line";
  }
  action("tic0")->trigger();
  shell_test::SaveShot(w, "inertia_4x4.png");
}

TEST_F(InertiaWindowTest, NewGameAndAClickAreRefusedWithTheBeepWhileAClickSounds) {
  frmInertia* w = open();
  ASSERT_NE(w, nullptr);
  action("tic1")->trigger();
  lay(w, {"bbbbb", "bSbbg", "bbbbb", "bbbmb", "gbbbb"});
  // The callback runs while the click's sound is held, so both inputs arrive in the middle of the
  // outer press. The raw pointer is kept because ownership passes to the pack sounds on the next
  // statement.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    press(w, 0, 1);
  });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  press(w, 1, 0);
  ASSERT_TRUE(sink->actionRan());
  // One beep for the menu command and one for the click. The single move and the two gems below
  // show that neither took effect, since a fresh 5 x 5 board would hold 25 / 5 = 5 gems.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().pieceY(), 0);
  EXPECT_EQ(w->game().gemTotal(), 2);
}

}  // namespace
}  // namespace inertia
