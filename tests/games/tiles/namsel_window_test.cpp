// The Namsel window played as a new player would: opened from the game table, "Continue",
// rings turned left and right round the pressed cell, presses on the edge that only beep,
// the skill's price round a white centre, the last group vanishing under the red cross, the
// win and the loss in the caption, and New Game and presses refused while a turn runs.
#include "games/tiles/namsel/namsel_window.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"
#include "purse_window_fixture.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace namsel {
namespace {

using tiles::test::PurseBoardOf;
using tiles::test::FlagsAt;
using tiles::test::ImagePicture;
using tiles::test::LastFourBoard;
using tiles::test::LastFourRemoved;
using tiles::test::Quiet;

// The helpers put positions straight into the game but press through the board widget, so a test
// also covers how the window maps a point to a cell. `played` holds the sounds since it was last
// cleared, while a refused press shows in `sounds->beeps`.
class NamselWindowTest : public tiles::test::PurseWindowTest<frmNamsel> {
 protected:
  frmNamsel* open() { return PurseWindowTest::open("Namsel"); }
  void press(int cell, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(board(), button, {}, frmNamsel::CellCentre(cell));
  }
  // Continue comes first, since presses count from then on; the position then replaces the dealt
  // board, the removed cells and the purse. Clearing `played` last lets a test compare the whole
  // list with the sounds of its own presses.
  void playFrom(frmNamsel* w, const PurseBoard& position, const CellFlags& removed, int purse) {
    clickContinue();
    w->game().setPosition(position, removed, purse);
    played.clear();
  }
};

TEST_F(NamselWindowTest, OpensOnADealWithContinueTheImagesToCollectAndTheSkill) {
  frmNamsel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(341, 341));
  EXPECT_EQ(board()->size(), QSize(344, 344));
  EXPECT_EQ(caption().text, "Namsel");
  EXPECT_EQ(shell::gHelpText.section("\r\n", 1, 1),
            "You can rotate the sorrounding images, to the left or to the right, by left or right click.");
  EXPECT_EQ(collectItems(), QStringList({"2 (1000$)", "4 (1000$)", "5 (1000$)", "10 (1000$)", "20 (1000$)",
                                         "25 (1000$)", "50 (1000$)"}));
  EXPECT_TRUE(action("sp1")->isChecked());
  EXPECT_EQ(child<QMenu>("ki")->title(), "Skill");
  EXPECT_EQ(action("vjestina0")->text(), "Easy (you lose 2$)");
  EXPECT_EQ(action("vjestina1")->text(), "Medium (you lose 3$)");
  EXPECT_EQ(action("vjestina2")->text(), "Hard (you lose 4$)");
  EXPECT_TRUE(action("vjestina1")->isChecked());
  EXPECT_EQ(child<QWidget>("cmdCont")->geometry().topLeft(), QPoint(125, 159));
  EXPECT_EQ(child<QWidget>("cmdCont")->width(), 89);
  // Pictures on the board are numbered from 1 and ImagePicture counts from 0, hence the - 1.
  for (int cell = 0; cell < 100; ++cell)
    ASSERT_EQ(shownCell(cell), ImagePicture(w->game().board()[cell] - 1)) << cell;
  shell_test::SaveShot(w, "namsel.png");

  action("vjestina2")->trigger();
  EXPECT_EQ(w->game().skill(), Skill::Hard);
  const PurseBoard dealt = w->game().board();
  // The sp actions count from 0 along the list checked above: sp1, ticked at the start, is 4 to
  // collect and sp3 is 10.
  action("sp3")->trigger();
  EXPECT_EQ(w->game().k(), 10);
  EXPECT_NE(w->game().board(), dealt);
  EXPECT_EQ(w->game().skill(), Skill::Hard) << "a new deal keeps the skill";
  clickContinue();
  EXPECT_EQ(status(), "Cash 1000$");
  // Emitting the signal runs what the window does when the menu opens, without a popup on the
  // screen.
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(NamselWindowTest, PressesTurnTheRingRoundTheCellAndTheEdgeOnlyBeeps) {
  frmNamsel* w = open();
  ASSERT_NE(w, nullptr);
  PurseBoard start;
  // Cells 0 and 1 hold picture 1, cells 98 and 99 picture 50. Each picture lies twice, fewer than
  // the 4 to collect, so the turns here move pictures without removing a group.
  for (int cell = 0; cell < 100; ++cell) start[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(cell / 2 + 1);
  // Cell 34 is white but the pressed centre 44 is not, so a turn costs 1$ and not the skill's
  // price.
  playFrom(w, start, FlagsAt({34}), 100);
  const std::array<int, 8> ring = RingCells(44);
  press(44);
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  // After a left press each ring place holds what lay one place further along RingCells, and % 8
  // lets the last place take from the first. Cell 34 follows 33 in that order, so its white moves
  // to 33.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(w->game().board()[ring[i]], start[ring[(i + 1) % 8]]) << ring[i];
  EXPECT_EQ(middleOf(33), QColor(Qt::white)) << "the white cell turned to the left";
  EXPECT_EQ(shownCell(44), ImagePicture(start[44] - 1)) << "the centre stays";
  EXPECT_EQ(status(), "Cash 99$");
  // The opposite turn restores the board but is paid for as well, which makes the 98$ read further
  // down.
  press(44, Qt::RightButton);
  EXPECT_EQ(w->game().board(), start);
  EXPECT_EQ(middleOf(34), QColor(Qt::white));
  shell_test::SaveShot(w, "namsel_turned.png");

  played.clear();
  // These cells lie in the outer rows and columns, where a full ring of eight does not fit. Six
  // presses give six beeps and leave the purse alone.
  for (int cell : {0, 4, 9, 50, 59, 95}) press(cell);
  EXPECT_EQ(sounds->beeps, 6);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(w->game().board(), start);
  EXPECT_EQ(status(), "Cash 98$");

  w->game().setPosition(start, FlagsAt({44}), 100);
  press(44);
  EXPECT_EQ(status(), "Cash 97$") << "round a white centre a Medium turn costs 3$";
}

TEST_F(NamselWindowTest, TheLastGroupVanishesUnderTheCrossAndTheWinAndTheLossShowTheirSmileys) {
  frmNamsel* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, LastFourBoard(), LastFourRemoved(), 3);
  int crossed = 0;
  QTimer watch;
  // The cross is on show for part of the turn, and press() returns after the turn has ended, so a
  // short timer looks at the board from inside that call. `crossed` proves that it saw the cross
  // at least once.
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().crossShown(13)) return;
    if (crossed++ == 0) shell_test::SaveShot(w, "namsel_cross.png");
    for (int cell : {1, 2, 3, 13}) EXPECT_EQ(shownCell(cell), tiles::test::UnderCross(6)) << cell;
  });
  watch.start();
  // The price empties the purse, yet the same turn completes the last group, and the win takes
  // precedence over the loss.
  press(24);  // round a white centre, Medium: the last 3$
  watch.stop();
  EXPECT_GT(crossed, 0);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_OVATION}));
  EXPECT_EQ(caption().text, "Namsel - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kHappy);
  shell_test::SaveShot(w, "namsel_won.png");
  played.clear();
  press(44);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(sounds->beeps, 0) << "a won board takes no presses, not even the beep";

  action("newg")->trigger();
  EXPECT_EQ(caption().text, "Namsel");
  // From the same position the right button turns the ring the other way, so no group is completed
  // and the empty purse ends the game.
  playFrom(w, LastFourBoard(), LastFourRemoved(), 2);
  press(24, Qt::RightButton);  // 3$ from 2$: the purse stops at 0
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVER}));
  EXPECT_EQ(caption().text, "Namsel - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kSad);
  EXPECT_EQ(w->game().purse(), 0);
}

TEST_F(NamselWindowTest, NewGameAndPressesAreRefusedWithTheBeepWhileATurnRuns) {
  frmNamsel* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, LastFourBoard(), LastFourRemoved(), 100);
  // The callables are the busy test, the attempts to make during the turn, and the press that
  // starts it. Cell 55 is well inside the board, so its beep comes from the running turn and not
  // from the edge rule.
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                press(55);
                                              },
                                              [&] { press(24); });
  ASSERT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_TRUE(w->game().won()) << "the turn ran to its end on the same board";
  // 100$ less the 3$ of the one accepted turn; the refused press cost nothing.
  EXPECT_EQ(w->game().purse(), 97);
  action("newg")->trigger();
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

TEST_F(NamselWindowTest, TwentyFiveToCollectPlayedToTheirEndByClicks) {
  frmNamsel* w = open();
  ASSERT_NE(w, nullptr);
  action("sp5")->trigger();
  clickContinue();
  // The solver reads the game and hands over each turn it picks, and the lambda makes it a real
  // click: clockwise is the right button.
  tiles::test::TurnSolver player(w->game(), tiles::test::NamselTurns(), 8, [this](const tiles::test::RingTurn& turn) {
    press(tiles::test::NamselCentreOf(turn), turn.clockwise ? Qt::RightButton : Qt::LeftButton);
  });
  const bool won = player.solve(2000);
  // Either ending is accepted, but the game must be over; the caption then has to agree with the
  // result.
  ASSERT_TRUE(w->game().gameOver());
  EXPECT_EQ(won, w->game().won());
  EXPECT_EQ(caption().text, QStringLiteral("Namsel - Cash %1$ ").arg(w->game().purse()));
  EXPECT_EQ(caption().smiley, won ? shell::CaptionSmiley::kHappy : shell::CaptionSmiley::kSad);
  EXPECT_EQ(sounds->beeps, 0);
  shell_test::SaveShot(w, "namsel_end.png");
}

}  // namespace
}  // namespace namsel
