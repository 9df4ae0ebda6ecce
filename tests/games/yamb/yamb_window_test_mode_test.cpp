// The test mode: the counters and bands, a whole run on the real window with the players
// restored, New Game in the middle of a run, and the event loop turning meanwhile.
#include "yamb_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace yamb {

namespace {

TEST(YambTestCounters, BandsSharesAndEqualTotals) {
  TestCounters c;
  // The totals try each limit from both sides: 1100 falls in the first band, 1099 and 975 in the
  // second, 974 and 900 in the third, 899 and 0 in the last.
  for (int total : {1100, 1099, 975, 974, 900, 899, 0}) c.Count(total);
  EXPECT_EQ(c.bands, (std::array<int, 4>{1, 2, 2, 2}));
  EXPECT_EQ(c.lowest, 0);
  EXPECT_EQ(c.highest, 1100);
  EXPECT_EQ(c.Share(0), 14) << "100 / 7 rounds down";
  EXPECT_EQ(c.Share(1), 28);
  TestCounters same;
  // Count() tells whether the total is at least the best so far, so 777 counts as a best three
  // times and 776 after it does not.
  for (int game = 0; game < 3; ++game) EXPECT_TRUE(same.Count(777)) << "an equal total is a new best: " << game;
  EXPECT_EQ(same.lowest, 777);
  EXPECT_EQ(same.highest, 777);
  EXPECT_DOUBLE_EQ(same.average, 777);
  EXPECT_FALSE(same.Count(776));
}

class YambTestModeTest : public yamb_test::YambWindowFixture {};

TEST_F(YambTestModeTest, TwentyFiveRoundsAndThePlayersBack) {
  action("brig1")->trigger();
  // The reverse of a fresh window's C and H, so that a run which put back the defaults instead of
  // the saved players would be noticed.
  g().playerType = {'H', 'C', 'H', 'H', 'H'};
  const auto names = window->turns().names;
  // Only the sounds from here on are compared, whatever the set-up played.
  const std::size_t soundsBefore = sounds->played.size();
  action("krugs0")->trigger();
  // Checked before Settle(), since the run has then only begun and these menus are closed just
  // while it lasts.
  EXPECT_TRUE(window->testRunning());
  EXPECT_FALSE(MenuEnabled("zizi"));
  EXPECT_FALSE(MenuEnabled("nop"));
  Settle();
  EXPECT_EQ(std::vector<int>(sounds->played.begin() + std::ptrdiff_t(soundsBefore), sounds->played.end()),
            std::vector<int>{shell::SND_OVER})
      << "the test games are silent, its end is not";
  const TestCounters& c = window->testCounters();
  EXPECT_EQ(c.games, 25);
  EXPECT_EQ(c.bands[0] + c.bands[1] + c.bands[2] + c.bands[3], 25);
  // With 25 games each one is worth 4 percent, so here the shares lose nothing by rounding.
  for (int band = 0; band < 4; ++band) EXPECT_EQ(c.Share(band), 100 * c.bands[std::size_t(band)] / 25);
  EXPECT_LE(c.lowest, int(c.average));
  EXPECT_LE(int(c.average), c.highest);
  EXPECT_EQ(window->testBestGame().TotalOf(1), c.highest) << "the table shows the best game";
  EXPECT_GE(window->testRedraws(), 1);
  EXPECT_EQ(g().gYambPlayers, 2);
  EXPECT_EQ(g().playerType[0], 'H');
  EXPECT_EQ(g().playerType[1], 'C');
  EXPECT_EQ(window->turns().names, names);
  EXPECT_EQ(window->testRounds, 25);
  EXPECT_EQ(child<QLabel>("Round")->text(), QStringLiteral("  Round: 25 / 25"));
  const int beeps = sounds->beeps;
  // The beep is the refusal. New Game then takes the round count from 25 back to 1 and clears the
  // mark of a finished test.
  window->cmdRollDices();
  EXPECT_EQ(sounds->beeps, beeps + 1) << "a finished test plays on only after New Game";
  window->opcija0();
  EXPECT_EQ(window->testRounds, 1);
  EXPECT_FALSE(window->gYambTestDone);
}

TEST_F(YambTestModeTest, TheThrowLabelNamesTheVariantsSkill) {
  const char* captions[] = {"5 dices, skill normal", "5 dices, skill easy", "6 dices, skill normal", "6 dices, skill easy"};
  for (int item = 0; item < 4; ++item) {
    // A finished test does not go on by itself, so each variant needs a New Game before its run.
    window->opcija0();
    action(QStringLiteral("gata%1").arg(item).toLatin1().constData())->trigger();
    action("krugs0")->trigger();
    Settle();
    EXPECT_EQ(child<QLabel>("bacio")->text(), QString::fromLatin1(captions[item]));
    EXPECT_EQ(child<QLabel>("Ime")->text(), QStringLiteral("Testing"));
  }
  shell_test::SaveShot(window, "yamb_test_mode_over.png");
  action("lang1")->trigger();
  EXPECT_EQ(child<QLabel>("bacio")->text(), QStringLiteral("6 dices, skill easy")) << "the caption has no Croatian";
  EXPECT_EQ(child<QLabel>("Ime")->text(), QStringLiteral("Testiranje"));
}

TEST_F(YambTestModeTest, NewGameEndsARunAndShowsNoResults) {
  action("krugs9")->trigger();
  // Three passes start the run without finishing it, so New Game really comes in the middle.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  ASSERT_TRUE(window->testRunning());
  window->opcija0();
  // Read before Settle(), while the run's count may still stand; after it the count must be 0.
  const int played = window->testRound();
  Settle();
  EXPECT_FALSE(window->testRunning());
  EXPECT_FALSE(window->gYambTestDone);
  // The games played before New Game are dropped, not shown as a short run.
  EXPECT_EQ(window->testCounters().games, 0);
  EXPECT_EQ(window->testRound(), 0);
  EXPECT_LT(played, 50000);
  EXPECT_EQ(g().gYambPlayers, 2) << "the two players of a fresh window are back";
  EXPECT_TRUE(MenuEnabled("zizi"));
}

TEST_F(YambTestModeTest, FiveThousandRoundsLeaveTheEventLoopTurning) {
  int ticks = 0;
  QTimer timer;
  // A timer of interval 0 fires whenever the event loop gets its turn, so the ticks count how
  // often the run gave way.
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    // repaint() draws at once, so the window is also painted between the batches of a running
    // test.
    window->repaint();
  });
  timer.start();
  action("krugs6")->trigger();
  Settle();
  timer.stop();
  EXPECT_EQ(window->testCounters().games, 5000);
  // Between n batches lie n - 1 gaps: a batch of 50 games, for example, would make 100 batches and
  // ask for at least 99 ticks.
  EXPECT_GE(ticks, 5000 / frmYamb::kTestGamesPerStep - 1) << "a turn of the loop between two batches";
}

}  // namespace

}  // namespace yamb
