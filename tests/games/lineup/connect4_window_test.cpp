// The Connect Four window played as a player would: opened from the game table, Continue
// pressed, columns clicked, the computer answering by a test clock, New Game refused while it
// must be, and the window closed while the computer thinks.
#include "connect4_test_boards.h"
#include "wait_pointer_watch.h"
#include "games/lineup/connect4/connect4_view.h"
#include "games/lineup/connect4/connect4_window.h"
#include "games/lineup/lineup_windows.h"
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
#include <functional>
#include <string>

namespace connect4 {

namespace {

// A clock that stands still until the test moves it.
class HeldClock final : public lineup::SearchClock {
 public:
  // Reading this clock does not move it, so a search timed by it cannot run out of time until a
  // test changes `now`.
  double Seconds() override { return now; }
  double now = 0;
};

// What a slot looks like on the screen, which can differ from the board: a winning disc reads as
// Empty while its flash is dark.
enum class Shown { Yellow, Red, Empty };

class Connect4WindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    // The window has to be registered before it can be opened by its title. A failed assertion in
    // SetUp keeps the test body from running with a null window.
    lineup::RegisterLineupWindows();
    window = open<frmConnect4>(QStringLiteral("Connect Four"));
    ASSERT_NE(window, nullptr);
  }

  QString text() { return child<QLabel>("lblStatus")->text(); }
  // isHidden tells whether the button itself was hidden, whereas isVisible would also depend on
  // its parents being shown.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickColumn(int column) {
    // The click strips are numbered from 0, so column 4 is picField3.
    const std::string name = "picField" + std::to_string(column - 1);
    QTest::mouseClick(child<QWidget>(name.c_str()), Qt::LeftButton, {}, QPoint(16, 120));
  }
  void choose(const char* item) { action(item)->trigger(); }
  // The options are chosen first because Continue disables their menu. The two items make the
  // opponent a person and let Yellow begin.
  void startHumanGame() {
    choose("mnuPlayer");
    choose("wg0");
    pressContinue();
  }
  // Plays the columns through the rules at once, as if they had been clicked.
  void arrange(const std::string& moves) {
    for (char m : moves) {
      // A failed assertion leaves only this helper, and the calling test goes on.
      ASSERT_TRUE(window->game().StartDrop(m - '0'));
      while (window->game().falling()) window->game().FallStep();
      // The effects are dropped, so these discs add nothing to the recorded sounds. There is no
      // flashing loop before this call, so the moves given must not complete a line.
      window->game().FinishDrop();
    }
  }
  Shown shownAt(int column, int row) {
    // Half a cell is added to the slot's origin to sample its centre, away from the rim.
    const QPoint at = SlotOrigin(column, row) + QPoint(kCellPixels / 2, kCellPixels / 2);
    const QRgb pixel = child<shell::PictureSurface>("picBoard")->pixelAt(at.x(), at.y());
    // Blue is tested first, because the green test below only tells the two disc colours apart.
    // Any pixel low in both blue and green reads as Red.
    if (qBlue(pixel) > 150) return Shown::Empty;
    return qGreen(pixel) > 120 ? Shown::Yellow : Shown::Red;
  }
  // Runs `work` once, as soon as the computer is seen thinking (its wait pointer shows).
  void whileThinking(std::function<void()> work) { lineup_test::WhenWaitPointer(window, std::move(work)); }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmConnect4* window = nullptr;
};

TEST_F(Connect4WindowTest, OpensOnAnEmptyBoardWaitingForContinueAndRefusesNewGameTillThen) {
  EXPECT_EQ(window->size(), frmConnect4::kSize);
  EXPECT_EQ(shell::gHelpText,
            "Drop and line up 4+ pieces horizontally, vertically or diagonally. You can drop a piece by clicking on a "
            "column.");
  EXPECT_EQ(status(), "") << "the caption shows the title alone";
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  for (const char* checked : {"mnuComputer", "wg2", "mnuskilllevel0"}) EXPECT_TRUE(action(checked)->isChecked()) << checked;
  EXPECT_EQ(action("mnuskilllevel3")->text(), "5 sec");
  EXPECT_EQ(child<QWidget>("picBoard")->size(), QSize(kBoardWidth, kBoardHeight));
  // The strip of column 7 starts at 6 * 40 = 240 and is as high as the board, so a click at any
  // height in it counts for the column.
  EXPECT_EQ(child<QWidget>("picField6")->geometry(), QRect(240, 0, 33, kBoardHeight));
  EXPECT_EQ(shownAt(4, 1), Shown::Empty);

  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 1);
  clickColumn(4);
  EXPECT_EQ(window->game().board().PieceCount(), 0) << "clicks wait for Continue";
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(Connect4WindowTest, TwoPeopleTakeTurnsAndAFullColumnIsIgnored) {
  startHumanGame();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(text(), "Yellow's turn");
  // The click returns only when the drop is finished, so the picture and the status can be checked
  // right after it.
  clickColumn(4);
  EXPECT_EQ(shownAt(4, 1), Shown::Yellow);
  EXPECT_EQ(text(), "Red's turn");
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  clickColumn(4);
  EXPECT_EQ(shownAt(4, 2), Shown::Red);
  EXPECT_EQ(text(), "Yellow's turn");
  // These four follow the two above and fill the column's six rows, with the colours alternating
  // so that no line is made.
  for (int i = 0; i < 4; ++i) clickColumn(4);
  ASSERT_EQ(window->game().board().ColumnHeight(4), kRows);

  // The seventh click must leave no trace: no disc, no sound, no beep and no change of turn.
  clickColumn(4);
  EXPECT_EQ(window->game().board().PieceCount(), kRows);
  EXPECT_EQ(played(shell::SND_CLICK), kRows);
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_EQ(text(), "Yellow's turn");

  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 0) << "Red is a person";
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(text(), "");
  EXPECT_EQ(shownAt(4, 1), Shown::Empty);
}

TEST_F(Connect4WindowTest, AWinFlashesItsLineAndReadsAsTheWinnersAndADrawReadsDraw) {
  startHumanGame();
  // This gives Yellow three discs in column 1 and Red three in column 2, with Yellow to move.
  arrange("121212");
  std::string seen;  // the bottom disc of the line as the board showed it during the drop
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    const char now = shownAt(1, 1) == Shown::Yellow ? 'Y' : 'E';
    // Only changes are recorded, so the string does not depend on how many samples fall into one
    // phase.
    if (seen.empty() || seen.back() != now) seen += now;
  });
  // The samples are taken while clickColumn below is still running, as the window handles timer
  // events during the drop. The interval has to be shorter than a flash phase, or a phase could be
  // missed.
  sampler.start(20);
  clickColumn(1);
  sampler.stop();
  // The disc is lit at first and then goes dark and lit four times, which gives one letter and
  // four pairs, nine in all.
  EXPECT_EQ(seen, "YEYEYEYEY") << "four times dark and lit again";
  EXPECT_EQ(text(), "Yellow won");
  shell_test::SaveShot(window, "connect4_won.png");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  clickColumn(3);
  EXPECT_EQ(window->game().board().PieceCount(), 7) << "the game is over";
  EXPECT_FALSE(window->mnuOptions()->isEnabled());

  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 0);
  // The opponent and first side chosen earlier still hold, so Yellow begins again, as the drawn
  // game needs.
  pressContinue();
  const std::string drawn = connect4_test::kDrawnGame;
  // The first 41 discs go through the rules at once, and only the last is clicked, so the draw is
  // reached through the window itself.
  arrange(drawn.substr(0, drawn.size() - 1));
  EXPECT_EQ(window->game().SideToMove(), kRed);
  clickColumn(drawn.back() - '0');
  EXPECT_EQ(window->game().board().PieceCount(), kCells);
  EXPECT_EQ(text(), "Draw");
  shell_test::SaveShot(window, "connect4_draw.png");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
}

TEST_F(Connect4WindowTest, TheComputerAnswersAsRedAndNewGameBeepsWhileItThinks) {
  HeldClock clock;
  window->setSearchClock(&clock);
  choose("wg0");
  choose("mnuskilllevel1");
  pressContinue();
  // The value -1 makes the check below fail if the work never runs, which 0 would not show as
  // clearly.
  int beepsWhileThinking = -1;
  // This must be set up before the click, because the click returns only after the computer has
  // answered.
  whileThinking([&] {
    action("newg")->trigger();
    clickColumn(1);
    beepsWhileThinking = sounds->beeps;
    // The clock has stood at 0 until now, so this jump is what lets the search run out of its
    // time.
    clock.now = 2.5;  // past the two seconds chosen
  });
  clickColumn(4);
  EXPECT_EQ(beepsWhileThinking, 1) << "New Game beeps, the click is ignored";
  EXPECT_EQ(window->game().board().PieceCount(), 2);
  // The history gives the column of the second disc, and that column's height gives its row, since
  // nothing has been dropped on it since.
  EXPECT_EQ(window->game().board().At(window->game().board().MoveHistory(2), window->game().board().ColumnHeight(
                                                                               window->game().board().MoveHistory(2))),
            kRed);
  EXPECT_EQ(text(), "Yellow's turn");
  EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  EXPECT_GT(window->player().DepthReached(), 1);
}

TEST_F(Connect4WindowTest, TheComputerOpensWhenRedBeginsAndClosingTheWindowStopsItsSearch) {
  HeldClock clock;
  window->setSearchClock(&clock);
  choose("wg1");
  // The QPointer turns null when the window is deleted, so it can be tested after the close, when
  // the plain pointer may dangle.
  QPointer<frmConnect4> closed = window;
  // The clock is not moved in this test, so it is the close and not the time limit that has to end
  // the search.
  whileThinking([&] { host.CloseGame(); });
  pressContinue();
  ASSERT_TRUE(closed) << "kept until its search has returned";
  EXPECT_EQ(closed->game().board().PieceCount(), 0) << "no disc dropped after the close";
  EXPECT_TRUE(sounds->played.empty());
  // Qt holds deferred deletes back until control returns to the event loop, so the test sends them
  // itself to see the window go.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closed);
}

}  // namespace

}  // namespace connect4
