// The Hurlane window played as a new player would, on level 1 and small fixture levels: arrow
// clicks, a boxed atom, dead cells and the column past the board, the numbers mode's blink,
// a played path solved at a middle stop, and Retry after the smiley.
#include "games/levels/hurlane/hurlane_window.h"

#include "shell/art/picture_surface.h"
#include "shell/window/game_registry.h"
#include "shell/window/globals.h"
#include "support/window_test.h"
#include "tools/hurlane_search.h"

#include <QAction>
#include <gtest/gtest.h>

namespace hurlane {
namespace {

std::string Level(std::vector<std::string> rows, const std::string& target) {
  std::string text = "atom_1=1-c!atom_2=3-cg!atom_3=1-g!";
  rows.resize(kSide);
  for (int r = 0; r < kSide; ++r) {
    rows[static_cast<std::size_t>(r)].resize(kSide, '.');
    text += (r < 10 ? "feld_0" : "feld_") + std::to_string(r) + "=" + rows[static_cast<std::size_t>(r)] + "!";
  }
  return text + "mole_0=" + target + "!";
}

// Level 1 as shipped; level 2 solved at the middle stop of the path D, R, U from (2,1) to
// (2,3); level 3 with an atom in column 14 beside an empty cell.
LevelTable Fixtures() {
  LevelTable table(kLevelCount);
  table[0] = HurlaneLevels()[0];
  table[1] = Level({"", "#######", "#1...#", "#....#", "#...2#", "######"}, "12");
  table[2] = Level({"", "..........#####", "..........#.1.1", "..........#####"}, "11");
  return table;
}

class HurlaneWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    shell::RegisterGameWindow(
        QStringLiteral("frmHurlane"), [](QWidget* parent) { return new frmHurlane(parent, Fixtures()); }, frmHurlane::kSize);
  }
  void TearDown() override { shell::UnregisterGameWindow(QStringLiteral("frmHurlane")); }

  frmHurlane* open() { return GameWindowTest::open<frmHurlane>(QStringLiteral("Hurlane")); }
  void goTo(int level) {
    const int item = 10 * ((level - 1) / 10 + 1) + (level - 1) % 10;
    action(QStringLiteral("lev%1").arg(item).toLatin1().constData())->trigger();
  }
  // A click on the cell at (row, column) of the field, at its middle as the view shows it.
  static void clickCell(frmHurlane* w, int row, int column) {
    shell_test::Click(w->picBoard(), QPoint(column * 30 - 16, row * 30 - 16));
  }
  int clicks() const { return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), 9)); }
};

int Cell(int row, int column) { return row * kSide + column + 1; }

TEST_F(HurlaneWindowTest, ArrowsMoveTheAtomAndDeadCellsAreSilent) {
  frmHurlane* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmHurlane::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("Connect all the atoms"));
  goTo(1);
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  const CGame& rules = w->game().rules();
  ASSERT_EQ(rules.selected(), Cell(5, 4));
  shell_test::SaveShot(w, "hurlane_arrows.png");
  clickCell(w, 3, 3);  // a wall
  clickCell(w, 6, 6);  // an empty cell without a marker
  EXPECT_EQ(clicks(), 0);
  clickCell(w, 4, 4);  // the up arrow above the O
  EXPECT_EQ(rules.selected(), Cell(4, 4));
  EXPECT_EQ(clicks(), 1);
  clickCell(w, 10, 3);  // the lower H, which can move: selected
  EXPECT_EQ(rules.selected(), Cell(10, 3));
  EXPECT_EQ(clicks(), 2);
}

TEST_F(HurlaneWindowTest, ColumnFourteenIsReadAndFifteenIgnored) {
  frmHurlane* w = open();
  ASSERT_NE(w, nullptr);
  goTo(3);
  ASSERT_EQ(w->game().rules().selected(), Cell(2, 12));
  shell_test::Click(w->picBoard(), QPoint(420, 2 * 30 - 16));  // (420 + 17) / 30 rounds to 15
  EXPECT_EQ(w->game().rules().selected(), Cell(2, 12));
  EXPECT_EQ(clicks(), 0);
  shell_test::Click(w->picBoard(), QPoint(418, 2 * 30 - 16));  // 14.5 rounds to 14
  EXPECT_EQ(w->game().rules().selected(), Cell(2, 14));
  EXPECT_EQ(clicks(), 1);
}

TEST_F(HurlaneWindowTest, NumbersBlinkAndAPathSolvedMidwayEndsWithoutAClick) {
  frmHurlane* w = open();
  ASSERT_NE(w, nullptr);
  goTo(2);
  EXPECT_FALSE(w->timer1().isActive()) << "arrows draw no frame";
  action("mnuPrefs0")->trigger();  // the item already checked switches too
  EXPECT_TRUE(w->numbers());
  EXPECT_TRUE(action("mnuPrefs1")->isChecked());
  EXPECT_FALSE(action("mnuPrefs0")->isChecked());
  EXPECT_TRUE(w->timer1().isActive());
  EXPECT_EQ(w->timer1().interval(), 500);
  const QImage framed = w->picBoard()->image();
  shell_test::SaveShot(w, "hurlane_numbers.png");
  w->Timer1_Timer();
  w->Timer1_Timer();  // the phase without the frame is drawn
  EXPECT_NE(w->picBoard()->image(), framed);
  w->Timer1_Timer();
  EXPECT_EQ(w->picBoard()->image(), framed);

  const bool tried = shell_test::TryWhileBusy([w] { return w->game().playingPath(); },
                                              [this] { goTo(1); }, [w] { clickCell(w, 2, 3); });
  EXPECT_TRUE(tried);
  EXPECT_GE(sounds->beeps, 1) << "a level command during the path only beeps";
  EXPECT_EQ(status(), QStringLiteral("L 2 :-)"));
  EXPECT_EQ(w->game().rules().selected(), Cell(2, 3)) << "the last slide is still made";
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(sounds->played.back(), 8);
  EXPECT_FALSE(w->timer1().isActive());
  shell_test::SaveShot(w, "hurlane_solved.png");
  clickCell(w, 2, 4);
  EXPECT_EQ(clicks(), 0) << "clicks are ignored once solved";

  action("mnuGam4")->trigger();  // Retry
  EXPECT_EQ(status(), QStringLiteral("L 2"));
  EXPECT_EQ(w->game().rules().selected(), Cell(2, 1));
  EXPECT_TRUE(w->timer1().isActive());
}

// The shipped levels, one from each group of ten, played through the window by clicks on
// each atom and then on its arrow, as the stored witnesses go.
class HurlaneShippedLevelsTest : public HurlaneWindowTest {
 protected:
  void SetUp() override {
    shell::RegisterGameWindow(
        QStringLiteral("frmHurlane"), [](QWidget* parent) { return new frmHurlane(parent); }, frmHurlane::kSize);
  }
};

TEST_F(HurlaneShippedLevelsTest, ALevelOfEachTenIsBuiltByClicks) {
  const std::vector<std::string> witnesses = {
#include "data/hurlane/solutions.inc"
  };
  frmHurlane* w = open();
  ASSERT_NE(w, nullptr);
  for (int level : {5, 14, 24, 36, 47, 55, 63}) {
    goTo(level);
    const QString n = QString::number(level);
    ASSERT_EQ(status(), QStringLiteral("L ") + n);
    shell_test::SaveShot(w, ("hurlane_level_" + std::to_string(level) + ".png").c_str());
    const auto slides = hurlane_search::SlidesOf(witnesses[static_cast<std::size_t>(level - 1)]);
    for (const hurlane_search::Slide& slide : slides) {
      ASSERT_NE(status(), QStringLiteral("L ") + n + QStringLiteral(" :-)")) << "level " << level << " solved early";
      const int arrow = slide.cell + StepOf(slide.direction);
      clickCell(w, (slide.cell - 1) / kSide, (slide.cell - 1) % kSide);
      ASSERT_EQ(w->game().rules().selected(), slide.cell) << "level " << level;
      clickCell(w, (arrow - 1) / kSide, (arrow - 1) % kSide);
    }
    EXPECT_EQ(status(), QStringLiteral("L ") + n + QStringLiteral(" :-)")) << "level " << level;
    shell_test::SaveShot(w, ("hurlane_level_" + std::to_string(level) + "_solved.png").c_str());
  }
}

}  // namespace
}  // namespace hurlane
