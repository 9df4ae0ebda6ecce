// The Mancala window played as a new user plays it: options, Continue, pits clicked and sown
// a bean a step, against the computer and against a second person.
#include "games/race/mancala/mancala_window.h"
#include "games/race/race_windows.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace mancala {

namespace {

class MancalaWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
    window = open<frmMancala>(QStringLiteral("Mancala"));
    ASSERT_NE(window, nullptr);
    window->setStepMs(1);
  }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("picImage"); }
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickPit(int side, int pit) { shell_test::Click(board(), frmMancala::BeansRect(side, pit).center()); }
  // Counts how often the sound with this number has been played since the recording began.
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  // The side to move's highest pit holding beans.
  void clickAPit() {
    // Clicks once at most, and not at all when the row is empty, so callers need a cap on their
    // loops.
    const int side = window->game().sideToMove();
    for (int pit = kPits; pit >= 1; --pit)
      if (window->game().beans(side, pit) > 0) return clickPit(side, pit);
  }

  frmMancala* window = nullptr;
};

TEST_F(MancalaWindowTest, AGameAgainstTheComputerEndsWithACaption) {
  EXPECT_EQ(window->size(), frmMancala::kSize);
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(action("vb1")->isChecked());
  EXPECT_TRUE(action("oppo3")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  shell_test::SaveShot(window, "mancala_start.png");
  clickPit(kYou, 4);
  EXPECT_FALSE(window->game().movePending()) << "clicks wait for Continue";
  action("vb2")->trigger();
  // Before Continue the starting board still follows the options, so each pit changes from four
  // beans to five at once. The next line puts the four back.
  EXPECT_EQ(window->game().beans(kYou, 3), 5) << "five beans at once";
  action("vb1")->trigger();
  action("wgf0")->trigger();
  action("oppo1")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  clickPit(kOppo, 3);
  EXPECT_EQ(window->game().beans(kOppo, 3), 4) << "not your row";
  // Four beans from pit 4 go into pits 3, 2, 1 and the store, so the last one earns another move.
  clickPit(kYou, 4);
  EXPECT_EQ(window->game().beans(kYou, kStore), 1);
  EXPECT_EQ(window->game().sideToMove(), kYou) << "the last bean in your store";
  // Pit 6 still holds four beans, which end in pit 2, so the turn goes to Oppo. The computer's
  // whole answer is played before the click returns, which is why the turn is yours again.
  clickPit(kYou, 6);
  EXPECT_EQ(window->game().sideToMove(), kYou) << "the computer answered";
  shell_test::SaveShot(window, "mancala_play.png");
  // Each click also plays out the computer's reply. The cap stops the test from hanging if the
  // game never ends.
  for (int turn = 0; turn < 200 && !window->game().gameOver(); ++turn) clickAPit();
  ASSERT_TRUE(window->game().gameOver());
  EXPECT_TRUE(status() == "You won" || status() == "Oppo won" || status() == "Draw");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  shell_test::SaveShot(window, "mancala_end.png");
  action("newg")->trigger();
  QTest::qWait(10);
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(status(), "");
}

TEST_F(MancalaWindowTest, TwoPeoplePlayTheirOwnRowsAndTheComputerGoingFirstRefusesClicks) {
  action("oppo0")->trigger();
  action("wgf1")->trigger();
  pressContinue();
  clickPit(kYou, 4);
  EXPECT_FALSE(window->game().movePending());
  EXPECT_EQ(window->game().beans(kYou, 4), 4) << "Oppo goes first";
  // Four beans from Oppo's pit 2 go to pit 1, the store and your pits 6 and 5. The last is not in
  // the store, so the turn passes.
  clickPit(kOppo, 2);
  EXPECT_EQ(window->game().sideToMove(), kYou);
  EXPECT_EQ(window->game().beans(kOppo, 2), 0);
  action("newg")->trigger();
  QTest::qWait(10);
  action("oppo5")->trigger();
  action("wgf1")->trigger();
  // The steps are slowed so that the computer's opening move is still under way when the click on
  // your pit is tried.
  window->setStepMs(20);
  // Continue starts the computer's move, and the click is made while steps are still due. It must
  // be refused with a beep and not disturb the move.
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().stepsDue(); }, [&] { clickPit(kYou, 1); },
                                       [&] { pressContinue(); }));
  EXPECT_GE(sounds->beeps, 1);
  EXPECT_EQ(window->game().sideToMove(), kYou);
  shell_test::SaveShot(window, "mancala_level5.png");
}

}  // namespace

}  // namespace mancala
