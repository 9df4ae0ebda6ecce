// The Clarvenn window played as a new player would: opened from the game table, a picture
// selected with its ring and swapped into a group, a swap that comes back, the options locked
// by the first press, a free turn, and the best score of each of the twelve option pairs.
#include "games/tiles/clarvenn/clarvenn_window.h"

#include "clarvenn_test_boards.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace clarvenn {
namespace {

using test::Cell;
using test::Laid;

// Qt counts images of different formats as unequal, so the pictures a test expects are brought to
// RGB32 before they are compared with a piece cut from the board.
QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// The tests reach the window through its child widgets and menu actions, with mouse clicks placed
// by frmClarvenn::CellPicture, and judge it by its labels, the pixels of picBoard, the recorded
// sounds and the cells of game().
class ClarvennWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmClarvenn* open() { return GameWindowTest::open<frmClarvenn>(QStringLiteral("Clarvenn")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  void pressCell(int cell, Qt::MouseButton button = Qt::LeftButton) const {
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), button, {}, frmClarvenn::CellPicture(cell).center());
  }
  void clickSave() const { QTest::mouseClick(child<QWidget>("cmdSave"), Qt::LeftButton, {}, QPoint(20, 10)); }
  QImage shownCell(int cell) const {
    return child<shell::PictureSurface>("picBoard")->image().copy(frmClarvenn::CellPicture(cell));
  }
  // The menu is not really opened: sending aboutToShow by hand lets the window bring the menu up
  // to date before the enabled state is read.
  bool optionsEnabled() const {
    emit current()->mnuGame()->aboutToShow();
    return current()->mnuOptions()->isEnabled();
  }
  // setCells changes the game directly, so an empty list of effects is run to get the new cells
  // drawn. Rows left out or written as "" keep the filler pictures.
  void lay(frmClarvenn* w, const std::vector<std::string>& rows) const {
    w->game().setCells(Laid(rows));
    w->run([] { return shell::Effects{}; });  // shows the laid board
  }
  // A reference into the recorder, not a copy: clearing played empties the recorder's own list, so
  // a test clears it just before the clicks whose sounds it compares.
  std::vector<int>& played = sounds->played;
};

TEST_F(ClarvennWindowTest, OpensOnAFullBoardWithItsOptions) {
  frmClarvenn* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(341, 376));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Clarvenn");
  EXPECT_TRUE(shell::gHelpText.startsWith("The boomerang moves of this game are similar"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can freely rotate in any time."));
  EXPECT_EQ(text("lblZeroScore"), "Score:");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  const char* const collect[] = {"2", "3", "4", "5"};
  for (int i = 0; i < 4; ++i) {
    QAction* item = action(QStringLiteral("imc%1").arg(i).toLatin1().constData());
    EXPECT_EQ(item->text(), collect[i]);
    // The actions are numbered from 0 while the numbers to collect start at 2, so index 1 stands
    // for 3 to collect.
    EXPECT_EQ(item->isChecked(), i == 1);
  }
  const char* const skills[] = {"Easy", "Medium", "Hard"};
  for (int i = 0; i < 3; ++i) {
    QAction* item = action(QStringLiteral("skill%1").arg(i).toLatin1().constData());
    EXPECT_EQ(item->text(), skills[i]);
    EXPECT_EQ(item->isChecked(), i == 1);
  }
  EXPECT_EQ(w->mnuOptions()->title(), "Options");
  EXPECT_TRUE(optionsEnabled());
  for (int cell = 0; cell < kCells; ++cell) {
    const int v = w->game().cells()[cell];
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 14) << "3 to collect on Medium deals 14 kinds";
    ASSERT_EQ(shownCell(cell), Opaque(shell::ArtPicture(CellPictureName(v)))) << cell;
  }
  shell_test::SaveShot(w, "clarvenn.png");
}

TEST_F(ClarvennWindowTest, ASelectedPictureSwappedIntoAGroupGoesAndOneThatTouchesNoneComesBack) {
  frmClarvenn* w = open();
  ASSERT_NE(w, nullptr);
  // Swapping the first two pictures of row 0 turns A B A A into B A A A, three A side by side. In
  // row 5 a swap of C and D brings no equal pictures together.
  lay(w, {"ABAA", "", "", "", "", "CD"});
  played.clear();
  pressCell(Cell(0, 0));
  EXPECT_TRUE(played.empty());
  // The expected picture is built by hand: picture 1 made opaque, then the ring painted over it,
  // so the result keeps the RGB32 format needed for the comparison.
  QImage ringed = Opaque(shell::ArtPicture(CellPictureName(1)));
  {
    QPainter p(&ringed);
    p.drawImage(0, 0, shell::ArtPicture("main/iconSelect"));
  }
  EXPECT_EQ(shownCell(Cell(0, 0)), ringed) << "the selection ring";
  EXPECT_FALSE(optionsEnabled()) << "the first press locks the options";
  shell_test::SaveShot(w, "clarvenn_selected.png");

  pressCell(Cell(0, 1));
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblScore"), "3");
  EXPECT_EQ(w->game().cells()[Cell(0, 0)], 2) << "the swap stayed";
  // Which pictures refill the three cells is not known here, so the test checks that no cell is
  // left as kRemoved and that the board shows what the game holds, now without a ring.
  for (int cell = 0; cell < kCells; ++cell) {
    ASSERT_NE(w->game().cells()[cell], kRemoved);
    ASSERT_EQ(shownCell(cell), Opaque(shell::ArtPicture(CellPictureName(w->game().cells()[cell])))) << cell;
  }

  played.clear();
  pressCell(Cell(5, 0));
  pressCell(Cell(5, 1));
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_O_NO}));
  EXPECT_EQ(w->game().cells()[Cell(5, 0)], 3) << "swapped back";
  EXPECT_EQ(text("lblScore"), "3");

  played.clear();
  pressCell(Cell(5, 0), Qt::RightButton);
  EXPECT_EQ(w->game().selected(), kNoSelection) << "only the left button plays";
  pressCell(Cell(5, 0));
  pressCell(Cell(5, 2));
  // Beeps are counted apart from played and are not reset by its clear(), so 1 covers the whole
  // test so far: the swaps and the right click above raised none.
  EXPECT_EQ(sounds->beeps, 1) << "not a neighbour";
  EXPECT_TRUE(played.empty());

  action("newg")->trigger();
  EXPECT_TRUE(optionsEnabled());
  EXPECT_EQ(text("lblScore"), "0");
}

TEST_F(ClarvennWindowTest, ATurnThroughItsPictureIsFree) {
  frmClarvenn* w = open();
  ASSERT_NE(w, nullptr);
  lay(w, {"ABC"});
  // The expected board is a turned copy of the laid one. Cell 0 with its A goes to cell 99, the
  // last of the 10 x 10 board, whose picture is checked below.
  Cells turned = w->game().cells();
  shell::RotateBoard180(turned);
  played.clear();
  QTest::mouseClick(child<QWidget>("picRotate180"), Qt::LeftButton, {}, QPoint(20, 16));
  EXPECT_EQ(played, std::vector<int>{shell::SND_ROTATE});
  EXPECT_EQ(w->game().cells(), turned);
  EXPECT_EQ(shownCell(Cell(9, 9)), Opaque(shell::ArtPicture(CellPictureName(1))));
  EXPECT_TRUE(child<QWidget>("rotirka")->isHidden());
  EXPECT_TRUE(optionsEnabled()) << "a turn is no move";
}

TEST_F(ClarvennWindowTest, EveryPairOfOptionsShowsAndSavesItsOwnBestScore) {
  frmClarvenn* w = open();
  ASSERT_NE(w, nullptr);
  for (int skill = 0; skill < kSkills; ++skill)
    for (int collect = kFewestToCollect; collect <= kMostToCollect; ++collect) {
      // The twelve pairs map to keys 0 to 11: 3 to collect on Medium gives 1 + 4 = 5, and 5 on
      // Hard gives 3 + 8 = 11. Storing 100 + n makes each best score different, so a mixed-up key
      // shows in the label.
      const int n = collect - 2 + 4 * skill;
      shell::WritePackValue(kOwner, QStringLiteral("Hisc%1").arg(n), 100 + n);
    }
  for (int skill = 0; skill < kSkills; ++skill)
    for (int collect = kFewestToCollect; collect <= kMostToCollect; ++collect) {
      SCOPED_TRACE(testing::Message() << collect << " on " << skill);
      action(QStringLiteral("skill%1").arg(skill).toLatin1().constData())->trigger();
      action(QStringLiteral("imc%1").arg(collect - 2).toLatin1().constData())->trigger();
      EXPECT_EQ(w->game().collect(), collect);
      EXPECT_EQ(w->game().skill(), skill);
      EXPECT_EQ(text("lblHiscore"), QString::number(100 + collect - 2 + 4 * skill));
      for (std::int16_t v : w->game().cells()) ASSERT_LE(v, KindCount(collect, skill));
    }

  // 2 to collect on Easy: a pair swapped together scores 2, which beats nothing stored there.
  action("imc0")->trigger();
  action("skill0")->trigger();
  shell::WritePackValue(kOwner, QStringLiteral("Hisc0"), 0);
  // The store was changed directly while the label still stood at 100; the new game makes the
  // window read the value again.
  action("newg")->trigger();
  EXPECT_EQ(text("lblHiscore"), "0");
  clickSave();
  EXPECT_EQ(sounds->beeps, 1) << "0 points against a best of 0";
  // The swap brings the A of cell 0 to column 1, right above the A of row 1. Two equal neighbours
  // are enough here, and they score 2.
  lay(w, {"AB", "-A"});
  pressCell(Cell(0, 0));
  pressCell(Cell(0, 1));
  ASSERT_EQ(text("lblScore"), "2");
  clickSave();
  EXPECT_EQ(text("lblHiscore"), "2");
  EXPECT_EQ(shell::ReadPackValue(kOwner, QStringLiteral("Hisc0"), -1).toInt(), 2);
  EXPECT_EQ(shell::ReadPackValue(kOwner, QStringLiteral("Hisc4"), -1).toInt(), 104) << "the other pairs keep theirs";

  frmClarvenn* again = open();  // as after a restart: the options are not stored
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(action("imc1")->isChecked());
  EXPECT_TRUE(action("skill1")->isChecked());
  // Key 5 belongs to 3 on Medium and still holds the 105 written at the start.
  EXPECT_EQ(text("lblHiscore"), "105");
}

}  // namespace
}  // namespace clarvenn
