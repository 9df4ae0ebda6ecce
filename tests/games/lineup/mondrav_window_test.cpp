// The Mondrav window played as a new user plays it: opened from the game table, Continue
// pressed, sticks clicked with the computer answering stick by stick, and a whole game
// played to its count.
#include "games/lineup/lineup_windows.h"
#include "games/lineup/mondrav/mondrav_view.h"
#include "games/lineup/mondrav/mondrav_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace mondrav {

namespace {

// Drives the game window with real mouse clicks and menu actions, then reads the result from
// labels, the status text, the recorded sounds and the game object behind the window. Each test
// starts from a fresh window that still waits for Continue, since SetUp registers the windows
// before it opens one by name. Sticks are clicked at the centre of the place the view gives them,
// so drawing and hit testing must agree. The second test is one long story whose steps depend on
// the sounds and beeps counted before them.
class MondravWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    lineup::RegisterLineupWindows();
    main.show();
    window = open<frmMondrav>(QStringLiteral("Mondrav"));
    ASSERT_NE(window, nullptr);
  }

  shell::PictureSurface* board() { return child<shell::PictureSurface>("picBoard"); }
  QString label(const char* name) { return child<QLabel>(name)->text(); }
  // isHidden reads the button's own flag, so the answer does not depend on whether its parents are
  // on screen.
  bool continueShown() { return !child<QWidget>("cmdCont")->isHidden(); }
  void pressContinue() { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(40, 12)); }
  void clickStick(int stick) { shell_test::Click(board(), StickPlace(stick).center()); }
  // The first free stick, as a hurried player clicks; false when none is left.
  bool clickFirstFree() {
    // Goes in index order through the game's own sticks; true means a click was sent, not that the
    // game took it.
    for (int s = 0; s < kSticks; ++s)
      if (window->game().sticks()[std::size_t(s)] == Stick::Free) {
        clickStick(s);
        return true;
      }
    return false;
  }
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }

  frmMondrav* window = nullptr;
};

TEST_F(MondravWindowTest, OpensOnTheOctagonWaitingForContinue) {
  EXPECT_EQ(window->size(), frmMondrav::kSize);
  EXPECT_EQ(shell::gHelpText, "Get more fields than your opponent. If you click on green stick it becomes black. If "
                              "you surround a field by the black sticks, field becomes yours and you have one more "
                              "turn.");
  EXPECT_TRUE(continueShown());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_TRUE(action("oki1")->isChecked());
  EXPECT_TRUE(action("wg2")->isChecked());
  EXPECT_EQ(child<QMenu>("a11111")->title(), "Your opponent, yellow player");
  EXPECT_EQ(label("bodi0"), "0");
  EXPECT_EQ(label("bodi1"), "0");
  shell_test::SaveShot(window, "mondrav_start.png");
  clickStick(HorizontalStick(1, 3));
  EXPECT_TRUE(sounds->played.empty()) << "no input before Continue";
  EXPECT_EQ(window->game().sticks()[std::size_t(HorizontalStick(1, 3))], Stick::Free);
}

TEST_F(MondravWindowTest, APlayerDrawsSticksAndTheComputerAnswersUntilEveryBoxIsTaken) {
  // Must come before Continue, which disables the options; the counts below rely on Blue moving
  // first.
  action("wg0")->trigger();
  pressContinue();
  EXPECT_FALSE(continueShown());
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  clickStick(HorizontalStick(0, 3));
  EXPECT_EQ(sounds->beeps, 1) << "the outline is drawn already";
  clickStick(HorizontalStick(1, 3));
  EXPECT_EQ(window->game().sticks()[std::size_t(HorizontalStick(1, 3))], Stick::Drawn);
  // The refused outline click made no click sound, so both belong to this move, and the answer is
  // complete when the click returns.
  EXPECT_EQ(played(shell::SND_CLICK), 2) << "Blue's stick and the computer's";
  EXPECT_EQ(window->game().toMove(), kBlue);
  // Keeps a negative index from reaching StickPlace in the next line.
  ASSERT_GE(window->game().highlighted(), 0);
  clickStick(window->game().highlighted());
  EXPECT_EQ(sounds->beeps, 2) << "the computer's red stick";
  shell_test::SaveShot(window, "mondrav_play.png");
  // The kSticks bound ends the loop even if the game never does.
  for (int move = 0; move < kSticks && window->game().turnShown(); ++move) ASSERT_TRUE(clickFirstFree());
  // Each box goes to one player, so the sum holds whoever wins.
  EXPECT_EQ(label("bodi0").toInt() + label("bodi1").toInt(), kBoxes);
  EXPECT_TRUE(status() == "Blue won" || status() == "Yellow won" || status() == "Draw");
  EXPECT_EQ(sounds->played.back(), shell::SND_OVER);
  shell_test::SaveShot(window, "mondrav_over.png");
  action("newg")->trigger();
  EXPECT_TRUE(continueShown());
  EXPECT_EQ(label("bodi0"), "0");
  EXPECT_EQ(status(), "");
}

}  // namespace

}  // namespace mondrav
