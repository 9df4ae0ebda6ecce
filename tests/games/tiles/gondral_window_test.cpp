// The Gondral window played as a new player would: opened from the game table, groups clicked
// away with the score below, the gems' fifty points, a bomb, a free turn through its picture
// over the hole texture, and the best score that "Save score" writes only when beaten and that
// is read again after a restart.
#include "games/tiles/gondral/gondral_window.h"

#include "games/tiles/tiles_windows.h"
#include "gondral_test_boards.h"
#include "shell/art/art.h"
#include "shell/art/art_gondral_gem.h"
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

namespace gondral {
namespace {

using test::Cell;
using test::Laid;

// QImage counts images of different pixel formats as unequal, so art is brought to RGB32 before it
// is held against a piece of the board. RGB32 also leaves alpha out of the comparison.
QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

class GondralWindowTest : public shell_test::GameWindowTest {
 protected:
  // Registered before each test, because open() asks for the window by its name.
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmGondral* open() { return GameWindowTest::open<frmGondral>(QStringLiteral("Gondral")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  // Clicks the centre of the same rectangle that shownCell() cuts out, so clicking and looking
  // agree on where a cell lies.
  void clickCell(int cell) const {
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), Qt::LeftButton, {}, frmGondral::CellPicture(cell).center());
  }
  void clickPicture(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 16)); }
  void clickSave() const { QTest::mouseClick(child<QWidget>("cmdSave"), Qt::LeftButton, {}, QPoint(20, 10)); }
  QImage shownCell(int cell) const {
    return child<shell::PictureSurface>("picBoard")->image().copy(frmGondral::CellPicture(cell));
  }
  // The fallback of -1 tells "nothing saved yet" from a saved score of 0.
  static int stored() { return shell::ReadPackValue(kOwner, kBestKey, -1).toInt(); }
  // A reference to the sink's own list, so played.clear() empties the record itself and the next
  // comparison covers just the sounds made since.
  std::vector<int>& played = sounds->played;
};

TEST_F(GondralWindowTest, OpensOnAFullBoardWithTheScoreAndTheTurnPicturesBelow) {
  frmGondral* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(341, 376));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Gondral");
  EXPECT_TRUE(shell::gHelpText.startsWith("Remove 3+ same images connected, horizontally or verticaly"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can freely rotate in any time."));
  EXPECT_EQ(text("lblZeroScore"), "Score:");
  EXPECT_EQ(text("lblZeroHiscore"), "Hiscore:");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  EXPECT_EQ(child<QWidget>("picRotRight")->toolTip(), "Rotate right");
  EXPECT_EQ(child<QWidget>("picRotLeft")->toolTip(), "Rotate left");
  EXPECT_EQ(child<QWidget>("picRotate180")->toolTip(), "Rotate 180 degrees");
  EXPECT_TRUE(child<QWidget>("rotirka")->isHidden());
  const QList<QAction*> items = w->mnuGame()->actions();
  // An ASSERT, since items[0] is read next and must exist.
  ASSERT_EQ(items.size(), 1) << "New Game alone, no options";
  EXPECT_EQ(items[0]->text(), "New Game");
  EXPECT_EQ(items[0]->objectName(), "newg");
  // The deal is not fixed here, so the expected picture of a cell comes from the value the game
  // holds there.
  for (int cell = 0; cell < kCells; ++cell)
    ASSERT_EQ(shownCell(cell), Opaque(shell::ArtPicture(CellPictureName(w->game().cells()[cell])))) << cell;
  shell_test::SaveShot(w, "gondral.png");
}

TEST_F(GondralWindowTest, GroupsGoForAPointGemsForFiftyAndTheBoardStaysFull) {
  frmGondral* w = open();
  ASSERT_NE(w, nullptr);
  // Three 0s joined round a corner, two gems with a joker between them, a pair of 1s and a bomb.
  // The accepted clicks go from the top down, and the later ones rely on rows 6 and 9 still lying
  // where they were laid.
  w->game().setCells(Laid({"00", "-0", "", "", "", "", "GJG", "", "11", "B"}));
  w->run([] { return shell::Effects{}; });  // shows the laid board
  EXPECT_EQ(Opaque(shell::ArtPicture(shell::kGondralGemArt)), shownCell(Cell(6, 0)));
  EXPECT_EQ(Opaque(shell::ArtPicture("tandry/picBomb")), shownCell(Cell(9, 0)));
  shell_test::SaveShot(w, "gondral_laid.png");

  played.clear();
  clickCell(Cell(8, 0));
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO}) << "two balls stay";
  EXPECT_EQ(text("lblScore"), "0");

  played.clear();
  // The 0s at (0,0), (0,1) and (1,1) are three connected balls, the smallest group that goes, and
  // bring the score from 0 to 1.
  clickCell(Cell(0, 0));
  EXPECT_EQ(played, std::vector<int>{shell::SND_BOTTLE});
  EXPECT_EQ(text("lblScore"), "1");
  EXPECT_TRUE(child<QWidget>("Podloga")->isEnabled());

  played.clear();
  // The joker completes the three, and the gems' group adds 50 to the 1 already there: 51.
  clickCell(Cell(6, 2));  // two gems and the joker between them
  EXPECT_EQ(played, std::vector<int>{shell::SND_BOTTLE});
  EXPECT_EQ(text("lblScore"), "51");

  played.clear();
  clickCell(Cell(9, 0));
  EXPECT_EQ(played, std::vector<int>{shell::SND_BOMB});
  EXPECT_EQ(text("lblScore"), "51") << "the bomb scores nothing";
  // After the bomb no cell may be left empty, and the window must show what the game holds, so the
  // refill is checked in both.
  for (int cell = 0; cell < kCells; ++cell) {
    ASSERT_NE(w->game().cells()[cell], kEmpty) << cell;
    ASSERT_EQ(shownCell(cell), Opaque(shell::ArtPicture(CellPictureName(w->game().cells()[cell])))) << cell;
  }

  // What shows while a group's sound plays: the money bag on each of its cells.
  w->game().setCells(Laid({"222"}));
  // run() gets the effects of the click alone, without the later steps, so the game stays busy and
  // the picture of the removal can be looked at.
  w->run([w] { return w->game().click(Cell(0, 1)); });
  ASSERT_TRUE(w->game().busy());
  for (int cell : {Cell(0, 0), Cell(0, 1), Cell(0, 2)})
    EXPECT_EQ(shownCell(cell), Opaque(shell::ArtPicture("tandry/Uzorak/8"))) << cell;
  shell_test::SaveShot(w, "gondral_removing.png");
  // Plays the pending removal to its end, so the test does not leave a move half done.
  w->game().settle();
}

TEST_F(GondralWindowTest, ATurnAnimatesOverTheHoleTextureAndCostsNothing) {
  frmGondral* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setCells(Laid({"012"}));
  // The expected board is turned separately on a copy, before the click changes the game's own
  // cells.
  Cells turned = w->game().cells();
  shell::RotateBoardRight(turned);
  played.clear();
  clickPicture("picRotRight");
  EXPECT_EQ(played, std::vector<int>{shell::SND_ROTATE});
  EXPECT_EQ(w->game().cells(), turned);
  EXPECT_TRUE(child<QWidget>("rotirka")->isHidden());
  // A right turn takes row 0 to the last column, so the 0 laid at (0,0) ends at (0,9).
  EXPECT_EQ(shownCell(Cell(0, 9)), Opaque(shell::ArtPicture(CellPictureName(0)))) << "the first row went to the right";
  EXPECT_EQ(text("lblScore"), "0");
  // The frames are drawn on rotirka: its last one still shows the turned pictures on the texture.
  const QImage& last = child<shell::PictureSurface>("rotirka")->image();
  // image() holds what was drawn and picture() the texture beneath; if they were equal, no frame
  // would have been drawn.
  EXPECT_NE(last, child<shell::PictureSurface>("rotirka")->picture());
  // The frame is written to disk only when the environment variable names a directory.
  if (const QString dir = qEnvironmentVariable("QUENDARA_SHOT_DIR"); !dir.isEmpty()) last.save(dir + "/gondral_turning.png");
}

TEST_F(GondralWindowTest, SaveScoreWritesTheBestOnlyWhenBeatenAndARestartReadsIt) {
  frmGondral* w = open();
  ASSERT_NE(w, nullptr);
  // The score must be greater than the best, not equal to it: 0 against 0 beeps and leaves the
  // store without a value.
  clickSave();
  EXPECT_EQ(sounds->beeps, 1) << "0 points against a best of 0";
  EXPECT_EQ(stored(), -1);

  // Three gems score 50, which beats the best of 0 and is saved; saving the same 50 a second time
  // beeps again.
  w->game().setCells(Laid({"GGG"}));
  clickCell(Cell(0, 0));
  ASSERT_EQ(text("lblScore"), "50");
  clickSave();
  EXPECT_EQ(text("lblHiscore"), "50");
  EXPECT_EQ(stored(), 50);
  clickSave();
  EXPECT_EQ(sounds->beeps, 2) << "not better than the best shown";

  action("newg")->trigger();
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblHiscore"), "50");
  // The best is looked for in a window opened anew, after New Game has put the score back to 0.
  frmGondral* again = open();  // as after a restart
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(text("lblHiscore"), "50");
}

}  // namespace
}  // namespace gondral
