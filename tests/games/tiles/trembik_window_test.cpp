// The Trembik window played as a new player would: opened from the game table, "Continue", an
// image dragged along a path whose arrows and red cross show while dragging, a drag cancelled
// over a walled-in cell, a group vanishing and paying, and the best score kept under its key.
#include "games/tiles/trembik/trembik_window.h"

#include "games/tiles/common/line_images_art.h"
#include "helper_test_boards.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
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

namespace trembik {
namespace {

using tiles::test::Images;

// Four 3s in row 0 and a fifth at 24 that joins them by a move to 4; the empty cell 8 walled
// in by a 2, a 4 and a 6; a 7 in the corner.
Board Laid() {
  Board laid{};
  for (int cell = 0; cell < 4; ++cell) laid[cell] = 3;
  laid[24] = 3;
  laid[7] = 2;
  laid[9] = 4;
  laid[18] = 6;
  laid[99] = 7;
  return laid;
}

class TrembikWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmTrembik* open() { return GameWindowTest::open<frmTrembik>(QStringLiteral("Trembik")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  shell::PictureSurface* board() const { return child<shell::PictureSurface>("picBoard"); }
  void dragAlong(std::initializer_list<int> cells) const { shell_test::DragAlong(board(), centres(cells)); }
  void pressAndMove(std::initializer_list<int> cells) const { shell_test::PressAndMove(board(), centres(cells)); }
  static std::vector<QPoint> centres(std::initializer_list<int> cells) {
    std::vector<QPoint> points;
    for (int cell : cells) points.push_back(frmTrembik::CellCentre(cell));
    return points;
  }
  void clickButton(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10)); }
  QImage shownCell(int cell) const { return board()->image().copy(frmTrembik::PiecePlace(cell)); }
  // Whether the cell shows that picture, pixel for pixel where the picture is opaque.
  bool shows(int cell, const QImage& picture) const {
    const QImage shown = shownCell(cell);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) == 255 && shown.pixel(x, y) != picture.pixel(x, y)) return false;
    return true;
  }
  static int stored(const QString& key) { return shell::ReadPackValue(kOwner, key, -1).toInt(); }
  std::vector<int>& played = sounds->played;
};

TEST_F(TrembikWindowTest, OpensOnAnEmptyGreyBoardWithContinueItsPanelsAndMenus) {
  frmTrembik* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(508, 342));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Trembik");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group the same images connecting them, horizontally or vertically, in "
                                          "any shape. When grouped, they disappear. You can drag and drop"));
  EXPECT_TRUE(shell::gHelpText.endsWith("The heart helper will double the future cost of heart."));
  EXPECT_EQ(text("lblCash"), " 0$");
  EXPECT_EQ(text("pomoc4"), " 5$");
  EXPECT_EQ(child<QWidget>("cmdCont")->size(), QSize(89, 24));
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(action("sp0")->text(), "2");
  EXPECT_EQ(action("sp6")->text(), "50");
  EXPECT_TRUE(action("sp2")->isChecked()) << "5 at first";
  EXPECT_EQ(action("Skillg0")->text(), "Easy (1 new image)");
  EXPECT_EQ(action("Skillg2")->text(), "Hard (3 new images)");
  EXPECT_TRUE(action("Skillg1")->isChecked());
  for (int cell : {0, 1, 11, 99}) EXPECT_EQ(board()->image().pixelColor(frmTrembik::CellCentre(cell)), QColor(128, 128, 128));
  EXPECT_EQ(Images(w->game().board()), 0);
}

TEST_F(TrembikWindowTest, ADragShowsItsPathAndAMoveBringsNewImagesOrIsCancelled) {
  frmTrembik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(Images(w->game().board()), 2) << "Medium: two images";
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());

  w->game().setPosition(Laid(), 0);
  shell::SharedRandom().seed(7);  // new images that make no line with the laid ones
  played.clear();
  // The 7 at 99 dragged up and left to 77: the path shown is the one traced back from 77,
  // below before left: 87 and 97 point up, 98 points left.
  pressAndMove({99, 89, 79, 78, 77});
  EXPECT_EQ(w->game().pathTarget(), 77);
  const QImage down = shell::ArtPicture(shell::kPathArrowDownArt);
  const QImage left = shell::ArtPicture(shell::kPathArrowLeftArt);
  EXPECT_TRUE(shows(77, shell::ArtPicture(shell::kRedCrossArt)));
  EXPECT_TRUE(shows(87, down.mirrored(false, true)));
  EXPECT_TRUE(shows(97, down.mirrored(false, true)));
  EXPECT_TRUE(shows(98, left));
  EXPECT_FALSE(shows(89, down.mirrored(false, true))) << "the pointer's own way carries no arrow";
  shell_test::SaveShot(w, "trembik_path.png");
  QTest::mouseRelease(board(), Qt::LeftButton, {}, frmTrembik::CellCentre(77));
  EXPECT_EQ(w->game().board()[77], 7);
  EXPECT_EQ(w->game().board()[99], kEmpty);
  EXPECT_EQ(played, std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(Images(w->game().board()), Images(Laid()) + 2);
  EXPECT_FALSE(shows(87, down.mirrored(false, true))) << "the path is gone";
  EXPECT_TRUE(shows(77, shell::ArtPicture(tiles::LineImageName(6))));
  EXPECT_FALSE(w->game().busy());

  // Over the walled-in 8 the drag ends with the beep; letting go there changes nothing.
  w->game().setPosition(Laid(), 0);
  played.clear();
  pressAndMove({99, 98, 8});
  EXPECT_EQ(sounds->beeps, 1);
  EXPECT_EQ(w->game().dragSource(), TrembikGame::kNoSource);
  QTest::mouseRelease(board(), Qt::LeftButton, {}, frmTrembik::CellCentre(8));
  EXPECT_EQ(w->game().board(), Laid());
  EXPECT_TRUE(played.empty());
  // A drop back on the image's own cell moves nothing either.
  dragAlong({99, 99});
  EXPECT_EQ(w->game().board(), Laid());
  EXPECT_EQ(sounds->beeps, 1);
}

TEST_F(TrembikWindowTest, AGroupPaysWithoutNewImagesAndTheBestScoreIsKeptUnderItsKey) {
  frmTrembik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(Laid(), 0);
  played.clear();
  dragAlong({24, 14, 4});
  EXPECT_EQ(played, std::vector<int>{shell::SND_BOTTLE}) << "no click: the moved image vanished";
  EXPECT_EQ(text("lblScore"), "5");
  EXPECT_EQ(text("lblCash"), " 5$");
  EXPECT_EQ(Images(w->game().board()), Images(Laid()) - 5) << "no new images";
  shell_test::SaveShot(w, "trembik_after_group.png");

  EXPECT_EQ(stored("Hisc1-2"), -1);
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "5");
  EXPECT_EQ(stored("Hisc1-2"), 5);
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, 1) << "not better than the best shown";
  action("sp6")->trigger();
  EXPECT_EQ(w->game().k(), 50);
  EXPECT_EQ(text("lblHiscore"), "0") << "each skill and option keeps its own best";
  EXPECT_EQ(stored("Hisc1-2"), 5);
}

TEST_F(TrembikWindowTest, NewGameAndBoardPressesAreRefusedWithTheBeepWhileAGroupPassRuns) {
  frmTrembik* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().setPosition(Laid(), 0);
  const bool tried = shell_test::TryWhileBusy([&] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                QTest::mousePress(board(), Qt::LeftButton, {}, frmTrembik::CellCentre(99));
                                                QTest::mouseRelease(board(), Qt::LeftButton, {}, frmTrembik::CellCentre(98));
                                              },
                                              [&] { dragAlong({24, 14, 4}); });
  ASSERT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(text("lblScore"), "5") << "the move ran to its end on the same board";
  EXPECT_EQ(w->game().board()[99], 7);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
}

}  // namespace
}  // namespace trembik
