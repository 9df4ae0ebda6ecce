// What the card table's labels and panels tell a player as hands of different games follow
// each other in one window: the trump label, the cut panel's choice, the score labels.
#include "corvane_window_fixture.h"
#include "corvane_window_loopback.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "net/card_direct_port.h"
#include "support/loopback_net_config.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using corvane::CardGame;
using corvane::frmCorvane;

class CorvaneLabelsTest : public corvane_test::CorvaneWindowFixture {
 protected:
  // The trump label as a player reads it: nothing while it is hidden or empty.
  QString trumpLabel() const {
    const auto* label = child<QLabel>("lblTrump");
    return label->isHidden() ? QString() : label->text();
  }
  // Starts a hand of the game with the computer playing both sides, the cut made.
  void startHand(frmCorvane* w, int game) {
    choose("Karticke", game);
    press("cmdStart");
    if (shown("picSplit")) press("cmdSplit");
    ASSERT_EQ(w->table().Game, static_cast<CardGame>(game));
  }
  // Picks up the tricks (and chooses a trump when asked) until the hand is over; the
  // trump label is read after every trick.
  void playToHandEnd(frmCorvane* w, const std::function<void()>& afterTrick = {}) {
    for (int step = 0; step < 200 && !shown("cmdCont") && !w->table().MatchOver; ++step) {
      if (corvane_test::ChooseOfferedTrump(w->table())) continue;
      if (w->table().TrickWaiting) {
        press("cmdNext");
        if (afterTrick) afterTrick();
      }
    }
  }
};

TEST_F(CorvaneLabelsTest, TressetteShowsNoTrumpAfterAHandOfBriscolaOrMadrassoInTheSameWindow) {
  for (const int before : {0, 2}) {
    SCOPED_TRACE(before);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    action("op26")->trigger();
    startHand(w, before);
    if (before == 0) EXPECT_TRUE(trumpLabel().startsWith(QStringLiteral("TRUMP:"))) << "Briscola's trump is named";
    playToHandEnd(w);
    action("op1")->trigger();  // New game
    startHand(w, 1);
    EXPECT_EQ(w->table().TrumpSuit, corvane::kNoTrump);
    EXPECT_EQ(trumpLabel(), QString());
    int tricks = 0;
    playToHandEnd(w, [&] {
      ++tricks;
      EXPECT_EQ(trumpLabel(), QString()) << "after trick " << tricks;
    });
    EXPECT_GE(tricks, 1);
    // Continue begins the next hand with the label still empty.
    if (shown("cmdCont")) {
      press("cmdCont");
      if (shown("picSplit")) press("cmdSplit");
      EXPECT_EQ(trumpLabel(), QString());
    }
    host.CloseGame();
  }
}

TEST_F(CorvaneLabelsTest, MadrassosTrumpLabelGoesWhenTheHandEnds) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  action("op26")->trigger();
  startHand(w, 2);
  bool named = false;
  playToHandEnd(w, [&] { named |= trumpLabel().startsWith(QStringLiteral("TRUMP:")); });
  EXPECT_TRUE(named) << "the trump (or none) was shown during the hand";
  ASSERT_TRUE(shown("cmdCont"));
  EXPECT_FALSE(shown("lblTrump"));
  shell_test::SaveShot(w, "corvane_madrasso_hand_end.png");
}

TEST_F(CorvaneLabelsTest, TressettesCutPanelNeverOffersTheTurnedTopCard) {
  frmCorvane* w = openCards();
  ASSERT_TRUE(w);
  // The computer's cut for the player in Briscola turned the top card; the list then moves
  // to Tressette, or was there already when the game is started.
  for (const bool listClicked : {true, false}) {
    SCOPED_TRACE(listClicked);
    choose("Karticke", listClicked ? 0 : 1);
    w->table().CutOption = corvane::kCutTurnTop;
    if (listClicked) choose("Karticke", 1);
    press("cmdStart");
    ASSERT_TRUE(shown("picSplit"));
    EXPECT_FALSE(child<QRadioButton>("Option3")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>("Option3")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    press("cmdSplit");
    EXPECT_TRUE(w->table().DeckCut);
    action("op1")->trigger();
  }
}

// The seat of each line the seat list marks as its turn ("(3) Player >> my turn": seat 2).
std::vector<int> MarkedSeats(const QString& list) {
  std::vector<int> seats;
  for (const QString& line : list.split(QLatin1Char('\n')))
    if (line.endsWith(QStringLiteral(" >> my turn"))) seats.push_back(line.mid(1, 1).toInt() - 1);
  return seats;
}

TEST_F(CorvaneLabelsTest, FourSeatsEachMarkOnlyTheSeatThatMovesAndNoneOnceTheHandIsOver) {
  corvane_loopback::Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  for (int seat = 3; seat >= 0; --seat) m[seat].press("cmdCont");
  int checks = 0, marked = 0;
  std::string failure;
  for (int round = 0; round < 2000 && failure.empty(); ++round) {
    bool moved = false;
    for (int seat = 0; seat < 4; ++seat) moved |= m[seat].act();
    corvane_loopback::Match::waitFor([] { return false; }, moved ? 5 : 30);
    if (m.all([](const corvane_loopback::Player& p) { return p.shown("cmdCont"); })) break;
    for (int seat = 0; seat < 4 && failure.empty(); ++seat) {
      const corvane::CardTable& t = m[seat].table();
      const auto* list = m[seat].child<QLabel>("igimena");
      if (list->isHidden() || t.NoGameRunning) continue;
      ++checks;
      const std::vector<int> seats = MarkedSeats(list->text());
      const std::vector<int> moving = t.TableCount < 4 ? std::vector<int>{(t.Leader + t.TableCount) % 4} : std::vector<int>{};
      marked += seats.empty() ? 0 : 1;
      if (seats != moving) failure = "seat " + std::to_string(seat) + " shows\n" + list->text().toStdString() + "\nwith " + m[seat].describe();
    }
  }
  EXPECT_EQ(failure, "");
  EXPECT_GT(checks, 40);
  EXPECT_GT(marked, 20);
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(m[seat].shown("cmdCont")) << "the hand is over";
    EXPECT_FALSE(m[seat].shown("igimena"));
    for (int p = 0; p < 4; ++p) EXPECT_FALSE(m[seat].shown(QStringLiteral("Koga%1").arg(p).toLatin1().constData()));
  }
}

std::string Box(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

TEST_F(CorvaneLabelsTest, TheMatchScoresKeepClearOfTheHandScoresInEveryWindowSize) {
  for (const char* language : {"lang1", "lang0"}) {
    for (int size = 0; size < 5; ++size) {
      SCOPED_TRACE(testing::Message() << language << " size " << size);
      frmCorvane* w = openCards();
      ASSERT_TRUE(w);
      action(language)->trigger();
      w->rezol_Click(size);
      press("cmdStart");
      // The widest figures each label may hold.
      w->table().HandPoints = {120, 120};
      w->table().MatchScore = {401, 388};
      w->table().HandScoreShown = true;
      w->table().UpdateScores();
      for (int side = 0; side < 2; ++side) {
        const QRect match = child<QLabel>(QStringLiteral("partija%1").arg(side).toLatin1().constData())->geometry();
        for (const QString& name : {QStringLiteral("Label%1").arg(2 - side), QStringLiteral("punti%1").arg(side)}) {
          const auto* hand = child<QLabel>(name.toLatin1().constData());
          ASSERT_TRUE(!hand->isHidden()) << name.toStdString();
          EXPECT_FALSE(match.intersects(hand->geometry())) << name.toStdString() << " meets the match score of side " << side << ": "
                                                     << Box(hand->geometry()) << " and " << Box(match);
          EXPECT_TRUE(w->rect().contains(hand->geometry())) << name.toStdString();
        }
        EXPECT_TRUE(w->rect().contains(match)) << side;
      }
      shell_test::SaveShot(w, QStringLiteral("corvane_scores_%1_size%2.png").arg(language).arg(size).toLatin1().constData());
      host.CloseGame();
    }
  }
}

TEST_F(CorvaneLabelsTest, ThePortPanelsAutomaticallyBoxFollowsTheUpnpSettingFromTheLoad) {
  const shell_test::ScopedNetConfig loopback(shell_test::LoopbackNetConfig());
  net::InstallCardDirectPorts();  // the program's own port, with its connection panel
  for (const bool upnp : {false, true}) {
    SCOPED_TRACE(upnp);
    corvane::SaveCheck(QStringLiteral("Tpnp2"), upnp);
    frmCorvane* w = openCards();
    ASSERT_TRUE(w);
    EXPECT_EQ(action("tpnp")->isChecked(), upnp);
    child<QCheckBox>("Check1")->setChecked(true);  // the host defines its own port
    choose("pm", 1);
    press("cmdStart");
    const auto* automatic = child<QCheckBox>("Check2");
    EXPECT_EQ(automatic->isChecked(), upnp);
    EXPECT_EQ(!child<QWidget>("Label16")->isHidden(), !upnp) << "\"Port: \" shows when the port is typed";
    shell_test::SaveShot(w, upnp ? "corvane_port_automatic.png" : "corvane_port_manual.png");
    action("tpnp")->trigger();
    EXPECT_EQ(automatic->isChecked(), !upnp) << "the menu still moves it";
    host.CloseGame();
  }
  net::SetCardNetPortFactory({});
}

}  // namespace
