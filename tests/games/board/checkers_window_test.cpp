// The Checkers window played as a new player would: opened from the game table, "Continue",
// moves clicked on the board by two people and against the computer, the "Moves" menu, the
// options between games, and the window closed while the computer is about to move.
#include "games/board/board_windows.h"
#include "games/board/checkers/checkers_rules.h"
#include "games/board/checkers/checkers_window.h"
#include "checkers_test_boards.h"
#include "draughts_window_test.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace checkers {
namespace {

using draughts::Cell;

class CheckersWindowTest : public draughts_test::DraughtsWindowTest<frmCheckers> {
 protected:
  frmCheckers* openCheckers() { return openTitle(QStringLiteral("Checkers")); }
};

TEST_F(CheckersWindowTest, OpensWithAPreparedGameThatContinueStarts) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmCheckers::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Eat all of the opponent's pieces."));
  EXPECT_TRUE(shell::gHelpText.endsWith("you'll need multiple clicks showing the path."));
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "");
  for (const char* item : {"wp0", "bp3", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(child<QMenu>("mnuPieces")->title(), "Your pieces");
  EXPECT_EQ(action("wp0")->text(), "White pieces");
  // White's men are at the bottom, men and squares read apart.
  EXPECT_TRUE(w->flipped());
  EXPECT_GT(qRed(shownAt(w, {2, 1})), 200) << "a White man";
  EXPECT_LT(qRed(shownAt(w, {5, 0})), 90) << "a Black man";
  EXPECT_EQ(w->cellPoint({0, 1}).y() > w->cellPoint({7, 0}).y(), true);
  screenshot(w, "checkers_open.png");

  clickCell(w, {2, 1});  // ignored while "Continue" shows
  EXPECT_TRUE(w->game().path().empty());
  choose("bp0");
  choose("wgf0");
  clickContinue();
  EXPECT_FALSE(child("cmdCont")->isVisible());
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  EXPECT_EQ(status(), "White's turn ");
}

TEST_F(CheckersWindowTest, TwoPeoplePlayByClicksWithForcedCapturesAndTheMovesMenu) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  choose("wgf0");
  clickContinue();

  clickCell(w, {2, 1});
  clickCell(w, {3, 2});
  EXPECT_EQ(status(), "Black's turn ");
  EXPECT_EQ(clicks(), 1);
  clickCell(w, {5, 0});
  clickCell(w, {4, 1});
  EXPECT_EQ(status(), "White's turn ");

  // White must take: a man that can only step is not chosen.
  clickCell(w, {2, 3});
  EXPECT_TRUE(w->game().path().empty());
  clickCell(w, {3, 2});
  EXPECT_EQ(w->game().mark({3, 2}), draughts::DraughtsGame::Mark::Moving);
  screenshot(w, "checkers_chosen.png");
  clickCell(w, {3, 2});  // a re-click drops the choice
  EXPECT_TRUE(w->game().path().empty());
  clickCell(w, {3, 2});
  clickCell(w, {5, 0});
  EXPECT_EQ(w->game().board().at(4, 1), 0);
  EXPECT_EQ(w->game().board().at(5, 0), -1);
  EXPECT_EQ(w->game().ply(), 3);
  EXPECT_EQ(clicks(), 3);

  action("mvs0")->trigger();
  EXPECT_EQ(w->game().board().at(4, 1), 1);
  EXPECT_EQ(status(), "White's turn ");
  action("mvs1")->trigger();
  EXPECT_EQ(w->game().ply(), 3);
  EXPECT_EQ(status(), "Black's turn ");
  action("mvs2")->trigger();  // no computer plays here
  EXPECT_EQ(w->game().ply(), 3);

  // New Game prepares another game and lets the options change again.
  action("newg")->trigger();
  EXPECT_TRUE(child("cmdCont")->isVisible());
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_EQ(w->game().ply(), 0);
  EXPECT_EQ(status(), "");
}

TEST_F(CheckersWindowTest, AMultipleJumpShowsThePieceOnEachLandingAndCrownsIt) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  choose("bp0");
  clickContinue();
  const Board board = test::BoardOf({".W......", "........", "........", "..w.....", "...b....", "........",
                                     ".....b..", "b......."});
  w->game().setPosition(board, draughts::kWhite);
  clickCell(w, {3, 2});
  clickCell(w, {5, 4});
  EXPECT_EQ(w->game().path().size(), 3u);
  EXPECT_GT(qRed(shownAt(w, {5, 4})), 200) << "the man shows on its landing square";
  EXPECT_LT(qRed(shownAt(w, {3, 2})), 140) << "and no more on its first";
  EXPECT_EQ(w->game().board(), board);
  screenshot(w, "checkers_jump.png");
  clickCell(w, {7, 6});
  EXPECT_EQ(w->game().board().at(7, 6), -2);
  EXPECT_EQ(w->game().board().at(4, 3), 0);
  EXPECT_EQ(w->game().board().at(6, 5), 0);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(status(), "Black's turn ");
  screenshot(w, "checkers_crowned.png");
}

TEST_F(CheckersWindowTest, AgainstTheComputerItAnswersAndWaitsAfterAnUndo) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  w->searchRandom().seed(9);
  choose("bp1");
  choose("wgf0");
  clickContinue();
  EXPECT_EQ(w->game().depth(draughts::kBlack), 1);

  clickCell(w, {2, 1});
  clickCell(w, {3, 2});
  // The computer answered within the person's command, and the turn is back.
  EXPECT_EQ(w->game().ply(), 2);
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(status(), "White's turn ");
  EXPECT_FALSE(w->game().computerToMove());

  action("mvs0")->trigger();  // takes back the computer's move only, and it waits
  EXPECT_EQ(w->game().ply(), 1);
  EXPECT_TRUE(w->game().computerToMove());
  clickCell(w, {2, 3});
  EXPECT_TRUE(w->game().path().empty());
  action("mvs2")->trigger();
  EXPECT_EQ(w->game().ply(), 2);
  EXPECT_EQ(status(), "White's turn ");
  screenshot(w, "checkers_computer.png");

  // Playing Black with the opponent first: the computer opens at once.
  action("newg")->trigger();
  choose("wp1");
  EXPECT_FALSE(w->flipped());
  choose("wgf1");
  clickContinue();
  EXPECT_EQ(w->game().ply(), 1);
  EXPECT_EQ(w->game().sideToMove(), draughts::kBlack);
  EXPECT_EQ(status(), "Black's turn ");
  EXPECT_LT(w->cellPoint({0, 1}).y(), w->cellPoint({7, 0}).y()) << "Black's men now at the bottom";
}

TEST_F(CheckersWindowTest, ClicksAndNewGameAreRefusedWithABeepWhileATurnRuns) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  w->setStepMs(30);
  choose("bp1");
  choose("wgf1");  // the computer opens
  const int beeps = sounds->beeps;
  QTimer::singleShot(0, w, [this, w] {
    clickCell(w, {2, 1});
    action("newg")->trigger();
  });
  clickContinue();
  EXPECT_EQ(sounds->beeps, beeps + 2);
  EXPECT_EQ(w->game().ply(), 1);
  EXPECT_FALSE(child("cmdCont")->isVisible());
}

TEST_F(CheckersWindowTest, ClosingWhileTheComputerIsToMoveStopsItWithoutAMove) {
  frmCheckers* w = openCheckers();
  ASSERT_NE(w, nullptr);
  QPointer<frmCheckers> window(w);
  choose("bp3");
  choose("wgf1");
  // The close comes a few passes of the event loop into the computer's turn: in its pause or
  // in its search, which both let input through.
  QTimer closer;
  int passes = 0;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (++passes == 3) host.CloseGame();
  });
  closer.start(0);
  clickContinue();
  closer.stop();
  EXPECT_GE(passes, 3);
  ASSERT_TRUE(window) << "destroyed only once the command has ended";
  EXPECT_TRUE(window->isRetired());
  EXPECT_EQ(window->game().ply(), 0);
  EXPECT_EQ(window->game().board(), CheckersRules().startPosition());
  EXPECT_EQ(clicks(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace checkers
