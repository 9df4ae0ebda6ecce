// The Ostravel window played as a new player would: opened from the game table, its board
// revealed, pairs matched by clicks on the board, the skill levels of its menu.
#include "games/tiles/ostravel/ostravel_window.h"

#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_drop.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace ostravel {
namespace {

// Slots lie side by side from x = 0, so slot 5 starts at x = 160. A strip of 440 pixels has room
// for the whole slots 0 to 12.
QImage Slot(const QImage& strip, int slot) { return strip.copy(32 * slot, 0, 32, 32); }
// QImage equality also compares the pixel format, so a picture with an alpha channel has to become
// RGB32 before it can equal a copy taken from the strip.
QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

class OstravelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  // Hides the base class's template and waits for the reveal, because clicks and menu commands are
  // refused until it ends. A null window is handed on, so each test asserts it before use.
  frmOstravel* open() {
    auto* w = GameWindowTest::open<frmOstravel>(QStringLiteral("Ostravel"));
    if (w) waitForBoard(w);
    return w;
  }
  static void waitForBoard(frmOstravel* w) {
    // Keeps the event loop running so that the reveal can go on, for up to 20 seconds. A timeout
    // is reported but does not stop the test.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->commandRunning() && !w->game().revealing(); }, 20000));
  }
  static void press(frmOstravel* w, int row, int column) {
    QTest::mouseClick(w->picBoard(), Qt::LeftButton, {}, frmOstravel::CellCentre(row, column));
  }
  static QImage shownCell(frmOstravel* w, int row, int column) {
    // Going back 16 pixels from the centre gives the cell's top left corner, and so a copy of the
    // same size as a strip slot.
    return w->picBoard()->image().copy(QRect(frmOstravel::CellCentre(row, column) - QPoint(16, 16), QSize(32, 32)));
  }
  // A reference, not a copy: clearing it empties the shared record itself. It is bound while the
  // fixture is constructed, so sounds must exist before SetUp() runs.
  std::vector<int>& played = sounds->played;
};

TEST_F(OstravelWindowTest, OpensWithTheBoardOfLevelFiveRevealedFromItsPictureStrip) {
  frmOstravel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmOstravel::kSize);
  EXPECT_EQ(w->picBoard()->size(), QSize(kBoardPixels, kBoardPixels));
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove all the images except brown squares."));
  EXPECT_TRUE(shell::gHelpText.endsWith("When image reaches a brown square they swap."));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Ostravel");
  EXPECT_TRUE(action("tip4")->isChecked());
  EXPECT_FALSE(action("tip0")->isChecked());

  const QImage& strip = w->picBuf();
  EXPECT_EQ(strip.size(), QSize(440, 32));
  EXPECT_EQ(Slot(strip, 0), Opaque(shell::ArtPicture(shell::kBrownSquareArt)));
  EXPECT_EQ(Slot(strip, 1), Opaque(shell::ArtPicture(shell::DropSetPictureName(0, 0))));
  EXPECT_EQ(Slot(strip, 6), Opaque(shell::ArtPicture(shell::DropSetPictureName(3, 0))));
  EXPECT_EQ(Slot(strip, 12), Opaque(shell::ArtPicture(shell::DropSetPictureName(5, 1))));

  const Board& board = w->game().board();
  EXPECT_EQ(std::count(board.begin(), board.end(), kBrown), 17);
  EXPECT_EQ(w->game().pairsLeft(), 32);
  // A cell of value v is drawn from slot v - 1. Three rows and three columns, the outer ones
  // included, are sampled for the whole board.
  for (int row : {0, 4, 8})
    for (int column : {0, 5, 8})
      EXPECT_EQ(shownCell(w, row, column), Slot(strip, board[CellOf(row, column)] - 1)) << row << "," << column;
  EXPECT_EQ(w->picBoard()->pixelAt(32, 5), qRgb(128, 128, 128)) << "a grey pixel between cells";
  shell_test::SaveShot(w, "ostravel.png");

  // A window only lending its picture strip shows the brown square in slot 0 and nothing more.
  shell::gCurForm = QStringLiteral("frmNoSuchWindow");
  frmOstravel lender;
  // The load has to happen while gCurForm names another window, since that is what makes this one
  // a mere lender of its strip.
  lender.formLoad();
  shell::gCurForm = QStringLiteral("frmOstravel");
  EXPECT_EQ(Slot(lender.picBuf(), 0), Slot(strip, 0));
  EXPECT_EQ(Slot(lender.picBuf(), 1).pixel(16, 16), qRgb(128, 128, 128));
}

TEST_F(OstravelWindowTest, EachLevelOfTheSkillMenuDealsItsBoard) {
  frmOstravel* w = open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* item;
    int brown, pairs;
  };
  // Brown squares and pairs together fill the 81 cells of the 9 by 9 board: 1 + 2 x 40, 9 + 2 x 36
  // and 17 + 2 x 32.
  for (const Case& c : {Case{"tip0", 1, 40}, Case{"tip2", 9, 36}, Case{"tip4", 17, 32}}) {
    action(c.item)->trigger();
    // The next item may be triggered only after the reveal; during it the command is refused with
    // a beep and the check mark stays on the old level.
    waitForBoard(w);
    EXPECT_TRUE(action(c.item)->isChecked()) << c.item;
    const Board& board = w->game().board();
    EXPECT_EQ(std::count(board.begin(), board.end(), kBrown), c.brown) << c.item;
    EXPECT_EQ(w->game().pairsLeft(), c.pairs) << c.item;
  }
}

TEST_F(OstravelWindowTest, PairsAreMatchedByClicksUntilTheBoardIsClearedAndFrozen) {
  frmOstravel* w = open();
  ASSERT_NE(w, nullptr);
  Board board{};
  board.fill(kEmpty);
  board[CellOf(0, 0)] = board[CellOf(8, 8)] = 3;  // a far pair with a clear path
  board[CellOf(4, 3)] = board[CellOf(4, 5)] = 6;  // a pair with a brown square between, walled in
  board[CellOf(4, 4)] = kBrown;
  // Seven 7s here, three in row 2 and two in row 6 make twelve, or six pairs. With the 3s and the
  // 6s that gives the 8 pairs asserted below.
  for (int cell : {CellOf(3, 3), CellOf(3, 4), CellOf(3, 5), CellOf(5, 3), CellOf(5, 5), CellOf(4, 2), CellOf(4, 6)})
    board[cell] = 7;
  board[CellOf(2, 3)] = board[CellOf(2, 4)] = board[CellOf(2, 5)] = 7;
  board[CellOf(6, 3)] = board[CellOf(6, 5)] = 7;  // leaves (5, 4) open below the brown square
  w->game().setBoard(board);
  ASSERT_EQ(w->game().pairsLeft(), 8);

  played.clear();
  press(w, 2, 3);
  press(w, 2, 4);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_LT(qRed(w->picBoard()->pixelAt(frmOstravel::CellCentre(2, 3).x(), frmOstravel::CellCentre(2, 3).y())), 40)
      << "a removed image leaves a black cell";

  played.clear();
  press(w, 4, 3);
  // The image 6 comes from slot 5, and without the ring the cell would equal that slot exactly.
  EXPECT_NE(shownCell(w, 4, 3), Slot(w->picBuf(), 5)) << "the selection ring lies over the image";
  shell_test::SaveShot(w, "ostravel_selected.png");
  press(w, 4, 5);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_O_NO}));
  EXPECT_EQ(shownCell(w, 4, 3), Slot(w->picBuf(), 5)) << "refused: the ring is gone";

  played.clear();
  press(w, 4, 4);  // a brown square alone is not selected
  press(w, 1, 1);  // nor is an empty cell, and neither sounds
  EXPECT_TRUE(played.empty());
  EXPECT_FALSE(w->game().selected());

  // The 7 below the brown square is taken away, the brown square moves down into its place.
  press(w, 5, 3);
  // These two 7s reach each other through the open cell (5, 4), which stays empty.
  press(w, 5, 5);
  EXPECT_EQ(w->game().board()[CellOf(5, 4)], kEmpty);
  played.clear();
  press(w, 4, 3);
  // The one click heard is for selecting the 6; the swap adds no sound and takes nothing off the
  // board.
  press(w, 4, 4);  // the image reaches the brown square and they trade places
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK}));
  EXPECT_EQ(w->game().board()[CellOf(4, 3)], kBrown);
  EXPECT_EQ(w->game().board()[CellOf(4, 4)], 6);
  press(w, 4, 4);
  press(w, 4, 5);
  EXPECT_EQ(w->game().board()[CellOf(4, 5)], kEmpty);

  // Eight 7s are left, and each pair has a way when its turn comes: (3, 5) gets to (4, 6) through
  // (3, 6). Three of the 8 pairs went above and four go here, which leaves the two 3s.
  const std::pair<int, int> rest[][2] = {{{3, 3}, {3, 4}}, {{3, 5}, {4, 6}}, {{4, 2}, {6, 3}}, {{2, 5}, {6, 5}}};
  for (const auto& pair : rest) {
    press(w, pair[0].first, pair[0].second);
    press(w, pair[1].first, pair[1].second);
  }
  ASSERT_EQ(w->game().pairsLeft(), 1);
  played.clear();
  press(w, 0, 0);
  press(w, 8, 8);
  // The brown square is still on the board at (4, 3), yet taking the last pair is enough to bring
  // the ovation.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_OVATION}));
  EXPECT_EQ(status(), ":-)");
  shell_test::SaveShot(w, "ostravel_cleared.png");

  played.clear();
  press(w, 4, 3);
  EXPECT_TRUE(played.empty()) << "the cleared board is frozen";
  EXPECT_EQ(sounds->beeps, 0);
  action("newg")->trigger();
  waitForBoard(w);
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(w->game().cleared());
}

TEST_F(OstravelWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileTheBoardIsRevealed) {
  frmOstravel* w = open();
  ASSERT_NE(w, nullptr);
  int tries = 0;
  const int beeps = sounds->beeps;
  // The clicks and commands have to fall while revealing() holds; the last lambda deals a new
  // board, which starts a reveal.
  const bool done = shell_test::TryWhileBusy([w] { return w->game().revealing(); },
                                             [&] {
                                               press(w, 0, 0);
                                               action("newg")->trigger();
                                               action("tip0")->trigger();
                                               ++tries;
                                             },
                                             [&] { action("newg")->trigger(); });
  ASSERT_TRUE(done);
  EXPECT_EQ(tries, 1);
  // One beep each for the click, "newg" and "tip0". The sum holds only if the action ran exactly
  // once, as tries has just shown.
  EXPECT_EQ(sounds->beeps, beeps + 3);
  EXPECT_FALSE(w->game().revealing());
  EXPECT_FALSE(w->game().selected());
  EXPECT_EQ(w->game().skill(), 5);
  EXPECT_TRUE(action("tip4")->isChecked()) << "the refused level keeps the check where it was";
}

// The road of a new player: "Main", the title's item, the board dealt, a pair matched, then
// another level chosen from the window's own "Game" menu.
class OstravelMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }
};

TEST_F(OstravelMainMenuTest, OpensFromTheMainMenuAndAPairIsMatchedOnTheDealtBoard) {
  auto* w = openFromMainMenu<frmOstravel>(QStringLiteral("Ostravel"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([w] { return !w->commandRunning() && !w->game().revealing(); }, 20000));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Ostravel");
  const Board& board = w->game().board();
  int from = -1, to = -1;
  // Both loop conditions test to, so the search stops at the first pair found. Two brown squares
  // are equal as well, so values up to kBrown are left out.
  for (int a = 0; a < kCells && to < 0; ++a)
    for (int b = a + 1; b < kCells && to < 0; ++b)
      if (board[a] > kBrown && board[a] == board[b] && Reaches(board, a, b)) from = a, to = b;
  ASSERT_GE(to, 0) << "a fresh deal of level 5 offers a pair";
  const int pairs = w->game().pairsLeft();
  // Dividing by the side turns a cell number back into its place: with 9 cells to a row, cell 22
  // is row 2, column 4.
  for (int cell : {from, to})
    QTest::mouseClick(w->picBoard(), Qt::LeftButton, {}, frmOstravel::CellCentre(cell / kSide, cell % kSide));
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(w->game().pairsLeft(), pairs - 1);
  EXPECT_EQ(w->game().board()[from], kEmpty);
  shell_test::SaveShot(main.get(), "ostravel_main_window.png");

  w->findChild<QAction*>(QStringLiteral("tip0"))->trigger();
  ASSERT_TRUE(QTest::qWaitFor([w] { return !w->commandRunning() && !w->game().revealing(); }, 20000));
  EXPECT_EQ(w->game().pairsLeft(), 40);
}

}  // namespace
}  // namespace ostravel
