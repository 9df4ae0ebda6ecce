// The Tangram window played as a new player would: the level menus and the target they show,
// the pieces mirrored, selected and turned with the mouse, and levels laid by mouse events on
// the play area until the smiley shows.
#include "games/logic/tangram/tangram_window.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/logic/logic_windows.h"
#include "games/logic/tangram/tangram_art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"
#include "tangram_test_support.h"

namespace tangram {
namespace {

using tangram_test::Gesture;

const QColor kNormal(255, 255, 0), kMirrored(220, 255, 0), kSelected(255, 220, 0);

class TangramWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
  frmTangram* open() { return GameWindowTest::open<frmTangram>(QStringLiteral("Tangram")); }

  // A gesture as mouse events on the play area, Shift held for a turn in 45-degree steps.
  static void Perform(frmTangram* w, const Gesture& g) {
    QWidget* area = w->picBuf2();
    const Qt::MouseButton button = g.button == Button::Left ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers keys = g.shift ? Qt::ShiftModifier : Qt::NoModifier;
    const QPoint from(g.from.x, g.from.y), to(g.to.x, g.to.y);
    QTest::mousePress(area, button, keys, from);
    if (from != to) {
      QMouseEvent move(QEvent::MouseMove, QPointF(to), area->mapToGlobal(QPointF(to)), Qt::NoButton, button, keys);
      QApplication::sendEvent(area, &move);
    }
    QTest::mouseRelease(area, button, keys, to);
  }
  static QColor Seen(frmTangram* w, int piece) {
    const auto on = tangram_test::PointOn(w->game(), piece);
    EXPECT_TRUE(on);
    return on ? w->picBuf2()->image().pixelColor(on->x, on->y) : QColor();
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  // Lays the level's stored arrangement with the mouse, in the first order of the pieces that
  // gives the smiley; reopens the window for every order tried.
  frmTangram* layLevel(int level) {
    std::array<int, kPieceCount> order{0, 1, 2, 3};
    do {
      frmTangram* w = open();
      action(QStringLiteral("lev%1%2").arg(level / 10 + 1).arg(level % 10).toLatin1().constData())->trigger();
      tangram_test::LayByMouse(w->game(), LevelArrangements()[level], {order.begin(), order.end()}, frmTangram::kSize.width(),
                               frmTangram::kSize.height(), [w](const Gesture& g) { Perform(w, g); });
      if (w->game().solved(level)) return w;
    } while (std::next_permutation(order.begin(), order.end()));
    return nullptr;
  }
};

TEST_F(TangramWindowTest, OpensOnARandomLevelWithThePiecesOnFeltAndTheTarget) {
  frmTangram* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmTangram::kSize);
  EXPECT_EQ(w->picBuf2()->geometry(), QRect(0, 0, 640, 480));
  EXPECT_EQ(w->picObjective()->geometry(), frmTangram::kObjective);
  EXPECT_EQ(w->picObjective()->toolTip(), QStringLiteral("Target"));
  EXPECT_TRUE(shell::gHelpText.startsWith("Put all the 4 pieces together"));
  EXPECT_TRUE(shell::gHelpText.endsWith(" Target shape is displayed in upper right corner."));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level() + 1));
  for (int i = 0; i < kPieceCount; ++i) EXPECT_EQ(Seen(w, i), kNormal) << i;
  const QColor felt = w->picBuf2()->image().pixelColor(450, 300);
  EXPECT_GT(felt.green(), felt.red());
  EXPECT_GT(felt.green(), felt.blue());
  EXPECT_EQ(action("lev10")->text(), QStringLiteral("Level 1"));
  EXPECT_EQ(action("lev49")->text(), QStringLiteral("Level 40"));
  EXPECT_EQ(action("mnuNext")->text(), QStringLiteral("Try the next level"));
  EXPECT_EQ(action("trl")->text(), QStringLiteral("Try the random level"));
  shell_test::SaveShot(w, "tangram.png");
}

TEST_F(TangramWindowTest, GoToLevelShowsItsTargetCellAndNextWrapsFromFortyToOne) {
  frmTangram* w = open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* item;
    int level;
    QPoint cell;  // in the sheet of targets
  } cases[] = {{"lev10", 1, {0, 0}}, {"lev29", 20, {240, 180}}, {"lev30", 21, {0, 240}}, {"lev49", 40, {240, 420}}};
  for (const Case& c : cases) {
    action(c.item)->trigger();
    EXPECT_EQ(status(), QStringLiteral("L %1").arg(c.level));
    EXPECT_EQ(w->picObjective()->image().copy(1, 1, kCellSize, kCellSize).convertToFormat(QImage::Format_RGB32),
              picPuz().copy(QRect(c.cell, QSize(kCellSize, kCellSize))).convertToFormat(QImage::Format_RGB32))
        << c.level;
  }
  action("mnuNext")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->game().level(), 0);
}

TEST_F(TangramWindowTest, RightClickMirrorsInLimeAndATurnGoesInFiveOrWithShiftFortyFiveDegrees) {
  frmTangram* w = open();
  ASSERT_NE(w, nullptr);
  const auto click = [w](int piece, Button button) {
    const Point on = *tangram_test::PointOn(w->game(), piece);
    Perform(w, {button, on, on});
  };
  click(3, Button::Right);
  EXPECT_EQ(Seen(w, 3), kMirrored);
  click(1, Button::Left);
  EXPECT_EQ(Seen(w, 1), kSelected);
  click(1, Button::Right);
  EXPECT_EQ(w->game().pieces()[1].mirror, -1);
  EXPECT_EQ(Seen(w, 1), kSelected);  // the selected piece keeps its colour
  click(1, Button::Right);

  // Round the piece from straight below it to 60 degrees towards its right.
  const Piece& p = w->game().pieces()[1];
  const auto at = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return Point{int(std::lround(p.x + 90 * std::sin(a))), int(std::lround(p.y + 90 * std::cos(a)))};
  };
  const Point from = at(0), to = at(62);
  ASSERT_EQ(w->game().PieceAt(from), -1);
  Perform(w, {Button::Left, from, to});
  EXPECT_NEAR(p.rotation * 180 / std::numbers::pi, 60, 1e-3);
  Perform(w, {Button::Left, from, to, true});
  EXPECT_NEAR(p.rotation * 180 / std::numbers::pi, 105, 1e-3);
  EXPECT_EQ(Seen(w, 1), kSelected);

  // A click on the felt lets the selection go.
  Perform(w, {Button::Left, {450, 300}, {450, 300}});
  EXPECT_EQ(Seen(w, 1), kNormal);
}

// The piece in the player's hand is drawn over the one it is dragged across, whatever their
// order of drawing otherwise.
TEST_F(TangramWindowTest, TheGrabbedPieceLiesOverThePieceItOverlaps) {
  frmTangram* w = open();
  ASSERT_NE(w, nullptr);
  const Point from = *tangram_test::PointOn(w->game(), 0), to = *tangram_test::PointOn(w->game(), 1);
  Perform(w, {Button::Left, from, to});
  ASSERT_EQ(w->game().selected(), 0);
  const auto polygon = [w](int piece) {
    QPolygonF shape;
    for (Point v : w->game().outlines()[piece]) shape << QPointF(v.x + 0.5, v.y + 0.5);
    return shape;
  };
  const QPolygonF grabbed = polygon(0), under = polygon(1);
  const QImage shown = w->picBuf2()->image();
  int overlap = 0, onTop = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      // Well inside both pieces, away from the outlines.
      bool inside = true;
      for (QPointF d : {QPointF(0, 0), QPointF(-3, 0), QPointF(3, 0), QPointF(0, -3), QPointF(0, 3)})
        inside = inside && grabbed.containsPoint(QPointF(x, y) + d, Qt::WindingFill) &&
                 under.containsPoint(QPointF(x, y) + d, Qt::WindingFill);
      if (!inside) continue;
      ++overlap;
      onTop += shown.pixelColor(x, y) == kSelected;
    }
  ASSERT_GT(overlap, 50) << "the pieces overlap";
  EXPECT_EQ(onTop, overlap);
  shell_test::SaveShot(w, "tangram-grabbed-on-top.png");
}

TEST_F(TangramWindowTest, LevelsLaidByMouseSmileOnceAndTheShapeStaysOnScreen) {
  for (int level : {0, 1, 13}) {
    sounds->played.clear();
    frmTangram* w = layLevel(level);
    ASSERT_NE(w, nullptr) << "level " << level + 1;
    EXPECT_EQ(status(), QStringLiteral("L %1 :-)").arg(level + 1));
    EXPECT_EQ(played(shell::SND_OVATION), 1);
    if (level == 1) shell_test::SaveShot(w, "tangram_solved.png");

    // Carried off and laid again where it was: no second smiley.
    const int last = w->game().selected();
    const Point grip = *tangram_test::PointOn(w->game(), last);
    const Point away{grip.x < 240 ? grip.x + 200 : grip.x - 200, grip.y};
    Perform(w, {Button::Left, grip, away});
    Perform(w, {Button::Left, away, grip});
    EXPECT_EQ(played(shell::SND_OVATION), 1);
  }
}

}  // namespace
}  // namespace tangram
