// The Varnisk window played as a new player would: a fixture level solved from the tray by
// dragging and turning, level commands as requests carried out by the next frame, the help
// panels over a running game, and a window closed between a request and its frame.
#include "games/levels/varnisk/varnisk_window.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include "games/levels/varnisk_test_levels.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/caption_status.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace varnisk {
namespace {

// Level 1: a red laser firing right along row 5 and a red coin above column 8; the tray's
// mirror, turned once to the left, sends the beam up onto it. Level 3 as shipped. Every
// other level: the coin alone.
std::vector<LevelText> Fixtures() {
  std::vector<LevelText> levels(kLevelCount, Level({{{3, 8}, "CO_2"}}));
  levels[0] = Level({{{5, 2}, "LS_3:2"}, {{3, 8}, "CO_2"}}, {"MR_1=r"});
  levels[2] = VarniskLevels()[2];
  return levels;
}

class VarniskWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    shell::RegisterGameWindow(
        QStringLiteral("frmVarnisk"), [](QWidget* parent) { return new frmVarnisk(parent, Fixtures()); },
        frmVarnisk::kSize);
  }
  void TearDown() override { shell::UnregisterGameWindow(QStringLiteral("frmVarnisk")); }

  frmVarnisk* open() { return GameWindowTest::open<frmVarnisk>(QStringLiteral("Varnisk")); }
  // The middle of a cell as the window shows it.
  static QPoint Cell(int row, int column) {
    return {column * kCellPixels + 16 - kViewLeft, row * kCellPixels + 16 - kViewTop};
  }
  void goTo(frmVarnisk* w, int level) {
    w->game().leftHeld = false;
    const char* groups[] = {"lew", "lew2", "lew3"};
    action(QStringLiteral("%1%2").arg(groups[(level - 1) / 10]).arg(level - 1).toLatin1().constData())->trigger();
  }
  static VarniskCell& At(frmVarnisk* w, int row, int column) {
    return w->game().board.cells[std::size_t(row)][std::size_t(column)];
  }
};

TEST_F(VarniskWindowTest, ALevelIsSolvedFromTheTrayByDraggingAndTurning) {
  frmVarnisk* w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->glTimer().isActive());
  goTo(w, 1);
  w->glTimer_Timer();
  ASSERT_EQ(w->game().levelNumber, 1);
  shell_test::SaveShot(w, "varnisk_level1.png");
  shell_test::DragAlong(w->picBoard(), {Cell(1, 23), Cell(2, 22), Cell(5, 8)});
  EXPECT_EQ(At(w, 5, 8).code, "MR_1");
  shell_test::Click(w->picBoard(), Cell(5, 8), Qt::LeftButton);
  EXPECT_EQ(At(w, 5, 8).code, "MR_8");
  for (int k = 0; k < 3; ++k) w->glTimer_Timer();
  EXPECT_TRUE(w->game().solved);
  EXPECT_EQ(w->game().frozen, true);
  // Solved: the mouse is ignored, the menu still works.
  shell_test::Click(w->picBoard(), Cell(5, 8), Qt::RightButton);
  EXPECT_EQ(At(w, 5, 8).code, "MR_8");
  action("skip")->trigger();
  w->glTimer_Timer();
  EXPECT_EQ(w->game().levelNumber, 2);
  EXPECT_FALSE(w->game().frozen);
}

TEST_F(VarniskWindowTest, ADragInProgressDrawsThePieceAtTheMouse) {
  frmVarnisk* w = open();
  goTo(w, 1);
  w->glTimer_Timer();
  shell_test::PressAndMove(w->picBoard(), {Cell(1, 23), Cell(3, 20), Cell(6, 14)});
  EXPECT_EQ(w->game().draggedCode, "MR_1");
  EXPECT_EQ(w->game().cursorColumn, 23);
  w->glTimer_Timer();
  const QImage shown = w->picBoard()->grab().toImage();
  // The mirror drawn under the mouse, not the empty board there.
  const QPoint mouse = Cell(6, 14);
  int lit = 0;
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx) lit += shown.pixelColor(mouse + QPoint(dx, dy)).lightness() > 60;
  EXPECT_GT(lit, 20);
  shell_test::SaveShot(w, "varnisk_drag.png");
}

TEST_F(VarniskWindowTest, CommandsAreRequestsTheNextFrameCarriesOut) {
  frmVarnisk* w = open();
  goTo(w, 22);
  EXPECT_NE(w->game().levelNumber, 0);
  w->glTimer_Timer();
  ASSERT_EQ(w->game().levelNumber, 22);
  action("skip")->trigger();
  action("skip")->trigger();
  w->glTimer_Timer();
  EXPECT_EQ(w->game().levelNumber, 23);
  action("skip")->trigger();
  w->glTimer_Timer();
  EXPECT_EQ(w->game().levelNumber, 1);
  At(w, 1, 23).code.clear();
  action("taga")->trigger();
  EXPECT_EQ(At(w, 1, 23).code, "") << "nothing before the frame";
  w->glTimer_Timer();
  EXPECT_EQ(At(w, 1, 23).code, "MR_1");
  EXPECT_EQ(shell::gLastStatus, QStringLiteral("L 1"));
}

TEST_F(VarniskWindowTest, TheHelpPanelsCoverTheWindowWhileTheGameRunsOn) {
  frmVarnisk* w = open();
  goTo(w, 3);
  w->glTimer_Timer();
  action("ah")->trigger();
  EXPECT_FALSE(w->picHelp()->isHidden());
  auto* caption = w->picHelp()->findChild<QLabel*>(QStringLiteral("lblZero8"));
  ASSERT_TRUE(caption);
  EXPECT_TRUE(caption->text().contains(QStringLiteral("fliters")));
  shell_test::SaveShot(w, "varnisk_help1.png");
  action("ah2")->trigger();
  EXPECT_TRUE(w->picHelp()->isHidden());
  EXPECT_FALSE(w->picHelp2()->isHidden());
  EXPECT_TRUE(w->picHelp2()->findChild<QLabel*>(QStringLiteral("lblZero20"))->text().contains(QStringLiteral("seperate")));
  shell_test::SaveShot(w, "varnisk_help2.png");
  action("lew0")->trigger();
  w->glTimer_Timer();
  EXPECT_EQ(w->game().levelNumber, 1) << "commands are taken under a panel";
  auto* ok = w->picHelp2()->findChild<shell::ctrl_SkinableButton*>(QStringLiteral("cmdOK2"));
  ASSERT_TRUE(ok);
  emit ok->Click();
  EXPECT_TRUE(w->picHelp2()->isHidden());
  EXPECT_TRUE(shell::gHelpText.contains(QStringLiteral("Magenta = Red + Blue\r\nYellow")));
}

TEST_F(VarniskWindowTest, AWindowClosedBeforeItsFrameDrawsNothingMore) {
  frmVarnisk* w = open();
  w->glTimer_Timer();
  action("trl")->trigger();
  w->exitGame();
  EXPECT_FALSE(w->glTimer().isActive());
  const QImage before = w->picBoard()->grab().toImage();
  const int level = w->game().levelNumber;
  w->glTimer_Timer();
  EXPECT_EQ(w->picBoard()->grab().toImage(), before);
  EXPECT_EQ(w->game().levelNumber, level);
  EXPECT_TRUE(w->game().reloadRequested) << "the request was never carried out";
}

}  // namespace
}  // namespace varnisk
