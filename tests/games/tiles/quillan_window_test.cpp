// The Quillan window played as a new player would: opened from the game table, "Continue",
// an image and a white cell dragged onto far grey cells with the drag icon as the pointer, a
// group vanishing under the red cross, drops that move nothing, and New Game refused while a
// move runs.
#include "games/tiles/quillan/quillan_window.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"
#include "purse_window_fixture.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace quillan {
namespace {

using tiles::test::PurseBoardOf;
using tiles::test::FlagsAt;
using tiles::test::ImagePicture;
using tiles::test::Quiet;

// Four 1s in row 0, a grey cell at 4 and the fifth 1 at 5; cell 10 is white and 99 grey.
PurseBoard FourInARow() { return PurseBoardOf(Quiet({{0, "1111.12323"}, {1, "5464727989"}, {9, "mnmnmnmnm."}})); }

// Press, move and release are separate calls so that a test can look at the window halfway through
// a drag; drag() does all of it in one call.
class QuillanWindowTest : public tiles::test::PurseWindowTest<frmQuillan> {
 protected:
  frmQuillan* open() { return PurseWindowTest::open("Quillan"); }
  // The ring drawn inside a cell's picture place, one pixel in from its left edge.
  QColor ringOf(int cell) const {
    const QRect place = frmQuillan::CellRect(cell);
    return QColor(board()->image().pixel(place.left() + 1, place.center().y()));
  }
  void pressAt(QPoint at) const { QTest::mousePress(board(), Qt::LeftButton, {}, at); }
  void moveTo(QPoint at) const {
    // The event is built by hand so that it reports no newly pressed button but the left one still
    // held, which is how Qt describes a move during a drag. sendEvent delivers it before
    // returning, so the effect can be read on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), board()->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(board(), &move);
  }
  void releaseAt(QPoint at) const { QTest::mouseRelease(board(), Qt::LeftButton, {}, at); }
  void drag(int from, int to) const { shell_test::Drag(board(), frmQuillan::CellCentre(from), frmQuillan::CellCentre(to)); }
  // Continue has to come first, because drags are ignored until it is clicked. The position then
  // replaces the dealt board, and the sounds are cleared last so that a test counts just those of
  // its own moves.
  void playFrom(frmQuillan* w, const PurseBoard& position, const CellFlags& removed, int purse) {
    clickContinue();
    w->game().setPosition(position, removed, purse);
    played.clear();
  }
};

TEST_F(QuillanWindowTest, OpensOnADealWithContinueAndTheImagesToCollect) {
  frmQuillan* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(341, 341));
  EXPECT_EQ(board()->size(), QSize(344, 344));
  EXPECT_EQ(caption().text, "Quillan");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group all the same images connecting them, horizontally or vertically, in "
                                          "any shape. When all the same images are grouped, they disappear."));
  EXPECT_TRUE(shell::gHelpText.contains("swap it only with grey field.\r\nWhen you move an image you lose 1$, and when "
                                        "you move a white field you lose 10$."));
  EXPECT_EQ(collectItems(),
            QStringList({"2 (300$)", "4 (500$)", "5 (200$)", "10 (100$)", "20 (75$)", "25 (50$)", "50 (25$)"}));
  // The actions are numbered from 0, so sp2 is the third entry, "5 (200$)", which is where the
  // 200$ shown after Continue come from.
  EXPECT_TRUE(action("sp2")->isChecked());
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  for (int cell = 0; cell < 100; ++cell) {
    // Board values count the images from 1 and the pictures count from 0, hence the minus one: a 3
    // on the board shows picture 2.
    if (w->game().empty(cell)) EXPECT_EQ(middleOf(cell), QColor(128, 128, 128)) << cell;
    else ASSERT_EQ(shownCell(cell), ImagePicture(w->game().board()[cell] - 1)) << cell;
  }
  shell_test::SaveShot(w, "quillan.png");

  const PurseBoard dealt = w->game().board();
  // Both searches have no upper limit and rely on the deal holding at least one image and one grey
  // cell.
  int image = 0, grey = 0;
  while (w->game().empty(image)) ++image;
  while (!w->game().empty(grey)) ++grey;
  drag(image, grey);
  EXPECT_EQ(w->game().board(), dealt) << "nothing drags before \"Continue\"";
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(sounds->beeps, 0);

  clickContinue();
  EXPECT_EQ(status(), "Cash 200$");
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(QuillanWindowTest, DragsLandOnFarGreyCellsForTheirPriceWithTheDragIconAsThePointer) {
  frmQuillan* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, FourInARow(), FlagsAt({10}), 100);

  // An image from the top row to the bottom right corner.
  pressAt(frmQuillan::CellCentre(7));
  EXPECT_EQ(w->game().source(), 7);
  EXPECT_FALSE(board()->cursor().pixmap().isNull()) << "the drag icon is the pointer";
  moveTo(frmQuillan::CellCentre(99));
  EXPECT_EQ(w->dropTarget(), 99);
  EXPECT_EQ(ringOf(99).green(), 230) << "the grey cell under the pointer is ringed";
  EXPECT_EQ(ringOf(7).red(), 255) << "so is the source";
  EXPECT_NE(middleOf(99), QColor(128, 128, 128)) << "the dragged image shows through where it would land";
  shell_test::SaveShot(w, "quillan_drag.png");
  // Passing over an image and back shows that the target is worked out anew as the pointer moves:
  // 99, then -1, then 99 again for the release.
  moveTo(frmQuillan::CellCentre(8));
  EXPECT_EQ(w->dropTarget(), -1) << "an image is no place to land";
  moveTo(frmQuillan::CellCentre(99));
  releaseAt(frmQuillan::CellCentre(99));
  EXPECT_TRUE(board()->cursor().pixmap().isNull());
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  // 100$ less 1$ for an image. The white cell then costs 10$, from 99 to 89, and the last image
  // 1$, from 89 to 88; the vanished group pays nothing back.
  EXPECT_EQ(status(), "Cash 99$");
  EXPECT_EQ(shownCell(99), ImagePicture(2));
  EXPECT_EQ(middleOf(7), QColor(128, 128, 128));

  // The white cell to where the image was: it stays white there, and costs 10$.
  drag(10, 7);
  EXPECT_EQ(status(), "Cash 89$");
  EXPECT_EQ(middleOf(7), QColor(Qt::white));
  EXPECT_EQ(middleOf(10), QColor(128, 128, 128));

  // Onto an image, or let go off the cells: nothing moves and nothing is paid.
  played.clear();
  drag(0, 1);
  EXPECT_EQ(status(), "Cash 89$");
  pressAt(frmQuillan::CellCentre(0));
  // The board widget is 344 pixels wide and high, so this point is still on it but past the last
  // cell.
  releaseAt(QPoint(342, 342));
  EXPECT_FALSE(w->game().source());
  EXPECT_TRUE(played.empty());

  // The fifth 1 onto the grey cell beside the other four: they vanish under the cross.
  int crossed = 0;
  // The move runs to its end inside drag(), so code after that call would come too late to see the
  // cross. The timer looks every 5 ms while the move is still running.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (w->game().crossShown(0) && crossed++ == 0) shell_test::SaveShot(w, "quillan_cross.png");
  });
  watch.start();
  drag(5, 4);
  watch.stop();
  EXPECT_GT(crossed, 0);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  // The group is the four 1s at 0 to 3 and the one dropped on 4, so five cells turn white. Cell 5,
  // which that image left, turns grey.
  for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(middleOf(cell), QColor(Qt::white)) << cell;
  EXPECT_EQ(middleOf(5), QColor(128, 128, 128));
  EXPECT_EQ(status(), "Cash 88$");
}

TEST_F(QuillanWindowTest, TheLastDollarSpentOnAWhiteCellLosesWithTheSadSmiley) {
  frmQuillan* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, FourInARow(), FlagsAt({10}), 5);
  // The drop costs 10$ with 5$ in the purse. It is still taken, as the click shows, and the purse
  // ends at 0 rather than at -5.
  drag(10, 99);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_OVER}));
  EXPECT_EQ(caption().text, "Quillan - Cash 0$ ");
  EXPECT_EQ(caption().smiley, shell::CaptionSmiley::kSad);
  played.clear();
  drag(7, 4);
  EXPECT_TRUE(played.empty()) << "a lost board takes no more moves";
  EXPECT_EQ(w->game().board()[4], 0);
}

TEST_F(QuillanWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileAMoveRuns) {
  frmQuillan* w = open();
  ASSERT_NE(w, nullptr);
  playFrom(w, FourInARow(), FlagsAt({10}), 100);
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                drag(7, 99);
                                              },
                                              [&] { drag(5, 4); });
  ASSERT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 2) << "New Game, and the press that would start a drag";
  EXPECT_EQ(w->game().board()[99], 0);
  // White cell 10 counts from the start and the group adds cells 0 to 4, so 1 + 5 = 6.
  EXPECT_EQ(w->game().removedCount(), 6) << "the move ran to its end on the same board";
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
}

TEST_F(QuillanWindowTest, FiftyToCollectPlayedToTheirEndByDrags) {
  frmQuillan* w = open();
  ASSERT_NE(w, nullptr);
  action("sp6")->trigger();
  clickContinue();
  EXPECT_EQ(status(), "Cash 25$");
  // The solver is handed the window's own game and makes its moves through the callback, so each
  // one is a mouse drag on the board.
  tiles::test::QuillanSolver player(w->game(), [this](int from, int to) { drag(from, to); });
  const bool won = player.solve(100);
  ASSERT_TRUE(w->game().gameOver());
  // A lost game passes as well: the test asks that the solver, the game, the caption and the last
  // sound agree on the outcome.
  EXPECT_EQ(won, w->game().won());
  // The purse starts at the 25$ of sp6, "50 (25$)", so 20 moves, for example, would leave 5$.
  EXPECT_EQ(w->game().purse(), 25 - player.moves()) << "one dollar an image";
  const auto& line = caption();
  EXPECT_EQ(line.text, QStringLiteral("Quillan - Cash %1$ ").arg(w->game().purse()));
  EXPECT_EQ(line.smiley, won ? shell::CaptionSmiley::kHappy : shell::CaptionSmiley::kSad);
  EXPECT_EQ(played.back(), won ? shell::SND_OVATION : shell::SND_OVER);
  EXPECT_EQ(sounds->beeps, 0);
  shell_test::SaveShot(w, "quillan_end.png");
}

}  // namespace
}  // namespace quillan
