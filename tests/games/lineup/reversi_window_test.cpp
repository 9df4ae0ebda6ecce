// The Reversi window played as a player would: opened from the game table, Continue pressed,
// squares clicked, a pass announced and sat out, the computer answering with its new disc
// blinking, New Game refused while a turn runs, and the window closed while the computer thinks.
#include "games/lineup/lineup_windows.h"
#include "games/lineup/reversi/reversi_view.h"
#include "games/lineup/reversi/reversi_window.h"
#include "reversi_test_boards.h"
#include "wait_pointer_watch.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace reversi {

namespace {

// White's (3, 1) leaves Black a single disc at (7, 8) without a move, and White's (6, 8) then
// takes it. One position thus leads through a pass to the end of the game.
constexpr const char* kPassAhead =
    "WB...... ........ ........ ........ ........ ........ ........ ......BW";

// The square (0 to 63) of a column and row.
constexpr int At(int column, int row) { return (row - 1) * kSide + column - 1; }

// Drives the real window through its widgets, found by object name, and judges the board by the
// pixels it shows. The game object is read for what the picture cannot tell, such as a pending
// pass.
class ReversiWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    window = open<frmReversi>(QStringLiteral("Reversi"));
    // A fatal failure here keeps the test body from running with a null window.
    ASSERT_NE(window, nullptr);
    window->setPassPauseMs(150);
    stock = MakeSquarePictures();
  }

  QString label(const char* name) { return child<QLabel>(name)->text(); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  // The click lets the turn run inside it, the pass pause, the computer's search and the blinking
  // included. Tests can check the result on the next line, but whatever must happen during the
  // turn has to be arranged before the click.
  void clickSquare(int square) { shell_test::Click(child<QWidget>("picBoard"), SquarePlace(square).center()); }
  void choose(const char* item) { action(item)->trigger(); }
  // "New Game" clicked in the "Game" menu popped up as the title bar pops it.
  void chooseNewGameInPoppedMenu() {
    // popup() returns at once, where exec() would wait for a choice, so the click can be sent from
    // here. The menu has to be laid out before actionGeometry() gives a usable place.
    QMenu* menu = window->mnuGame();
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action("newg")).center());
    menu->hide();
  }
  // Which of the four stock pictures the square shows (0 White, 1 Black, 2 empty, 3 a mark).
  int shownAt(int square) {
    const QImage& board = child<shell::PictureSurface>("picBoard")->image();
    const QRect place = SquarePlace(square);
    // Sums the red, green and blue differences from each stock picture over the whole square and
    // takes the smallest. The nearest picture is returned even if none matches exactly, so a
    // wrongly drawn square still gives one of the four numbers.
    std::array<long, 4> distance{};
    for (int disc = 0; disc < 4; ++disc)
      for (int y = 0; y < kSquarePixels; ++y)
        for (int x = 0; x < kSquarePixels; ++x) {
          const QRgb a = board.pixel(place.x() + x, place.y() + y), b = stock[disc].pixel(x, y);
          distance[disc] +=
              std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return static_cast<int>(std::min_element(distance.begin(), distance.end()) - distance.begin());
  }
  // The layout is that of RowsOf with '+' added for a mark, but it is read from the picture and
  // not from the game.
  std::string shownRows() {
    std::string rows;
    for (int square = 0; square < kSquares; ++square) {
      rows += "WB.+"[shownAt(square)];
      if (square % kSide == kSide - 1 && square < kSquares - 1) rows += ' ';
    }
    return rows;
  }
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
  // The opponent and the side that begins are chosen before Continue, because the options are
  // disabled once the game runs. These two choices give a game between two people with White
  // first.
  void startHumanGame() {
    choose("blackoptions0");
    choose("wg0");
    pressContinue();
  }

  frmReversi* window = nullptr;
  // The reference pictures shownAt compares with, in the order of its result.
  SquarePictures stock;
};

TEST_F(ReversiWindowTest, OpensOnAStartingPositionWaitingForContinue) {
  EXPECT_EQ(window->size(), frmReversi::kSize);
  EXPECT_EQ(shell::gHelpText,
            "Color the opponent's pieces in all 8 directions. You can insert a new piece only to shown positions. Be "
            "aware that player can pass a move if there are no positions to play.");
  EXPECT_EQ(status(), "") << "the caption shows the title alone";
  EXPECT_EQ(label("lblStatus"), "");
  EXPECT_EQ(label("lblWhite"), "White:");
  EXPECT_EQ(label("lblWScore"), "2");
  EXPECT_EQ(label("lblBScore"), "2");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  // The choices a newly opened window starts with.
  for (const char* checked : {"blackoptions5", "wg2"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("blackoptions6")->text(), "Computer - Level 4");
  EXPECT_EQ(action("wg1")->text(), "Black player");
  // The start is drawn at random, so the upper two middle squares may show either order, but never
  // two of one colour.
  const std::string middle = std::string(1, "WB.+"[shownAt(At(4, 4))]) + "WB.+"[shownAt(At(5, 4))];
  EXPECT_TRUE(middle == "WB" || middle == "BW") << middle;
  // (4, 3) is a legal move for one side or the other in both starts, so a mark shown too early
  // could appear here.
  EXPECT_EQ(shownAt(At(4, 3)), 2) << "no marks before Continue";
  shell_test::SaveShot(window, "reversi_open.png");

  clickSquare(At(4, 3));
  // 64 squares less the four starting discs: the click placed nothing.
  EXPECT_EQ(window->game().board().Empties(), 60) << "clicks wait for Continue";
  std::set<std::string> starts;
  // With even odds, twelve draws would all agree about once in 2048 runs.
  for (int i = 0; i < 12; ++i) {
    choose("newg");
    starts.insert(shownRows());
  }
  EXPECT_EQ(starts.size(), 2u) << "New Game draws either starting position";
  // The click before Continue is ignored silently, unlike one made while a turn runs, which beeps.
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(ReversiWindowTest, TwoPeopleTakeTurnsOnTheMarkedSquares) {
  startHumanGame();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label("lblStatus"), "White's turn");
  const ReversiBoard start = window->game().board();
  // Compares in both directions: an empty square shows a mark exactly when White may move there,
  // so missing and surplus marks both fail. Squares count from 0 here and square numbers from 1.
  for (int square = 0; square < kSquares; ++square) {
    const Square at = SquareOfNumber(square + 1);
    if (start.At(at) == kEmpty) {
      EXPECT_EQ(shownAt(square) == 3, start.IsLegalMove(kWhite, at.column, at.row)) << square;
    }
  }
  shell_test::SaveShot(window, "reversi_marks.png");

  clickSquare(At(1, 1));
  EXPECT_EQ(window->game().board(), start) << "a square without a move does nothing";
  EXPECT_TRUE(sounds->played.empty());

  const MoveList moves = start.ListMoves(kWhite);
  const int square = moves.moves[0].number() - 1;
  clickSquare(square);
  EXPECT_EQ(shownAt(square), 0);
  // The first move adds one disc and turns one: White 2 + 1 + 1 = 4, Black 2 - 1 = 1.
  EXPECT_EQ(label("lblWScore"), "4");
  EXPECT_EQ(label("lblBScore"), "1");
  EXPECT_EQ(label("lblStatus"), "Black's turn");
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  // The list is asked for again because the move has changed the position and the side.
  const MoveList answers = window->game().board().ListMoves(kBlack);
  clickSquare(answers.moves[0].number() - 1);
  EXPECT_EQ(label("lblStatus"), "White's turn");
  // Black's answer also turns a single disc, so it has 1 + 1 + 1 = 3.
  EXPECT_EQ(label("lblBScore"), "3");
  shell_test::SaveShot(window, "reversi_people.png");

  // Between two people New Game is accepted in the middle of a game, since nothing is running
  // while a person is to move.
  choose("newg");
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(label("lblStatus"), "");
  EXPECT_EQ(label("lblWScore"), "2");
}

TEST_F(ReversiWindowTest, APassIsAnnouncedAndSatOutThenTheCountsDecide) {
  startHumanGame();
  // Replaces the position after the game has begun, so White is to move on it.
  window->game().boardForSetUp() = reversi_test::BoardOf(kPassAhead);
  // A longer pause than the fixture's leaves room for the attempts and the picture taken during
  // it.
  window->setPassPauseMs(400);
  QString during;
  // The condition is watched while the last function's click runs the turn; once a pass is
  // pending, the middle function makes its attempts. The result tells whether that moment was ever
  // met.
  const bool tried = shell_test::TryWhileBusy(
      [&] { return window->game().passPending(); },
      [&] {
        during = label("lblStatus");
        choose("newg");
        // (6, 8) is a move White may make as soon as the pause is over, so the refusal is due to
        // the pause and not to the square.
        clickSquare(At(6, 8));
        shell_test::SaveShot(window, "reversi_pass.png");
      },
      [&] { clickSquare(At(3, 1)); });
  ASSERT_TRUE(tried);
  EXPECT_EQ(during, "Black passes");
  EXPECT_EQ(sounds->beeps, 2) << "New Game and the click are refused during the pause";
  EXPECT_EQ(played(shell::SND_ROTATE), 1);
  EXPECT_EQ(label("lblStatus"), "White's turn");
  EXPECT_EQ(shownAt(At(6, 8)), 3) << "White moves again";

  clickSquare(At(6, 8));
  EXPECT_EQ(label("lblStatus"), "White won");
  // White's four discs, the new one at (6, 8) and the turned one at (7, 8).
  EXPECT_EQ(label("lblWScore"), "6");
  EXPECT_EQ(label("lblBScore"), "0");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "reversi_won.png");
}

TEST_F(ReversiWindowTest, TheComputerAnswersAsBlackWithItsNewDiscBlinking) {
  choose("blackoptions3");
  choose("wg0");
  pressContinue();
  EXPECT_EQ(label("lblStatus"), "White's turn");
  const MoveList moves = window->game().board().ListMoves(kWhite);
  std::string blinks;  // Black's new square as the board showed it while the turn ran
  int beepsDuringTurn = -1;
  QTimer sampler;
  // Runs from the event loop that the computer's turn keeps going, so it sees the board between
  // blink steps while clickSquare below has not yet returned.
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (!window->game().blinking()) return;
    // The game's board already holds Black's move during the blinking, so its last square is the
    // one to watch.
    const char now = "WB.+"[shownAt(window->game().board().Last().number() - 1)];
    // Samples come faster than the disc changes, so equal neighbours are folded into one and the
    // string has a letter per change.
    if (blinks.empty() || blinks.back() != now) blinks += now;
    // New Game is tried once, at the first sample of the blink; -1 means not yet tried.
    if (beepsDuringTurn < 0) {
      choose("newg");
      beepsDuringTurn = sounds->beeps;
    }
  });
  sampler.start(10);
  clickSquare(moves.moves[0].number() - 1);
  sampler.stop();
  EXPECT_EQ(beepsDuringTurn, 1) << "New Game is refused while the computer's turn runs";
  EXPECT_GE(blinks.size(), 12u) << blinks;
  // The blink begins with the disc shown, not hidden.
  EXPECT_EQ(blinks.substr(0, 4), "B.B.");
  const Square last = window->game().board().Last();
  EXPECT_EQ(window->game().board().At(last), kBlack);
  EXPECT_EQ(shownAt(last.number() - 1), 1);
  // One disc from each side: 60 - 2 = 58.
  EXPECT_EQ(window->game().board().Empties(), 58);
  EXPECT_EQ(label("lblStatus"), "White's turn");
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
  shell_test::SaveShot(window, "reversi_computer.png");
}

// While the computer's new disc blinks its move is still running: New Game, chosen in the
// popped-up menu with the mouse as a player does, and a click on a marked square only beep;
// the position, the counts, the status and the blink go on as they were.
TEST_F(ReversiWindowTest, NewGameAndClicksDuringTheBlinkBeepAndChangeNothing) {
  choose("blackoptions3");
  choose("wg0");
  pressContinue();
  const MoveList moves = window->game().board().ListMoves(kWhite);
  bool tried = false;
  ReversiBoard boardBefore, boardAfter;
  QString statusBefore, statusAfter;
  int beepsDuring = -1, expectedBeeps = 0;
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (tried || !window->game().blinking()) return;
    // Set before the attempts, so that a further tick of the timer during them does not start them
    // again.
    tried = true;
    boardBefore = window->game().board();
    statusBefore = label("lblStatus");
    const int beepsBefore = sounds->beeps;
    chooseNewGameInPoppedMenu();
    clickSquare(At(1, 1));
    const MoveList replies = window->game().board().ListMoves(kWhite);
    // A legal reply for White would be played if the turn were over, so this click shows that the
    // blink itself holds it off.
    if (replies.count > 0) clickSquare(replies.moves[0].number() - 1);
    beepsDuring = sounds->beeps - beepsBefore;
    // New Game and the corner click make two beeps, and the reply, where White has one, a third.
    expectedBeeps = replies.count > 0 ? 3 : 2;
    boardAfter = window->game().board();
    statusAfter = label("lblStatus");
  });
  sampler.start(10);
  clickSquare(moves.moves[0].number() - 1);
  sampler.stop();
  ASSERT_TRUE(tried);
  EXPECT_EQ(beepsDuring, expectedBeeps) << "New Game and the clicks are refused with the beep";
  EXPECT_EQ(boardAfter, boardBefore);
  EXPECT_EQ(statusAfter, statusBefore);
  EXPECT_FALSE(continueShown()) << "no new game was set up";
  EXPECT_EQ(window->game().board().Empties(), 58) << "the computer's move stands";
  EXPECT_EQ(label("lblStatus"), "White's turn");
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  // Once the turn has ended, the same choice in the menu sets up a new game.
  const int beeps = sounds->beeps;
  // The same steps now succeed, which also shows that the helper really hits the menu item and
  // that the earlier beep was a refusal, not a missed click.
  chooseNewGameInPoppedMenu();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(window->game().board().Empties(), 60);
  EXPECT_EQ(sounds->beeps, beeps);
}

TEST_F(ReversiWindowTest, TheComputerOpensWhenBlackBeginsAndClosingStopsItsSearch) {
  window->setBlinkStepMs(1);
  choose("blackoptions4");
  choose("wg1");
  pressContinue();
  // Continue returned only after Black's opening move: 60 - 1 = 59.
  EXPECT_EQ(window->game().board().Empties(), 59) << "Black opened";
  EXPECT_EQ(label("lblStatus"), "White's turn");

  choose("blackoptions6");
  choose("newg");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  // Chosen with the options enabled again after New Game, so that the deepest level makes the next
  // opening move.
  choose("blackoptions6");
  const std::size_t soundsBefore = sounds->played.size();
  // Turns null when the window is destroyed, which the plain pointer would not show.
  QPointer<frmReversi> closed = window;
  // Set up before Continue, which does not return until the turn is over. The wait pointer marks
  // the time in which the computer is thinking, and the window is closed then.
  lineup_test::WhenWaitPointer(window, [&] { host.CloseGame(); });
  pressContinue();
  // The search still runs inside the window's own call, so deleting the window on close would pull
  // it away from under that call.
  ASSERT_TRUE(closed) << "kept until its search has returned";
  EXPECT_EQ(closed->game().board().Empties(), 60) << "no disc placed after the close";
  EXPECT_EQ(sounds->played.size(), soundsBefore);
  // Delivers the postponed deletion now. From here on the fixture's window pointer dangles and
  // must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);
}

TEST_F(ReversiWindowTest, AWholeGameAgainstTheComputerRunsToItsEnd) {
  window->setPassPauseMs(1);
  window->setBlinkStepMs(1);
  choose("blackoptions3");
  choose("wg2");
  pressContinue();
  // The bound ends the loop if the game never finishes. It is never short, since each accepted
  // click fills a square and 60 are empty at the start.
  for (int clicks = 0; clicks < kSquares && !window->game().gameOver(); ++clicks) {
    // Black's answers and passes on either side have run inside the previous click, so it must be
    // White's turn again unless the game is over.
    ASSERT_EQ(label("lblStatus"), "White's turn");
    const MoveList moves = window->game().board().ListMoves(kWhite);
    ASSERT_GT(moves.count, 0);
    clickSquare(moves.moves[moves.count - 1].number() - 1);
  }
  ASSERT_TRUE(window->game().gameOver());
  const ReversiBoard& board = window->game().board();
  // Works out the result from the counts, because the random choice of who begins lets the game
  // end in different ways.
  const QString result = board.BlackCount() > board.WhiteCount()   ? "Black won"
                         : board.WhiteCount() > board.BlackCount() ? "White won"
                                                                   : "Draw";
  EXPECT_EQ(label("lblStatus"), result);
  EXPECT_EQ(label("lblWScore"), QString::number(board.WhiteCount()));
  EXPECT_EQ(label("lblBScore"), QString::number(board.BlackCount()));
  EXPECT_FALSE(board.HasLegalMove(kWhite) || board.HasLegalMove(kBlack));
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  EXPECT_EQ(sounds->beeps, 0);
  shell_test::SaveShot(window, "reversi_game_over.png");
  choose("newg");
  EXPECT_TRUE(continueShown());
}

}  // namespace

}  // namespace reversi
