// Card windows playing one another over real sockets on 127.0.0.1, each with its own port:
// the connection panel links them, and whole hands and matches end alike on every table.
#include "corvane_window_loopback.h"

#include "games/cards/cards_windows.h"
#include "net/card_direct_port.h"
#include "net/lobby_rules.h"
#include "support/window_test.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

using namespace corvane_loopback;

// Registers the card windows before the test body runs, because a Player looks its game up by
// title and could not open it otherwise. Each test builds its own Match, so no table, port or
// socket is carried from one to the next.
class CorvaneLoopbackTest : public shell_test::GameWindowTest {
 protected:
  CorvaneLoopbackTest() { cards::RegisterCardsWindows(); }
};

// The window stopped with its message, which the raw peer hears, and is at its start screen.
void ExpectStoppedAndPeerTold(const Player& p, const RawPeer& peer) {
  // An ASSERT that fails in here ends only this helper, not the test that called it, so the
  // caller's later checks still run. The description printed shows where the window stood instead.
  ASSERT_TRUE(Match::waitFor([&] { return p.table().StoppedByPeer; })) << p.describe();
  const QByteArray message = QByteArray::fromStdString(p.table().StopMessage);
  // Every byte array contains an empty one, so without this check the search in what the peer
  // heard would pass on no message at all.
  ASSERT_FALSE(message.isEmpty());
  EXPECT_TRUE(Match::waitFor([&] { return peer.heard().contains(message); })) << peer.heard().toStdString();
  EXPECT_TRUE(p.shown("picIsland")) << "back at the start screen";
}

// Covers the shortest full path: link, roles, one hand, equal tables. playHand() also succeeds
// when a window stops, which is why anyStopped() is checked after it and prints both stop
// messages.
TEST_F(CorvaneLoopbackTest, TwoWindowsLinkThroughTheConnectionPanelAndPlayAHandAlike) {
  Match m(2);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  EXPECT_TRUE(m[0].port().connection().IsHost);
  EXPECT_FALSE(m[1].port().connection().IsHost);
  EXPECT_TRUE(m[0].table().ThisComputerIsServer);
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped()) << m[0].table().StopMessage << m[1].table().StopMessage;
  EXPECT_TRUE(TablesAgree(m));
  // The hand ends with its last trick, or once a side has passed the half (On victory break).
  const auto& points = m[0].table().HandPoints;
  // The cards are worth 120 points together. A hand played out passes even at 60 to 60, as the sum
  // is 120; one broken off at 61 to 30 sums to 91 and passes because 61 is over the half.
  EXPECT_TRUE(points[0] + points[1] == 120 || std::max(points[0], points[1]) > 60) << points[0] << "+" << points[1];
}

TEST_F(CorvaneLoopbackTest, FourWindowsTakeTheirSeatsAndPlayAHandAlike) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Tressette));
  for (int seat = 0; seat < 4; ++seat) {
    // Seat numbers match the indexes only because connectDirect() lets the clients in one after
    // the other.
    EXPECT_EQ(m[seat].table().OwnSeat, seat) << seat;
    for (int other = 0; other < 4; ++other) {
      // Entries hold more than the bare name, so the name is taken out of them before it is
      // compared. All sixteen pairs are tested, each player's own entry included.
      const QString& entry = m[seat].port().connection().SeatNames[static_cast<std::size_t>(other)];
      EXPECT_EQ(net::LobbyEntryName(entry), m[other].port().playerName()) << seat << " lists " << other;
    }
  }
  // In the hand each table names the four players by seat beside it.
  ASSERT_TRUE(m.playIntoHand());
  for (int seat = 0; seat < 4; ++seat) {
    // The label counts seats from 1: the player at index 0 must appear as "(1) " followed by the
    // name.
    const QString names = m[seat].child<QLabel>("igimena")->text();
    for (int other = 0; other < 4; ++other) {
      EXPECT_TRUE(names.contains(QStringLiteral("(%1) ").arg(other + 1) + m[other].port().playerName())) << seat << ": " << names.toStdString();
    }
  }
  // Finishes the hand that playIntoHand() began. Its presses on Continue do nothing where the
  // button is hidden, so no second hand is started.
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
}

// Each case gets its own Match, which is gone with its sockets and port factory before the next
// begins. The text in where names the case, as a failure inside the loop would not tell which one
// it was.
TEST_F(CorvaneLoopbackTest, WholeMatchesEndAlikeOnEveryTable) {
  struct Case {
    int players;
    CardGame game;
  };
  for (const Case c : {Case{2, CardGame::Briscola}, Case{2, CardGame::Tressette}}) {
    const std::string where = std::to_string(c.players) + " players, game " + std::to_string(static_cast<int>(c.game));
    Match m(c.players);
    ASSERT_TRUE(m.connectDirect(c.game)) << where;
    ASSERT_TRUE(m.playMatch()) << where;
    // playMatch() returns success on a stop too, so the end of the match is proved only by this
    // check and the next one together.
    EXPECT_FALSE(m.anyStopped()) << where;
    EXPECT_TRUE(m.all([](const Player& p) { return p.table().MatchOver && p.table().GameOverShown; })) << where;
  }
}

// Runs four windows through the seat approval and then hand after hand, with the tables compared
// after each. The default limit of 60 hands keeps a match that never reaches its target from
// running on.
TEST_F(CorvaneLoopbackTest, AWholeFourPlayerMatchEndsAlikeOnEveryTable) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Madrasso));
  ASSERT_TRUE(m.playMatch());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(m.all([](const Player& p) { return p.table().MatchOver && p.table().GameOverShown; }));
}

// Looks at the host after its only peer has gone. The status and the start screen are waited for,
// as both depend on the closed socket being noticed in the event loop.
TEST_F(CorvaneLoopbackTest, ThePeersCloseMidHandShowsConnectionClosedAndACleanStartScreen) {
  Match m(2);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  ASSERT_TRUE(m.playIntoHand());
  m.close(1);
  ASSERT_TRUE(Match::waitFor([&] { return m[0].port().chatWindow().status.kind == net::ConnectionStatus::Kind::ConnectionClosed; }));
  ASSERT_TRUE(Match::waitFor([&] { return m[0].shown("picIsland"); }));
  shell_test::SaveShot(m[0].window, "corvane_net_connection_closed.png");
  const CardTable& t = m[0].table();
  EXPECT_TRUE(t.NoGameRunning);
  // The host was to move when playIntoHand() returned, so a false PlayerMayPlay here means that
  // the flag was really cleared, not that it had never been set.
  EXPECT_FALSE(t.PlayerMayPlay || t.TrickWaiting);
  EXPECT_FALSE(m[0].shown("Drzim0") || m[0].shown("cmdNext"));
  EXPECT_FALSE(m[0].port().connection().PeerSocketConnected);
}

// Breaks a hand off after two tricks, so there are cards, tricks and step flags to clear, and then
// plays a new hand over the same link. Leftovers on either side would show as a stall, a stop or
// unequal tables.
TEST_F(CorvaneLoopbackTest, NewGameFromTheHostMidHandBringsBothBackAndTheNextHandPlays) {
  Match m(2);
  ASSERT_TRUE(m.connectDirect(CardGame::Tressette));
  ASSERT_TRUE(m.playIntoHand(2));
  m[0].window->findChild<QAction*>(QStringLiteral("op1"))->trigger();
  ASSERT_TRUE(Match::waitFor([&] { return m.all([](const Player& p) { return p.table().NoGameRunning && p.shown("picIsland"); }); }));
  for (int seat = 0; seat < 2; ++seat) {
    const CardTable& t = m[seat].table();
    EXPECT_FALSE(t.PlayerMayPlay || t.TrickWaiting || t.StoppedByPeer) << seat;
    // Equal to a freshly made set of flags: a Continue or cut still marked from the broken hand
    // would count as already done in the next one.
    EXPECT_EQ(m[seat].port().stepFlags().local, net::LocalStepFlags{}) << seat;
    EXPECT_EQ(t.MatchScore, (std::array<std::int16_t, 2>{0, 0})) << seat;
  }
  // Clients press Start before the host, the same order in which playHand() presses Continue.
  for (int seat = 1; seat >= 0; --seat) m[seat].press("cmdStart");
  ASSERT_TRUE(Match::waitFor([&] { return m.all([](const Player& p) { return p.shown("cmdCont"); }); }));
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
}

// The four-player counterpart, which differs after the restart: the links are kept, but the seats
// have to be approved a second time before Continue appears.
TEST_F(CorvaneLoopbackTest, NewGameFromTheFourPlayerHostMidHandBringsAllBackAndTheSeatedNextHandPlays) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Madrasso));
  ASSERT_TRUE(m.playIntoHand());
  m[0].window->findChild<QAction*>(QStringLiteral("op1"))->trigger();
  ASSERT_TRUE(Match::waitFor([&] { return m.all([](const Player& p) { return p.table().NoGameRunning && p.shown("picIsland"); }); }));
  for (int seat = 0; seat < 4; ++seat) {
    const CardTable& t = m[seat].table();
    EXPECT_FALSE(t.PlayerMayPlay || t.TrickWaiting || t.StoppedByPeer) << seat;
    EXPECT_EQ(m[seat].port().stepFlags().local, net::LocalStepFlags{}) << seat;
    EXPECT_EQ(t.MatchScore, (std::array<std::int16_t, 2>{0, 0})) << seat;
    EXPECT_FALSE(m[seat].shown("Drzim0")) << seat;
  }
  // The players stay connected; the host seats them again.
  for (int seat = 3; seat >= 0; --seat) m[seat].press("cmdStart");
  // Comes after Start was pressed on every seat, because approveSeats() waits for the host's start
  // screen to be gone and for four named entries in its lobby.
  ASSERT_TRUE(m.approveSeats());
  ASSERT_TRUE(Match::waitFor([&] { return m.all([](const Player& p) { return p.shown("cmdCont"); }); }));
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
}

// Stops before any link is made and looks only at the panel. Its state is read straight after the
// click with no wait, so Start has to open the panel within the click itself.
TEST_F(CorvaneLoopbackTest, TheConnectionPanelShowsOnTheStartScreen) {
  Match m(2);
  Player& host = m[0];
  host.choose("pm", 1);
  host.child<QCheckBox>("Check1")->setChecked(true);
  host.press("cmdStart");
  ASSERT_TRUE(host.port().panelShown(net::CardPanel::Connect));
  EXPECT_TRUE(host.port().panel().host()) << "the panel starts from the window's host mark";
  EXPECT_EQ(host.port().panel().playerName(), host.child<QLineEdit>("Chater")->text());
  // The main window is put on the screen only for the picture; the checks above do not need it.
  host.main.show();
  shell_test::SaveShot(host.window, "corvane_net_connection_panel.png");
}

// The client's version is lowered after the link is made but before Continue, so the first hand is
// already played under it. The host keeps its own version until it learns the peer's, and must
// then follow it down.
TEST_F(CorvaneLoopbackTest, OlderProtocolVersionsPlayAlikeAgainstTheNewest) {
  for (const int version : {0, 1, 3}) {
    Match m(2);
    ASSERT_TRUE(m.connectDirect(CardGame::Tressette)) << version;
    m[1].table().ProtocolVersion = static_cast<std::int16_t>(version);
    ASSERT_TRUE(m.playHand()) << version;
    EXPECT_FALSE(m.anyStopped()) << version;
    EXPECT_TRUE(TablesAgree(m)) << version;
    EXPECT_EQ(m[0].table().ProtocolVersion, version) << "the host falls to the peer's version";
    // filter() keeps the entries that contain the text, so this counts commands. A deck of 40
    // cards dealt one by one gives exactly 40 of them.
    const bool cardByCard = m[1].port().received.filter(":sysM0109").size() == 40;
    // Both expectations are tied to version <= 3, which is true for every version listed: 40
    // single-card commands and no whole deck. Adding 4 to the list would turn both round.
    EXPECT_EQ(cardByCard, version <= 3) << version;
    EXPECT_EQ(m[1].port().received.filter(":sysKR67").isEmpty(), version <= 3) << version;
  }
}

// The option is switched on in both windows before they link, so the whole hand is played under
// it.
TEST_F(CorvaneLoopbackTest, TheComputerPlaysBothSidesOfAHand) {
  Match m(2);
  for (int seat = 0; seat < 2; ++seat) m[seat].window->findChild<QAction*>(QStringLiteral("op26"))->trigger();
  ASSERT_TRUE(m.connectDirect(CardGame::Madrasso));
  ASSERT_TRUE(m.playHand());
  EXPECT_FALSE(m.anyStopped());
  EXPECT_TRUE(TablesAgree(m));
  EXPECT_EQ(m[0].table().TricksDone, m[1].table().TricksDone);
}

// Two departures in a row: first a client, after which the others stay connected, then the host,
// which takes the link away from those remaining.
TEST_F(CorvaneLoopbackTest, AFourPlayerClientThatLeavesIsDroppedAndTheCountAnnounced) {
  Match m(4);
  ASSERT_TRUE(m.connectDirect(CardGame::Briscola));
  ASSERT_TRUE(m.playIntoHand());
  m.close(2);
  // The count includes the host: four players less the one closed leaves 3.
  ASSERT_TRUE(Match::waitFor([&] { return m[0].port().CountConnectedPlayers() == 3; }));
  EXPECT_EQ(m[0].port().chatWindow().status.kind, net::ConnectionStatus::Kind::Connected);
  EXPECT_EQ(m[0].port().chatWindow().status.count, 3);
  for (const int seat : {1, 3}) {
    // contains() on a string list compares whole entries, so the source number, the tag and its
    // fields must all match.
    EXPECT_TRUE(Match::waitFor([&] { return m[seat].port().received.contains("4P(1) :sys078983"); })) << seat;
  }
  // The host closing mid-hand: each client sees it go and clears its seats.
  m.close(0);
  for (const int seat : {1, 3}) {
    // A client holds its link to the host at index 1, the same number that stands as the source in
    // the entry awaited above.
    EXPECT_TRUE(Match::waitFor([&] { return !m[seat].port().connection().ClientConnected[1]; })) << seat;
    EXPECT_EQ(m[seat].port().chatWindow().status.kind, net::ConnectionStatus::Kind::Disconnected) << seat;
  }
}

// One server process serves both matches, the second joining after the first Match has been
// destroyed. It must therefore be ready for a new game once the earlier players have gone.
TEST_F(CorvaneLoopbackTest, TwoAndFourWindowsPlayAHandThroughTheGameServerProcess) {
  ServerProcess server;
  ASSERT_FALSE(server.listUrl().isEmpty());
  for (const auto& [players, game] : {std::pair{2, CardGame::Briscola}, std::pair{4, CardGame::Madrasso}}) {
    Match m(players, server.listUrl());
    ASSERT_TRUE(m.joinServer(game)) << players;
    EXPECT_TRUE(m[0].port().connection().IsHost) << players;
    // With two players each table calls itself seat 0, so the number tells nothing about who
    // joined first; with four it follows the order of joining.
    for (int seat = 0; seat < players; ++seat) EXPECT_EQ(m[seat].table().OwnSeat, players == 4 ? seat : 0) << seat;
    ASSERT_TRUE(m.playHand()) << players;
    EXPECT_FALSE(m.anyStopped()) << players;
    EXPECT_TRUE(TablesAgree(m)) << players;
  }
}

// Closes the host of a two-player game, then a client that is not the host of a four-player one.
// The same server carries on into the second case, so it also has to get over the first closing.
TEST_F(CorvaneLoopbackTest, AWindowClosedMidHandOnTheGameServerEndsTheOthersGamesCleanly) {
  ServerProcess server;
  ASSERT_FALSE(server.listUrl().isEmpty());
  // The two-player host, and a four-player client whose quit the server relays to all.
  for (const auto& [players, closing] : {std::pair{2, 0}, std::pair{4, 2}}) {
    Match m(players, server.listUrl());
    ASSERT_TRUE(m.joinServer(CardGame::Briscola)) << players;
    ASSERT_TRUE(m.playIntoHand()) << players;
    m.close(closing);
    for (int seat = 0; seat < players; ++seat) {
      // The closed window is left out, as only the players who remain have to be back at the
      // start.
      if (seat == closing) continue;
      const Player& p = m[seat];
      // The others leave the game server as their network layer hears the quit, and are
      // back at a clean start screen.
      ASSERT_TRUE(Match::waitFor([&] { return p.port().connection().ServerMode == 0 && p.shown("picIsland"); }, 30000))
          << players << " players, seat " << seat << ": " << p.describe();
      const CardTable& t = p.table();
      EXPECT_TRUE(t.NoGameRunning) << seat;
      EXPECT_FALSE(t.PlayerMayPlay || t.TrickWaiting || t.StoppedByPeer) << seat;
      EXPECT_FALSE(p.shown("Drzim0") || p.shown("cmdNext")) << seat;
      EXPECT_FALSE(p.port().connection().JoinedGameServer) << seat;
      const QStringList& chat = p.port().chatWindow().lines;
      // Only the end of the chat line is compared, which leaves open what stands before it.
      const bool told = std::any_of(chat.begin(), chat.end(), [](const QString& line) { return line.endsWith("quit"); });
      EXPECT_TRUE(told) << seat << ": " << chat.join(" / ").toStdString();
    }
  }
}

// A raw peer as the client: it answers the host's steps and, once the host has led, plays a
// card that the host holds.
TEST_F(CorvaneLoopbackTest, ARawPeersImpossibleCardStopsTheWindowWhichTellsThePeer) {
  // One window only: the opponent is the raw peer, which has no table, so playHand() and
  // TablesAgree() are of no use here.
  Match m(1);
  Player& host = m[0];
  RawPeer peer;
  ASSERT_TRUE(m.hostRawPeer(CardGame::Tressette, peer));
  ASSERT_TRUE(m.leadToRawPeer(peer)) << host.describe() << " heard " << peer.heard().toStdString() << " "
                                     << host.table().StopMessage;

  // Slot 0 and a card still in the host's own hand: no such card can be the peer's.
  int held = -1;
  // Takes the first card left in the host's ten slots. One has been led by now, so a slot may be
  // empty and is passed over; if none held a card, held would stay -1 and the check below would
  // end the test.
  for (int slot = 0; slot < 10 && held < 0; ++slot) {
    if (corvane::IsCard(host.table().Hands[static_cast<std::size_t>(slot)])) held = host.table().Hands[static_cast<std::size_t>(slot)];
  }
  ASSERT_GE(held, 0);
  // With card 17 in the host's hand this sends ":sys63720#17|": the 0 after the tag is the slot,
  // the number after the # the card. The host knows its own hand and can tell that the peer cannot
  // hold it.
  peer.write(QStringLiteral(":sys63720#%1|").arg(held).toLatin1());
  ExpectStoppedAndPeerTold(host, peer);
  EXPECT_EQ(host.port().connection().PeerSocketConnected, true) << "the link stays for a new game";
}

// A raw host deals a deck with a card twice, whole (version 4) or card by card (version 3):
// the network layer never takes it, and the joining window stops and tells the host.
TEST_F(CorvaneLoopbackTest, ARawHostsDeckWithACardTwiceStopsTheWindowWhichTellsTheHost) {
  // The two versions carry the deck in different commands, so each takes its own way into the
  // client and has to be refused there.
  for (const int version : {4, 3}) {
    Match m(1);
    Player& client = m[0];
    QByteArray deal = ":sys44020|:sysGOR2D2#0!" + QByteArray::number(version) + "|";
    // The cards 0 to 39, but card 7 at position 39 for a second time.
    for (int position = 0; position < 40; ++position) {
      // Card numbers are padded to two digits, since no separator stands between them: card 7
      // becomes "07". Position 39 gets 7 again, so card 39 is missing from the deck.
      const QByteArray card = QByteArray::number(position == 39 ? 7 : position).rightJustified(2, '0');
      if (version == 4) {
        // Version 4 builds a single command: the tag at position 0, then 80 digits from "000102"
        // to "3807", and the closing bar only after the last card.
        deal += (position == 0 ? ":sysKR67" : "") + card + (position == 39 ? "|" : "");
      } else {
        // Version 3 builds 40 commands, each with its position and card: position 5 gives
        // ":sysM01090505|" and the last one ":sysM01093907|", which repeats card 7.
        deal += ":sysM0109" + QByteArray::number(position).rightJustified(2, '0') + card + "|";
      }
    }
    RawPeer host;
    // The greeting and the whole deal go back as one reply to the client's own greeting. The rule
    // has to be in place before joinRawHost() makes the link.
    host.answer(":sysGOR2D2", deal);
    ASSERT_TRUE(m.joinRawHost(CardGame::Briscola, host)) << version;
    client.press("cmdCont");
    ExpectStoppedAndPeerTold(client, host);
    EXPECT_FALSE(client.shown("Drzim0")) << version << ": no card was dealt";
  }
}

// A raw peer names a Madrasso trump while none is known (the host cut without a split),
// although it holds no King and Knight of that suit.
TEST_F(CorvaneLoopbackTest, ARawPeersTrumpWithoutItsPairStopsTheWindowWhichTellsThePeer) {
  // Gets the host to a table with no trump known, finds a suit the peer cannot rightly name, and
  // names it. The fit between the hand the host holds for its peer and the claim is what is being
  // tested.
  Match m(1);
  Player& host = m[0];
  RawPeer peer;
  ASSERT_TRUE(m.hostRawPeer(CardGame::Madrasso, peer));
  host.press("cmdCont");
  // Clicks by itself instead of calling act(), which would cut with whatever choice is set and
  // then go on to name a trump or play a card. The wait ends when the cut is over and the host has
  // something to do, or on a stop.
  ASSERT_TRUE(Match::waitFor([&] {
    if (host.shown("picSplit")) {
      host.child<QRadioButton>("Option2")->setChecked(true);
      host.press("cmdSplit");
    }
    const CardTable& t = host.table();
    return (!t.AwaitingCut && (t.PlayerMayPlay || t.TrumpPanelShown)) || t.StoppedByPeer;
  })) << host.describe() << " heard " << peer.heard().toStdString();
  const CardTable& t = host.table();
  ASSERT_FALSE(t.StoppedByPeer) << t.StopMessage;
  // A trump already known would make this a different case, so the test does not go on with one.
  ASSERT_EQ(t.TrumpSuit, corvane::kNoTrump);
  // The peer's hand as the host holds it: a suit without its King and Knight there.
  int suit = 0;
  // The peer's cards are searched from index 10 on, behind the host's own ten slots. A card is
  // suit * 10 plus its place, so for suit 2 the pair is 28 and 29. The search moves on while both
  // are held and stops at suit 3 at the latest, which is why the next check looks at the pair once
  // more.
  const auto holds = [&](int card) { return std::find(t.Hands.begin() + 10, t.Hands.end(), card) != t.Hands.end(); };
  while (suit < 3 && holds(suit * 10 + 8) && holds(suit * 10 + 9)) ++suit;
  ASSERT_FALSE(holds(suit * 10 + 8) && holds(suit * 10 + 9));
  // The suit is a single digit right after the tag, so suit 2 is sent as ":sysAKZ5612|".
  peer.write(":sysAKZ561" + QByteArray::number(suit) + "|");
  ExpectStoppedAndPeerTold(host, peer);
}

}  // namespace
