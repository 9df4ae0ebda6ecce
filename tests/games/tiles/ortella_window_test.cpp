// The Ortella window played as a new player would: opened from the game table, the skill
// chosen, "Continue", arrows around the board and on it clicked until they turn black and go,
// pairs showing their marker before they vanish, and the win in the caption.
#include "games/tiles/ortella/ortella_window.h"

#include "games/tiles/common/line_images_art.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/art_tile_markers.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "shift_window_test.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace ortella {
namespace {

using D = ShiftDirection;

// Clicks go through the window's own widgets, while positions are set directly in the game behind
// it.
class OrtellaWindowTest : public tiles::test::ShiftWindowTest {
 protected:
  frmOrtella* open() { return GameWindowTest::open<frmOrtella>(QStringLiteral("Ortella")); }
};

// Rows of arrows on the board pointing up (which never pair) with the cells given on top.
struct Position {
  Board pictures{}, wear{};
  Position() {
    pictures.fill(kArrowUp);
    wear.fill(0);
  }
  // Wear 0 by default makes the cell a fresh arrow or an image still in play, even on top of a
  // matched cell.
  Position& put(int cell, int picture, int w = 0) {
    pictures[cell] = static_cast<std::int16_t>(picture);
    wear[cell] = static_cast<std::int16_t>(w);
    return *this;
  }
};

TEST_F(OrtellaWindowTest, OpensOnADealWithFreshArrowsAndContinueOverTheBoard) {
  frmOrtella* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(424, 425));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Ortella");
  EXPECT_TRUE(shell::gHelpText.startsWith("Match the pairs of same images connecting them by limited shifting.\r\n"));
  EXPECT_TRUE(shell::gHelpText.endsWith("You can use black arrow only once."));
  EXPECT_EQ(child<QWidget>("picBoard")->geometry(), QRect(32, 33, 358, 358));
  EXPECT_EQ(child<QWidget>("cmdCont")->geometry().topLeft(), QPoint(167, 201));
  EXPECT_EQ(child<QWidget>("cmdCont")->width(), 89) << "the button keeps the height of its face";
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(child<QWidget>("shgore0")->geometry(), QRect(47, 0, 27, 30));
  // Neighbouring arrows stand 34 pixels apart, so the tenth one below the board starts at 47 + 306
  // = 353.
  EXPECT_EQ(child<QWidget>("shdolje9")->geometry(), QRect(47 + 34 * 9, 395, 27, 30));
  EXPECT_EQ(child<QWidget>("shlijevo2")->geometry(), QRect(0, 46 + 68, 30, 27));
  EXPECT_EQ(child<QWidget>("shdesno9")->geometry(), QRect(394, 45 + 34 * 9, 30, 27));
  for (const char* name : {"shgore4", "shdesno4", "shdolje4", "shlijevo4"}) {
    EXPECT_FALSE(child<QWidget>(name)->isHidden()) << name;
    // A fresh arrow is lighter than 150 and a black one darker than 90; the gap between lets the
    // tests tell them apart without comparing pixels.
    EXPECT_GT(arrowLightness(name), 150) << name;
  }
  EXPECT_TRUE(action("abb1")->isChecked());
  EXPECT_EQ(action("abb4")->text(), "9 times of use");
  EXPECT_EQ(action("abb0")->text(), "5 times");
  // The options are enabled or disabled as the game menu opens, so the signal is sent before the
  // state is read.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  for (int cell = 0; cell < kCells; ++cell) {
    const std::int16_t picture = w->game().pictures()[cell];
    // Images and arrows have their art under different names, and IsImage decides which one a cell
    // must show.
    const QString art = IsImage(picture) ? tiles::LineImageName(picture) : shell::OrtellaArrowName(picture);
    ASSERT_EQ(shownCell(cell), Shrunk(art)) << "cell " << cell;
  }
  shell_test::SaveShot(w, "ortella.png");
  clickArrow("shgore0");
  EXPECT_TRUE(played.empty()) << "the arrows wait for \"Continue\"";
  EXPECT_EQ(w->game().moves(), 0);
}

TEST_F(OrtellaWindowTest, WithFiveUsesAnArrowTurnsBlackAfterFourAndGoesAfterTheFifth) {
  frmOrtella* w = open();
  ASSERT_NE(w, nullptr);
  // The use limit has to be chosen before Continue, after which the options are closed.
  action("abb0")->trigger();
  EXPECT_EQ(w->game().useLimit(), 5);
  clickContinue();
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled()) << "the skill is fixed once play begins";
  // Up arrows alone cannot pair, so shifting row 3 five times gives five clicks and no other
  // sound.
  w->game().setPosition(Position{}.pictures, Position{}.wear);
  played.clear();
  for (int use = 1; use <= 5; ++use) {
    SCOPED_TRACE(use);
    clickArrow("shdesno3");
    EXPECT_EQ(w->game().moves(), use);
    if (use == 4) shell_test::SaveShot(w, "ortella_black_arrow.png");
    // Use 5 has no check of the lightness, because the arrow is hidden by then.
    if (use < 4) {
      EXPECT_GT(arrowLightness("shdesno3"), 150);
    } else if (use == 4) {
      EXPECT_LT(arrowLightness("shdesno3"), 90) << "black after L - 1 uses";
    }
    EXPECT_EQ(child<QWidget>("shdesno3")->isHidden(), use == 5);
  }
  EXPECT_EQ(played, std::vector<int>(5, shell::SND_CLICK));
  EXPECT_FALSE(child<QWidget>("shdesno2")->isHidden());
  EXPECT_GT(arrowLightness("shdesno2"), 150);
}

TEST_F(OrtellaWindowTest, AnArrowOnTheBoardShiftsItsLineAndItsPairsShowTheMarkerThenVanish) {
  frmOrtella* w = open();
  ASSERT_NE(w, nullptr);
  clickContinue();
  // Finishes the check of the dealt board first, so that none of its steps runs on the position
  // set below.
  w->game().settle();
  // The arrow on 44 shifts column 4 down: the 6 from 34 comes beside the 6 on 45... after the
  // arrow itself has moved to 54.
  Position position;
  // Column 4 moves down one row: 14 goes to 24, 34 to 44 and the arrow from 44 to 54. The 6 now on
  // 44 lies beside the one on 45, which it touched at a corner before; the 21 shows that the rest
  // of the column moved too.
  position.put(44, kArrowDown).put(34, 6).put(45, 6).put(14, 21);
  w->game().setPosition(position.pictures, position.wear);
  bool sawMarker = false;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // The marker stays for a short pause within the move, so the timer looks for it while
    // clickCell(44) is still running. The flag keeps the check and the picture to the first
    // sighting.
    if (!w->game().marked(44) || sawMarker) return;
    sawMarker = true;
    EXPECT_EQ(shownCell(44), Shrunk(tiles::LineImageName(6), QString::fromLatin1(shell::kRedCrossArt)));
    shell_test::SaveShot(w, "ortella_pair_marker.png");
  });
  watch.start();
  played.clear();
  clickCell(34);
  EXPECT_TRUE(played.empty()) << "an image is no arrow";
  clickCell(44);
  watch.stop();
  EXPECT_TRUE(sawMarker);
  EXPECT_EQ(played, (std::vector<int>{shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(w->game().pictures()[54], kArrowDown);
  // The use is counted on the arrow, which carries it to its new cell.
  EXPECT_EQ(w->game().wear()[54], 1);
  EXPECT_EQ(w->game().pictures()[24], 21);
  EXPECT_EQ(w->game().matched(), 2);
  // The look of an empty cell is not spelled out here: the test asks that 45 no longer shows its
  // image and that both cells of the pair look alike.
  QImage hollow = shownCell(45);
  EXPECT_NE(hollow, Shrunk(tiles::LineImageName(6))) << "the pair has gone";
  EXPECT_EQ(shownCell(44), hollow);
}

TEST_F(OrtellaWindowTest, NewGameAndClicksAreRefusedWithTheBeepWhileTheMoveRuns) {
  frmOrtella* w = open();
  ASSERT_NE(w, nullptr);
  clickContinue();
  w->game().settle();
  Position position;
  position.put(34, 6).put(45, 6).put(44, kArrowDown);
  w->game().setPosition(position.pictures, position.wear);
  bool tried = false;
  QTimer poll;
  poll.setInterval(2);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Waits for the pause of the pair, a moment when the move is surely unfinished, and tries
    // once; without `tried` each further tick would add beeps.
    if (tried || w->game().stepMs() != kPairPauseMs) return;
    tried = true;
    action("newg")->trigger();
    clickArrow("shgore0");
  });
  poll.start();
  // The arrow below the board shifts its column down, so 34 comes to 44 beside 45 and the move has
  // a pair to pause on.
  clickArrow("shdolje4");
  poll.stop();
  ASSERT_TRUE(tried);
  // One beep for New Game and one for the arrow, whose click is not counted as a move either.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_EQ(w->game().matched(), 2) << "the move ran to its end on the same board";
  EXPECT_EQ(w->game().moves(), 1);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  action("newg")->trigger();
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden()) << "between moves New Game deals";
  EXPECT_EQ(w->game().moves(), 0);
  EXPECT_EQ(sounds->beeps, 2);
}

TEST_F(OrtellaWindowTest, TheLastPairShowsTheShiftsAndTheSmileyInTheCaption) {
  frmOrtella* w = open();
  ASSERT_NE(w, nullptr);
  clickContinue();
  w->game().settle();
  Position position;  // 90 images matched, 8 arrows, and a pair of 7s one shift apart
  // Picture 0 with wear 1 is a matched cell; the cells put on top go back to wear 0 and are in
  // play again.
  position.pictures.fill(0);
  position.wear.fill(1);
  for (int cell = 0; cell < 8; ++cell) position.put(cell, kArrowLeft);
  position.put(52, 7).put(63, 7);
  w->game().setPosition(position.pictures, position.wear);
  // Row 8 holds matched cells alone, so this shift pairs nothing and is just move 1. The next one
  // takes 63 up to 53 beside 52 and wins with move 2.
  clickArrow("shlijevo8");
  clickArrow("shgore3");
  EXPECT_EQ(status(), "M 2 :-)");
  // The status keeps the smiley as text, while the caption takes it out of the text and holds it
  // separately.
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Ortella - M 2 ");
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  EXPECT_EQ(sounds->played.back(), shell::SND_OVATION);
  shell_test::SaveShot(w, "ortella_won.png");
  const int moves = w->game().moves();
  // The arrow of column 5 has not been used and cell 0 holds a fresh arrow, so the unchanged count
  // comes from the won game and not from wear.
  clickArrow("shgore5");
  clickCell(0);
  EXPECT_EQ(w->game().moves(), moves) << "nothing moves once won";
  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
}

}  // namespace
}  // namespace ortella
