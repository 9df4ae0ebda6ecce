// The Pormak window played as a new player would: opened from the game table, images turned
// by clicks with the marker bars and portholes following, a chain paid for, "Next" and the
// lifebelt from their pictures, the skill and the best score of each skill, which is written
// only when beaten and read again after a restart.
#include "games/tiles/pormak/pormak_window.h"

#include "games/tiles/tiles_windows.h"
#include "porthole_test_boards.h"
#include "shell/art/art.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace pormak {
namespace {

using tiles::test::Cell;
using tiles::test::FullBoard;

QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

class PormakWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmPormak* open() { return GameWindowTest::open<frmPormak>(QStringLiteral("Pormak")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  void clickCell(int cell) const {
    // The click lands in the middle of the cell's picture, so it also goes through the window's
    // own turning of a point into a cell.
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), Qt::LeftButton, {}, frmPormak::CellPicture(cell).center());
  }
  void clickPicture(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(16, 16)); }
  void clickButton(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  QImage shownCell(int cell) const { return child<shell::PictureSurface>("picBoard")->image().copy(frmPormak::CellPicture(cell)); }
  // isHidden() tells what was set on the widget itself; isVisible() would also be false while a
  // parent is not shown.
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
  int shownPortholes(const char* prefix) const {
    int n = 0;
    // The names are the prefix and a digit from 0 to 9. The temporary byte array lives until
    // shown() has returned, so the pointer stays valid for the call.
    for (int i = 0; i < 10; ++i) n += shown(QStringLiteral("%1%2").arg(prefix).arg(i).toLatin1().constData());
    return n;
  }
  // The default of -1 tells a score that was not written from a stored 0.
  static int stored(const char* key) { return shell::ReadPackValue(kOwner, QString::fromLatin1(key), -1).toInt(); }
  // Refers to the shared record of sounds, so clearing it before a step leaves just that step's
  // sounds to compare.
  std::vector<int>& played = sounds->played;
};

TEST_F(PormakWindowTest, OpensOnAFullBoardWithItsPanelsAndNoChain) {
  frmPormak* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(529, 359));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Pormak");
  EXPECT_TRUE(shell::gHelpText.startsWith("Click any image to start the game, the image will turn upside down."));
  EXPECT_TRUE(shell::gHelpText.endsWith("then to use a lifebelt."));
  EXPECT_EQ(text("lblZeroCash"), "Cash:");
  EXPECT_EQ(text("lblZeroScore"), "Score:");
  EXPECT_EQ(text("lblZeroHiscore"), " Hiscore:");
  EXPECT_EQ(text("lblZeroNext"), "Next:");
  EXPECT_EQ(text("lblCash"), " 0$");
  EXPECT_EQ(text("lblScore"), " 0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(text("lblNextCost"), "2$");
  EXPECT_EQ(text("lblLB1"), "100 x 7$=");
  EXPECT_EQ(text("lblLB2"), " 700$");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  EXPECT_EQ(child<QWidget>("picLifeBelt")->toolTip(), "Lifebelt destroys all images");
  EXPECT_EQ(child<QWidget>("picNext")->toolTip(), "Removes the portholes");
  EXPECT_EQ(child<QWidget>("otvorg0")->toolTip(), "Vertical open portal");
  EXPECT_EQ(child<QWidget>("otvorh0")->toolTip(), "Horizontal open portal");
  EXPECT_TRUE(action("tezina2")->isChecked());
  // Emitted by hand because no menu is opened here, and the skill submenu is to be checked in the
  // state it has when the menu opens.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("vjestina")->isEnabled());
  for (const char* bar : {"h1", "h2", "v1", "v2"}) EXPECT_FALSE(shown(bar)) << bar;
  EXPECT_EQ(shownPortholes("otvorg") + shownPortholes("otvorh"), 0);
  EXPECT_EQ(Opaque(child<shell::PictureSurface>("picNext")->image()), Opaque(shell::ArtPicture(shell::kBlueQuestionArt)));
  // Each cell is compared with the picture of its own value, so the check holds for whatever board
  // was dealt.
  for (int cell = 0; cell < kCells; ++cell)
    ASSERT_EQ(shownCell(cell), Opaque(shell::ArtPicture(CellPictureName(w->game().cells()[cell])))) << cell;
  shell_test::SaveShot(w, "pormak.png");
}

TEST_F(PormakWindowTest, AChainIsTurnedInTheMarkedRowAndColumnAndPaidForByAnotherKind) {
  frmPormak* w = open();
  ASSERT_NE(w, nullptr);
  // "aa2" is row 9, and its 2 in column 2 lets a chain begun in row 0 go on down the column. With
  // no cash at the start, what the labels show later was earned.
  w->game().setPosition(FullBoard({"2222b0", "", "", "", "", "", "", "", "", "aa2"}), 0);
  played.clear();
  clickCell(Cell(0, 0));
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  // mirrored(false, true) swaps top and bottom and leaves left and right alone.
  EXPECT_EQ(shownCell(Cell(0, 0)), Opaque(shell::ArtPicture(CellPictureName(2))).mirrored(false, true))
      << "turned upside down";
  for (const char* bar : {"h1", "h2", "v1", "v2"}) EXPECT_TRUE(shown(bar)) << bar;
  EXPECT_TRUE(shown("otvorg0"));
  EXPECT_TRUE(shown("otvorh0"));
  EXPECT_EQ(shownPortholes("otvorg") + shownPortholes("otvorh"), 2);
  EXPECT_EQ(Opaque(child<shell::PictureSurface>("picNext")->image()), Opaque(shell::ArtPicture(CellPictureName(2))));
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("vjestina")->isEnabled()) << "the first click locks the skill";

  clickCell(Cell(3, 3));
  EXPECT_EQ(sounds->beeps, 1) << "outside the marked row and column";
  clickCell(Cell(0, 1));
  clickCell(Cell(0, 2));
  const int barRow = child<QWidget>("h1")->y();
  // (9, 2) lies under (0, 2), so the last row goes from 0 to 9 and the bar gets a larger y.
  clickCell(Cell(9, 2));  // down the column: the row markers move
  EXPECT_GT(child<QWidget>("h1")->y(), barRow);
  EXPECT_TRUE(shown("otvorh9"));
  shell_test::SaveShot(w, "pormak_chain.png");

  played.clear();
  // (0, 2) shares column 2 with (9, 2), and turning it back makes row 0 the marked row again,
  // without which (0, 4) would be refused. It also leaves the chain, so (0, 0), (0, 1) and (9, 2)
  // are paid for: 3$.
  clickCell(Cell(0, 2));  // a turned image turns back
  clickCell(Cell(0, 4));  // another kind in the row ends the chain of three
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblCash"), " 3$");
  EXPECT_EQ(text("lblScore"), " 3");
  EXPECT_EQ(text("lblLB1"), " 97 x 7$=");
  // 97 images at 7$ each make 679$.
  EXPECT_EQ(text("lblLB2"), " 679$");
  // The cell shows the surface's own picture again, with no image drawn over it.
  EXPECT_EQ(shownCell(Cell(0, 0)), child<shell::PictureSurface>("picBoard")->picture().copy(frmPormak::CellPicture(0)))
      << "an empty grey cell";
  EXPECT_EQ(w->game().cells()[Cell(0, 2)], 2) << "turned back, it stayed";
  EXPECT_TRUE(w->game().turned(Cell(0, 4)));
  EXPECT_TRUE(child<QWidget>("Podloga")->isEnabled());
  shell_test::SaveShot(w, "pormak_paid.png");
}

TEST_F(PormakWindowTest, NextAndTheLifebeltArePaidFromTheirPictures) {
  frmPormak* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setPosition(FullBoard({"11b"}), 1);
  clickPicture("picNext");
  EXPECT_EQ(sounds->beeps, 1) << "no chain";
  clickCell(Cell(0, 0));
  clickCell(Cell(0, 1));
  clickPicture("picNext");
  EXPECT_EQ(sounds->beeps, 2) << "1$ is less than Next's 2$";
  clickPicture("picLifeBelt");
  EXPECT_EQ(sounds->beeps, 3) << "the lifebelt costs 700$";

  // Next takes 2$ and the chain of two pays 2$, so 702$ remain. The 98 images left cost 98 x 7 =
  // 686$ to clear, and the lifebelt leaves 16$.
  w->game().setPosition(FullBoard({"11b"}), 702);
  clickCell(Cell(0, 0));
  clickCell(Cell(0, 1));
  played.clear();
  clickPicture("picNext");
  EXPECT_EQ(played, (std::vector<int>{shell::SND_WOOSH, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblCash"), " 702$");
  EXPECT_EQ(text("lblLB2"), " 686$");
  for (const char* bar : {"h1", "h2", "v1", "v2"}) EXPECT_FALSE(shown(bar)) << bar;
  EXPECT_EQ(shownPortholes("otvorg") + shownPortholes("otvorh"), 0);

  played.clear();
  clickPicture("picLifeBelt");
  EXPECT_EQ(played, std::vector<int>{shell::SND_WATER});
  EXPECT_EQ(text("lblCash"), " 16$");
  EXPECT_EQ(text("lblScore"), " 2") << "the lifebelt's images earn nothing";
  EXPECT_EQ(text("lblLB1"), "100 x 9$=") << "a new board, and the unit grew by 2";
  EXPECT_EQ(text("lblLB2"), " 900$");
  for (int cell = 0; cell < kCells; ++cell) ASSERT_NE(w->game().cells()[cell], kEmpty);

  // What shows while the lifebelt's sound plays: a red flower on every image.
  w->game().setPosition(FullBoard({}), 900);
  // Starts the lifebelt through run() and not by a click on its picture, so that the removal is
  // still pending and the flowers can be looked at. 900$ covers a full board even at the unit of
  // 9.
  w->run([w] { return w->game().lifebelt(); });
  ASSERT_TRUE(w->game().busy());
  for (int cell : {Cell(0, 0), Cell(4, 7), Cell(9, 9)})
    EXPECT_EQ(shownCell(cell), Opaque(shell::ArtPicture(shell::kRedFlowerArt))) << cell;
  shell_test::SaveShot(w, "pormak_lifebelt.png");
  // Ends the pending removal by hand, so that the game is not left busy when the test is over.
  w->game().step();
}

TEST_F(PormakWindowTest, EachSkillKeepsItsBestScoreWrittenOnlyWhenBeaten) {
  frmPormak* w = open();
  ASSERT_NE(w, nullptr);
  // tezina0, tezina2 and tezina4 stand for Easy, Medium and Hard, as their prices for Next show:
  // 1$, 2$ and 3$.
  action("tezina4")->trigger();
  EXPECT_TRUE(action("tezina4")->isChecked());
  EXPECT_EQ(text("lblNextCost"), "3$");
  EXPECT_EQ(text("lblLB1"), "100 x 10$=");
  EXPECT_EQ(text("lblLB2"), " 1000$");
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, 1) << "a score of 0 beats nothing";
  EXPECT_EQ(stored("Hisc2"), -1);

  w->game().setPosition(FullBoard({"333b"}), 0);
  clickCell(Cell(0, 0));
  clickCell(Cell(0, 1));
  clickCell(Cell(0, 2));
  clickCell(Cell(0, 3));
  ASSERT_EQ(text("lblScore"), " 3");
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "3");
  // Each skill has its own key, Hisc2 for Hard; saving there must leave Hisc1 unwritten.
  EXPECT_EQ(stored("Hisc2"), 3);
  EXPECT_EQ(stored("Hisc1"), -1);
  // An equal score is not enough: 3 against 3 is refused, as 0 against 0 was.
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, 2) << "not better than the best shown";

  // The clicks have locked the skill, so a new game has to come before the change to Easy, whose
  // best score is still 0.
  action("newg")->trigger();
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("vjestina")->isEnabled());
  EXPECT_EQ(text("lblScore"), " 0");
  action("tezina0")->trigger();
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(text("lblNextCost"), "1$");

  // The new window starts without the first one's state, so the 3 it shows once Hard is chosen has
  // to come from the store.
  frmPormak* again = open();  // as after a restart
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(action("tezina2")->isChecked()) << "the skill is not stored";
  EXPECT_EQ(text("lblHiscore"), "0");
  action("tezina4")->trigger();
  EXPECT_EQ(text("lblHiscore"), "3");
}

}  // namespace
}  // namespace pormak
