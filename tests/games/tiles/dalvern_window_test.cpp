// The Dalvern window played as a new player would: opened from the game table, cards turned
// by clicks on the board, a pair found, a miss that sets the red arrow off, a two-way arrow
// uncovering its line, and the variant and arrow options of the "Game" menu.
#include "games/tiles/dalvern/dalvern_window.h"

#include "dalvern_test_boards.h"
#include "games/tiles/common/line_images_art.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace dalvern {
namespace {

using test::kRowNine;
using test::Laid;

// Clicks and picture reads both go through frmDalvern::CellPlace, so a cell is looked at where it
// is clicked. The tests compare the pixels of picBoard and the recorded sounds with the state in
// game().
class DalvernWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }
  frmDalvern* open() { return GameWindowTest::open<frmDalvern>(QStringLiteral("Dalvern")); }

  void click(int cell) const {
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), Qt::LeftButton, {},
                      frmDalvern::CellPlace(cell).center());
  }
  // The 32 x 32 picture inside a cell's box, as the board shows it.
  QImage shown(int cell) const {
    // The box is four pixels wider and higher than the picture; two are cut off at each side,
    // which leaves 32 x 32.
    return child<shell::PictureSurface>("picBoard")->image().copy(frmDalvern::CellPlace(cell).adjusted(2, 2, -2, -2));
  }
  // Where a covered card's white number lies: many near-white pixels, which no card back has.
  int whitePixels(int cell) const {
    const QImage picture = shown(cell);
    int white = 0;
    // Looks at the 320 pixels from x 6 to 25 and y 6 to 21. Lightness runs up to 255, so above 235
    // is nearly white; the tests take more than 12 such pixels as a number.
    for (int y = 6; y < 22; ++y)
      for (int x = 6; x < 26; ++x) white += QColor(picture.pixel(x, y)).lightness() > 235;
    return white;
  }
  // Converted to the format named for the surface, because QImage counts images of different
  // formats as unequal even when they look alike.
  static QImage Art(const QString& name) { return shell::ArtPicture(name).convertToFormat(shell::kSurfaceFormat); }
  std::vector<int>& played = sounds->played;
};

TEST_F(DalvernWindowTest, OpensOnANumberedDealWithItsArrowsAndOneRed) {
  frmDalvern* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmDalvern::kSize);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Dalvern");
  EXPECT_TRUE(shell::gHelpText.startsWith("Match the same images: 2 or 3 depending on a variant."));
  EXPECT_TRUE(shell::gHelpText.endsWith("the other arrow becomes red."));
  EXPECT_TRUE(action("pieces0")->isChecked());
  EXPECT_FALSE(action("pieces1")->isChecked());
  EXPECT_FALSE(action("daro")->isChecked());
  EXPECT_FALSE(action("dnc")->isChecked());
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());

  const Board& board = w->game().board();
  const int red = w->game().redArrow();
  ASSERT_GE(red, 0);
  for (int cell = 0; cell < kCells; ++cell) {
    SCOPED_TRACE(cell);
    const std::int16_t v = board.values[cell];
    if (IsImage(v)) {
      EXPECT_GT(whitePixels(cell), 12) << "a covered card shows its number";
    } else if (cell == red) {
      // The arrow values run on from kArrowLeft, so the difference is the picture's index, 0 for
      // the left arrow. The red one has to differ from that plain picture and have a strong red
      // value in the middle.
      EXPECT_NE(shown(cell), Art(shell::DalvernArrowName(v - kArrowLeft)));
      EXPECT_GT(QColor(shown(cell).pixel(16, 16)).red(), 150) << "the red arrow";
    } else {
      EXPECT_EQ(shown(cell), Art(shell::DalvernArrowName(v - kArrowLeft)));
    }
  }
  shell_test::SaveShot(w, "dalvern.png");
}

TEST_F(DalvernWindowTest, APairTurnsBrownAMissSetsTheRedArrowOffAndNewGameWaitsForThePause) {
  frmDalvern* w = open();
  ASSERT_NE(w, nullptr);
  // Cells 0 to 5 now hold the images 0, 0, 1, 1, 2, 2, so 0 and 1 make a pair while 2 and 4 miss.
  // The red arrow is the left one at 90.
  w->game().setBoard(Laid(kRowNine), 90);
  played.clear();
  click(0);
  EXPECT_EQ(shown(0), Art(tiles::LineImageName(0))) << "the card shows its image";
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled()) << "the first click closes the options";
  click(1);
  // click(1) comes back after the pause: the bottle sound that ends it is already in the list.
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(shown(0), Art(shell::kBrownSquareArt));
  EXPECT_EQ(shown(1), Art(shell::kBrownSquareArt));
  EXPECT_EQ(w->game().groupsFound(), 1);

  // A miss: images 1 and 2 stay up through the pause, then row 9 moves one cell left.
  click(2);
  bool sawBoth = false;
  // The last function starts the miss with click(4); the second one acts while busy() holds,
  // inside the pause. sawBoth carries out what it saw there, and tried tells whether it got its
  // turn.
  const bool tried = shell_test::TryWhileBusy(
      [w] { return w->game().busy(); },
      [&] {
        sawBoth = shown(2) == Art(tiles::LineImageName(1)) && shown(4) == Art(tiles::LineImageName(2));
        shell_test::SaveShot(w, "dalvern_miss.png");
        action("newg")->trigger();
        click(6);
      },
      [&] { click(4); });
  ASSERT_TRUE(tried);
  EXPECT_TRUE(sawBoth);
  EXPECT_EQ(sounds->beeps, 2) << "New Game and the click wait for the pause";
  // Row 9 wraps: cell 99 takes the left arrow from 90, and 90 takes the right arrow from 91.
  EXPECT_EQ(w->game().board().values[99], kArrowLeft) << "the red arrow shifted its row left";
  EXPECT_EQ(w->game().board().values[90], kArrowRight);
  EXPECT_GT(whitePixels(2), 12) << "covered again with its number";
  EXPECT_TRUE(w->game().turnedCards().empty());
  // The pair found earlier still counts; a new deal would have set the number back to 0, as it
  // does below.
  EXPECT_EQ(w->game().groupsFound(), 1) << "the same board played on";
  const int red = w->game().redArrow();
  EXPECT_GT(QColor(shown(red).pixel(16, 16)).red(), 150) << "another arrow is red";

  action("newg")->trigger();
  EXPECT_EQ(w->game().groupsFound(), 0);
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
}

TEST_F(DalvernWindowTest, ATwoWayArrowShowsItsColumnForThePauseAndDisabledArrowsOnlyRefuse) {
  frmDalvern* w = open();
  ASSERT_NE(w, nullptr);
  w->game().setBoard(Laid(kRowNine), 90);
  bool uncovered = false;
  shell_test::TryWhileBusy([w] { return w->game().busy(); },
                           [&] {
                             // With two cards to an image, cell 9 holds image 4 and cell 79, in
                             // row 7, image 39. Cell 8 is in the next column and has to keep its
                             // number.
                             uncovered = shown(9) == Art(tiles::LineImageName(4)) &&
                                         shown(79) == Art(tiles::LineImageName(39)) && whitePixels(8) > 12;
                             shell_test::SaveShot(w, "dalvern_two_way.png");
                           },
                           [&] { click(99); });
  // uncovered starts out false, so this also fails if the pause was not caught.
  EXPECT_TRUE(uncovered) << "column 9 face up, column 8 covered";
  EXPECT_GT(whitePixels(9), 12) << "covered again after the pause";

  action("dnc")->trigger();
  EXPECT_TRUE(w->game().disabledArrows());
  played.clear();
  click(93);
  click(99);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_O_NO, shell::SND_O_NO}));
  // Compared with a freshly laid board: neither the reveal nor the refused clicks moved a value.
  EXPECT_EQ(w->game().board().values, Laid(kRowNine).values);
}

TEST_F(DalvernWindowTest, TheMenuDealsTriplesAndHidesTheArrowsAsCards) {
  frmDalvern* w = open();
  ASSERT_NE(w, nullptr);
  action("pieces1")->trigger();
  EXPECT_TRUE(action("pieces1")->isChecked());
  EXPECT_EQ(w->game().variant(), Variant::Triples);
  int images = 0;
  for (std::int16_t v : w->game().board().values) images += IsImage(v);
  // 30 images of three cards make 90, which leaves ten cells for the arrows.
  EXPECT_EQ(images, 90);
  EXPECT_EQ(*std::max_element(w->game().board().values.begin(), w->game().board().values.end()), kColumnReveal);

  action("daro")->trigger();
  EXPECT_TRUE(w->game().invisibleArrows());
  EXPECT_EQ(w->game().redArrow(), -1);
  // A click on a hidden arrow changes nothing on the board, so the loop can go on reading the
  // values while it clicks.
  for (int cell = 0; cell < kCells; ++cell)
    if (w->game().board().values[cell] == kHiddenArrow) {
      EXPECT_EQ(shown(cell), Art(shell::kCardBackArt)) << "a card back without a number";
      played.clear();
      click(cell);
      EXPECT_TRUE(played.empty());
    }
  shell_test::SaveShot(w, "dalvern_hidden_arrows.png");
}

}  // namespace
}  // namespace dalvern
