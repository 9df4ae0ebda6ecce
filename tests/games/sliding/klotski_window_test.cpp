// The Klotski window played as a new player would: opened from "Main" on a random level, a
// level chosen from "Go to level", the master dragged home a cell at a time along the stored
// solution, the barrier lit by its touch and clicked away, the smiley with its sound, a board
// deaf after the solve until a level command, and "Try the next level" going round to 1.
#include "games/sliding/klotski/klotski_window.h"

#include "games/sliding/klotski/klotski_solver.h"
#include "games/sliding/sliding_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace klotski {
namespace {

const std::vector<std::string> kSolutions = {
#include "data/klotski/solutions.inc"
};

class KlotskiWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }

  frmKlotski* open() { return GameWindowTest::open<frmKlotski>(QStringLiteral("Klotski")); }
  void chooseLevel(int number) {
    const char* prefix[] = {"lv", "lv2", "lv3", "lv4"};
    const QString name = QString::fromLatin1(prefix[(number - 1) / 10]) + QString::number(number - 1);
    action(name.toLatin1().constData())->trigger();
  }
  // One move of a solution as the player makes it: a press on the cell and, for a step, the
  // held button carried one cell that way.
  static void play(frmKlotski* w, const SolveMove& m) {
    const QPoint at = w->CellCentre(m.column, m.row);
    const int cell = w->game().cellSize();
    if (m.action == 'X') {
      shell_test::Click(w->picBoard(), at);
      return;
    }
    const QPoint by(m.action == 'L' ? -cell : m.action == 'R' ? cell : 0, m.action == 'U' ? -cell : m.action == 'D' ? cell : 0);
    shell_test::DragAlong(w->picBoard(), {at, at + by / 2, at + by});
  }
  QColor colourOfCell(frmKlotski* w, int column, int row) {
    return w->picBoard()->image().pixelColor(w->CellCentre(column, row));
  }
  int ovations() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), shell::SND_OVATION)); }
};

TEST_F(KlotskiWindowTest, OpensOnARandomLevelWithTheLevelMenus) {
  frmKlotski* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmKlotski::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Find the way for your master brick (brown)"));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().curLevel() + 1));
  EXPECT_FALSE(w->picBoard()->isHidden());
  const QRect board = w->picBoard()->geometry();
  EXPECT_EQ(board.top(), 10);
  EXPECT_LE(std::abs(board.left() - (502 - board.right() - 1)), 1) << "centred across the window";
  EXPECT_LE(board.bottom(), 443);
  EXPECT_EQ(child<QMenu>("deed")->title(), "Go to level");
  const char* groups[] = {"deedd", "eeeer", "rfrfrf", "rfrrfrf"};
  const char* captions[] = {"Levels 1-10", "Levels 11-20", "Levels 21-30", "Levels 31-34"};
  for (int g = 0; g < 4; ++g) EXPECT_EQ(child<QMenu>(groups[g])->title(), captions[g]);
  EXPECT_EQ(action("lv0")->text(), "Level 1");
  EXPECT_EQ(action("lv433")->text(), "Level 34");
  EXPECT_EQ(action("mnuLoadLevel")->text(), "Try the next level");
  EXPECT_EQ(action("mnuLoadLevel")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(action("trl")->text(), "Try the random level");
  EXPECT_EQ(action("tts")->text(), "Retry the same level");
  EXPECT_EQ(action("tts")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
}

TEST_F(KlotskiWindowTest, APlayerDragsTheMasterHomeOnLevelTwelve) {
  frmKlotski* w = open();
  ASSERT_NE(w, nullptr);
  chooseLevel(12);
  EXPECT_EQ(status(), "L 12");
  shell_test::SaveShot(w, "klotski-12.png");
  const std::optional<MoveList> moves = ReadMoves(kSolutions[11]);
  ASSERT_TRUE(moves);
  const auto removal = std::find_if(moves->begin(), moves->end(), [](const SolveMove& m) { return m.action == 'X'; });
  ASSERT_NE(removal, moves->end());
  // Before the master has been beside it the barrier is dark; its touch lights it.
  EXPECT_LT(colourOfCell(w, removal->column, removal->row).green(), 200);
  for (auto m = moves->begin(); m != removal; ++m) play(w, *m);
  EXPECT_GT(colourOfCell(w, removal->column, removal->row).green(), 240);
  play(w, *removal);
  EXPECT_EQ(colourOfCell(w, removal->column, removal->row), QColor(127, 127, 127));
  for (auto m = removal + 1; m != moves->end(); ++m) {
    EXPECT_EQ(ovations(), 0);
    play(w, *m);
  }
  EXPECT_EQ(status(), "L 12 :-)");
  EXPECT_EQ(ovations(), 1);
  shell_test::SaveShot(w, "klotski-12-solved.png");
  // Solved, the board ignores the player until a level command builds it again.
  const QImage solved = w->picBoard()->image();
  const SolveMove& last = moves->back();
  play(w, {last.column + (last.action == 'R') - (last.action == 'L'), last.row + (last.action == 'D') - (last.action == 'U'),
           last.action == 'L' ? 'R' : last.action == 'R' ? 'L' : last.action == 'U' ? 'D' : 'U'});
  EXPECT_EQ(w->picBoard()->image(), solved);
  action("tts")->trigger();
  EXPECT_EQ(status(), "L 12");
  EXPECT_TRUE(w->game().gameActive());
  EXPECT_LT(colourOfCell(w, removal->column, removal->row).green(), 200) << "the barrier stands again";
}

TEST_F(KlotskiWindowTest, AStepThatIsBlockedLeavesTheGroupWhereItWas) {
  frmKlotski* w = open();
  ASSERT_NE(w, nullptr);
  chooseLevel(12);
  // The master at (5, 5) has walls below and to the right.
  const QImage before = w->picBoard()->image();
  play(w, {5, 5, 'D'});
  play(w, {5, 5, 'R'});
  EXPECT_EQ(w->picBoard()->image(), before);
  EXPECT_EQ(w->game().board().GetCell(5, 5).first, kMaster);
  play(w, {5, 5, 'U'});
  EXPECT_EQ(w->game().board().GetCell(5, 5).first, kMaster) << "a green brick sits above";
  EXPECT_EQ(w->game().board().GetCell(5, 4).first, kGreen);
}

TEST_F(KlotskiWindowTest, TheNextLevelAfterTheLastIsTheFirst) {
  frmKlotski* w = open();
  ASSERT_NE(w, nullptr);
  chooseLevel(34);
  EXPECT_EQ(status(), "L 34");
  EXPECT_EQ(w->game().cellSize(), 13);
  EXPECT_LE(w->picBoard()->geometry().bottom(), 443);
  shell_test::SaveShot(w, "klotski-34.png");
  action("mnuLoadLevel")->trigger();
  EXPECT_EQ(status(), "L 1");
  EXPECT_EQ(w->game().curLevel(), 0);
  action("mnuLoadLevel")->trigger();
  EXPECT_EQ(status(), "L 2");
  shell_test::SaveShot(w, "klotski-2.png");
}

class KlotskiMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { sliding::RegisterSlidingWindows(); }
};

TEST_F(KlotskiMainMenuTest, OpensFromTheMainMenuOnALevel) {
  auto* w = openFromMainMenu<frmKlotski>(QStringLiteral("Klotski"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text,
            QStringLiteral("Klotski - L %1").arg(w->game().curLevel() + 1));
  shell_test::SaveShot(main.get(), "klotski-main-window.png");
}

}  // namespace
}  // namespace klotski
