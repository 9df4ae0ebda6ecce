// The Valdrum window played as a new player would: opened from the game table, the dealt
// board with its coloured squares, "Continue", quarter turns by the left and right buttons,
// a group vanishing under the red cross, the win and the loss in the caption, the squares
// all black on request, and New Game and presses refused while a turn runs.
#include "games/tiles/valdrum/valdrum_window.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"
#include "purse_window_fixture.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace valdrum {
namespace {

using tiles::test::PurseBoardOf;
using tiles::test::FlagsAt;
using tiles::test::LastFourBoard;
using tiles::test::LastFourRemoved;
using tiles::test::Quiet;

// Gives the positions set below one colour throughout, so the expected turn does not hang on the
// deal.
SquareColors AllOf(SquareColor color) {
  SquareColors colors;
  colors.fill(color);
  return colors;
}

// These helpers click and read the board as drawn, while the game object serves to set positions
// and to compare. A click returns after its turn has run to the end, so the tests can check the
// result on the next line.
class ValdrumWindowTest : public tiles::test::PurseWindowTest<frmValdrum> {
 protected:
  frmValdrum* open() { return PurseWindowTest::open("Valdrum"); }
  void press(int square, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(board(), button, {}, frmValdrum::SquarePlace(square).center());
  }
  // A cell's picture but for its top-left pixel, which the square on its corner covers.
  QImage pictureOf(int cell) const { return shownCell(cell).copy(1, 1, 27, 27); }
  // The pixel comes from the middle of the square, clear of its edges.
  QColor squareShown(int square) const { return QColor(board()->image().pixel(frmValdrum::SquarePlace(square).center())); }
  // Continue comes first because the board takes no turns before it. The position then replaces
  // whatever the deal left, and the sounds are cleared last so that groups vanishing at Continue
  // do not count.
  void playFrom(frmValdrum* w, const PurseBoard& position, const CellFlags& removed, int purse, SquareColor colour) {
    clickContinue();
    w->game().setPosition(position, removed, purse, AllOf(colour));
    played.clear();
  }
};

// Which colour a square shows: its blue, red or neither standing out.
SquareColor ColourOf(QColor shown) {
  // The margin of 40 keeps nearly black pixels black: with red 10 and blue 25, 25 exceeds twice 10
  // but not 60. A dark red of 128 with no blue passes the second test, as 128 is above 40.
  if (shown.blue() > 2 * shown.red() + 40) return SquareColor::Blue;
  if (shown.red() > 2 * shown.blue() + 40) return SquareColor::DarkRed;
  return SquareColor::Black;
}

TEST_F(ValdrumWindowTest, OpensOnADealWithColouredSquaresContinueAndItsOptions) {
  frmValdrum* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(378, 378));
  EXPECT_EQ(board()->size(), QSize(380, 380));
  EXPECT_EQ(caption().text, "Valdrum");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same images connecting them, horizontally or vertically, in "
                                          "any shape, by rotating a group of 4 images.\r\nYou can rotate"));
  EXPECT_TRUE(shell::gHelpText.endsWith("measured by the remaining cash."));
  EXPECT_EQ(collectItems(), QStringList({"2", "4", "5", "10", "20", "25", "50"}));
  // Item 1 collects four, the count the last-four positions below depend on, since those tests
  // choose no item.
  EXPECT_TRUE(action("sp1")->isChecked());
  EXPECT_EQ(action("sm")->text(), "All the small squares are black");
  EXPECT_FALSE(action("sm")->isChecked());
  // The test does not open the menu, so it sends the signal itself before reading what is enabled.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_TRUE(action("sm")->isEnabled());
  // The button is centred across the window: 144 + 89 leaves 145 of the 378 pixels on its right.
  EXPECT_EQ(child<QWidget>("cmdCont")->geometry().topLeft(), QPoint(144, 176));
  EXPECT_EQ(child<QWidget>("cmdCont")->width(), 89);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());

  const ValdrumGame& game = w->game();
  // The steps of 7 and 3 take a sample of the 4950 pairs of cells. Pictures must be equal exactly
  // when the images are, so both a wrong picture and two images drawn alike would fail.
  for (int a = 0; a < 100; a += 7)
    for (int b = a + 1; b < 100; b += 3)
      EXPECT_EQ(pictureOf(a) == pictureOf(b), game.board()[a] == game.board()[b]) << a << " and " << b;
  for (int square = 0; square < kSquares; ++square)
    EXPECT_EQ(ColourOf(squareShown(square)), game.color(square)) << square;
  shell_test::SaveShot(w, "valdrum.png");

  // A copy is needed, since game refers to the live game and its board would change along with it.
  const PurseBoard dealt = game.board();
  press(0);
  EXPECT_EQ(game.board(), dealt) << "the board waits for \"Continue\"";
  // A press before Continue is ignored silently, unlike one during a running turn, which beeps.
  EXPECT_EQ(sounds->beeps, 0);

  action("sm")->trigger();
  for (int square = 0; square < kSquares; ++square) EXPECT_EQ(ColourOf(squareShown(square)), SquareColor::Black);
  // ColourOf calls any grey black, even white, so the brightness is checked as well.
  EXPECT_LT(squareShown(40).value(), 60);
  EXPECT_EQ(game.board(), dealt) << "only the squares change";
  action("newg")->trigger();
  EXPECT_EQ(game.colors(), AllOf(SquareColor::Black));
  shell_test::SaveShot(w, "valdrum_black.png");
}

TEST_F(ValdrumWindowTest, TheButtonsTurnABlackSquareBothWaysAndAColouredOneItsOwnWay) {
  frmValdrum* w = open();
  ASSERT_NE(w, nullptr);
  clickContinue();
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(status(), "Cash 500$");
  // Once Continue is pressed the count to collect is locked for this game.
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());

  // Cells 44, 45, 55 and 54 hold four different pieces, so each of them can be followed through
  // the turn.
  const PurseBoard start = PurseBoardOf(Quiet({{4, "1234567890"}, {5, "abcdefghij"}}));
  struct Case {
    SquareColor colour;
    Qt::MouseButton button;
    int turn;  // -1 left, 1 right, 0 none
  };
  const Case cases[] = {{SquareColor::Black, Qt::LeftButton, -1},
                        {SquareColor::Black, Qt::RightButton, 1},
                        {SquareColor::Black, Qt::MiddleButton, 0},
                        {SquareColor::Blue, Qt::RightButton, -1},
                        {SquareColor::DarkRed, Qt::LeftButton, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << int(c.colour) << " button " << int(c.button));
    // Every case starts again from the same board with 100$, so neither the turn nor the cost of
    // the case before carries over.
    w->game().setPosition(start, FlagsAt({}), 100, AllOf(c.colour));
    played.clear();
    press(40, c.button);  // the square among cells 44, 45, 54 and 55
    PurseBoard after = start;
    // To the left each cell takes the piece of its clockwise neighbour; the next line does the
    // reverse.
    if (c.turn < 0) after[44] = start[45], after[45] = start[55], after[55] = start[54], after[54] = start[44];
    if (c.turn > 0) after[44] = start[54], after[45] = start[44], after[55] = start[45], after[54] = start[55];
    EXPECT_EQ(w->game().board(), after);
    // The middle button on a black square makes no sound and costs nothing.
    EXPECT_EQ(played, c.turn ? std::vector<int>{shell::SND_CLICK} : std::vector<int>{});
    EXPECT_EQ(w->game().purse(), c.turn ? 99 : 100);
  }
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(ValdrumWindowTest, TheLastGroupVanishesUnderTheCrossAndWinsWithTheLastDollar) {
  frmValdrum* w = open();
  ASSERT_NE(w, nullptr);
  // With a single dollar the winning turn also empties the purse, so the win has to be found
  // before the loss.
  playFrom(w, LastFourBoard(), LastFourRemoved(), 1, SquareColor::Blue);
  int crossed = 0;
  QTimer watch;
  watch.setInterval(5);
  // The click keeps events running while the turn plays, so this timer can look at the board in
  // the middle of it; after the click the cross is already gone.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().crossShown(13)) return;
    if (crossed++ == 0) shell_test::SaveShot(w, "valdrum_cross.png");
    // Cell 13 has just received the same image as cell 1, and both carry the cross, so their
    // pictures must match while neither is white yet.
    EXPECT_EQ(pictureOf(13), pictureOf(1));
    EXPECT_NE(middleOf(13), QColor(Qt::white));
  });
  watch.start();
  press(12, Qt::RightButton);  // blue: to the left whatever the button
  watch.stop();
  // The checks in the timer run only while the cross shows, and this one fails if they never ran.
  EXPECT_GT(crossed, 0);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_OVATION}));
  for (int cell : {1, 2, 3, 13}) EXPECT_EQ(middleOf(cell), QColor(Qt::white)) << cell;
  // The smiley at the end of the game's caption is taken out of the text and shown on its own,
  // which leaves the trailing space.
  EXPECT_EQ(caption().text, "Valdrum - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(w, "valdrum_won.png");
  played.clear();
  press(12);
  EXPECT_TRUE(played.empty()) << "a won board takes no more turns";

  action("newg")->trigger();
  EXPECT_EQ(caption().text, "Valdrum");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kNone);
  // The new deal waits for Continue again, which playFrom presses before it sets the position.
  playFrom(w, LastFourBoard(), LastFourRemoved(), 1, SquareColor::DarkRed);
  press(12, Qt::LeftButton);  // dark red: to the right, which leaves the 7 apart
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVER}));
  EXPECT_EQ(caption().text, "Valdrum - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kSad);
}

TEST_F(ValdrumWindowTest, NewGameAndPressesAreRefusedWithTheBeepWhileATurnRuns) {
  frmValdrum* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, LastFourBoard(), LastFourRemoved(), 100, SquareColor::Black);
  // The first function tells when the turn is running, the second makes the two attempts at that
  // moment, and the last starts the turn.
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                press(50);
                                              },
                                              [&] { press(12); });
  ASSERT_TRUE(tried);
  // One beep for New Game and one for the press on square 50.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_TRUE(w->game().won()) << "the turn ran to its end on the same board";
  // Just the first turn was paid for: 100 - 1.
  EXPECT_EQ(w->game().purse(), 99);
  action("newg")->trigger();
  // After the turn New Game works without another beep, and Continue is back for the new deal.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

TEST_F(ValdrumWindowTest, TwentyFiveToCollectPlayedToTheirEndByClicks) {
  frmValdrum* w = open();
  ASSERT_NE(w, nullptr);
  // Item 5 collects 25, so the deal holds four images.
  action("sp5")->trigger();
  clickContinue();
  // A square coloured the other way turns three times for one.
  tiles::test::TurnSolver player(w->game(), tiles::test::ValdrumTurns(), 9, [&](const tiles::test::RingTurn& turn) {
    const int square = tiles::test::ValdrumSquareOf(turn);
    const SquareColor colour = w->game().color(square);
    // Blue turns only to the left and dark red only to the right, so a clockwise turn on blue goes
    // against its colour. Three quarter turns to the left end where one to the right does, at 3$
    // instead of 1$.
    const bool against = colour == (turn.clockwise ? SquareColor::Blue : SquareColor::DarkRed);
    // The game can end partway through the three presses, by a group vanishing or the purse
    // running out, so playing() is asked before each.
    for (int i = 0; i < (against ? 3 : 1) && w->game().playing(); ++i)
      press(square, turn.clockwise ? Qt::RightButton : Qt::LeftButton);
  });
  const bool won = player.solve(2000);
  // Either outcome is accepted, but the game must be over, and the solver's answer, the caption
  // and the smiley must agree on it.
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_EQ(won, w->game().won());
  EXPECT_EQ(caption().text, QStringLiteral("Valdrum - Cash %1$ ").arg(w->game().purse()));
  EXPECT_EQ(caption().smiley, won ? shell::CaptionSmiley::kHappy : shell::CaptionSmiley::kSad);
  // No click may have come while a turn was still running.
  EXPECT_EQ(sounds->beeps, 0);
  shell_test::SaveShot(w, "valdrum_end.png");
}

}  // namespace
}  // namespace valdrum
