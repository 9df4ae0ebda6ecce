// The Minesweeper window played as a new player would: the 16 x 16 square board at load, the
// face held with the left button, both variants won and lost by the mouse, with the panel's
// counters and face drawn from their pictures and the caption status never set.
#include "games/logic/minesweeper/minesweeper_window.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "games/logic/minesweeper/minesweeper_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace minesweeper {
namespace {

// Drives the real window with mouse events and reads the face and counters back from the drawn
// pixels, so a right value in the game that is painted wrongly still fails. The game object is
// read only to find out where the mines are and which cells are open.
class MinesweeperWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  // Names the base class because this function hides the template of the same name. The result can
  // be null, so each test asserts on it before use.
  frmMineSweeper* open() { return GameWindowTest::open<frmMineSweeper>(QStringLiteral("Minesweeper")); }

  int ovations() const {
    // Counts over the whole test, not per game, so a loss after a win must leave it at 1.
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_OVATION));
  }

  // The face the button shows, found by its picture.
  static int FaceShown(frmMineSweeper* w) {
    const QImage shown = w->optNewGame()->image();
    for (int face = 0; face < 4; ++face) {
      const QImage& picture = shell::ArtPicture(QStringLiteral("minesweeper/imgFaces/%1").arg(face));
      // The picture is tried at two offsets, one pixel apart. It is converted to the button's
      // format first, since images of different formats do not compare equal.
      for (const QPoint at : {QPoint(1, 1), QPoint(2, 2)})
        if (shown.copy(QRect(at, picture.size())) == picture.convertToFormat(shown.format())) return face;
    }
    return -1;
  }

  // The value a counter shows, read back from its digit pictures.
  static int CounterShown(shell::PictureSurface* counter) {
    int value = 0;
    for (int place = 0; place < 3; ++place) {
      const QImage digit = counter->image().copy(QRect(QPoint(kCountSize.width() * place, 0), kCountSize));
      int found = -1;
      for (int d = 0; d < 10; ++d)
        if (digit == imgCounts(d).convertToFormat(digit.format())) found = d;
      // A place that matches none of the ten digits, such as a minus, makes the whole reading -1,
      // so it can't pass for a number.
      if (found < 0) return -1;
      // Places are read from the left: the pictures 0, 4, 0 build up 0, then 4, then 40.
      value = value * 10 + found;
    }
    return value;
  }

  // Takes the row first but returns x first, so the column goes into the first coordinate.
  static QPoint SquareCentre(int row, int column) { return {kSquareCell * column + 8, kSquareCell * row + 8}; }
  static QPoint HexCentre(HexCell cell) {
    const HexPoint at = HexTileOrigin(cell);
    return {at.x + 9, at.y + 12};
  }

  // Clicks every safe cell still hidden, as a player who knew the mines would.
  static void OpenEverySafeSquare(frmMineSweeper* w) {
    // A reference to the live board: one click may open a whole region or end the game, so every
    // cell is checked again just before its turn. The mines must already be laid by a first click.
    const SquareMinesweeper& board = w->game().square();
    for (int r = 0; r < board.side(); ++r)
      for (int c = 0; c < board.side(); ++c)
        if (board.enabled() && !board.mine(r, c) && board.state(r, c) != kOpened)
          shell_test::Click(w->picBoard1(), SquareCentre(r, c));
  }
  static void OpenEverySafeHex(frmMineSweeper* w) {
    // Hex cells are given column first. The mines can be read before any click here, as a new hex
    // game already has them.
    const HexMinesweeper& board = w->game().hex();
    for (int r = 0; r < board.side(); ++r)
      for (int c = 0; c < board.side(); ++c)
        if (board.active() && board.value({c, r}) != kHexMineValue && board.shown({c, r}) == kHexHidden)
          shell_test::Click(w->picBoard2(), HexCentre({c, r}));
  }
};

TEST_F(MinesweeperWindowTest, LoadsTheSixteenBoardUnderItsPanel) {
  frmMineSweeper* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(378, 419));
  EXPECT_TRUE(shell::gHelpText.startsWith("Reveal all the hidden positions of mines"));
  EXPECT_TRUE(shell::gHelpText.endsWith("or a question mark when you are not certain."));
  EXPECT_TRUE(action("mnuSquare")->isChecked());
  EXPECT_TRUE(action("mnuSize8")->isChecked());
  // The number in the action's name is not the side: mnuSize8 is the board of 16, and mnuSize12,
  // used further down, is the board of 20.
  EXPECT_EQ(action("mnuSize8")->text(), "16x16");
  EXPECT_TRUE(action("mnuMarks")->isChecked());
  EXPECT_EQ(w->picBoard1()->geometry(), QRect(62, 103, 256, 256));
  EXPECT_FALSE(w->picBoard1()->isHidden());
  EXPECT_TRUE(w->picBoard2()->isHidden());
  EXPECT_EQ(w->picBoard1()->image().pixelColor(5, 5), kHiddenFace);
  EXPECT_EQ(CounterShown(w->picFlags()), 40);
  EXPECT_EQ(CounterShown(w->picTimeCount()), 0);
  EXPECT_EQ(FaceShown(w), kFacePlaying);
  EXPECT_EQ(w->picFlags()->toolTip(), "Remaining flags");
  EXPECT_EQ(w->picTimeCount()->toolTip(), "Moves");
  shell_test::SaveShot(w, "minesweeper-square-16.png");
}

TEST_F(MinesweeperWindowTest, TheFaceIsHeldWhileTheLeftButtonIsDownOnTheBoard) {
  frmMineSweeper* w = open();
  ASSERT_NE(w, nullptr);
  QTest::mousePress(w->picBoard1(), Qt::LeftButton, {}, SquareCentre(7, 7));
  EXPECT_EQ(FaceShown(w), kFaceHeld);
  EXPECT_EQ(w->picBoard1()->image().pixelColor(7 * 16 + 5, 7 * 16 + 5), QColor(192, 192, 192)) << "drawn pressed";
  QTest::mouseRelease(w->picBoard1(), Qt::LeftButton, {}, SquareCentre(7, 7));
  EXPECT_EQ(FaceShown(w), kFacePlaying);
  EXPECT_EQ(w->game().square().state(7, 7), kOpened) << "the first click opens a safe cell";
  EXPECT_EQ(CounterShown(w->picTimeCount()), 1);
  QTest::mousePress(w->picBoard1(), Qt::LeftButton, {}, SquareCentre(0, 0));
  QTest::mouseRelease(w->picBoard1(), Qt::LeftButton, {}, QPoint(-20, 8));
  EXPECT_EQ(FaceShown(w), kFacePlaying);
  // The mines are random, so the first click's flood may already have opened 0, 0. The pixel is
  // therefore compared with the cell's state instead of being expected to look hidden.
  EXPECT_EQ(w->picBoard1()->image().pixelColor(5, 5) == kHiddenFace, w->game().square().state(0, 0) == kHidden)
      << "a cell not opened loses its pressed look";
}

TEST_F(MinesweeperWindowTest, TheSquareBoardIsWonAndLostByTheMouse) {
  frmMineSweeper* w = open();
  ASSERT_NE(w, nullptr);
  // The first click lays the mines. Without it the search below would find none and run off the
  // board.
  shell_test::Click(w->picBoard1(), SquareCentre(8, 8));
  // A flag on a mine, then every safe cell.
  const SquareMinesweeper& board = w->game().square();
  int mineRow = 0, mineColumn = 0;
  while (!board.mine(mineRow, mineColumn)) {
    // Walks in reading order: after column 15 the column returns to 0 and the row goes up by one.
    mineColumn = (mineColumn + 1) % 16;
    mineRow += mineColumn == 0 ? 1 : 0;
  }
  shell_test::Click(w->picBoard1(), SquareCentre(mineRow, mineColumn), Qt::RightButton);
  EXPECT_EQ(CounterShown(w->picFlags()), 39);
  OpenEverySafeSquare(w);
  EXPECT_EQ(FaceShown(w), kFaceWon);
  EXPECT_EQ(ovations(), 1);
  // Only one mine was flagged by hand, so the win must have flagged the other 39.
  EXPECT_EQ(CounterShown(w->picFlags()), 0);
  EXPECT_FALSE(w->picBoard1()->isEnabled());
  EXPECT_EQ(status(), "") << "the window reports through its panel alone";
  shell_test::SaveShot(w, "minesweeper-square-won.png");

  shell_test::Click(w->optNewGame(), QPoint(12, 12));
  EXPECT_EQ(FaceShown(w), kFacePlaying);
  EXPECT_TRUE(w->picBoard1()->isEnabled());
  EXPECT_EQ(CounterShown(w->picTimeCount()), 0);
  // The same board object is reused for the new game, so the reference taken earlier still shows
  // the current state.
  EXPECT_FALSE(board.minesPlaced());
  shell_test::Click(w->picBoard1(), SquareCentre(0, 0));
  // The loops stop at the first mine clicked, since that loss disables the board.
  for (int r = 0; r < 16 && board.enabled(); ++r)
    for (int c = 0; c < 16 && board.enabled(); ++c)
      if (board.mine(r, c)) shell_test::Click(w->picBoard1(), SquareCentre(r, c));
  EXPECT_EQ(FaceShown(w), kFaceLost);
  EXPECT_EQ(ovations(), 1) << "a loss plays no sound";
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "minesweeper-square-lost.png");
}

TEST_F(MinesweeperWindowTest, TheHexBoardOfTwentyIsWonAndLostByTheMouse) {
  frmMineSweeper* w = open();
  ASSERT_NE(w, nullptr);
  action("mnuHex")->trigger();
  // The menu shows the chosen board at once, with no click on the new game button, unlike the
  // game's own setters, which wait for newGame.
  action("mnuSize12")->trigger();
  EXPECT_TRUE(action("mnuHex")->isChecked());
  EXPECT_TRUE(w->picBoard1()->isHidden());
  EXPECT_FALSE(w->picBoard2()->isHidden());
  EXPECT_EQ(w->picBoard2()->geometry(), QRect(3, 56, 18 * 20 + 12, 17 * 20 + 9));
  EXPECT_EQ(CounterShown(w->picFlags()), 52);
  EXPECT_EQ(w->picBoard2()->image().pixelColor(1, 1), QColor(0, 192, 192)) << "the board shows round the cells";
  // The cells meet without a gap: the board shows nowhere within an inner cell's tile.
  const QPoint inner(HexTileOrigin({5, 5}).x, HexTileOrigin({5, 5}).y);
  for (int y = 0; y < kHexTileHeight; ++y)
    for (int x = 0; x < kHexTileWidth; ++x)
      ASSERT_NE(w->picBoard2()->image().pixelColor(inner + QPoint(x, y)), QColor(0, 192, 192)) << x << "," << y;
  shell_test::SaveShot(w, "minesweeper-hex-20.png");

  const HexMinesweeper& board = w->game().hex();
  QTest::mousePress(w->picBoard2(), Qt::LeftButton, {}, HexCentre({0, 0}));
  EXPECT_EQ(FaceShown(w), kFaceHeld);
  QTest::mouseRelease(w->picBoard2(), Qt::LeftButton, {}, QPoint(2, 10));
  EXPECT_EQ(FaceShown(w), kFacePlaying);
  EXPECT_EQ(CounterShown(w->picTimeCount()), 1) << "a release counts, on the board or not";
  OpenEverySafeHex(w);
  EXPECT_EQ(FaceShown(w), kFaceWon);
  EXPECT_EQ(ovations(), 1);
  EXPECT_EQ(CounterShown(w->picFlags()), 0);
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "minesweeper-hex-won.png");

  action("mnuNewGame")->trigger();
  EXPECT_TRUE(board.active());
  // No opening click is needed, as the hex mines are there from the start. The first one found
  // ends the game.
  for (int r = 0; r < 20 && board.active(); ++r)
    for (int c = 0; c < 20 && board.active(); ++c)
      if (board.value({c, r}) == kHexMineValue) shell_test::Click(w->picBoard2(), HexCentre({c, r}));
  EXPECT_EQ(FaceShown(w), kFaceLost);
  EXPECT_EQ(ovations(), 1);
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(w, "minesweeper-hex-lost.png");
}

class MinesweeperMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
};

TEST_F(MinesweeperMainMenuTest, OpensFromTheMainMenuAndKeepsTheTitleAloneThroughALoss) {
  auto* w = openFromMainMenu<frmMineSweeper>(QStringLiteral("Minesweeper"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Minesweeper");
  shell_test::Click(w->picBoard1(), QPoint(8, 8));
  // The point 40, 8 lies in row 0, column 2. If the first click has already opened that cell, the
  // right click changes nothing.
  shell_test::Click(w->picBoard1(), QPoint(40, 8), Qt::RightButton);
  const SquareMinesweeper& board = w->game().square();
  for (int r = 0; r < 16 && board.enabled(); ++r)
    for (int c = 0; c < 16 && board.enabled(); ++c)
      if (board.mine(r, c) && board.state(r, c) != kFlag)
        shell_test::Click(w->picBoard1(), QPoint(16 * c + 8, 16 * r + 8));
  EXPECT_EQ(board.panel().face, kFaceLost);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Minesweeper");
  shell_test::SaveShot(main.get(), "minesweeper-main-window.png");
}

}  // namespace
}  // namespace minesweeper
