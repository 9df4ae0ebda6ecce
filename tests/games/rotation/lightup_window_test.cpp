// The Light Up window played as a new player would: opened from the game table, lights put
// on the made arrangement's cells until the caption smiles, blocks and dark pieces as they
// show, "Solution" and "Retry the same Game", each size centred, and input refused with the
// beep while a click's sound plays.
#include "games/rotation/lightup/lightup_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/held_sound_sink.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <cstdlib>

namespace lightup {
namespace {

// The tests drive the real window through its board surface and menu actions, then check both the
// game state behind it and the pixels drawn. The colour helpers sample fixed spots of a cell, so
// they hold only while the cell layout and the art keep their present shape.
class LightUpWindowTest : public shell_test::GameWindowTest {
 protected:
  // Registration has to come before open(), which asks for the window by its title.
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmLightUp* open() { return GameWindowTest::open<frmLightUp>(QStringLiteral("Light Up")); }
  // Tests name cells by row then column, while CellCentre and CellOrigin take the column first;
  // the swap happens in these helpers.
  static void press(frmLightUp* w, int row, int column) {
    shell_test::Click(w->picBoard(), frmLightUp::CellCentre(column, row));
  }
  // What a cell shows near its upper-left corner, where no disc or token reaches.
  static QRgb groundOf(frmLightUp* w, int row, int column) {
    const QPoint at = frmLightUp::CellOrigin(column, row) + QPoint(1, 1);
    return w->picBoard()->pixelAt(at.x(), at.y());
  }
  // Lit cells take the ground colour of the bomb picture's top-left pixel.
  static bool litGround(frmLightUp* w, int row, int column) {
    return groundOf(w, row, column) == shell::ArtPicture("tandry/picBomb").pixel(0, 0);
  }
  // `inside` is an offset in pixels from the cell's origin. A QColor is returned so that callers
  // can weigh lightness and single channels instead of matching an exact value.
  static QColor cellPixel(frmLightUp* w, int row, int column, QPoint inside) {
    const QPoint at = frmLightUp::CellOrigin(column, row) + inside;
    return QColor(w->picBoard()->pixelAt(at.x(), at.y()));
  }
  // A block is drawn as a wall: a dark grey slab, whose face shows inside its corners.
  static bool wallShown(frmLightUp* w, int row, int column) {
    const QColor face = cellPixel(w, row, column, {5, 5});
    // Lightness alone would let a strong green through: (0, 200, 0) has lightness 100, below 110,
    // but its green and red differ by 200. A grey such as (80, 90, 80) passes both tests.
    return face.lightness() < 110 && std::abs(face.green() - face.red()) < 30;
  }
  // A block whose number is met rings its token in the lit cells' green.
  static bool metRing(frmLightUp* w, int row, int column) {
    const QColor ring = cellPixel(w, row, column, {16, 3});
    // The upper limit on red keeps white out, whose green is above 200 as well.
    return ring.green() > 200 && ring.red() < 200;
  }
  // Reads the same point that press() clicks. Tests take below 110 as a dark light and above 170
  // as a white one, which leaves a wide gap for shading between them.
  static int discGrey(frmLightUp* w, int row, int column) {
    const QPoint at = frmLightUp::CellCentre(column, row);
    return qGray(w->picBoard()->pixelAt(at.x(), at.y()));
  }
  // A reference, so played.clear() empties the recorder itself. It is bound while the fixture is
  // constructed, which needs `sounds` to be set by the base class before that.
  std::vector<int>& played = sounds->played;
};

// The 4 x 4 puzzle of a block "1" whose lights stand at (0,1), (1,3), (2,0), (3,2).
LightBoard SmallPuzzle() {
  LightBoard board = EmptyBoard(4);
  board.cellFlags[board.at(1, 1)] = kBlock | kNumbered;
  board.cellValue[board.at(1, 1)] = 1;
  // These lights are the answer, one to a row and one to a column. Of them only (0,1) touches the
  // block, which meets its 1. The tests hand the board to setPuzzle and then click the lights on
  // themselves, from a board without any.
  for (Cell light : {Cell{0, 1}, Cell{1, 3}, Cell{2, 0}, Cell{3, 2}}) SetLight(board, light.row, light.column, true);
  return board;
}

TEST_F(LightUpWindowTest, OpensWithAnEightByEightPuzzleOfNumberedBlocksAndNoLights) {
  frmLightUp* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(371, 371));
  // Eight cells of 33 pixels and one closing line make 265, and (371 - 265) / 2 = 53 centres the
  // board.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(53, 53, 265, 265));
  EXPECT_TRUE(shell::gHelpText.startsWith("Light up all the squares. Put a white piece"));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Light Up");
  // The size items count from 4 cells a side, so item 4 is the 8 x 8 board.
  EXPECT_TRUE(action("tic4")->isChecked());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  const LightBoard& board = w->game().board();
  EXPECT_EQ(board.side, 8);
  EXPECT_EQ(board.lightCount, 0);
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      if (board.isBlock(row, column)) {
        EXPECT_TRUE(wallShown(w, row, column)) << row << ", " << column;
        // With no light on the board, a block asking for 0 already has its number, and any other
        // block does not.
        EXPECT_EQ(metRing(w, row, column), board.cellValue[board.at(row, column)] == 0)
            << row << ", " << column << ": only a 0 block is met at once";
      } else {
        EXPECT_FALSE(litGround(w, row, column)) << row << ", " << column;
        EXPECT_FALSE(wallShown(w, row, column)) << row << ", " << column << ": an empty cell is no wall";
      }
    }
  EXPECT_EQ(w->picBoard()->pixelAt(0, 100), qRgb(0, 0, 0)) << "the grid's lines";
  shell_test::SaveShot(w, "lightup.png");
}

TEST_F(LightUpWindowTest, APlayerLightsTheCellsUntilTheCaptionSmilesAndTwoLightsInARowGoDark) {
  frmLightUp* w = open();
  ASSERT_NE(w, nullptr);
  // The size is chosen before the puzzle is set, because choosing a size puts up a board of its
  // own.
  action("tic0")->trigger();
  w->game().setPuzzle(SmallPuzzle());
  press(w, 0, 0);
  // The options close with the first move and stay closed until the game is retried below.
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  press(w, 0, 0);
  press(w, 1, 1);
  // Putting a light on (0,0) and taking it off again are two moves; the click on the block at
  // (1,1) adds none.
  EXPECT_EQ(w->game().moves(), 2) << "a block counts no move";
  EXPECT_FALSE(metRing(w, 1, 1));
  press(w, 0, 1);
  EXPECT_TRUE(metRing(w, 1, 1)) << "the block's one light is there";
  EXPECT_TRUE(wallShown(w, 1, 1));
  EXPECT_TRUE(litGround(w, 0, 1)) << "a light lies on the ground it lights";
  EXPECT_TRUE(litGround(w, 0, 3));
  // Only the empty cell (0,2) lies between this light and the one at (0,1), so the two see each
  // other.
  press(w, 0, 3);
  EXPECT_LT(discGrey(w, 0, 1), 110) << "two lights in one row are dark";
  EXPECT_LT(discGrey(w, 0, 3), 110);
  press(w, 0, 3);
  EXPECT_GT(discGrey(w, 0, 1), 170) << "alone again, white";
  // Forgets the earlier clicks, so that the list compared below covers just the last three
  // presses.
  played.clear();
  press(w, 1, 3);
  press(w, 2, 0);
  EXPECT_TRUE(status().isEmpty());
  press(w, 3, 2);
  // The count includes the detours: two at (0,0), one at (0,1), two at (0,3), then (1,3), (2,0)
  // and (3,2) make 8.
  EXPECT_EQ(status(), QStringLiteral("M 8 :-)"));
  // The solving press plays the ovation in place of the click, not after it.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_OVATION}));
  shell_test::SaveShot(w, "lightup_solved.png");
  press(w, 3, 3);
  EXPECT_EQ(w->game().moves(), 8) << "the solved board takes no clicks";

  action("rtg")->trigger();
  // Retrying goes back to the start of the same puzzle, not to a new one.
  EXPECT_EQ(w->game().board(), w->game().startBoard());
  EXPECT_TRUE(status().isEmpty());
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(LightUpWindowTest, TheSolutionLightsEveryCellAndTurnsEveryBlockGreen) {
  frmLightUp* w = open();
  ASSERT_NE(w, nullptr);
  action("shoso")->trigger();
  EXPECT_EQ(status(), QStringLiteral("Solution"));
  const LightBoard& board = w->game().board();
  // Fatal on a mismatch, since the loop below judges the pixels by what this board says.
  ASSERT_EQ(board, w->game().solutionBoard());
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      if (board.hasLight(row, column)) {
        EXPECT_GT(discGrey(w, row, column), 170) << row << ", " << column;
        EXPECT_TRUE(litGround(w, row, column)) << row << ", " << column;
      } else if (board.isBlock(row, column)) {
        // In a solution no block may be left unmet, whatever its number.
        EXPECT_TRUE(wallShown(w, row, column) && metRing(w, row, column)) << row << ", " << column;
      } else {
        EXPECT_TRUE(litGround(w, row, column)) << row << ", " << column;
      }
    }
  shell_test::SaveShot(w, "lightup_solution.png");
  // Were this click taken, it would change the board or its light count, and the comparison with
  // the solution would fail.
  press(w, 0, 0);
  EXPECT_EQ(w->game().board(), w->game().solutionBoard()) << "no clicks while the solution shows";
  action("rtg")->trigger();
  EXPECT_EQ(w->game().board().lightCount, 0);
  EXPECT_TRUE(status().isEmpty());
}

TEST_F(LightUpWindowTest, EachSizePlacesItsBoardInTheMiddle) {
  frmLightUp* w = open();
  ASSERT_NE(w, nullptr);
  for (int item = 0; item < 7; ++item) {
    // The temporary byte array lives until the end of the whole statement, so the pointer passed
    // to action() stays valid during the call.
    action(QStringLiteral("tic%1").arg(item).toLatin1().constData())->trigger();
    // Item 0 gives 4 cells and 133 pixels, placed at 119; item 6 gives 10 cells and 331 pixels,
    // placed at 20. An odd remainder rounds down: 5 cells take 166 pixels and start at 102.
    const int n = item + 4, pixels = 33 * n + 1;
    EXPECT_EQ(w->game().board().side, n);
    EXPECT_TRUE(action(QStringLiteral("tic%1").arg(item).toLatin1().constData())->isChecked());
    EXPECT_EQ(w->picBoard()->geometry(), QRect((371 - pixels) / 2, (371 - pixels) / 2, pixels, pixels));
    // This corner pixel belongs to the one extra line in 33 * n + 1, and would be missing if the
    // surface were a pixel short.
    EXPECT_EQ(w->picBoard()->pixelAt(pixels - 1, pixels - 1), qRgb(0, 0, 0)) << "the outer line";
  }
  shell_test::SaveShot(w, "lightup_10x10.png");
}

TEST_F(LightUpWindowTest, NewGameAndAClickAreRefusedWithTheBeepWhileAClickSounds) {
  frmLightUp* w = open();
  ASSERT_NE(w, nullptr);
  action("tic0")->trigger();
  w->game().setPuzzle(SmallPuzzle());
  // The action runs while the click's sound is still held, so both inputs arrive in the middle of
  // a move. The raw pointer is kept because ownership goes to the audio layer, and actionRan() is
  // asked for afterwards.
  auto* sink = new shell_test::HeldSoundSink(sounds, [this, w] {
    action("newg")->trigger();
    press(w, 3, 2);
  });
  shell::SetPackAudioSink(std::unique_ptr<shell::AudioSink>(sink));
  press(w, 0, 1);
  // Without this check, a sink that never ran its action would show up merely as a wrong count of
  // beeps.
  ASSERT_TRUE(sink->actionRan());
  // One beep for the refused new game and one for the refused click on (3,2).
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().moves(), 1);
  // The one light is that of the outer press at (0,1): neither a new deal nor a second light got
  // in.
  EXPECT_EQ(w->game().board().lightCount, 1);
}

}  // namespace
}  // namespace lightup
