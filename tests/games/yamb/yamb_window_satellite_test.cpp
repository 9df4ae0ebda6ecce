// The satellite window beside the Yamb table: whose table it shows, its title before and
// during a game, its grey cells, and its redraws with the language and after a test.
#include "games/yamb/yamb/yamb_satellite_window.h"
#include "shell/art/picture_surface.h"
#include "yamb_window_fixture.h"

#include <QAction>
#include <gtest/gtest.h>

namespace yamb {

namespace {

TEST(YambSatellitePlayer, ShowsThePlayerBeforeOrTheOneChosen) {
  struct Case {
    int current, players, choice, shown;
  };
  // A choice of -1 means the player before the current one, wrapping round: player 1 of 2 shows 2,
  // and a lone player shows 1. Other choices count from zero, so 1 shows player 2. In the last
  // case choice 3 is past the end of three players, and the view falls back to the player before
  // 2.
  for (const Case& c : {Case{1, 2, -1, 2}, Case{2, 2, -1, 1}, Case{1, 1, -1, 1}, Case{4, 5, -1, 3}, Case{1, 3, 1, 2},
                        Case{2, 3, 0, 1}, Case{2, 3, 3, 1}})
    EXPECT_EQ(frmSatellite::PlayerShownFor(c.current, c.players, c.choice), c.shown)
        << c.current << " of " << c.players << ", chosen " << c.choice;
}

class YambSatelliteTest : public yamb_test::YambWindowFixture {
 protected:
  // The menu entry is a switch, so this must be called while the satellite is closed; a second
  // trigger would close it.
  void ShowSatellite() {
    action("sjs")->trigger();
    ASSERT_NE(window->satellite(), nullptr);
  }
  // The colour in the middle of a cell of the satellite's table.
  QColor SatelliteCell(int cell) {
    const shell::PictureSurface& s = window->satellite()->picMainTableS();
    // The smaller of the two ratios is the one at which the whole table fits without distortion.
    // At half size, a cell centred at (100, 60) is sampled at (50, 30).
    const double scale = std::min(double(s.width()) / frmYamb::kTableSize.width(), double(s.height()) / frmYamb::kTableSize.height());
    const QPointF at = QPointF(frmYamb::CellPlace(cell).center()) * scale;
    return s.image().pixelColor(at.toPoint());
  }
};

TEST_F(YambSatelliteTest, FollowsTheTurnAndTitlesTheTable) {
  action("brig1")->trigger();
  // Human players keep the game waiting at the first turn, so the player on turn is still 1 when
  // it is checked.
  for (int slot = 0; slot < 2; ++slot) g().playerType[std::size_t(slot)] = 'H';
  window->lang(0);
  ShowSatellite();
  frmSatellite& s = *window->satellite();
  EXPECT_FALSE(s.isHidden());
  EXPECT_EQ(s.size(), frmSatellite::kSize);
  // QRect::right() is the last pixel inside the rectangle, so equal values mean that the two
  // windows share one column.
  EXPECT_EQ(s.geometry().right(), window->geometry().left()) << "one pixel over the window's left edge";
  EXPECT_EQ(s.title(), QStringLiteral("Satellite view."));
  EXPECT_FALSE(s.totalShown());
  window->lang(1);
  EXPECT_EQ(s.title(), QStringLiteral("Satelit pogled.")) << "the language switch redraws it";
  window->lang(0);
  window->cmdRollDices();
  Settle();
  ASSERT_EQ(g().gYambCurPlayer, 1);
  EXPECT_EQ(s.shownPlayer(), 2);
  EXPECT_EQ(s.title(), QString::fromStdString(window->turns().names[1]));
  EXPECT_TRUE(s.totalShown());
  window->imetab2(0);
  EXPECT_EQ(s.shownPlayer(), 1) << "the player chosen in its View menu";
  EXPECT_EQ(action("imetab2_6")->text(), QStringLiteral("Previous player"));
  action("sjs")->trigger();
  // The window gives up its satellite on closing, so the reference s must not be used from here
  // on.
  EXPECT_EQ(window->satellite(), nullptr);
}

TEST_F(YambSatelliteTest, OnePlayerSeesTheOwnTableWithItsGreyCells) {
  action("brig0")->trigger();
  window->pok(1);                 // the bottom-up column off
  window->Opis(kPoker);           // the Poker row left out
  ShowSatellite();
  frmSatellite& s = *window->satellite();
  EXPECT_EQ(s.shownPlayer(), 1);
  EXPECT_EQ(SatelliteCell(CellOf(1, kOnes)), QColor(64, 64, 64)) << "column off";
  EXPECT_EQ(SatelliteCell(CellOf(2, kPoker)), QColor(64, 64, 64)) << "row left out";
  // A cell in neither the closed column nor the left-out row stays white, which shows that the
  // grey is not spread over the whole table.
  EXPECT_EQ(SatelliteCell(CellOf(2, kOnes)), QColor(Qt::white));
}

TEST_F(YambSatelliteTest, AfterATestItStopsDrawingUntilNewGame) {
  ShowSatellite();
  frmSatellite& s = *window->satellite();
  window->krugs(0);
  Settle();
  ASSERT_TRUE(window->gYambTestDone);
  const int redraws = s.redraws();
  // The language switch and showing a player's table would normally redraw the satellite; the
  // unchanged counter shows that both are held back after a test.
  window->lang(1);
  window->ShowPlayerTable(1);
  EXPECT_EQ(s.redraws(), redraws);
  EXPECT_FALSE(action("sjs")->isEnabled());
  window->opcija0();
  EXPECT_GT(s.redraws(), redraws) << "the next redraw after New Game";
  // The title is in the language chosen while drawing was stopped, so the redraw uses the current
  // settings and not the old ones.
  EXPECT_EQ(s.title(), QStringLiteral("Satelit pogled."));
}

}  // namespace

}  // namespace yamb
