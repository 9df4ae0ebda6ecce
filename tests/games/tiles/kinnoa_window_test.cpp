// The Kinnoa window played as a new player would: opened from the game table, "Continue"
// showing the arrow and the action, clicks that move and swap images round the board's edges,
// the arrow bringing new images, a group pass, and the best score kept under its key.
#include "games/tiles/kinnoa/kinnoa_window.h"

#include "games/tiles/common/line_images_art.h"
#include "helper_test_boards.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/store/pack_store.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace kinnoa {
namespace {

using tiles::test::Images;

// Three 2s in row 0 with a 2 at 93 that completes them by a wrapping step down to 3; a 5 at 40.
Board Laid() {
  // The board is ten cells wide, so a cell is row * 10 + column: 93 is row 9, column 3, and 40 is
  // row 4, column 0. The 6 at 41 stands directly right of the 5, which gives the tests a step left
  // that is blocked.
  Board laid{};
  for (int cell = 0; cell < 3; ++cell) laid[cell] = 2;
  laid[93] = 2;
  laid[40] = 5;
  laid[41] = 6;
  return laid;
}

class KinnoaWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  frmKinnoa* open() { return GameWindowTest::open<frmKinnoa>(QStringLiteral("Kinnoa")); }
  QString text(const char* label) const { return child<QLabel>(label)->text(); }
  shell::PictureSurface* board() const { return child<shell::PictureSurface>("picBoard"); }
  // Sends a real mouse event to the middle of the cell, so the window's own mapping from a point
  // to a cell is exercised along with the rules.
  void clickCell(int cell) const { QTest::mouseClick(board(), Qt::LeftButton, {}, frmKinnoa::CellCentre(cell)); }
  void clickAt(const char* name, QPoint at) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, at); }
  // Cuts the cell out of the drawn board and compares it with the art. QImage equality takes the
  // pixel format into account, hence the conversion first. Art is numbered from 0 and board values
  // from 1, so a 5 on the board is art 4.
  bool shows(int cell, std::int16_t value) const {
    const QImage shown = board()->image().copy(frmKinnoa::PiecePlace(cell));
    return shown == shell::ArtPicture(tiles::LineImageName(value - 1)).convertToFormat(shown.format());
  }
  // The default of -1 tells a key that was never written from a stored score of 0.
  static int stored(const QString& key) { return shell::ReadPackValue(kOwner, key, -1).toInt(); }
  // A reference to the recorder's own list, so played.clear() forgets earlier sounds and later
  // checks see just what follows it.
  std::vector<int>& played = sounds->played;
};

TEST_F(KinnoaWindowTest, OpensWithTheArrowHiddenAndTheActionNoneUntilContinue) {
  frmKinnoa* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(508, 342));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Kinnoa");
  EXPECT_TRUE(shell::gHelpText.startsWith("Group the same images connecting them, horizontally or vertically, in "
                                          "any shape, by moving or swapping some of them in same direction.\r\n"
                                          "Clicking on any image"));
  EXPECT_EQ(child<QWidget>("fraZeroAction1")->geometry(), QRect(356, 48, 145, 49));
  EXPECT_EQ(child<QWidget>("lova")->pos(), QPoint(350, 100));
  EXPECT_EQ(child<QWidget>("cmdSave")->pos(), QPoint(413, 179));
  EXPECT_TRUE(child<QWidget>("strelice4")->isHidden());
  EXPECT_EQ(child<QWidget>("strelice4")->toolTip(), "Changes an action and generates the new images");
  EXPECT_EQ(text("lblAction"), "none");
  EXPECT_TRUE(action("sp1")->isChecked()) << "4 at first";
  EXPECT_EQ(action("Skillg1")->text(), "Medium (2 new images)");

  clickAt("cmdCont", QPoint(20, 10));
  EXPECT_FALSE(child<QWidget>("strelice4")->isHidden());
  // Action and direction are drawn at random, so either word is accepted here and the arrow's
  // expected picture is asked of the game below.
  EXPECT_TRUE(text("lblAction") == "move" || text("lblAction") == "swap");
  EXPECT_EQ(Images(w->game().board()), 2);
  // The arrow shows the direction's picture wherever that picture is opaque.
  const QImage shown = child<shell::PictureSurface>("strelice4")->image();
  const QImage arrow = frmKinnoa::ArrowPicture(w->game().direction());
  // Counts the pixels compared, because a fully transparent picture would pass the loop without
  // checking anything; the count must exceed 100 below.
  int opaque = 0;
  for (int y = 0; y < arrow.height(); ++y)
    for (int x = 0; x < arrow.width(); ++x)
      if (qAlpha(arrow.pixel(x, y)) == 255) {
        ++opaque;
        EXPECT_EQ(shown.pixel(x, y), arrow.pixel(x, y)) << x << "," << y;
      }
  EXPECT_GT(opaque, 100);
  shell_test::SaveShot(w, "kinnoa_started.png");
  // Emitted by hand so that the menu updates its entries without a popup being opened. Options
  // must be closed once the game has begun.
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(KinnoaWindowTest, ClicksMoveAndSwapRoundTheEdgesAndTheArrowBringsNewImages) {
  frmKinnoa* w = open();
  ASSERT_NE(w, nullptr);
  clickAt("cmdCont", QPoint(20, 10));
  // Replaces the random images, direction and action that "Continue" produced. It has to come
  // after that click, or the draw would spoil the laid position.
  w->game().setPosition(Laid(), 0);
  w->game().setDirection(Direction::Left);
  w->game().setAction(Action::Move);
  played.clear();
  clickCell(41);  // the 6 moves left onto the 5: refused
  EXPECT_EQ(played, std::vector<int>{shell::SND_O_NO});
  clickCell(40);  // the 5 wraps from column 0 to column 9
  EXPECT_EQ(w->game().board()[49], 5);
  EXPECT_TRUE(shows(49, 5));
  EXPECT_EQ(Images(w->game().board()), Images(Laid())) << "a move brings no new images";

  // One row down from 93 is 103, which wraps to 3. That cell is empty, so the swap acts as a plain
  // move and makes four 2s in cells 0 to 3, worth 4 points and 4$.
  w->game().setDirection(Direction::Down);
  w->game().setAction(Action::Swap);
  played.clear();
  clickCell(93);  // the 2 wraps from the bottom row into row 0 beside the other three
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(text("lblScore"), "4");
  EXPECT_EQ(text("lblCash"), " 4$");
  for (int cell : {0, 1, 2, 3, 93}) EXPECT_EQ(w->game().board()[cell], kEmpty) << cell;
  shell_test::SaveShot(w, "kinnoa_after_group.png");

  played.clear();
  const int before = Images(w->game().board());
  clickAt("strelice4", QPoint(12, 12));
  EXPECT_EQ(played.front(), shell::SND_WOOSH);
  // A balance that holds whether or not a group forms: an image that vanishes lowers the count by
  // one and raises the score by one. With no group it reads 4 - 2 + 4 - 4 = 2.
  EXPECT_EQ(Images(w->game().board()) - before + w->game().score() - 4, 2) << "two new images, or a group they made";
  EXPECT_FALSE(w->game().busy());

  clickAt("cmdSave", QPoint(20, 10));
  EXPECT_EQ(stored("Hisc1-1"), w->game().score());
  EXPECT_EQ(text("lblHiscore"), QString::number(w->game().score()));
}

TEST_F(KinnoaWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileTheGroupPassRuns) {
  frmKinnoa* w = open();
  ASSERT_NE(w, nullptr);
  clickAt("cmdCont", QPoint(20, 10));
  w->game().setPosition(Laid(), 0);
  w->game().setDirection(Direction::Down);
  w->game().setAction(Action::Move);
  // The second function makes the three attempts while the first reports a running pass, and the
  // last one starts that pass. If the pass was never caught, nothing was attempted and the counts
  // below would mean nothing, hence the ASSERT.
  const bool tried = shell_test::TryWhileBusy([&] { return w->game().busy(); },
                                              [&] {
                                                action("newg")->trigger();
                                                clickCell(40);
                                                clickAt("strelice4", QPoint(12, 12));
                                              },
                                              [&] { clickCell(93); });
  ASSERT_TRUE(tried);
  EXPECT_EQ(sounds->beeps, 3);
  // With Down and Move set, an accepted click would have taken the 5 from 40 to 50.
  EXPECT_EQ(w->game().board()[40], 5) << "the refused click moved nothing";
  EXPECT_EQ(text("lblScore"), "4");
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
}

}  // namespace
}  // namespace kinnoa
