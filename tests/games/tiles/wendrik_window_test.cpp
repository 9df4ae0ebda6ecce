// The Wendrik window played as a new player would: opened from the game table, discs
// pressed until the board is one colour, the variants and sizes of its menu, and New Game
// and presses refused with the beep while a click's sound plays.
#include "games/tiles/wendrik/wendrik_window.h"

#include "games/tiles/tiles_windows.h"
#include "support/held_sound_sink.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace wendrik {
namespace {

// A 7 x 7 board that one click does not solve.
Board WhiteButTheLastCorner() {
  // Cell 48 is the last of 7 * 7. No cell has a mark, and a first step only adds one without
  // changing the colour, so the black disc stays black after any first click.
  Board board = WhiteBoard(7);
  board.colours[48] = kBlack;
  return board;
}

class WendrikWindowTest : public shell_test::GameWindowTest {
 protected:
  // The windows have to be registered before open() asks for one by its title.
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmWendrik* open() { return GameWindowTest::open<frmWendrik>(QStringLiteral("Wendrik")); }
  // Clicks the picture at the pixel centre of the cell, so the window's own conversion from pixels
  // to cells is tested too.
  static void press(frmWendrik* w, int cell, Qt::MouseButton button = Qt::LeftButton) {
    shell_test::Click(w->picBoard(), frmWendrik::CellCentre(w->game().side(), cell), button);
  }
  // The brightness a disc shows at an offset from its middle.
  static int shownAt(frmWendrik* w, int cell, QPoint offset = {-8, -8}) {
    // The default offset keeps clear of the plus, whose bars cross at the centre, so a marked disc
    // is still measured by its own colour.
    const QPoint at = frmWendrik::CellCentre(w->game().side(), cell) + offset;
    return qGray(w->picBoard()->pixelAt(at.x(), at.y()));
  }
  static bool markShown(frmWendrik* w, int cell) {
    const QPoint at = frmWendrik::CellCentre(w->game().side(), cell);  // where the plus's bars cross
    const QRgb pixel = w->picBoard()->pixelAt(at.x(), at.y());
    // Any pure grey has equal red and blue, so a blue lead of more than 60 can only come from the
    // plus, whether the disc is light or dark.
    return qBlue(pixel) > qRed(pixel) + 60;
  }
  // A short name for the fixture's list of sounds. Tests clear it to count from a chosen moment.
  std::vector<int>& played = sounds->played;
};

TEST_F(WendrikWindowTest, OpensWithAScrambledSevenBySevenBoardOfDiscsAndMarks) {
  frmWendrik* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(389, 379));
  // From the formula in EachSizePlacesItsBoardInTheMiddle with n = 7: (389 - 238 - 4) / 2 = 73,
  // (379 - 238 - 4) / 2 = 68 and 34 * 7 + 3 = 241.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(73, 68, 241, 241));
  EXPECT_TRUE(shell::gHelpText.startsWith("Set all the images the same color (white or black).\r\nWhen you click"));
  EXPECT_TRUE(shell::gHelpText.endsWith("Solution exists."));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Wendrik");
  EXPECT_TRUE(action("ria0")->isChecked());
  EXPECT_TRUE(action("sp3")->isChecked());
  EXPECT_EQ(w->game().side(), 7);
  const Board& board = w->game().board();
  for (int cell = 0; cell < board.cells(); ++cell) {
    const auto i = static_cast<std::size_t>(cell);
    // The gap between 110 and 170 leaves room for shading while keeping the two colours well
    // apart.
    if (board.colours[i] == kWhite) EXPECT_GT(shownAt(w, cell), 170) << cell;
    else EXPECT_LT(shownAt(w, cell), 110) << cell;
    EXPECT_EQ(markShown(w, cell), board.marks[i]) << cell;
  }
  shell_test::SaveShot(w, "wendrik.png");
}

TEST_F(WendrikWindowTest, APlayerPressesDiscsUntilTheBoardIsOneColourAndTheMarksGo) {
  frmWendrik* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  ASSERT_EQ(w->game().side(), 4);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(124, 119, 139, 139));
  // The window opens in Cross, so starting with Square makes both menu choices a real change.
  for (Variant variant : {Variant::Square, Variant::Cross}) {
    action(variant == Variant::Square ? "ria1" : "ria0")->trigger();
    // Seeded right before New Game and after the menu choices, so that nothing else draws from the
    // shared source in between and the same seed repeats the deal below.
    shell::SharedRandom().seed(31);
    action("newg")->trigger();
    shell::RandomSource same(31);
    Board expected = WhiteBoard(4);
    const std::vector<int> clicks = Scramble(expected, variant, same);
    ASSERT_EQ(w->game().board(), expected);
    EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

    played.clear();
    int presses = 0;
    for (int cell : clicks)
      for (int i = 0; i < 3 && !w->game().solved(); ++i) {
        press(w, cell, i == 1 ? Qt::RightButton : Qt::LeftButton);  // any button
        ++presses;
        // The options close with the first press and stay closed after the winning one, until the
        // next New Game.
        EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
      }
    ASSERT_TRUE(w->game().solved());
    EXPECT_EQ(status(), QStringLiteral("M %1 :-)").arg(presses));
    // One click sound for each press, and the ovation after the last.
    EXPECT_EQ(static_cast<int>(played.size()), presses + 1);
    EXPECT_EQ(played.back(), shell::SND_OVATION);
    for (int cell = 0; cell < 16; ++cell) EXPECT_FALSE(markShown(w, cell)) << "marks are cleared when solved";
    shell_test::SaveShot(w, variant == Variant::Square ? "wendrik_solved_square.png" : "wendrik_solved_cross.png");

    played.clear();
    const Board solved = w->game().board();
    press(w, 5);
    EXPECT_EQ(w->game().board(), solved) << "the solved board is frozen";
    EXPECT_TRUE(played.empty());
  }
  // Presses on a solved board are ignored silently, unlike those refused while a sound plays.
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(WendrikWindowTest, APressOnACornerTurnsItsTwoOrThreeNeighboursOnTheScreen) {
  frmWendrik* w = open();
  ASSERT_NE(w, nullptr);
  for (const char* item : {"ria0", "ria1"}) {
    action(item)->trigger();
    const bool square = w->game().variant() == Variant::Square;
    // The black corner keeps the game going. On an all-white board the first press would leave one
    // colour, which wins and clears the marks looked for below.
    w->game().setBoard(WhiteButTheLastCorner());
    press(w, 0);
    EXPECT_TRUE(markShown(w, 1));
    EXPECT_TRUE(markShown(w, 7));
    // Cell 8 touches the corner only diagonally, so it is stepped in Square and left alone in
    // Cross.
    EXPECT_EQ(markShown(w, 8), square) << item;
    EXPECT_FALSE(markShown(w, 0)) << "the pressed disc stays as it was";
    press(w, 0);
    EXPECT_LT(shownAt(w, 1), 110) << "a marked white disc turns black";
    EXPECT_GT(shownAt(w, 2), 170);
  }
}

TEST_F(WendrikWindowTest, EachSizePlacesItsBoardInTheMiddle) {
  frmWendrik* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 7; ++item) {
    action(QStringLiteral("sp%1").arg(item).toLatin1().constData())->trigger();
    // Items 0 to 6 stand for sides 4 to 10. For side 10 the picture is 343 pixels wide and starts
    // at (389 - 344) / 2 = 22, (379 - 344) / 2 = 17.
    const int n = item + 4, pixels = 34 * n + 3;
    EXPECT_EQ(w->game().side(), n);
    EXPECT_EQ(w->picBoard()->geometry(), QRect((389 - 34 * n - 4) / 2, (379 - 34 * n - 4) / 2, pixels, pixels));
    EXPECT_EQ(w->picBoard()->pixelAt(pixels - 2, pixels - 2), qRgb(0, 0, 0)) << "the black board edge";
  }
  shell_test::SaveShot(w, "wendrik_10x10.png");
}

TEST_F(WendrikWindowTest, NewGameAChoiceAndAPressAreRefusedWithTheBeepWhileAClickSounds) {
  frmWendrik* w = open();
  ASSERT_NE(w, nullptr);
  // The sink runs these three attempts while the click's sound is held, so each meets a busy
  // window and costs one beep.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    action("sp0")->trigger();
    press(w, 20);
  });
  // The unique_ptr hands the sink over. The raw pointer is kept only to ask afterwards whether the
  // attempts were made.
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  w->game().setBoard(WhiteButTheLastCorner());
  press(w, 24);
  ASSERT_TRUE(sink->actionRan());
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_EQ(w->game().side(), 7);
  EXPECT_TRUE(action("sp3")->isChecked());
  EXPECT_TRUE(w->game().board().marks[23]);
  // Cell 19 is the left neighbour of 20 but no neighbour of 24 in either variant, so a mark there
  // could only come from the refused press.
  EXPECT_FALSE(w->game().board().marks[19]) << "the refused press on 20 stepped nothing";
}

}  // namespace
}  // namespace wendrik
