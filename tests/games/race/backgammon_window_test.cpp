// The Backgammon window played by two people as a new user plays it: the buttons, clicks on
// the cells, "Cancel", "New Game" asked first, and the pictures of the start, a full bar and
// both trays.
#include "games/race/backgammon/backgammon_cells.h"
#include "games/race/backgammon/backgammon_computer.h"
#include "games/race/backgammon/backgammon_window.h"
#include "games/race/race_windows.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox.h"
#include "support/window_test.h"

#include <QAction>
#include <QTimer>
#include <set>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace backgammon {

namespace {

// The cell showing a point's edge piece.
int EdgeCell(int point) {
  for (int i = 0; i < kCellCount; ++i) {
    const CellInfo c = Cell(i);
    // Bar cells carry a side in their point field, so the kind is checked first; depth 0 then
    // picks one cell out of those that share the point.
    if (c.kind == kPointCell && c.point == point && c.depth == 0) return i;
  }
  return -1;
}

class BackgammonWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
    window = open<frmBackgammon>(QStringLiteral("Backgammon"));
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // window.
    ASSERT_NE(window, nullptr);
    action("op0")->trigger();  // "Human"
  }
  QString msg() { return child<QLabel>("Msg")->text(); }
  shell::ctrl_SkinableButton* button(const char* name) { return child<shell::ctrl_SkinableButton>(name); }
  frmBackgammon* window = nullptr;
};

TEST_F(BackgammonWindowTest, TheCellsMapClicksToPointsDiceAndBars) {
  EXPECT_EQ(Cell(EdgeCell(13)).y, 9);
  // The lower row's edge piece lies four 36-pixel steps below 225, at y 369, while point 13 in the
  // upper row has its edge piece at y 9.
  EXPECT_EQ(Cell(EdgeCell(12)).y, 225 + 4 * 36);
  EXPECT_EQ(Cell(EdgeCell(6)).x, 295);
  EXPECT_EQ(Cell(CellAt(250, 20)).kind, kBarCell);
  EXPECT_EQ(Cell(CellAt(250, 20)).point, kGreen);
  EXPECT_EQ(Cell(CellAt(250, 380)).point, kYellow);
  EXPECT_EQ(Cell(CellAt(380, 200)).kind, kDieCell);  // green's slot 1
  EXPECT_EQ(Cell(CellAt(380, 200)).slot, 1);
  EXPECT_EQ(Cell(CellAt(305, 200)).kind, kNoClick);  // green's unused cell
  EXPECT_EQ(CellAt(3, 3), -1);
}

TEST_F(BackgammonWindowTest, TwoPeoplePlayTurnsWithCancelAndNewGameAsked) {
  shell_test::SaveShot(window, "backgammon_start.png");
  EXPECT_EQ(msg(), "Roll the dice");
  EXPECT_FALSE(button("OKButton")->Enabled());
  // The seed makes the opening repeatable, yet the next check accepts either side, so it does not
  // hang on the generator's sequence.
  shell::SharedRandom().seed(3);
  window->rollNewClicked();
  EXPECT_TRUE(msg() == "Green begins" || msg() == "Yellow begins");
  EXPECT_EQ(button("RollNewButton")->Caption(), "New Game");
  // Passes when the action or its whole menu is disabled; either one keeps the opponent from being
  // changed during a game.
  EXPECT_FALSE(action("op0")->isEnabled() && child<QMenu>("mnuOptions")->isEnabled());
  window->okClicked();
  BackgammonGame& game = window->game();
  ASSERT_GE(game.sideToMove, 0);
  // A copy is needed because game refers to the window's own game, whose board changes with the
  // clicks below.
  const Board before = game.board;
  // Every point's edge piece clicked until the turn can be confirmed.
  for (int round = 0; round < 4 && game.okDisabled; ++round)
    for (int point = 1; point <= 24 && game.okDisabled; ++point) window->clickCell(EdgeCell(point));
  // The sweep above goes round up to four times, since one move can make a point playable that was
  // refused earlier in the same round.
  ASSERT_FALSE(game.okDisabled);
  EXPECT_TRUE(button("CancelButton")->Enabled());
  window->cancelClicked();
  EXPECT_EQ(game.board, before);
  EXPECT_FALSE(button("CancelButton")->Enabled());
  // Cancelling put the pieces back, so the turn is played a second time before it is confirmed.
  for (int round = 0; round < 4 && game.okDisabled; ++round)
    for (int point = 1; point <= 24 && game.okDisabled; ++point) window->clickCell(EdgeCell(point));
  // Read before OK hands the turn over; the sides are 0 and 1, so 1 - mover is the opponent.
  const int mover = game.sideToMove;
  window->okClicked();
  EXPECT_EQ(game.sideToMove, 1 - mover);
  EXPECT_EQ(msg(), "Roll the dice");
  EXPECT_EQ(button("RollNewButton")->Caption(), "Roll");
  window->rollNewClicked();
  shell_test::SaveShot(window, "backgammon_turn.png");

  // The answer is set up before the click that opens the box, and the question is read from asked
  // only afterwards. "No" must leave the pieces standing.
  const auto asked = shell_test::AnswerNextBox(shell::kBoxNo);
  window->rollNewClicked();
  EXPECT_EQ(*asked, "New Game? Are you sure?");
  EXPECT_NE(game.board, Board{});
  shell_test::AnswerNextBox(shell::kBoxOk);
  window->rollNewClicked();
  EXPECT_EQ(msg(), "Roll the dice");
  EXPECT_EQ(game.sideToMove, -1);
}

TEST_F(BackgammonWindowTest, AFullBarAndBothTraysAreDrawn) {
  window->rollNewClicked();  // the trays show from the first roll
  BackgammonGame& game = window->game();
  // Both sides add up to fifteen pieces: 7 + 3 and 5 borne off for one, 9 + 6 and none off for the
  // other. Green's 5s would enter on point 20 (25 - 5), where six opposing pieces stand, so
  // nothing can be played.
  Board board{};
  board[0] = 7;
  board[25] = -9;
  board[6] = 3;
  board[20] = -6;
  game.isHuman = {true, true};
  game.SetPosition(board, {5, 0}, kGreen, 5, 5);
  // SetPosition works on the game directly; a click on no cell lets the window catch up without
  // playing a piece.
  window->clickCell(-1);
  shell_test::SaveShot(window, "backgammon_bar_trays.png");
  EXPECT_EQ(game.maxPips, 0);
  EXPECT_EQ(button("OKButton")->Caption(), "Pass");
  window->clickCell(EdgeCell(6));
  EXPECT_EQ(game.board[6], 3) << "the bar is played first";
}

// A person plays green against the computer to the end, choosing green's moves as the
// computer would choose them, and watches the computer's shown steps.
TEST_F(BackgammonWindowTest, APersonPlaysAgainstTheComputerToTheEnd) {
  action("op1")->trigger();  // "Computer"
  window->setComputerStepMs(1);
  BackgammonGame& game = window->game();
  shell::SharedRandom().seed(11);
  // The advice draws from its own source, so asking for it takes nothing from the seeded shared
  // sequence.
  shell::RandomSource noise(3);
  BackgammonComputer advice(noise);
  std::set<QString> shownByComputer;
  bool buttonsIdle = true, shotTaken = false;
  QTimer watch;
  watch.setInterval(0);
  // A zero-interval timer fires whenever the event loop runs, so it can look at the window during
  // the computer's turn, before okClicked has returned.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (game.sideToMove != kYellow) return;
    shownByComputer.insert(msg());
    buttonsIdle = buttonsIdle && !button("RollNewButton")->Enabled() && !button("OKButton")->Enabled() &&
                  !button("CancelButton")->Enabled();
    if (msg() == "Moving" && !shotTaken) shell_test::SaveShot(window, "backgammon_computer_moving.png");
    shotTaken = shotTaken || msg() == "Moving";
  });
  watch.start();
  window->rollNewClicked();
  window->okClicked();
  int turns = 0;
  // The limit of 300 turns turns a game that never ends into a failure at the winner check instead
  // of a hang.
  while (game.winner() < 0 && turns++ < 300) {
    ASSERT_EQ(game.sideToMove, kGreen);
    // Green's first turn may be the opening's, with its dice already there.
    if (msg() == "Roll the dice") window->rollNewClicked();
    if (!game.okReadsPass) {
      const TurnPlan plan = advice.PlanTurn(game);
      // This cell is green's die slot 1; clicking it exchanges the dice when the plan starts with
      // the other one. Each planned move is then a click on its starting point, with 0 standing
      // for the bar.
      if (plan.swapped) window->clickCell(CellAt(380, 200));
      for (int k = 0; k < plan.length; ++k)
        window->clickCell(plan.moves[k] == 0 ? CellAt(250, 20) : EdgeCell(plan.moves[k]));
      ASSERT_TRUE(button("OKButton")->Enabled());
    }
    window->okClicked();  // the computer's turn runs until it hands back
  }
  watch.stop();
  shell_test::SaveShot(window, "backgammon_computer_end.png");
  ASSERT_GE(game.winner(), 0);
  EXPECT_EQ(msg(), game.winner() == kGreen ? "Green won" : "Yellow won");
  EXPECT_EQ(button("RollNewButton")->Caption(), "New Game");
  EXPECT_TRUE(shownByComputer.count("Rolling dice") && shownByComputer.count("Moving"));
  EXPECT_TRUE(buttonsIdle) << "the person's buttons stay off during the computer's turn";
  EXPECT_FALSE(window->computer().refusedMove());
}

}  // namespace

}  // namespace backgammon
