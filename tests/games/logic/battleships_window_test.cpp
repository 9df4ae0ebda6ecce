// The Battleships window played as a new player would: set up at load behind "Continue", a
// Classic game shot to its end with the sounds, the legend and the numbers on screen, a Twist
// game marked to its end, and the solution, each drawn from the strip's tiles.
#include "games/logic/battleships/battleships_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <algorithm>

#include "games/logic/battleships/battleships_art.h"
#include "games/logic/logic_windows.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "support/window_test.h"

namespace battleships {
namespace {

// Drives a real Battleships window with simulated clicks and menu actions, then compares its
// pixels, labels and recorded sounds with the game model behind it. The helpers read ship and
// water cells from that model, so the tests work on whatever layout was dealt. A test opens the
// window, sets its options while they are still enabled, presses "Continue" and only then clicks
// the field. The sounds accumulate through a test, so the counts expected are running totals.
class BattleshipsWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { logic::RegisterLogicWindows(); }

  frmBattleShips* open() { return GameWindowTest::open<frmBattleShips>(QStringLiteral("Battleships")); }

  int played(int sound) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), sound));
  }

  // Returns void because ASSERT_TRUE needs a void function. A failure here ends only this helper,
  // and the calling test runs on.
  static void Continue(frmBattleShips* w) {
    shell_test::Click(w->cmdCont(), QPoint(40, 12));
    ASSERT_TRUE(w->game().inPlay());
  }

  static void ClickCell(frmBattleShips* w, int row, int column) {
    shell_test::Click(w->fraZero(), frmBattleShips::CellCentre(row, column));
  }

  // Whether the cell's box shows that tile of the strip (-1: plain water).
  static bool Shows(frmBattleShips* w, int row, int column, int tile) {
    // The box starts one pixel inside the cell's pitch, which leaves out the line between cells.
    // Cell (0, 0) is therefore read from pixel (1, 1).
    const QImage shown = w->fraZero()->image().copy(
        QRect(frmBattleShips::kCellPitch * column + 1, frmBattleShips::kCellPitch * row + 1, kTileSide, kTileSide));
    QImage expected(kTileSide, kTileSide, shown.format());
    if (tile < 0) expected.fill(kWaterColor);
    else expected = picShips().copy(TileRect(tile)).convertToFormat(shown.format());
    return shown == expected;
  }

  // Lists the cells row by row, left to right, so the order is fixed for a given layout. A
  // negative ship number means water.
  static std::vector<std::pair<int, int>> ShipCells(const BattleshipsGame& game) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c)
        if (game.cell(r, c).ship >= 0) cells.emplace_back(r, c);
    return cells;
  }
  // Gives the first water cell in row order, or (-1, -1) if the grid had none.
  static std::pair<int, int> AWaterCell(const BattleshipsGame& game) {
    for (int r = 0; r < kSide; ++r)
      for (int c = 0; c < kSide; ++c)
        if (game.cell(r, c).ship < 0) return {r, c};
    return {-1, -1};
  }
};

TEST_F(BattleshipsWindowTest, LoadsSetUpBehindContinueWithTheClassicVariant) {
  frmBattleShips* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmBattleShips::kSize);
  EXPECT_TRUE(action("mnuClassic")->isChecked());
  EXPECT_TRUE(action("mnuHelpNumbers")->isChecked());
  EXPECT_FALSE(action("mnuSolution")->isEnabled());
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_TRUE(w->cmdCont()->isVisibleTo(w));
  EXPECT_FALSE(w->fraZero()->isEnabled());
  EXPECT_FALSE(w->colIm(0)->isVisibleTo(w));
  EXPECT_FALSE(child<QLabel>("lblZeroBRC")->isVisibleTo(w));
  EXPECT_EQ(w->lblMoves()->text(), "0");
  for (int type = 0; type < kShipCount; ++type) {
    EXPECT_TRUE(w->zhip(type)->isVisibleTo(w));
    EXPECT_EQ(w->zhip(type)->width(), kTileSide * kShipLength[type]);
  }
  EXPECT_EQ(w->zhip(4)->toolTip(), "Aircraft Carrier");
  EXPECT_TRUE(Shows(w, 0, 0, -1));
  shell_test::SaveShot(w, "battleships-start.png");

  // A click before "Continue" must not count as a shot, so the move count stays at 0.
  ClickCell(w, 4, 4);  // the field waits for "Continue"
  EXPECT_EQ(w->game().moves(), 0);
}

TEST_F(BattleshipsWindowTest, AClassicGameIsShotToItsEnd) {
  frmBattleShips* w = open();
  ASSERT_NE(w, nullptr);
  Continue(w);
  EXPECT_FALSE(w->cmdCont()->isVisibleTo(w));
  EXPECT_FALSE(w->mnuOptions()->isEnabled());
  EXPECT_TRUE(action("mnuSolution")->isEnabled());
  EXPECT_TRUE(w->colIm(0)->isVisibleTo(w));

  const BattleshipsGame& game = w->game();
  const auto [wr, wc] = AWaterCell(game);
  ClickCell(w, wr, wc);
  EXPECT_TRUE(Shows(w, wr, wc, kMissTile));
  EXPECT_TRUE(sounds->played.empty());

  // The carrier (ship 0) is hit cell by cell, then sinks.
  std::vector<std::pair<int, int>> carrier;
  for (const auto& at : ShipCells(game))
    if (game.cell(at.first, at.second).ship == 0) carrier.push_back(at);
  // The column's number is read before the first hit and checked right after it, because the
  // carrier's other cells may lie in the same column and lower it further.
  const int column = carrier[0].second;
  const int before = w->colIm(column)->text().toInt();
  ClickCell(w, carrier[0].first, carrier[0].second);
  EXPECT_TRUE(Shows(w, carrier[0].first, carrier[0].second, kHitTile));
  EXPECT_EQ(played(shell::SND_CLICK), 1);
  EXPECT_EQ(w->colIm(column)->text().toInt(), before - 1);
  for (std::size_t i = 1; i < carrier.size(); ++i) ClickCell(w, carrier[i].first, carrier[i].second);
  EXPECT_EQ(played(shell::SND_WATER), 1);
  // The legend numbers the ships differently from the game: the carrier is ship 0 in the model but
  // item 4 here.
  EXPECT_FALSE(w->zhip(4)->isVisibleTo(w));
  for (std::size_t part = 0; part < carrier.size(); ++part) {
    const auto [r, c] = carrier[part];
    // Sinking replaces the hit tiles with the picture of the ship's part that the model placed in
    // the cell.
    EXPECT_TRUE(Shows(w, r, c, TileOfCode(game.cell(r, c).placed))) << part;
  }
  shell_test::SaveShot(w, "battleships-classic-in-play.png");

  // This clicks the sunk carrier's cells again too. The total of five sinking sounds, one from
  // before and four new, shows that those repeated clicks sink nothing twice.
  for (const auto& [r, c] : ShipCells(game)) ClickCell(w, r, c);
  EXPECT_EQ(played(shell::SND_WATER), 5);
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(w->lblMoves()->text(), QString::number(game.moves()));
  EXPECT_FALSE(w->colIm(0)->isVisibleTo(w));
  shell_test::SaveShot(w, "battleships-classic-won.png");

  action("mnuNewGame")->trigger();
  EXPECT_TRUE(w->cmdCont()->isVisibleTo(w));
  EXPECT_TRUE(w->mnuOptions()->isEnabled());
  EXPECT_TRUE(Shows(w, carrier[0].first, carrier[0].second, TileOfCode(game.cell(carrier[0].first, carrier[0].second).placed)));
}

TEST_F(BattleshipsWindowTest, HelpingNumbersTurnedOffStayHidden) {
  frmBattleShips* w = open();
  ASSERT_NE(w, nullptr);
  // The option starts checked, so one trigger turns it off. It has to come before "Continue",
  // which disables the options menu.
  action("mnuHelpNumbers")->trigger();
  EXPECT_FALSE(action("mnuHelpNumbers")->isChecked());
  Continue(w);
  // The pair is copied, not bound by reference, because the vector it comes from is gone at the
  // end of this statement.
  const auto [r, c] = ShipCells(w->game()).front();
  // A hit changes the numbers, which must not bring the hidden labels back.
  ClickCell(w, r, c);
  for (int i = 0; i < kSide; ++i) EXPECT_FALSE(w->colIm(i)->isVisibleTo(w) || w->rowIm(i)->isVisibleTo(w)) << i;
}

TEST_F(BattleshipsWindowTest, ATwistGameIsMarkedToItsEnd) {
  frmBattleShips* w = open();
  ASSERT_NE(w, nullptr);
  action("mnuTwist")->trigger();
  EXPECT_TRUE(action("mnuTwist")->isChecked());
  EXPECT_FALSE(action("mnuClassic")->isChecked());
  Continue(w);
  EXPECT_TRUE(child<QLabel>("lblZeroBRC")->isVisibleTo(w));
  // The counter starts at the 17 ship cells and falls by one with a mark, whether or not the mark
  // is right.
  EXPECT_EQ(w->lblBRC()->text(), "17");

  const BattleshipsGame& game = w->game();
  const auto [wr, wc] = AWaterCell(game);
  ClickCell(w, wr, wc);
  EXPECT_TRUE(Shows(w, wr, wc, kHitTile));
  EXPECT_EQ(w->lblBRC()->text(), "16");
  // A second click on a marked cell takes the mark away, so the counter goes from 16 back to 17
  // and the water shows again.
  ClickCell(w, wr, wc);
  EXPECT_TRUE(Shows(w, wr, wc, -1));
  EXPECT_EQ(w->lblBRC()->text(), "17");

  const std::vector<std::pair<int, int>> ships = ShipCells(game);
  // Leaves out the last ship cell, so 16 of 17 are marked and the counter reads 1. Writing i + 1
  // keeps the unsigned bound from wrapping on an empty list.
  for (std::size_t i = 0; i + 1 < ships.size(); ++i) ClickCell(w, ships[i].first, ships[i].second);
  EXPECT_EQ(w->lblBRC()->text(), "1");
  // Compares two truth values, so it holds for either state of the row: the style must contain
  // #dc0000 exactly when the model calls the number red.
  EXPECT_EQ(w->rowIm(wr)->styleSheet().contains(QColor(220, 0, 0).name()), game.rowNumber(wr).red);
  shell_test::SaveShot(w, "battleships-twist-in-play.png");
  ClickCell(w, ships.back().first, ships.back().second);
  EXPECT_EQ(status(), ":-)");
  EXPECT_EQ(played(shell::SND_OVATION), 1);
  for (int type = 0; type < kShipCount; ++type) EXPECT_FALSE(w->zhip(type)->isVisibleTo(w)) << type;
  EXPECT_EQ(w->lblBRC()->text(), "0");
  shell_test::SaveShot(w, "battleships-twist-won.png");
}

TEST_F(BattleshipsWindowTest, TheSolutionShowsEveryShipAndClosesTheField) {
  frmBattleShips* w = open();
  ASSERT_NE(w, nullptr);
  Continue(w);
  const BattleshipsGame& game = w->game();
  const auto [wr, wc] = AWaterCell(game);
  // One miss is shot first, to check below that the solution leaves it on the field.
  ClickCell(w, wr, wc);
  action("mnuSolution")->trigger();
  EXPECT_EQ(status(), "Solution");
  EXPECT_FALSE(w->fraZero()->isEnabled());
  for (const auto& [r, c] : ShipCells(game)) EXPECT_TRUE(Shows(w, r, c, TileOfCode(game.cell(r, c).placed)));
  EXPECT_TRUE(Shows(w, wr, wc, kMissTile));
  shell_test::SaveShot(w, "battleships-solution.png");
}

}  // namespace
}  // namespace battleships
