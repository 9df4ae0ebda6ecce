// The Ludo window as a player uses it: the start panel, a roll, a seed brought out and moved
// a field a tick, refusals shown in the dice panel, and the panel moving to the next player.
#include "games/race/ludo/ludo_window.h"
#include "games/race/race_windows.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace ludo;

namespace {

class LudoWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
    window = open<frmLudo>(QStringLiteral("Ludo"));
    ASSERT_NE(window, nullptr);
    window->setTickMs(1);
  }
  void clickBoard(QPoint at) { shell_test::Click(child<shell::PictureSurface>("picBoard"), at); }

  frmLudo* window = nullptr;
};

TEST_F(LudoWindowTest, AGameStartsFromThePanelAndPlaysThroughClicks) {
  EXPECT_EQ(window->size(), frmLudo::kSize);
  EXPECT_FALSE(child<QWidget>("picMain")->isHidden());
  EXPECT_TRUE(child<QWidget>("cboName2")->isVisible());
  EXPECT_FALSE(child<QWidget>("cboName3")->isVisible());
  child<QComboBox>("cboNumPlayer")->setCurrentIndex(2);
  EXPECT_TRUE(child<QWidget>("cboName4")->isVisible());
  child<QComboBox>("cboName1")->setEditText(QStringLiteral("  Ann  "));
  shell_test::SaveShot(window, "ludo_start.png");
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  EXPECT_TRUE(child<QWidget>("picMain")->isHidden());
  LudoGame& game = window->game();
  EXPECT_EQ(game.numPlayers(), 4);
  EXPECT_EQ(game.playerName(1), "Ann");

  // A board in play: Ann has a seed out and a 6 and a 3 to play.
  game.setField(20, 1, 1);
  game.setPrison(1, 0, false);
  game.setField(23, 2, 2);
  game.setPrison(2, 0, false);
  game.setPrison(2, 1, false);
  game.setField(41, 4, 1);
  game.setPrison(4, 3, false);
  game.setDice(6, 3);
  clickBoard(FieldPlace(5).center());
  EXPECT_EQ(game.label2(), "Click on a seed");
  clickBoard(FieldPlace(23).center());
  EXPECT_EQ(game.label2(), "Not turn yet");
  shell_test::SaveShot(window, "ludo_play.png");
  clickBoard(PrisonPlace(1, 1).center());
  EXPECT_EQ(game.field(0).owner, 1) << "the 6 brings a seed out";
  shell_test::AnswerNextBox();
  clickBoard(FieldPlace(20).center());
  EXPECT_EQ(game.field(23).owner, 1) << "the 3 captures both of player 2's seeds";
  EXPECT_EQ(game.prisonCount(2), 4);
  EXPECT_EQ(game.curPlayer(), 2) << "the turn passed after the move";
  EXPECT_EQ(window->DicePanelPlace().topLeft(), QPoint(-3, 513));
  shell_test::SaveShot(window, "ludo_next.png");
}

TEST_F(LudoWindowTest, TheEndOfTheGameIsShownAndTheRollButtonBeeps) {
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  LudoGame& game = window->game();
  game.setHomeCount(1, 3);
  for (int i = 0; i < kSeeds; ++i) game.setPrison(1, i, false);
  game.setField(55, 1, 1);
  game.setDice(4, 2);
  shell_test::AnswerNextBox();
  shell_test::AnswerNextBox();
  clickBoard(FieldPlace(55).center());
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.homeCount(1), 4);
  shell_test::SaveShot(window, "ludo_end.png");
  clickBoard(window->RollButtonPlace().center());
  EXPECT_TRUE(game.gameOver());
}

}  // namespace
