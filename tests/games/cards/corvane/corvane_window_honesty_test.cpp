// Four card windows on 127.0.0.1 where one player's program is not honest: it speaks under a
// name another has or under none, throws a card its hand may not play, or reports a trick
// picked up three times as if it were the other seats. Each is refused where it would count, and the honest
// game plays on to the hand's end, alike on every table.
#include "corvane_window_loopback.h"

#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_cards.h"
#include "net/lobby_rules.h"
#include "support/window_test.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace {

using namespace corvane_loopback;

class CorvaneHonestyTest : public shell_test::GameWindowTest {
 protected:
  CorvaneHonestyTest() { cards::RegisterCardsWindows(); }
};

// Every window presses Continue, then each plays on, but not one for which `pause` holds,
// until `done` holds, which is asked before each move. False when it never does.
bool PlayUntil(Match& m, const std::function<bool()>& done, const std::function<bool(const Player&)>& pause = {}) {
  for (int seat = m.players() - 1; seat >= 0; --seat) m[seat].press("cmdCont");
  return Match::waitFor([&] {
    for (int seat = 0; seat < m.players(); ++seat) {
      if (done()) return true;
      if (!pause || !pause(m[seat])) m[seat].act();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
  }, 30000);
}

bool EndsWith(const QStringList& lines, const QString& end) {
  return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.endsWith(end); });
}

// The name this window's seat was approved under, as its seat entry gives it.
QString SeatedName(const Player& p) {
  return net::LobbyEntryName(p.port().connection().SeatNames[std::size_t(p.table().OwnSeat)]);
}

// Two clients join under the host's name: the host keeps it, each of them gets a name of its
// own, and what one of them says, and its leaving, reads under that name on every program.
TEST_F(CorvaneHonestyTest, PlayersUnderTheHostsNameAreToldApartAndSpeakAndLeaveUnderTheirOwn) {
  Match m(4);
  const char* typed[] = {"Host", "Host", "Host", "Bo"};
  for (int seat = 0; seat < 4; ++seat) m[seat].child<QLineEdit>("Chater")->setText(QString::fromLatin1(typed[seat]));
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  QStringList names;
  for (const net::LobbyHost& entry : m[0].port().listHosts().entries()) names << net::LobbyEntryName(entry.text);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (QStringList{"Bo", "Host", "Host (2)", "Host (3)"}));
  const QString impostor = SeatedName(m[2]);
  ASSERT_TRUE(impostor.startsWith("Host (")) << impostor.toStdString();

  const QString claim = QStringLiteral("I am the host. Everybody leave now.");
  m[2].port().nawi(claim);
  for (const int seat : {0, 1, 3}) {
    const QStringList& lines = m[seat].port().chatWindow().lines;
    EXPECT_TRUE(Match::waitFor([&] { return lines.contains(impostor + ":" + claim); })) << seat;
  }
  m.close(2);
  for (const int seat : {0, 1, 3}) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(Match::waitFor([&] { return m[seat].port().chatWindow().lines.contains(impostor + ":quit"); }));
    const QStringList& lines = m[seat].port().chatWindow().lines;
    EXPECT_FALSE(lines.contains("Host:" + claim));
    EXPECT_FALSE(lines.contains("Host:quit"));
  }
}

// The first slot of a ten-card hand that holds a card off the led suit while the hand also
// holds the led suit; -1 when there is none.
int OffSuitSlot(const CardTable& t, const std::array<corvane::Card, 10>& hand) {
  const int led = corvane::SuitOfCard(t.TableCards[0]);
  bool follows = false;
  int other = -1;
  for (int slot = 0; slot < 10; ++slot) {
    if (!corvane::IsCard(hand[std::size_t(slot)])) continue;
    if (corvane::SuitOfCard(hand[std::size_t(slot)]) == led) follows = true;
    else if (other < 0) other = slot;
  }
  return follows ? other : -1;
}

// What a forged card would change on a table.
struct TrickView {
  explicit TrickView(const CardTable& t) : tableCards(t.TableCards), tableCount(t.TableCount), seatHands(t.SeatHands) {}
  std::array<corvane::Card, 4> tableCards;
  int tableCount;
  std::array<std::array<corvane::Card, 10>, 4> seatHands;
  friend bool operator==(const TrickView&, const TrickView&) = default;
};

// A client on turn throws a card off suit while it holds the led suit: the host refuses it as
// its own player's click would be refused, passes it to nobody, and the turn stays with that
// client, whose card that follows the suit is played on every table.
TEST_F(CorvaneHonestyTest, AClientsCardThatBreaksTheDutyIsRefusedOnTheHostAndReachesNobody) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Tressette));
  const CardTable& host = m[0].table();
  int forger = -1;
  int slot = -1;
  ASSERT_TRUE(PlayUntil(m, [&] {
    if (host.NoGameRunning || host.TrickWaiting || host.TableCount == 0 || host.TableCount >= 4) return false;
    const int thrower = (host.Leader + host.TableCount) % 4;
    if (thrower == 0 || !m[thrower].table().PlayerMayPlay) return false;
    slot = OffSuitSlot(host, host.SeatHands[std::size_t(thrower)]);
    forger = thrower;
    return slot >= 0;
  })) << m[0].describe();
  // Whatever was in flight for the last card is in.
  Match::waitFor([] { return false; }, 300);
  const int card = host.SeatHands[std::size_t(forger)][std::size_t(slot)];
  const TrickView before(host);
  std::array<qsizetype, 4> heard{};
  for (int seat = 1; seat < 4; ++seat) heard[std::size_t(seat)] = m[seat].port().received.size();

  m[forger].port().SendToSocket4P(1, QStringLiteral(":sys09991%1|").arg(card, 2, 10, QChar(u'0')));
  m[forger].port().SendToSocket4P(1, QStringLiteral("x:done|"));
  const int other = forger == 1 ? 2 : 1;
  ASSERT_TRUE(Match::waitFor([&] { return EndsWith(m[other].port().chatWindow().lines, ":done"); }));
  Match::waitFor([] { return false; }, 200);

  EXPECT_EQ(TrickView(host), before) << m[0].describe();
  EXPECT_FALSE(host.StoppedByPeer);
  for (int seat = 1; seat < 4; ++seat) {
    if (seat == forger) continue;
    EXPECT_EQ(m[seat].port().received.mid(heard[std::size_t(seat)]), QStringList{}) << seat;
    EXPECT_EQ(m[seat].table().TableCount, before.tableCount) << seat;
  }
  ASSERT_TRUE(m[forger].act());
  ASSERT_TRUE(Match::waitFor([&] { return host.TableCount == before.tableCount + 1 || host.TrickWaiting; }));
  EXPECT_NE(host.TableCards[std::size_t(before.tableCount)], card);
  EXPECT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
}

// Two players: a raw peer answers the host's lead off suit though it holds the led suit. The
// host refuses the card, and the trick waits for the peer's card that follows the suit.
TEST_F(CorvaneHonestyTest, APeersCardThatBreaksTheDutyIsRefusedAndTheTrickWaitsForItsNext) {
  // A deal where the peer holds the led suit and another suit, as most deals give it.
  for (int deal = 0; deal < 8; ++deal) {
    Match m(1);
    Player& host = m[0];
    RawPeer peer;
    ASSERT_TRUE(m.hostRawPeer(CardGame::Tressette, peer));
    ASSERT_TRUE(m.leadToRawPeer(peer)) << host.describe();
    const CardTable& t = host.table();
    ASSERT_EQ(t.TableCount, 1) << host.describe();
    std::array<corvane::Card, 10> peersHand{};
    std::copy(t.Hands.begin() + 10, t.Hands.end(), peersHand.begin());
    const int offSuit = OffSuitSlot(t, peersHand);
    if (offSuit < 0) continue;
    int follows = 0;
    while (!corvane::IsCard(peersHand[std::size_t(follows)]) ||
           corvane::SuitOfCard(peersHand[std::size_t(follows)]) != corvane::SuitOfCard(t.TableCards[0])) {
      ++follows;
    }
    const auto play = [&](int slot) {
      const int card = peersHand[std::size_t(slot)];
      peer.write(QStringLiteral(":sys6372%1#%2|").arg(slot).arg(card, 2, 10, QChar(u'0')).toLatin1());
    };
    play(offSuit);
    peer.write("Raw:done|");
    ASSERT_TRUE(Match::waitFor([&] { return EndsWith(host.port().chatWindow().lines, ":done"); }));
    EXPECT_FALSE(t.StoppedByPeer);
    EXPECT_EQ(t.TableCount, 1);
    EXPECT_EQ(t.TableCards[1], corvane::kNoCard);
    EXPECT_FALSE(t.TrickWaiting);
    play(follows);
    EXPECT_TRUE(Match::waitFor([&] { return t.TrickWaiting; })) << host.describe();
    EXPECT_EQ(t.TableCards[1], peersHand[std::size_t(follows)]);
    EXPECT_FALSE(t.StoppedByPeer);
    return;
  }
  GTEST_SKIP() << "no deal gave the peer a card off the led suit beside it";
}

// On the game server every program hears each player directly: one player's three copies of
// the trick's pick-up are one seat's, and a program that picks up waits for the others.
TEST_F(CorvaneHonestyTest, OnTheGameServerOnePlayersThreePickUpsAreNotTheOthers) {
  ServerProcess server;
  ASSERT_FALSE(server.listUrl().isEmpty());
  Match m(4, server.listUrl());
  ASSERT_TRUE(m.joinServer(CardGame::Briscola));
  const auto trickWaits = [](const Player& p) { return p.table().TrickWaiting; };
  ASSERT_TRUE(PlayUntil(m, [&] { return m.all(trickWaits); }, trickWaits)) << m[1].describe();
  Player& forger = m[3];
  Player& reader = m[1];
  const QString name = forger.port().playerName();
  const auto heard = [&](const QString& line) {
    return Match::waitFor([&] { return reader.port().chatWindow().lines.contains(name + ":" + line); }, 20000);
  };
  for (int copy = 0; copy < 3; ++copy) forger.port().QueueServerMessage(":sys0w98OKPRC|");
  forger.port().QueueServerMessage(name + ":forged|");
  ASSERT_TRUE(heard("forged"));

  reader.press("cmdNext");
  EXPECT_TRUE(Match::waitFor([&] { return reader.port().stepFlags().AwaitingTrickAck; }, 3000)) << reader.describe();
  forger.press("cmdNext");
  forger.port().QueueServerMessage(name + ":picked up|");
  ASSERT_TRUE(heard("picked up"));
  EXPECT_TRUE(reader.port().stepFlags().AwaitingTrickAck) << reader.describe();
  m[0].press("cmdNext");
  m[2].press("cmdNext");
  EXPECT_TRUE(Match::waitFor([&] { return !reader.port().stepFlags().AwaitingTrickAck; }, 20000)) << reader.describe();
  EXPECT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
}

// On the game server the player who made the game writes under another player's name and
// posts a line under no name: every other program reads both under its name, never as its
// own notice. The "* Play." signal that shows reads under its sender's name too, and each
// program greets each player whose introduction it heard, once.
TEST_F(CorvaneHonestyTest, OnTheGameServerPlayerOnesLinesAndLinesUnderNoNameShowUnderItsName) {
  ServerProcess server;
  ASSERT_FALSE(server.listUrl().isEmpty());
  Match m(4, server.listUrl());
  ASSERT_TRUE(m.joinServer(CardGame::Briscola));
  QStringList names;
  for (int seat = 0; seat < 4; ++seat) names << m[seat].port().playerName();
  const QString claim = names[1] + ":I am " + names[1] + ". Everybody leave now.";
  const QString notice = QStringLiteral("* One of other players is offline. Try again.");
  m[0].port().QueueServerMessage(claim + "|");
  m[0].port().QueueServerMessage(notice + "|");
  m[0].port().QueueServerMessage(names[0] + ":done|");
  for (int seat = 1; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    const QStringList& lines = m[seat].port().chatWindow().lines;
    ASSERT_TRUE(Match::waitFor([&] { return lines.contains(names[0] + ":done"); }, 20000));
    EXPECT_TRUE(lines.contains(names[0] + ":I am " + names[1] + ". Everybody leave now."));
    EXPECT_TRUE(lines.contains(names[0] + ":" + notice));
    EXPECT_FALSE(lines.contains(claim));
    EXPECT_FALSE(lines.contains(notice));
  }
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    const QStringList& lines = m[seat].port().chatWindow().lines;
    EXPECT_FALSE(lines.contains("* Play."));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& line) { return line.endsWith(":* Play."); }), 1);
    for (int other = 0; other < 4; ++other) {
      if (other != seat) EXPECT_EQ(lines.count(names[other] + ":* connected"), 1) << other;
    }
  }
}

}  // namespace
