// The Teshu window played as a new player would: opened from the game table, "Continue",
// right and left clicks on the board, groups vanishing with the new images blinking, the
// best score saved only when beaten and read again after a restart.
#include "games/tiles/teshu/teshu_window.h"

#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/main/main_window.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"
#include "teshu_test_boards.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace teshu {
namespace {

using test::BoardOf;
using test::Quiet;

QImage Opaque(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// Swapping cell 4 (kind 8) with cell 14 (kind 7) completes a row of five 7s and one of five 8s.
Board TwoGroupsInOneSwap() { return BoardOf(Quiet({{0, "7777812121"}, {1, "8888734343"}})); }

class TeshuWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmTeshu* open() { return GameWindowTest::open<frmTeshu>(QStringLiteral("Teshu")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  void press(int cell, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) const {
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), button, keys, frmTeshu::CellCentre(cell));
  }
  void clickButton(const char* name) const {
    QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 10));
  }
  QImage shownCell(int cell) const {
    return child<shell::PictureSurface>("picBoard")->image().copy(QRect(frmTeshu::CellCentre(cell) - QPoint(16, 16), QSize(32, 32)));
  }
  static int stored(const char* key) {
    return shell::ReadPackValue(kOwner, QString::fromLatin1(key), -1).toInt();
  }
  std::vector<int>& played = sounds->played;
};

TEST_F(TeshuWindowTest, OpensOnAFullBoardWithContinueAndItsPanels) {
  frmTeshu* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(340, 375));
  EXPECT_EQ(w->mnuGame()->title(), "Games");
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Teshu");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group the same images connecting them, horizontally or vertically, in any "
                                          "shape.\r\nSelect an image by right click."));
  EXPECT_TRUE(shell::gHelpText.endsWith("each collected image rewards you with 2$."));
  EXPECT_EQ(text("lblZeroScore"), "Score:");
  EXPECT_EQ(text("lblZeroHiscore"), "Hiscore:");
  EXPECT_EQ(text("lblZeroCash"), "Cash:");
  EXPECT_EQ(text("lblScore"), "0");
  EXPECT_EQ(text("lblHiscore"), "0");
  EXPECT_EQ(text("lblCash"), " 30$");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdSave")->Caption(), "Save score");
  EXPECT_EQ(child<shell::ctrl_SkinableButton>("cmdCont")->Caption(), "Continue");
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_TRUE(action("sp1")->isChecked());
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

  // Every cell shows its kind's picture, or the brown square for a blocking kind.
  for (int cell = 0; cell < kCells; ++cell) {
    const std::int16_t kind = w->game().board()[cell];
    ASSERT_GE(kind, 1);
    const QImage& expected = w->game().blocking(kind) ? shell::ArtPicture(shell::kBrownSquareArt)
                                                      : shell::ArtPicture(KindPictureName(kind));
    ASSERT_EQ(shownCell(cell), Opaque(expected)) << "cell " << cell;
  }
  shell_test::SaveShot(w, "teshu.png");

  press(3, Qt::RightButton);
  press(4);
  EXPECT_TRUE(played.empty()) << "the board waits for \"Continue\"";
  EXPECT_EQ(sounds->beeps, 0);
  EXPECT_FALSE(w->game().selected());
}

TEST_F(TeshuWindowTest, AMoveCollectsTwoGroupsBlinksTheNewImagesAndTheBestScoreIsKept) {
  frmTeshu* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setPosition(BoardOf(Quiet({})), {}, 30);  // nothing for "Continue" to collect
  clickButton("cmdCont");
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());

  press(4);
  EXPECT_EQ(sounds->beeps, 1) << "nothing selected";
  // The new images after the move are the same every run, and form no group of their own
  // that a further collection would add to the score.
  shell::SharedRandom().seed(7);
  w->game().setPosition(TwoGroupsInOneSwap(), {9}, 30);

  // While the move runs, the board is watched: a vanishing cell shows the removal picture and a
  // blinking one its kind's picture, upside down on the odd looks.
  int checks = 0, upsideDown = 0, removal = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const TeshuGame& game = w->game();
    if (game.collectedMark(0)) {
      ++removal;
      EXPECT_EQ(shownCell(0), Opaque(shell::ArtPicture("tandry/Uzorak/8")));
    }
    const tiles::NewImageBlink& blink = game.blink();
    if (!blink.running()) return;
    const tiles::NewImage& image = blink.images().front();
    const QImage picture = Opaque(shell::ArtPicture(KindPictureName(image.kind)));
    EXPECT_EQ(shownCell(image.cell), blink.upsideDown() ? picture.mirrored(false, true) : picture)
        << "look " << blink.look();
    ++checks;
    if (blink.upsideDown() && upsideDown++ == 0) shell_test::SaveShot(w, "teshu_blink.png");
  });
  watch.start();
  played.clear();
  press(4, Qt::RightButton);
  press(14);
  watch.stop();
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE, shell::SND_BOTTLE}));
  EXPECT_GT(removal, 0);
  EXPECT_GT(checks, 0);
  EXPECT_GT(upsideDown, 0);
  EXPECT_FALSE(w->game().busy());
  EXPECT_EQ(text("lblScore"), "10");
  EXPECT_EQ(text("lblCash"), " 49$");
  for (int cell = 0; cell < 20; ++cell) EXPECT_NE(w->game().board()[cell], kEmpty);
  shell_test::SaveShot(w, "teshu_after_move.png");

  EXPECT_EQ(stored("Hisc1"), -1);
  clickButton("cmdSave");
  EXPECT_EQ(text("lblHiscore"), "10");
  EXPECT_EQ(stored("Hisc1"), 10);
  const int beeps = sounds->beeps;
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, beeps + 1) << "not better than the best shown";

  frmTeshu* again = open();  // as after a restart: the best score comes from the pack store
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, w);
  EXPECT_EQ(text("lblHiscore"), "10");
  EXPECT_EQ(text("lblScore"), "0");
  action("sp0")->trigger();
  EXPECT_TRUE(action("sp0")->isChecked());
  EXPECT_EQ(again->game().rules().k, 4);
  EXPECT_EQ(text("lblHiscore"), "0") << "each option keeps its own best";
  EXPECT_EQ(text("lblCash"), " 20$");
  clickButton("cmdSave");
  EXPECT_EQ(sounds->beeps, beeps + 2);
  EXPECT_EQ(stored("Hisc0"), -1) << "a score of 0 beats nothing and is not written";
  EXPECT_EQ(stored("Hisc1"), 10);
}

TEST_F(TeshuWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileAMoveRuns) {
  frmTeshu* w = open();
  ASSERT_NE(w, nullptr);
  clickButton("cmdCont");
  w->game().settle();
  // The new images after the move are the same every run, and form no group of their own
  // that a further collection would add to the score.
  shell::SharedRandom().seed(7);
  w->game().setPosition(TwoGroupsInOneSwap(), {9}, 30);
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                press(20, Qt::RightButton);
                                                clickButton("cmdSave");
                                              },
                                              [&] {
                                                press(4, Qt::RightButton);
                                                press(14);
                                              });
  ASSERT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 3);
  EXPECT_EQ(text("lblScore"), "10") << "the move ran to its end on the same board";
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(stored("Hisc1"), -1);
}

// The road of a new player: "Main", the title's item, "Continue", an image selected with the
// right button and swapped with its neighbour with the left one, and "Save score".
class TeshuMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }
};

TEST_F(TeshuMainMenuTest, OpensFromTheMainMenuAndASwapIsPlayedAndScored) {
  auto* w = openFromMainMenu<frmTeshu>(QStringLiteral("Teshu"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Teshu");
  auto* board = w->findChild<shell::PictureSurface*>(QStringLiteral("picBoard"));
  auto* cont = w->findChild<QWidget*>(QStringLiteral("cmdCont"));
  ASSERT_FALSE(cont->isHidden());
  QTest::mouseClick(cont, Qt::LeftButton, {}, QPoint(20, 10));
  ASSERT_TRUE(QTest::qWaitFor([w] { return !w->commandRunning() && !w->game().busy(); }, 20000));
  EXPECT_TRUE(cont->isHidden());

  // The first image whose right-hand neighbour differs and neither blocks.
  const TeshuGame& game = w->game();
  int cell = -1;
  for (int c = 0; c < kCells && cell < 0; ++c)
    if (c % kSide < kSide - 1 && !game.blockingCell(c) && !game.blockingCell(c + 1) &&
        game.board()[c] != game.board()[c + 1])
      cell = c;
  ASSERT_GE(cell, 0);
  const int cash = game.cash(), score = game.score();
  sounds->played.clear();
  QTest::mouseClick(board, Qt::RightButton, {}, frmTeshu::CellCentre(cell));
  QTest::mouseClick(board, Qt::LeftButton, {}, frmTeshu::CellCentre(cell + 1));
  ASSERT_TRUE(QTest::qWaitFor([w] { return !w->commandRunning() && !w->game().busy(); }, 20000));
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.front(), shell::SND_CLICK);
  EXPECT_EQ(game.cash(), cash - 1 + 2 * (game.score() - score)) << "a dollar the swap, two each collected image";
  shell_test::SaveShot(main.get(), "teshu_main_window.png");

  QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("cmdSave")), Qt::LeftButton, {}, QPoint(20, 10));
  const int stored = shell::ReadPackValue(kOwner, QStringLiteral("Hisc1"), -1).toInt();
  if (game.score() > 0) {
    EXPECT_EQ(stored, game.score());
  } else {
    EXPECT_EQ(stored, -1) << "nothing beaten, nothing written";
    EXPECT_EQ(sounds->beeps, 1);
  }
}

}  // namespace
}  // namespace teshu
