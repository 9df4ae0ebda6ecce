// The Trenwyk 2048 window played by the arrow keys as a new player would: two light tiles at
// the start, the score in the caption status from the first key on, new tiles after the
// click, and both ends, a 2048 tile and a blocked board.
#include "games/logic/trenwyk/trenwyk_window.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace trenwyk {
namespace {

// Plays the window with real key presses and checks the game's tiles against the lightness of the
// drawn discs, the caption status and the recorded sounds. Tiles counts the occupied cells, and
// DiscLightness reads one pixel of a cell from the picture. A key press is followed through to its
// end: once it returns, the click has been recorded and the new tile is in place. The last test
// opens the same window from the main menu and reads the caption there.
int Tiles(const TrenwykGame& game) {
  int n = 0;
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) n += game.tile(c, r) != 0;
  return n;
}

// The lightness of the disc a cell shows, off its number: the felt, a dark or a light disc.
int DiscLightness(frmTrenwyk* w, int column, int row) {
  const QPoint at = frmTrenwyk::CellCorner(column, row) + QPoint(20, 8);
  return QColor(w->picBoard()->pixelAt(at.x(), at.y())).lightness();
}

class TrenwykWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmTrenwyk* open() { return GameWindowTest::open<frmTrenwyk>(QStringLiteral("Trenwyk 2048")); }

  // Counts over the whole recorded list, so a test that wants the sound of one key compares the
  // count before and after it.
  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }
};

TEST_F(TrenwykWindowTest, StartsWithTwoLightTilesAndNoCaptionStatus) {
  frmTrenwyk* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->width(), 167);
  EXPECT_EQ(w->picBoard()->size(), QSize(165, 165));
  EXPECT_TRUE(shell::gHelpText.startsWith("Use your arrow keys"));
  EXPECT_EQ(status(), "");
  EXPECT_EQ(Tiles(w->game()), 2);
  // Lightness runs from 0 to 255, so -1 can only mean that no empty cell has been found yet.
  int felt = -1;  // the lightness of a cell without a tile
  for (int c = 0; c < kSide && felt < 0; ++c)
    for (int r = 0; r < kSide && felt < 0; ++r)
      if (w->game().tile(c, r) == 0) felt = DiscLightness(w, c, r);
  ASSERT_GE(felt, 0);
  for (int c = 0; c < kSide; ++c)
    for (int r = 0; r < kSide; ++r) {
      if (w->game().tile(c, r) == 0) continue;
      EXPECT_EQ(w->game().tile(c, r), 2);
      EXPECT_GT(DiscLightness(w, c, r), felt + 40) << "a new tile is light";
    }
  shell_test::SaveShot(w, "trenwyk-start.png");
}

TEST_F(TrenwykWindowTest, ArrowKeysPlayAGameThroughToItsEnd) {
  frmTrenwyk* w = open();
  ASSERT_NE(w, nullptr);
  const TrenwykGame& game = w->game();
  shell_test::PressKey(w, Qt::Key_Space);
  shell_test::PressKey(w, Qt::Key_A);
  // An arrow key would have written at least "S 0", even without a move.
  EXPECT_EQ(status(), "") << "only the arrows play";
  const int keys[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down};
  int clicks = 0;
  bool shot = false;
  // The cap keeps a game that never ends from hanging the test; the assertion after the loop then
  // reports it.
  for (int i = 0; i < 5000 && !game.over(); ++i) {
    const int before = played(shell::SND_CLICK);
    const int tilesBefore = Tiles(game);
    // Every seventh key is Up. With full rows at the bottom, empty rows above and no equal
    // neighbours, Left, Right and Down change nothing, and only Up can move the board on.
    shell_test::PressKey(w, i % 7 == 6 ? Qt::Key_Up : keys[i % 4]);
    EXPECT_EQ(status().left(2), "S ");
    // The click marks a key that moved something; without a new one, the tile count must stand
    // still.
    if (played(shell::SND_CLICK) == before) {
      EXPECT_EQ(Tiles(game), tilesBefore) << "a key that changes nothing adds no tile";
      continue;
    }
    ++clicks;
    int light = 0;
    for (int c = 0; c < kSide; ++c)
      for (int r = 0; r < kSide; ++r) {
        if (game.fresh(c, r)) {
          ++light;
          EXPECT_EQ(game.tile(c, r), 2);
        } else if (game.tile(c, r) != 0) {
          EXPECT_LT(DiscLightness(w, c, r), 110) << "an older tile is dark";
        }
      }
    // The move that ends the game is exempt from the count of one light tile.
    if (!game.over()) {
      EXPECT_EQ(light, 1);
    }
    if (!shot && game.score() > 40) {
      shell_test::SaveShot(w, "trenwyk-in-play.png");
      shot = true;
    }
  }
  ASSERT_TRUE(game.over());
  EXPECT_GT(clicks, 10);
  EXPECT_EQ(status(), QStringLiteral("S %1 - Game Over").arg(game.score()));
  EXPECT_EQ(played(shell::SND_OVER), 1);
  shell_test::SaveShot(w, "trenwyk-over.png");

  const int score = game.score();
  shell_test::PressKey(w, Qt::Key_Left);
  shell_test::PressKey(w, Qt::Key_Up);
  EXPECT_EQ(game.score(), score);
  EXPECT_EQ(played(shell::SND_OVER), 1) << "keys after the end do nothing";

  action("newg")->trigger();
  EXPECT_EQ(status(), "");
  // The reference taken at the start is still read here, so the new game must reset the same
  // object.
  EXPECT_FALSE(game.over());
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(Tiles(game), 2);
}

TEST_F(TrenwykWindowTest, A2048TileEndsTheGame) {
  frmTrenwyk* w = open();
  ASSERT_NE(w, nullptr);
  TrenwykGame& game = w->game();
  // The outer index is the column, so the two 1024 tiles lie side by side in the top row and Left
  // joins them. The 8 and the 4 below do not merge, which leaves the score at 10.
  game.layOut({{{1024, 8, 0, 0}, {1024, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
  shell_test::PressKey(w, Qt::Key_Left);
  EXPECT_EQ(game.tile(0, 0), 2048);
  EXPECT_EQ(status(), "S 10 - Game Over");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  shell_test::SaveShot(w, "trenwyk-2048.png");
}

class TrenwykMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }
};

TEST_F(TrenwykMainMenuTest, OpensFromTheMainMenuAndShowsTheScoreInTheCaption) {
  auto* w = openFromMainMenu<frmTrenwyk>(QStringLiteral("Trenwyk 2048"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Trenwyk 2048");
  for (const int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) shell_test::PressKey(w, key);
  // The score depends on where the new tiles fell, so only its prefix is looked for; the bare
  // title does not contain it.
  EXPECT_TRUE(shell::CaptionModel::instance().line().text.contains("S ")) << shell::CaptionModel::instance().line().text.toStdString();
  shell_test::SaveShot(main.get(), "trenwyk-main-window.png");
}

}  // namespace
}  // namespace trenwyk
