// The Mirrat window played as a new player would: opened from the game table, the dealt board
// with its black field, "Continue", slides and a new black field, a group vanishing under the
// red cross, the win and the loss in the caption, and New Game refused while a move runs.
#include "games/tiles/mirrat/mirrat_window.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"
#include "purse_window_fixture.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace mirrat {
namespace {

using tiles::test::PurseBoardOf;
using tiles::test::FlagsAt;
using tiles::test::ImagePicture;
using tiles::test::Quiet;
using tiles::test::UnderCross;

// Four 1s in row 0, the black field at 4 beside the fifth 1 at 5; 16 and 20 are grey.
PurseBoard FourInARow() { return PurseBoardOf(Quiet({{0, "1111.12323"}, {1, "546472.989"}, {2, ".lklklklkl"}})); }

// Fifty to collect: 49 copies joined in rows 0 to 4 but for the black field at 49, the last
// copy below it at 59.
PurseBoard LastCopyBelowTheBlackField() {
  // Gives the cells alone: the caller must also set option 6, so that fifty copies make a group,
  // and pass 49 as the black field.
  std::vector<std::string> rows(10, "..........");
  for (int r = 0; r < 5; ++r) rows[static_cast<std::size_t>(r)] = "1111111111";
  rows[4][9] = '.';
  rows[5][9] = '1';
  return PurseBoardOf(rows);
}

// Clicks land on the cell's centre and, as in the tests below, are followed at once by checks, so
// a press is expected to return after the whole move, the pause under the cross included.
class MirratWindowTest : public tiles::test::PurseWindowTest<frmMirrat> {
 protected:
  frmMirrat* open() { return PurseWindowTest::open("Mirrat"); }
  void press(int cell) const { QTest::mouseClick(board(), Qt::LeftButton, {}, frmMirrat::CellCentre(cell)); }
  // Continue on a deal, then the position laid out by hand.
  void playFrom(frmMirrat* w, const PurseBoard& position, int black, int purse) {
    // "Continue" comes first because it opens the board for moves. The laid-out position then
    // replaces the deal, and the sounds are cleared last, since images touching in the deal may
    // already have played the bottle.
    clickContinue();
    w->game().setPosition(position, FlagsAt({}), black, purse);
    played.clear();
  }
};

TEST_F(MirratWindowTest, OpensOnADealWithItsBlackFieldContinueAndTheImagesToCollect) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(341, 341));
  EXPECT_EQ(board()->size(), QSize(342, 344));
  EXPECT_EQ(caption().text, "Mirrat");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same images connecting them, horizontally or vertically, in "
                                          "any shape, by sliding."));
  EXPECT_TRUE(shell::gHelpText.contains("turning it to the black field.\r\nWhen you move an image you lose 1$."));
  EXPECT_EQ(action("newg")->text(), "New Game");
  // Each item names the group size and the purse it starts with, the same pairs the rules give for
  // options 0 to 6.
  EXPECT_EQ(collectItems(), QStringList({"2 (1300$)", "4 (1500$)", "5 (1200$)", "10 (1000$)", "20 (750$)", "25 (500$)",
                                         "50 (50$)"}));
  EXPECT_TRUE(action("sp2")->isChecked());
  EXPECT_EQ(child<QMenu>("nu")->title(), "Images to collect");
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(child<QWidget>("cmdCont")->geometry().topLeft(), QPoint(125, 158));
  EXPECT_EQ(child<QWidget>("cmdCont")->width(), 89);

  // A reference to the live game, so the black field read after the click further down is the
  // current one.
  const MirratGame& game = w->game();
  int blacks = 0;
  for (int cell = 0; cell < 100; ++cell) {
    // The order matters: the black field is an empty cell too and has to be told apart before the
    // grey ones.
    if (game.black(cell)) {
      ++blacks;
      EXPECT_EQ(middleOf(cell), QColor(Qt::black));
    } else if (game.empty(cell)) {
      EXPECT_EQ(middleOf(cell), QColor(128, 128, 128)) << cell;
    } else {
      // A value of v is drawn as picture v - 1, and here the whole cell is compared, where a plain
      // colour is judged by its middle.
      ASSERT_EQ(shownCell(cell), ImagePicture(game.board()[cell] - 1)) << cell;
    }
  }
  EXPECT_EQ(blacks, 1);
  shell_test::SaveShot(w, "mirrat.png");

  const int black = game.blackField();
  // Picks a neighbour in the same row, the left one when the black field is in the last column. It
  // would be a valid move after "Continue", so the silence shows that the board is waiting.
  press(black % 10 < 9 ? black + 1 : black - 1);
  EXPECT_TRUE(played.empty()) << "the board waits for \"Continue\"";
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_EQ(game.blackField(), black);
}

TEST_F(MirratWindowTest, ASlideCompletesAGroupThatShowsTheCrossThenTurnsWhite) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  clickContinue();
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(caption().text, "Mirrat - Cash 1200$");
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());

  w->game().setPosition(FourInARow(), FlagsAt({}), 4, 100);
  played.clear();
  press(16);  // a grey cell becomes the black field, for 1$ and no sound
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(status(), "Cash 99$");
  EXPECT_EQ(middleOf(16), QColor(Qt::black));
  EXPECT_EQ(middleOf(4), QColor(128, 128, 128));
  press(6);  // slides down into it
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(middleOf(6), QColor(Qt::black));
  // The image from cell 6 has the value 2 and therefore picture 1.
  EXPECT_EQ(shownCell(16), ImagePicture(1));
  press(8);  // not beside the black field: nothing moves, the caption is written again
  EXPECT_EQ(status(), "Cash 98$");

  // The position is laid out again, because the moves above carried the black field away from the
  // row of 1s.
  w->game().setPosition(FourInARow(), FlagsAt({}), 4, 100);
  played.clear();
  int crossed = 0;
  QTimer watch;
  watch.setInterval(5);
  // The press below does not return until the move is over, so the cross can be seen only from
  // inside it. The timer looks every 5 ms during the pause, skips the ticks without a cross, and
  // saves the picture on the first tick that finds one.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().crossShown(0)) return;
    if (crossed++ == 0) shell_test::SaveShot(w, "mirrat_cross.png");
    for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(shownCell(cell), UnderCross(0)) << cell;
  });
  watch.start();
  press(5);
  watch.stop();
  // Without this the checks in the timer would pass unseen if no tick had ever met the cross.
  EXPECT_GT(crossed, 0);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(middleOf(cell), QColor(Qt::white)) << cell;
  EXPECT_EQ(middleOf(5), QColor(Qt::black));
  EXPECT_EQ(status(), "Cash 99$");
  EXPECT_EQ(w->game().removedCount(), 5);

  press(4);  // the white cell slides like an image
  EXPECT_EQ(middleOf(4), QColor(Qt::black));
  EXPECT_EQ(middleOf(5), QColor(Qt::white));
  EXPECT_EQ(status(), "Cash 98$");
  shell_test::SaveShot(w, "mirrat_white.png");
}

TEST_F(MirratWindowTest, TheWinAndTheLossShowTheirSmileys) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  // Set on the game directly, for positions that need fifty copies; it stays in force after New
  // Game, so the second half does not set it again.
  w->game().setOption(6);
  playFrom(w, LastCopyBelowTheBlackField(), 49, 1);
  press(59);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_OVATION}));
  // The rules' caption "Cash 0$ :-)" arrives in two parts, the text with its trailing space and
  // the smiley as a value of its own.
  EXPECT_EQ(caption().text, "Mirrat - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(w, "mirrat_won.png");
  played.clear();
  // A finished board ignores the click without a beep, unlike a board that is busy with a move.
  press(58);
  EXPECT_TRUE(played.empty()) << "a won board takes no more moves";
  EXPECT_EQ(sounds->beeps, 0);

  action("newg")->trigger();
  EXPECT_EQ(caption().text, "Mirrat");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kNone);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  playFrom(w, LastCopyBelowTheBlackField(), 49, 1);
  // A grey cell takes the last dollar without joining the group, so the game is lost, and since a
  // new black field is silent the closing sound stands alone.
  press(58);
  EXPECT_EQ(played, std::vector<int>{shell::SND_OVER});
  EXPECT_EQ(caption().text, "Mirrat - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kSad);
}

TEST_F(MirratWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileAMoveRuns) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, FourInARow(), 4, 100);
  // The slide from 5 completes the group, and the pause under the cross leaves time to try New
  // Game and a click while the game is busy.
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                press(16);
                                              },
                                              [&] { press(5); });
  ASSERT_TRUE(tried);
  // One beep for each refusal. The click on 16 must not be kept for later either, or the black
  // field would end there and not at 5.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().removedCount(), 5) << "the move ran to its end on the same board";
  EXPECT_EQ(w->game().blackField(), 5);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());

  action("newg")->trigger();  // allowed again once the move has ended
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(MirratWindowTest, AnImagesToCollectItemDealsANewBoardAtOnce) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  action("sp6")->trigger();
  EXPECT_TRUE(action("sp6")->isChecked());
  EXPECT_FALSE(action("sp2")->isChecked());
  EXPECT_EQ(w->game().k(), 50);
  int grey = 0;
  for (int cell = 0; cell < 100; ++cell) grey += w->game().empty(cell) && !w->game().black(cell);
  // Fifty cells are empty, and one of them is the black field.
  EXPECT_EQ(grey, 49);
  shell_test::SaveShot(w, "mirrat_fifty.png");
  clickContinue();
  EXPECT_EQ(status(), "Cash 50$");
}

TEST_F(MirratWindowTest, FiftyToCollectPlayedToTheirEndByClicks) {
  frmMirrat* w = open();
  ASSERT_NE(w, nullptr);
  action("sp6")->trigger();
  clickContinue();
  // The solver chooses the cells and the callback clicks them, so its moves pass through the
  // window as a player's would.
  tiles::test::MirratSolver player(w->game(), [this](int cell) { press(cell); });
  const bool won = player.solve(200);
  ASSERT_TRUE(w->game().gameOver());
  // With 50$ and a dollar for each move, the deal decides whether the player wins. Both ends are
  // accepted, provided the solver, the game, the caption and the last sound agree.
  EXPECT_EQ(won, w->game().won());
  EXPECT_EQ(caption().text, QStringLiteral("Mirrat - Cash %1$ ").arg(w->game().purse()));
  EXPECT_EQ(caption().smiley, won ? shell::CaptionSmiley::kHappy : shell::CaptionSmiley::kSad);
  EXPECT_EQ(played.back(), won ? shell::SND_OVATION : shell::SND_OVER);
  EXPECT_EQ(sounds->beeps, 0);
  shell_test::SaveShot(w, "mirrat_end.png");
}

}  // namespace
}  // namespace mirrat
