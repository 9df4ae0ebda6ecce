// The Memory window played as a new player would: opened from the game table, "Continue",
// cards turned by clicks, the board's size and the variant from the "Game" menu, two people
// at one computer, and a game against the computer with its hourglass and New Game refused.
#include "games/tiles/memory/memory_window.h"

#include "games/tiles/common/line_images_art.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_window.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace memory {
namespace {

// Plays the Memory window through simulated clicks and menu actions, then checks what it painted,
// wrote in the caption and sounded. The helpers read card values from the game's own table, so a
// test can aim at a pair or a miss whatever the deal. Cards answer only after "Continue", so the
// order is options first, then clickContinue, then click. Tests read the result on the line after
// a click, which relies on the click returning once the move and its pause have run. A second
// fixture reaches the same window through the main window.
class MemoryWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }
  frmMemory* open() { return GameWindowTest::open<frmMemory>(QStringLiteral("Memory")); }

  void clickContinue() const { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(20, 10)); }
  void click(frmMemory* w, int cell) const {
    // The cell's place is worked out from the current side, so one helper serves boards of all
    // sizes; the centre keeps the click clear of the cell's edges.
    QTest::mouseClick(w->picBoard(), Qt::LeftButton, {}, frmMemory::CellPlace(w->game().side(), cell).center());
  }
  static QImage shown(frmMemory* w, int cell) {
    // Two pixels are trimmed from each edge of the cell, and what is left must match the art
    // picture in size as well as content, because QImage equality compares both.
    return w->picBoard()->image().copy(frmMemory::CellPlace(w->game().side(), cell).adjusted(2, 2, -2, -2));
  }
  // QImage equality also fails on differing pixel formats, so the art is converted to the
  // surface's format before it is compared.
  static QImage Art(const QString& name) { return shell::ArtPicture(name).convertToFormat(shell::kSurfaceFormat); }
  // Two covered cards of different images, the first covered one in index order and the next.
  static std::pair<int, int> Miss(frmMemory* w) {
    const Table& t = w->game().table();
    int a = -1;
    for (int cell = 0; cell < t.cells(); ++cell) {
      // Cards already taken or lying open are passed over, so the result is good for two clicks in
      // the middle of a game too.
      if (!t.inPlay(cell) || !t.cards[cell].covered) continue;
      if (a < 0) a = cell;
      else if (t.cards[cell].value != t.cards[a].value) return {a, cell};
    }
    // The second index is -1 when the covered cards left share one image, and both are -1 when
    // none is left. Callers click the result unchecked, so they must call this while two different
    // images are still covered.
    return {a, -1};
  }
  // Finds the cells by value alone, covered or not, in rising order. In a game of pairs the result
  // has two entries, which is why callers index 0 and 1.
  static std::vector<int> CellsOf(frmMemory* w, int image) {
    std::vector<int> cells;
    for (int cell = 0; cell < w->game().table().cells(); ++cell)
      if (w->game().table().cards[cell].value == image) cells.push_back(cell);
    return cells;
  }
  // A reference to the recorder's own list: it shows sounds played later, and clearing it empties
  // the recorder.
  std::vector<int>& played = sounds->played;
};

TEST_F(MemoryWindowTest, OpensOnASixBySixDealWaitingForContinueAndPlaysAlone) {
  frmMemory* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmMemory::kSize);
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Memory");
  EXPECT_TRUE(shell::gHelpText.startsWith("This classic memory game can be played in single or 2 player mode."));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(93, 93, 206, 206));
  for (const char* item : {"pieces0", "sp2", "opm0", "wgf2", "skipa"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_FALSE(action("vhn")->isChecked());
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  // The menu is never popped up here, so its signal is sent by hand before the state of the
  // options is read.
  emit w->mnuGame()->aboutToShow();
  EXPECT_TRUE(child<QMenu>("mnuOptions")->isEnabled());
  for (int cell = 0; cell < 36; ++cell) ASSERT_EQ(shown(w, cell), Art(shell::kCardBackArt)) << cell;
  shell_test::SaveShot(w, "memory.png");

  click(w, 0);
  EXPECT_TRUE(played.empty()) << "the cards wait for \"Continue\"";
  clickContinue();
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden());
  emit w->mnuGame()->aboutToShow();
  EXPECT_FALSE(child<QMenu>("mnuOptions")->isEnabled());
  EXPECT_EQ(status(), "") << "one player has no turns";

  const auto [a, b] = Miss(w);
  click(w, a);
  EXPECT_EQ(shown(w, a), Art(tiles::LineImageName(w->game().table().cards[a].value)));
  // The second card differs from the first, so both are covered again before this click returns,
  // and the two clicks count as one move.
  click(w, b);
  EXPECT_EQ(shown(w, a), Art(shell::kCardBackArt)) << "covered again after the pause";
  EXPECT_EQ(w->game().moves(), 1);
  const std::vector<int> pair = CellsOf(w, 0);
  click(w, pair[0]);
  click(w, pair[1]);
  EXPECT_EQ(shown(w, pair[0]), Art(shell::kBrownSquareArt));
  shell_test::SaveShot(w, "memory_pair.png");
  // The pairs between are taken straight through the rules, to spare their pauses.
  for (int image = 1; image < 17; ++image)
    for (int cell : CellsOf(w, image)) {
      w->game().press(cell);
      w->game().settle();
    }
  // The last pair is clicked so that the window itself handles the end. The count is 19: one miss,
  // image 0, the sixteen pairs of images 1 to 16 and this pair.
  for (int cell : CellsOf(w, 17)) click(w, cell);
  EXPECT_EQ(status(), "M 19 :-)");
  EXPECT_EQ(shell::CaptionModel::instance().line().smiley, shell::CaptionSmiley::kHappy);
  EXPECT_EQ(played.back(), shell::SND_OVATION);
  played.clear();
  click(w, 0);
  EXPECT_TRUE(played.empty()) << "the board is closed";
  action("newg")->trigger();
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_EQ(w->game().moves(), 0);
}

TEST_F(MemoryWindowTest, TheMenuSizesTheBoardDealsTheVariantAndShowsTheNumbers) {
  frmMemory* w = open();
  ASSERT_NE(w, nullptr);
  action("sp6")->trigger();
  EXPECT_EQ(w->game().side(), 10);
  // The sizes follow 34 pixels a cell plus 2: 10 * 34 + 2 = 342, 5 * 34 + 2 = 172, and 206 for
  // six. The margins centre each board in 392 pixels, as in 25 + 342 + 25.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(25, 25, 342, 342));
  action("sp1")->trigger();
  action("pieces1")->trigger();
  EXPECT_EQ(w->game().side(), 5);
  EXPECT_EQ(w->game().groupSize(), 3);
  EXPECT_EQ(w->picBoard()->geometry(), QRect(110, 110, 172, 172));
  int empty = 0;
  for (int cell = 0; cell < 25; ++cell) empty += !w->game().table().holdsCard(cell);
  // Groups of three fill 24 of the 25 cells, so one cell stays without a card. It is painted with
  // the same brown square as a pair that was taken.
  EXPECT_EQ(empty, 1);
  for (int cell = 0; cell < 25; ++cell)
    if (!w->game().table().holdsCard(cell)) {
      EXPECT_EQ(shown(w, cell), Art(shell::kBrownSquareArt));
    }
  // The values are copied out, since the table itself is dealt anew by the next menu action and
  // could not serve as the old state.
  const std::vector<std::int16_t> before = [w] {
    std::vector<std::int16_t> v;
    for (int cell = 0; cell < 25; ++cell) v.push_back(w->game().table().cards[cell].value);
    return v;
  }();
  action("vhn")->trigger();
  EXPECT_TRUE(w->game().visibleNumbers());
  // The empty cell may have moved with the new deal, so a cell that holds a card is looked up
  // afresh.
  int covered = -1;
  for (int cell = 0; cell < 25 && covered < 0; ++cell)
    if (w->game().table().holdsCard(cell)) covered = cell;
  EXPECT_NE(shown(w, covered), Art(shell::kCardBackArt)) << "the number lies over the card back";
  std::vector<std::int16_t> after;
  for (int cell = 0; cell < 25; ++cell) after.push_back(w->game().table().cards[cell].value);
  EXPECT_NE(after, before) << "a new deal";
  shell_test::SaveShot(w, "memory_numbers.png");
}

TEST_F(MemoryWindowTest, TwoPeopleTakeTurnsAndAHitPlaysAgain) {
  frmMemory* w = open();
  ASSERT_NE(w, nullptr);
  // Opponent and first player are chosen before "Continue", after which the options menu is
  // disabled.
  action("opm1")->trigger();
  action("wgf0")->trigger();
  clickContinue();
  EXPECT_EQ(status(), "Your turn  0 : 0");
  const std::vector<int> first = CellsOf(w, 0);
  click(w, first[0]);
  click(w, first[1]);
  EXPECT_EQ(status(), "Your turn  1 : 0") << "a hit plays again";
  // The pair of image 0 is out of play by now, so Miss picks from the cards still covered; the
  // miss passes the turn and leaves the score alone.
  const auto [a, b] = Miss(w);
  click(w, a);
  click(w, b);
  EXPECT_EQ(status(), "Oppo's turn  1 : 0");
  const std::vector<int> second = CellsOf(w, 1);
  click(w, second[0]);
  click(w, second[1]);
  EXPECT_EQ(status(), "Oppo's turn  1 : 1");
}

TEST_F(MemoryWindowTest, TheComputerPlaysWithTheHourglassAndNewGameOnlyBeepsMeanwhile) {
  frmMemory* w = open();
  ASSERT_NE(w, nullptr);
  action("sp0")->trigger();
  action("opm4")->trigger();
  action("wgf1")->trigger();
  bool hourglass = false;
  // Continue starts the computer's turn, and the middle callback makes its attempts while that
  // turn is running. The cursor is noted there and checked afterwards, because it changes back
  // when the turn ends.
  const bool tried = shell_test::TryWhileBusy([w] { return w->game().computerThinking(); },
                                              [&] {
                                                hourglass = w->cursor().shape() == Qt::WaitCursor;
                                                action("newg")->trigger();
                                                click(w, 0);
                                              },
                                              [&] { clickContinue(); });
  ASSERT_TRUE(tried);
  EXPECT_TRUE(hourglass);
  // One beep for New Game and one for the click on a card.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_TRUE(child<QWidget>("cmdCont")->isHidden()) << "New Game was refused";
  EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
  shell_test::SaveShot(w, "memory_computer.png");
  // A hit plays again, so the length of the computer's run depends on the deal. The turn is back
  // with the player only if cards remain, and the score is left out of the comparison.
  if (!w->game().gameOver()) {
    EXPECT_EQ(w->game().toMove(), kYou);
    EXPECT_TRUE(status().startsWith("Your turn  ")) << status().toStdString();
  }
}

class MemoryMainMenuTest : public shell_test::MainMenuTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }
};

TEST_F(MemoryMainMenuTest, OpensFromTheMainMenuAndTwoPeoplePlayWithTheTurnInTheTitleBar) {
  auto* w = openFromMainMenu<frmMemory>(QStringLiteral("Memory"));
  ASSERT_NE(w, nullptr);
  w->findChild<QAction*>(QStringLiteral("opm1"))->trigger();
  w->findChild<QAction*>(QStringLiteral("wgf0"))->trigger();
  QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("cmdCont")), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Memory - Your turn  0 : 0");
  const Table& table = w->game().table();
  std::vector<int> pair;
  for (int cell = 0; cell < table.cells(); ++cell)
    if (table.cards[cell].value == 3) pair.push_back(cell);
  for (int cell : pair)
    QTest::mouseClick(w->picBoard(), Qt::LeftButton, {}, frmMemory::CellPlace(6, cell).center());
  // The whole list is compared, so "Continue" and the menu actions must have been silent: one
  // click for each card, then the bottle for the pair.
  EXPECT_EQ(sounds->played, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK, shell::SND_BOTTLE}));
  EXPECT_EQ(shell::CaptionModel::instance().line().text, "Memory - Your turn  1 : 0");
  shell_test::SaveShot(main.get(), "memory_main_window.png");
}

}  // namespace
}  // namespace memory
