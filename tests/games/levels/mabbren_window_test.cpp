// The Mabbren window played as a new player would: opened on a random level with its frame,
// "Next:" and the queue; level 1 played with the mouse along its stored path, the ring on the
// head and the queue moving on at a changer, a click in a cell's corner outside its circle
// ignored; the solved level deaf to clicks and retried to its full board; level 19's six jewels.
#include "games/levels/mabbren/mabbren_window.h"

#include "games/levels/levels_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include <vector>

namespace mabbren {
namespace {

class MabbrenWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { levels::RegisterLevelsWindows(); }

  frmMabbren* open() { return GameWindowTest::open<frmMabbren>(QStringLiteral("Mabbren")); }
  void goTo(int level) {
    // The action names end in level - 1 behind one of two prefixes: level 10 is lew9, level 11 is
    // lew210 and level 19 is lew218, where the first 2 belongs to the prefix.
    action(QStringLiteral("%1%2").arg(QLatin1String(level <= 10 ? "lew" : "lew2")).arg(level - 1).toLatin1().constData())
        ->trigger();
  }
  static void clickCell(frmMabbren* w, int index) { shell_test::Click(w->picBoard(), frmMabbren::CellRect(index).center()); }
  static QImage cell(frmMabbren* w, int index) { return w->picBoard()->image().copy(frmMabbren::CellRect(index)); }
  static QImage box(frmMabbren* w, int i) { return w->picBoard()->image().copy(frmMabbren::QueueRect(i)); }
  // True when no pixel has a grey value above 0. Empty and taken cells are drawn black, so one lit
  // pixel is enough to tell a ball or the ring from them.
  static bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) > 0) return false;
    return true;
  }
  // Bound while the fixture is being built, before SetUp runs, so the base class must already have
  // its sounds object by then.
  std::vector<int>& played = sounds->played;
};

TEST_F(MabbrenWindowTest, OpensOnARandomLevelWithItsFrameAndQueue) {
  frmMabbren* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(646, 391));
  EXPECT_EQ(status(), QStringLiteral("L %1").arg(w->game().level()));
  EXPECT_TRUE(shell::gHelpText.startsWith("Find the way out through a maze of colored balls"));
  const auto* next = w->findChild<QLabel*>(QStringLiteral("lblZero"));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->text(), QStringLiteral("Next:"));
  EXPECT_EQ(next->geometry(), QRect(424, 360, 41, 18));
  // The opening level is random, so whatever differs from level to level is looked at after this
  // jump.
  goTo(1);
  const QImage& shown = w->picBoard()->image();
  EXPECT_EQ(QColor(shown.pixel(4, 100)), QColor(64, 128, 10));
  EXPECT_EQ(QColor(shown.pixel(5, 100)), QColor(64, 248, 10));
  EXPECT_EQ(QColor(shown.pixel(6, 100)), QColor(64, 128, 10));
  EXPECT_EQ(QColor(shown.pixel(640, 100)), QColor(64, 128, 10));
  EXPECT_TRUE(blank(cell(w, 0))) << "a cell the level leaves empty";
  EXPECT_TRUE(blank(cell(w, IndexOf(4, 5)))) << "the pair's cell";
  EXPECT_EQ(cell(w, IndexOf(9, 0)), cell(w, IndexOf(9, 1))) << "two balls of colour 1";
  EXPECT_NE(cell(w, IndexOf(9, 0)), cell(w, IndexOf(9, 16))) << "a ball and the changer";
  for (int i = 0; i < kQueueBoxes; ++i) EXPECT_FALSE(blank(box(w, i))) << i;
  EXPECT_NE(box(w, 0), box(w, 1)) << "colours 1 and 4";
  shell_test::SaveShot(w, "mabbren_level1.png");
  goTo(19);
  EXPECT_EQ(status(), QStringLiteral("L 19"));
  int jewels = 0;
  // A path ends on the jewel, so the last cell of level 19's stored solution supplies the picture
  // to count by. The first kColumns cells are the top row.
  const QImage jewel = cell(w, MabbrenSolutions()[18].back());
  for (int c = 0; c < kColumns; ++c) jewels += cell(w, c) == jewel;
  EXPECT_EQ(jewels, 6);
  shell_test::SaveShot(w, "mabbren_level19.png");
}

TEST_F(MabbrenWindowTest, LevelOneIsPlayedWithTheMouseToItsJewelAndRetried) {
  frmMabbren* w = open();
  ASSERT_NE(w, nullptr);
  goTo(1);
  const QImage fresh = w->picBoard()->image();
  played.clear();
  // A corner of the cell lies outside its circle.
  shell_test::Click(w->picBoard(), frmMabbren::CellRect(IndexOf(9, 0)).topLeft() + QPoint(1, 1));
  EXPECT_TRUE(played.empty());
  // Row 8 cannot begin a path, so this click is refused with sound 10. In the list further down, 1
  // is a taken ball and 5 a changer.
  clickCell(w, IndexOf(8, 1));
  EXPECT_EQ(played, std::vector<int>{10});
  EXPECT_EQ(w->picBoard()->image(), fresh) << "a refused click changes nothing";

  // Kept from before the changer is taken: the queue then moves on by one position, so the picture
  // of box 1 must turn up in box 0.
  const QImage firstBox = box(w, 0), secondBox = box(w, 1);
  clickCell(w, IndexOf(9, 15));
  clickCell(w, IndexOf(9, 16));
  EXPECT_EQ(played, (std::vector<int>{10, 1, 5}));
  EXPECT_TRUE(blank(cell(w, IndexOf(9, 15)))) << "taken before the head";
  EXPECT_FALSE(blank(cell(w, IndexOf(9, 16)))) << "the head wears the ring";
  EXPECT_EQ(box(w, 0), secondBox) << "the queue moved on";
  EXPECT_NE(box(w, 0), firstBox);
  shell_test::SaveShot(w, "mabbren_path.png");

  action("taga")->trigger();
  // The picture holds the cells and the queue boxes alike, so this one comparison covers the
  // board, the ring and the queue.
  EXPECT_EQ(w->picBoard()->image(), fresh);
  played.clear();
  for (const int index : MabbrenSolutions().front()) clickCell(w, index);
  EXPECT_EQ(status(), QStringLiteral("L 1 :-)"));
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back(), 8);
  // With 8 as the last sound and no 10 in the list, the stored path reached the solved end without
  // a refusal on the way.
  EXPECT_EQ(std::count(played.begin(), played.end(), 10), 0);
  shell_test::SaveShot(w, "mabbren_solved.png");
  const std::size_t heard = played.size();
  clickCell(w, IndexOf(9, 0));
  EXPECT_EQ(played.size(), heard) << "the solved level takes no clicks";

  action("taga")->trigger();
  EXPECT_EQ(status(), QStringLiteral("L 1"));
  EXPECT_EQ(w->picBoard()->image(), fresh);
}

}  // namespace
}  // namespace mabbren
