// The Pegs window played as a new player would: opened on a random start, the Cross solved by
// clicks until the caption smiles, a selected peg ringed with its targets hollow, the shapes
// under "Options", and "Solution" replaying a jump a second with the menu disabled and board
// clicks refused with the beep.
#include "games/rotation/pegs/pegs_window.h"

#include "games/rotation/rotation_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace pegs {
namespace {

class PegsWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { rotation::RegisterRotationWindows(); }

  frmPegs* open() { return GameWindowTest::open<frmPegs>(QStringLiteral("Pegs")); }
  static void press(frmPegs* w, int cell) {
    shell_test::Click(w->picBoard(), frmPegs::BoxCorner(cell / kSide, cell % kSide) + QPoint(17, 17));
  }
  static QRgb middleOf(frmPegs* w, int cell) {
    const QPoint at = frmPegs::BoxCorner(cell / kSide, cell % kSide) + QPoint(17, 17);
    return w->picBoard()->pixelAt(at.x(), at.y());
  }
};

TEST_F(PegsWindowTest, OpensOnARandomStartAndThePixelsFindTheirHoles) {
  frmPegs* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(239, 239));
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove, all but one, the black pieces by clicking."));
  EXPECT_EQ(w->game().shapeIndex(), kRandomShape);
  EXPECT_TRUE(action("op7")->isChecked());
  EXPECT_GE(CountPegs(w->game().board()), 2);
  shell_test::SaveShot(w, "pegs-random.png");
  EXPECT_EQ(frmPegs::HoleAt({0, 0}), QPoint(-1, -1)) << "a corner";
  EXPECT_EQ(frmPegs::HoleAt({68, 0}), QPoint(2, 0));
  EXPECT_EQ(frmPegs::HoleAt({101, 101}), QPoint(2, 2)) << "the shared border";
  EXPECT_EQ(frmPegs::HoleAt({102, 101}), QPoint(3, 2));
  EXPECT_EQ(frmPegs::HoleAt({238, 110}), QPoint(6, 3));
}

TEST_F(PegsWindowTest, APlayerSolvesTheCrossByClicksAndTheCaptionSmiles) {
  frmPegs* w = open();
  ASSERT_NE(w, nullptr);
  action("op0")->trigger();
  EXPECT_TRUE(action("op0")->isChecked());
  EXPECT_EQ(w->game().board(), ShapeBoard(0));
  const QRgb felt = middleOf(w, 3);
  const QRgb stone = middleOf(w, 17);
  EXPECT_NE(felt, stone);
  press(w, 17);
  EXPECT_EQ(w->game().selectMask(), 13);
  EXPECT_NE(middleOf(w, 3), felt) << "a target shows as a hollow";
  shell_test::SaveShot(w, "pegs-cross-selected.png");
  for (int cell : {19, 31, 16, 19, 10}) press(w, cell);
  EXPECT_EQ(CountPegs(w->game().board()), 1);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK, shell::SND_CLICK,
                                               shell::SND_CLICK, shell::SND_OVATION}));
  action("rtg")->trigger();
  EXPECT_EQ(w->game().board(), ShapeBoard(0));
  EXPECT_EQ(status(), "");
}

TEST_F(PegsWindowTest, SolutionReplaysAJumpASecondWithTheMenuOffAndClicksRefused) {
  frmPegs* w = open();
  ASSERT_NE(w, nullptr);
  action("op0")->trigger();
  press(w, 17);
  press(w, 19);
  ASSERT_EQ(CountPegs(w->game().board()), 5);
  std::vector<int> pegsSeen;
  bool menuWasOff = false, optionsWereOff = false;
  // Looks often during the replay and notes each new count, so a busy machine that delays a
  // look neither doubles nor drops a jump; tries a click once, in the first pause.
  const auto note = [&] {
    const int pegs = CountPegs(w->game().board());
    if (pegsSeen.empty() || pegsSeen.back() != pegs) pegsSeen.push_back(pegs);
  };
  QTimer probe;
  probe.setInterval(50);
  QTimer::singleShot(500, w, [&] {
    menuWasOff = !w->mnuGame()->isEnabled();
    optionsWereOff = !w->mnuOptions()->isEnabled();
    press(w, 17);
    note();
    probe.start();
  });
  QObject::connect(&probe, &QTimer::timeout, w, note);
  QElapsedTimer clock;
  clock.start();
  action("shoo")->trigger();
  probe.stop();
  note();
  EXPECT_GE(clock.elapsed(), 6000) << "a second before the first jump and after each of five";
  EXPECT_TRUE(menuWasOff);
  EXPECT_TRUE(optionsWereOff);
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(pegsSeen, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(CountPegs(w->game().board()), 1);
  EXPECT_EQ(status(), "") << "the replay announces no win";
  EXPECT_TRUE(w->mnuGame()->isEnabled());
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK})) << "only the player's own jump sounded";
}

}  // namespace
}  // namespace pegs
