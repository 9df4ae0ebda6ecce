// The Thrannel window played as a new player would: a new row with its legend and the moves
// against the optimal number, an arrow shown as the pointer reaches a movable pair, the
// optimal moves clicked until the caption smiles, three colours from "Options", and
// "Solution" restarting the row and grouping it a move every two seconds with the menu off.
#include "games/rotation/thrannel/thrannel_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace thrannel {
namespace {

class ThrannelWindowTest : public shell_test::GameWindowTest {
 protected:
  // The window must be registered under its name before open() asks for it.
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmThrannel* open() { return GameWindowTest::open<frmThrannel>(QStringLiteral("Thrannel")); }
  static QPoint under(int arrow) { return frmThrannel::ArrowPlace(arrow).center(); }
  // Sends a move with no button held straight to the board, so hovering is tested without the real
  // pointer.
  static void pointAt(frmThrannel* w, int arrow) {
    QMouseEvent move(QEvent::MouseMove, QPointF(under(arrow)), QPointF(w->picBoard()->mapToGlobal(under(arrow))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->picBoard(), &move);
  }
  static void click(frmThrannel* w, int arrow) { shell_test::Click(w->picBoard(), under(arrow)); }
  // A point on the right arrow's shaft, or the gradient when no arrow shows.
  static QRgb arrowPixel(frmThrannel* w, int arrow) {
    // The same pixel inside an arrow's place is read before and after pointing, so a change of
    // colour shows that the arrow was drawn.
    const QPoint at = frmThrannel::ArrowPlace(arrow).topLeft() + QPoint(29, 20);
    return w->picBoard()->pixelAt(at.x(), at.y());
  }
};

TEST_F(ThrannelWindowTest, APlayerPointsAtPairsAndClicksTheOptimalMovesUntilTheCaptionSmiles) {
  frmThrannel* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(324, 158));
  EXPECT_TRUE(shell::gHelpText.startsWith("Group the colors according to the legend"));
  EXPECT_TRUE(action("sw0")->isChecked());
  // A reference to the window's live game, so the later checks see each move as it is made.
  const ThrannelGame& game = w->game();
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("0/%1").arg(game.bestDepth()));
  EXPECT_EQ(status(), "");
  const Row& row = game.fieldColor();
  const int gap = static_cast<int>(std::find(row.begin(), row.end(), 0) - row.begin());
  // Picks a pair clear of the gap. From 3 up the gap leaves fields 0 and 1 full. A gap at 2 or
  // lower ends at field 3 at the latest, so the pair at 4 is full.
  const int movable = gap >= 3 ? 0 : 4;
  // Has to be read before the pointer reaches the pair, while no arrow covers the spot.
  const QRgb bare = arrowPixel(w, movable);
  pointAt(w, gap);
  EXPECT_FALSE(game.arrowShown(gap)) << "the pair holds the gap";
  pointAt(w, movable);
  EXPECT_TRUE(game.arrowShown(movable));
  EXPECT_NE(arrowPixel(w, movable), bare);
  shell_test::SaveShot(w, "thrannel-two-colours.png");
  const MovePath path = game.solutionPath();
  for (int k = 0; k < game.bestDepth(); ++k) {
    pointAt(w, path[std::size_t(k)]);
    click(w, path[std::size_t(k)]);
  }
  EXPECT_TRUE(IsGrouped(game.fieldColor()));
  EXPECT_EQ(status(), ":-)");
  // Both %1 marks are filled by the one argument, so a best of 4 reads "4/4".
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("%1/%1").arg(game.bestDepth()));
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  // One click sound for each move and the closing ovation; pointing at pairs makes no sound.
  EXPECT_EQ(static_cast<int>(sounds->played.size()), game.bestDepth() + 1);
  const Row grouped = game.fieldColor();
  for (int arrow = 0; arrow < kPairCount; ++arrow) click(w, arrow);
  EXPECT_EQ(game.fieldColor(), grouped) << "a grouped row takes no moves";
  action("rtg")->trigger();
  EXPECT_EQ(game.fieldColor(), game.startColor());
  EXPECT_EQ(w->lblMoves()->text(), QStringLiteral("0/%1").arg(game.bestDepth()));
}

TEST_F(ThrannelWindowTest, ThreeColoursShowTheirLegendAndSolutionReplaysTheRowWithTheMenuOff) {
  frmThrannel* w = open();
  ASSERT_NE(w, nullptr);
  action("sw1")->trigger();
  EXPECT_EQ(w->game().colorCount(), 3);
  EXPECT_TRUE(AcceptedRow(w->game().fieldColor(), 3));
  shell_test::SaveShot(w, "thrannel-three-colours.png");
  // A row of two optimal moves keeps the replay short.
  w->game().startWith({1, 0, 0, 1, 1, 2, 1, 2});
  action("sw0")->trigger();
  // Set again after the change of colours, so that the row is the known one whatever the menu
  // action left on the board.
  w->game().startWith({1, 0, 0, 1, 1, 2, 1, 2});
  action("rtg")->trigger();
  ASSERT_EQ(w->game().bestDepth(), 2);
  // A move off the start row, so that the replay has something to reset. Without it the later
  // check for 0 moves would prove little.
  click(w, 4);
  EXPECT_EQ(w->game().moveCount(), 1);
  bool menuWasOff = false, optionsWereOff = false;
  int movesSeen = -1;
  // Armed before "Solution" is triggered, because that call returns only when the replay is over.
  // At one second the replay is running but its first move, due at two, has not been made.
  QTimer::singleShot(1000, w, [&] {
    menuWasOff = !w->mnuGame()->isEnabled();
    optionsWereOff = !w->mnuOptions()->isEnabled();
    movesSeen = w->game().moveCount();
    // Pair 3 is a legal move on this row, so it is the lock of the replay that refuses it.
    click(w, 3);
  });
  QElapsedTimer clock;
  clock.start();
  action("shoso")->trigger();
  EXPECT_GE(clock.elapsed(), 4000) << "two moves, two seconds apart";
  EXPECT_TRUE(menuWasOff);
  EXPECT_TRUE(optionsWereOff);
  EXPECT_EQ(movesSeen, 0) << "the replay starts from the row's start";
  EXPECT_EQ(sounds->beeps, 1) << "a click during the replay";
  EXPECT_TRUE(IsGrouped(w->game().fieldColor()));
  // The count holds the replay's own two moves, without the move made before it or the click
  // refused during it.
  EXPECT_EQ(w->lblMoves()->text(), "2/2");
  EXPECT_EQ(status(), "") << "the replay shows no smiley";
  EXPECT_TRUE(w->mnuGame()->isEnabled());
  // The row stays locked after the replay, although the menu is back on.
  EXPECT_TRUE(w->game().locked());
  shell_test::SaveShot(w, "thrannel-replayed.png");
}

}  // namespace
}  // namespace thrannel
