// The Bruzzel window played as a new player would: level 1's clicks on the board, the solving
// click and the retry, then "Solution" with the Game menu disabled for its 13 steps, no clicks
// taken during or after it, and a window closed during a replay left alone.
#include "games/levels/bruzzel/bruzzel_window.h"

#include "games/levels/bruzzel/bruzzel_art.h"
#include "games/levels/levels_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace bruzzel {
namespace {

class BruzzelWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  frmBruzzel* openLevel1() {
    auto* w = GameWindowTest::open<frmBruzzel>(QStringLiteral("Bruzzel"));
    if (w) action("lew0")->trigger();
    return w;
  }
  static void clickCell(frmBruzzel* w, int x, int y) {
    shell_test::Click(w->picBoard(), QPoint(kCellPixels * x + 16, kCellPixels * y + 16));
  }
  QString moves() const { return child<QLabel>("lblMoves")->text(); }
  int played(int sound) const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
};

TEST_F(BruzzelWindowTest, LevelOneIsPlayedByClicks) {
  frmBruzzel* w = openLevel1();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmBruzzel::kSize);
  EXPECT_EQ(child<QLabel>("lblzeroExit")->text(), "EXIT");
  EXPECT_EQ(child<QLabel>("lblZeroMoves")->text(), "Moves:");
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(moves(), "0");
  shell_test::SaveShot(w, "bruzzel_level1.png");

  clickCell(w, 2, 3);  // the car's top faces vehicle 4
  EXPECT_EQ(moves(), "0");
  EXPECT_EQ(played(shell::SND_CLICK), 0);
  clickCell(w, 4, 5);
  EXPECT_EQ(moves(), "1");
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_EQ(w->game().board().occupantAt(5, 5), 8);
  // The moved car shows at its new cells, and its old left cell is empty.
  const auto cell = [w](int x, int y) {
    return w->picBoard()->image().copy(kCellPixels * x, kCellPixels * y, kCellPixels, kCellPixels).convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(cell(5, 5), BruzzelPictures()[2].convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(cell(3, 5), BruzzelPictures()[0].convertToFormat(QImage::Format_RGB32));

  // Back, then the stored solution as clicks on each step's other end.
  clickCell(w, 4, 5);
  for (const Cell& step : ReadSteps(BruzzelSolutions()[0]))
    for (const Vehicle& v : w->game().board().vehicles()) {
      if (step == Cell{v.x1, v.y1}) { clickCell(w, v.x2, v.y2); break; }
      if (step == Cell{v.x2, v.y2}) { clickCell(w, v.x1, v.y1); break; }
    }
  EXPECT_EQ(status(), "L 1 :-)");
  EXPECT_EQ(moves(), "15");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(played(shell::SND_CLICK), 14);
  clickCell(w, 3, 5);
  EXPECT_EQ(moves(), "15");
  action("taga")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(moves(), "0");
  EXPECT_EQ(w->game().board().occupantAt(2, 3), 0);
}

TEST_F(BruzzelWindowTest, SolutionReplaysWithTheMenuDisabled) {
  frmBruzzel* w = openLevel1();
  ASSERT_NE(w, nullptr);
  clickCell(w, 4, 5);
  int checks = 0;
  bool shot = false;
  QTimer watch;
  watch.setInterval(120);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!w->game().replaying()) return;
    ++checks;
    EXPECT_FALSE(w->mnuGame()->isEnabled());
    const QString before = moves();
    clickCell(w, 3, 5);
    EXPECT_EQ(moves(), before);
    if (!shot && w->game().moveCount() == 6) {
      shell_test::SaveShot(w, "bruzzel_replay.png");
      shot = true;
    }
  });
  watch.start();
  action("showso")->trigger();
  watch.stop();
  EXPECT_GT(checks, 20);  // 13 steps 500 ms apart
  EXPECT_TRUE(w->mnuGame()->isEnabled());
  EXPECT_EQ(moves(), "13");
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(played(shell::SND_OVATION), 0);
  EXPECT_EQ(w->game().board().vehicles()[0], (Vehicle{2, 0, 2, 1}));
  clickCell(w, 3, 5);
  EXPECT_EQ(moves(), "13");
  action("taga")->trigger();
  clickCell(w, 4, 5);
  EXPECT_EQ(moves(), "1");
}

TEST_F(BruzzelWindowTest, AWindowClosedDuringTheReplayGetsNoFurtherStep) {
  QPointer<frmBruzzel> w = openLevel1();
  ASSERT_NE(w, nullptr);
  int stepsWhenClosed = -1;
  QTimer::singleShot(1200, w, [&] {
    stepsWhenClosed = w->game().moveCount();
    openGame(QStringLiteral("Bruzzel"));  // the shell closes the open window first
  });
  action("showso")->trigger();
  EXPECT_GT(stepsWhenClosed, 0);
  if (w) {
    EXPECT_TRUE(w->isRetired());
    EXPECT_EQ(w->game().moveCount(), stepsWhenClosed);
  }
  ASSERT_NE(current(), nullptr);
  EXPECT_NE(current(), w.data());
  EXPECT_TRUE(current()->mnuGame()->isEnabled());
}

}  // namespace
}  // namespace bruzzel
