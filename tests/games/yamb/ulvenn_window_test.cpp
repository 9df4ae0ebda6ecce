// The Micro Ulvenn window as a player uses it: the colour dice cut from the block strip, holding,
// the refused clicks on cells and headers, New Game, and a whole game by clicks.
#include "games/yamb/ulvenn/ulvenn_window.h"
#include "games/yamb/yamb_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_falling_blocks.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <set>

namespace ulvenn {
using yamb::CellOf;
using yamb::kAnnounced;
using yamb::kBottomUp;
using yamb::kFree;
using yamb::kTopDown;

namespace {

// Sends a press and its release straight to the widget. sendEvent returns only after the handlers
// have run, so a test may check the game on the next line without turning the event loop.
void Press(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, modifiers);
  QApplication::sendEvent(widget, &press);
  // Qt reports the buttons still down after the event, so the release passes NoButton there, while
  // the press names its button twice.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, modifiers);
  QApplication::sendEvent(widget, &release);
}

class UlvennWindowTest : public shell_test::GameWindowTest {
 protected:
  // The Yamb windows are registered before one is opened. A failed ASSERT_NE here makes gtest skip
  // the test body, so the tests use window without checking it again. The window draws from the
  // fixture's own random source in place of its usual one.
  void SetUp() override {
    yamb::RegisterYambWindows();
    main.show();
    window = open<frmMicroUlvenn>(QStringLiteral("Micro Ulvenn"));
    ASSERT_NE(window, nullptr);
    window->setRandom(&random);
  }
  UlvennGame& g() { return window->game(); }
  void ok() { shell_test::Click(child<QWidget>("cmdOK"), {10, 10}); }
  // Throws by the OK button first, so that the throw count moves on as in play, and then replaces
  // the dice. Setting the dice paints nothing: the window shows the rolled ones until something
  // redraws it.
  void okAs(std::array<int, kDice> dice) {
    ok();
    g().dice = dice;
  }
  // The cells have no widgets of their own. A click lands on the one table picture, at the middle
  // of the place the window gives for that cell.
  void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(child<QWidget>("picTable"), frmMicroUlvenn::CellPlace(cell).center(), button, mods);
  }
  // isHidden asks about the button's own state, whereas isVisible would also be false when a
  // parent window is not shown.
  bool okShown() { return !child<QWidget>("cmdOK")->isHidden(); }

  frmMicroUlvenn* window = nullptr;
  shell::RandomSource random{21};
};

// Checks the colour squares against the art they are cut from, then the look of a held and a free
// die. A square is 17 pixels wide, so (8, 8) is its middle.
TEST_F(UlvennWindowTest, SixColourSquaresFromTheBlockStripOnBlackOrRedDice) {
  const QImage& strip = shell::ArtPicture(QString::fromLatin1(shell::kBlockStripArt));
  // The strip's block for each colour. Colours count from 1 and this array from 0, so colour 2
  // must match block 7.
  const int blocks[kColours] = {0, 7, 3, 4, 5, 6};
  std::set<QRgb> middles;
  for (int c = 1; c <= kColours; ++c) {
    const QImage& square = window->colourSquare(c);
    ASSERT_EQ(square.size(), QSize(17, 17));
    EXPECT_EQ(square.pixel(8, 8), strip.pixel(shell::BlockCorner(blocks[c - 1]) + QPoint(8, 8))) << c;
    middles.insert(square.pixel(8, 8));
  }
  // Six different middles mean that no two colours can be mistaken for each other.
  EXPECT_EQ(middles.size(), 6u);
  EXPECT_FALSE(child<QWidget>("Kocka0")->isVisible());
  okAs({3, 3, 3, 3, 3});
  // Changed behind the window's back after the throw, so the colour 2 found below on Kocka0 can
  // only come from the redraw that the click on Kocka1 causes.
  window->game().dice = {2, 2, 2, 2, 2};
  Press(child<QWidget>("Kocka1"), {5, 5}, Qt::LeftButton, Qt::NoModifier);  // holding redraws the dice
  EXPECT_TRUE(g().held[1]);
  auto* held = child<shell::PictureSurface>("Kocka1");
  auto* free = child<shell::PictureSurface>("Kocka0");
  // Pixel (1, 1) lies in the die's border, whose colour tells held (red) from free (black).
  EXPECT_EQ(QColor(held->pixelAt(1, 1)), QColor(Qt::red));
  EXPECT_EQ(QColor(free->pixelAt(1, 1)), QColor(Qt::black));
  // The square is drawn 3 pixels in from the die's edge, so its middle (8, 8) is found at (11,
  // 11).
  EXPECT_EQ(free->pixelAt(3 + 8, 3 + 8), window->colourSquare(2).pixel(8, 8));
  EXPECT_EQ(child<QLabel>("lblThrow")->text(), " 1 / 3");
}

// One cell is clicked three times: before a throw, with dice that hold no pair, and with Ctrl. The
// first two beep and write nothing; the third writes 0 and adds no beep, so the count stays at 2.
TEST_F(UlvennWindowTest, RefusedCellClicksBeepAndCtrlForcesAZero) {
  const int pair = CellOf(kFree, kPair);
  clickCell(pair);
  EXPECT_EQ(sounds->beeps, 1);  // nothing thrown yet
  okAs({1, 2, 3, 4, 5});
  clickCell(pair);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(g().written[std::size_t(pair)]);
  clickCell(pair, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(g().written[std::size_t(pair)]);
  EXPECT_EQ(g().value[std::size_t(pair)], 0);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(sounds->played.back(), shell::SND_BOTTLE);
}

TEST_F(UlvennWindowTest, TheAnnouncedColumnTakesRightClicksAtTheFirstThrowOnly) {
  const int triple = CellOf(kAnnounced, kTriple);
  ok();
  // The second throw, at which an announcement is too late. The right click below beeps and leaves
  // no cell announced.
  ok();
  clickCell(triple, Qt::RightButton);
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(g().announced, kNoCell);
  // Four 4s do make a Triple, so the next refusal comes from the missing announcement and not from
  // the dice. Ctrl still writes the cell, as 0 in spite of the dice.
  g().dice = {4, 4, 4, 4, 1};
  clickCell(triple);
  EXPECT_EQ(sounds->beeps, 2);
  clickCell(triple, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(g().written[std::size_t(triple)]);
  EXPECT_EQ(g().value[std::size_t(triple)], 0);
}

TEST_F(UlvennWindowTest, HeadersWorkBeforeTheFirstThrowAndAgainAfterNewGame) {
  Press(child<QWidget>("pok1"), {5, 5}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(g().columnOn[kBottomUp]);
  Press(child<QWidget>("Opis10"), {5, 5}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(g().rowInPlay[kDiff]);
  shell_test::SaveShot(window, "ulvenn_setup.png");
  // From this throw on, the same two headers beep and change nothing, until New Game.
  ok();
  Press(child<QWidget>("pok1"), {5, 5}, Qt::LeftButton, Qt::NoModifier);
  Press(child<QWidget>("Opis10"), {5, 5}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(g().columnOn[kBottomUp]);
  // New Game hides the dice and opens the headers again, but keeps the choices made with them: the
  // next click on pok1 turns the bottom-up column back on.
  action("newg")->trigger();
  EXPECT_FALSE(child<QWidget>("Kocka0")->isVisible());
  Press(child<QWidget>("pok1"), {5, 5}, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(g().columnOn[kBottomUp]);
  EXPECT_EQ(sounds->beeps, 2);
  // The kDiff row was not clicked again and is still out of play, which leaves 4 columns of 6
  // rows, 24 of the 28 cells.
  EXPECT_EQ(g().cellsInPlay(), 4 * 6);
}

// Each turn writes the first cell the dice make, else forces the first writable one; the last
// write ends the game with the total on the table and OK hidden.
TEST_F(UlvennWindowTest, AWholeGameByClicks) {
  // A turn is one throw and one write, so 28 turns fill the 4 columns of 7 rows.
  for (int turn = 0; turn < 28; ++turn) {
    ASSERT_TRUE(okShown()) << turn;
    ok();
    int target = kNoCell;
    // The first search takes cells whose rating has the write flag, which a plain click writes.
    for (int cell = 0; cell < kCells && target == kNoCell; ++cell)
      if (g().evaluateCell(cell).writeFlag) target = cell;
    if (target != kNoCell) {
      clickCell(target);
    } else {
      // The second search needs just a writable cell, whatever the dice; it takes Ctrl and scores
      // 0.
      for (int cell = 0; cell < kCells && target == kNoCell; ++cell)
        if (g().writable[std::size_t(cell)]) target = cell;
      clickCell(target, Qt::LeftButton, Qt::ControlModifier);
    }
    // Stops at the first click that writes nothing, since the following turns build on this one.
    ASSERT_TRUE(g().written[std::size_t(target)]) << turn;
    if (turn == 13) shell_test::SaveShot(window, "ulvenn_playing.png");
  }
  EXPECT_TRUE(g().gameOver);
  EXPECT_FALSE(okShown());
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  // The total is the plain sum of the cells, with no bonus added on top.
  int sum = 0;
  for (int cell = 0; cell < kCells; ++cell) sum += g().value[std::size_t(cell)];
  EXPECT_EQ(g().total, sum);
  EXPECT_EQ(child<QLabel>("bodovi")->text(), QStringLiteral("Total: %1").arg(sum));
  shell_test::SaveShot(window, "ulvenn_over.png");
  action("newg")->trigger();
  EXPECT_TRUE(okShown());
  EXPECT_EQ(g().total, 0);
}

}  // namespace

}  // namespace ulvenn
