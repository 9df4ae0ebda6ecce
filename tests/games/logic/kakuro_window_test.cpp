// The Kakuro window played as a new player would, on two layouts: the board and its sums drawn,
// the digit menu opened by right presses on white cells only, digits inked by their state, a
// board solved through the menu and another shown by "Solution".
#include "games/logic/kakuro/kakuro_window.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace kakuro {
namespace {

class KakuroWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmKakuro* open() { return GameWindowTest::open<frmKakuro>(QStringLiteral("Kakuro")); }

  void trigger(const char* name) { child<QAction>(name)->trigger(); }

  // A right press on the cell, then an item of the menu it opened.
  void Choose(frmKakuro* w, int cell, const QString& item) {
    shell_test::Click(w->picBoard(), frmKakuro::CellCentre(cell), Qt::RightButton);
    ASSERT_TRUE(w->popUpMenu()->isVisible()) << cell;
    child<QAction>(item.toLatin1().constData())->trigger();
    w->popUpMenu()->hide();
  }
  void Put(frmKakuro* w, int cell, int digit) { Choose(w, cell, QStringLiteral("mnuVal%1").arg(digit - 1)); }

  static QColor InkAt(frmKakuro* w, int cell) {
    // The darkest pixel in the cell's middle: the digit's ink, or white when empty.
    const QPoint c = frmKakuro::CellCentre(cell);
    QColor darkest = Qt::white;
    for (int dy = -9; dy <= 9; ++dy)
      for (int dx = -7; dx <= 7; ++dx) {
        const QColor pixel(w->picBoard()->pixelAt(c.x() + dx, c.y() + dy));
        if (pixel.lightness() < darkest.lightness()) darkest = pixel;
      }
    return darkest;
  }
};

TEST_F(KakuroWindowTest, LevelOneSolvedThroughTheMenuWithRedsAndBlues) {
  frmKakuro* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmKakuro::kSize);
  EXPECT_TRUE(shell::gHelpText.startsWith("This is a crossword style game"));
  trigger("lvl0");
  EXPECT_EQ(status(), "L 1");
  EXPECT_TRUE(child<QAction>("lvl0")->isChecked());
  EXPECT_FALSE(child<QAction>("lvl1")->isChecked());
  KakuroGame& game = w->game();
  const auto& white = game.layout().whiteCells();

  shell_test::Click(w->picBoard(), frmKakuro::CellCentre(0), Qt::RightButton);
  EXPECT_FALSE(w->popUpMenu()->isVisible()) << "black cell";
  shell_test::Click(w->picBoard(), frmKakuro::CellCentre(1), Qt::RightButton);
  EXPECT_FALSE(w->popUpMenu()->isVisible()) << "clue cell";
  shell_test::SaveShot(w, "kakuro-level1-start.png");

  const int a = white[0];
  Put(w, a, game.solution(a) % 9 + 1);
  EXPECT_EQ(InkAt(w, a).red(), 255) << "a wrong digit turns red";
  EXPECT_LT(InkAt(w, a).blue(), 100);
  Choose(w, a, QStringLiteral("mnuVal10"));
  EXPECT_EQ(InkAt(w, a), QColor(Qt::white)) << "deleted";
  Choose(w, a, QStringLiteral("mnuVal12"));
  EXPECT_EQ(game.entry(a), game.solution(a)) << "hint";
  EXPECT_GT(InkAt(w, a).blue(), 200);
  for (std::size_t i = 1; i + 1 < white.size(); ++i) Put(w, white[i], game.solution(white[i]));
  shell_test::SaveShot(w, "kakuro-level1-playing.png");
  Put(w, white.back(), game.solution(white.back()));
  EXPECT_EQ(status(), "L 1 :-)");
  EXPECT_TRUE(game.finished());
  shell_test::Click(w->picBoard(), frmKakuro::CellCentre(white[3]), Qt::RightButton);
  EXPECT_FALSE(w->popUpMenu()->isVisible()) << "finished";
}

TEST_F(KakuroWindowTest, LevelEightWithoutErrorDetectionThenSolution) {
  frmKakuro* w = open();
  ASSERT_NE(w, nullptr);
  trigger("lvl9");
  EXPECT_EQ(status(), "L 8");
  trigger("eed");
  KakuroGame& game = w->game();
  const int a = game.layout().whiteCells()[0];
  Put(w, a, game.solution(a) % 9 + 1);
  EXPECT_GT(InkAt(w, a).blue(), 200) << "stays blue";
  trigger("cfe");
  EXPECT_EQ(InkAt(w, a).red(), 255) << "red once checked";
  trigger("mnuSolution");
  EXPECT_EQ(status(), "L 8 - Solution");
  EXPECT_EQ(InkAt(w, a).green(), 128);
  shell_test::SaveShot(w, "kakuro-level8-solution.png");
}

}  // namespace
}  // namespace kakuro
