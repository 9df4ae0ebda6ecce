// The connection counts that the windows decide on, from the connection's numbers and the
// status line's kind (never its text), and the status line's texts in both languages.
#include "support/fake_card_network.h"
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

namespace {

using Kind = net::ConnectionStatus::Kind;
using net_test::FakeCardNetwork;
using net_test::FakeYambNetwork;
using net_test::RecordingCardSide;
using net_test::RecordingYambSide;

// The connection's fields are set by hand, so a row can pair numbers and a status that disagree
// and show which one decides.
TEST(CardConnectionStateTest, CountsFollowTheModeTheSocketsAndTheStatusKind) {
  struct Case {
    const char* name;
    int playerMode;
    int serverMode;
    bool joined;
    int clients;  // connected client sockets 1..clients
    net::ConnectionStatus status;
    int count;
    bool all;
    bool none;
  };
  // The count includes the player: three flagged clients give 1 + 3 = 4. An AllConnected status is
  // not enough on its own, as the row with playerMode 1 still counts 1. Waiting on the server also
  // counts 1, yet there `none` is false, so NoPlayersConnected cannot be replaced by a test for a
  // count of 1.
  const Case cases[] = {
      {"one player", 0, 0, false, 0, {}, 1, false, true},
      {"four, seated", 2, 0, false, 3, {Kind::AllConnected, 4}, 4, true, false},
      {"four, three in", 2, 0, false, 2, {Kind::Connected, 3}, 3, false, false},
      {"four, alone", 2, 0, false, 0, {Kind::Connected, 1}, 1, false, true},
      {"four, closed", 2, 0, false, 0, {Kind::ConnectionClosed}, 1, false, true},
      {"four, seated status but two players", 1, 0, false, 0, {Kind::AllConnected, 4}, 1, false, true},
      {"four on the server, joined", 2, 2, true, 0, {}, 4, true, false},
      {"four on the server, waiting", 2, 2, false, 0, {}, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new network for each row keeps flags and status from leaking into the next.
    FakeCardNetwork net(4);
    RecordingCardSide side;
    side.playerMode = c.playerMode;
    side.port = net.join(side);
    net::CardConnection& connection = net.port(0)->connectionForTest();
    connection.ServerMode = c.serverMode;
    connection.JoinedGameServer = c.joined;
    // Client flags start at 1. Each of the three is written, false ones included, so what joining
    // the fake network set does not count.
    for (int index = 1; index <= 3; ++index) connection.ClientConnected[index] = index <= c.clients;
    side.port->setChatStatus(c.status);
    EXPECT_EQ(side.port->CountConnectedPlayers(), c.count);
    EXPECT_EQ(side.port->AllPlayersConnected(), c.all);
    EXPECT_EQ(side.port->NoPlayersConnected(), c.none);
  }
}

// The close reports whether there was something to close: true the first time, false once the
// connection is gone, and the same on either route.
TEST(CardConnectionStateTest, TheTwoPlayerConnectionIsTheGameServersOrTheSockets) {
  for (const auto route : {FakeCardNetwork::Route::Direct, FakeCardNetwork::Route::GameServer}) {
    FakeCardNetwork net(2, route);
    RecordingCardSide side;
    side.port = net.join(side);
    EXPECT_TRUE(side.port->Connected2P());
    EXPECT_TRUE(side.port->closeTwoPlayerConnection());
    EXPECT_FALSE(side.port->Connected2P());
    EXPECT_FALSE(side.port->closeTwoPlayerConnection());
  }
}

// Two numbers are compared because they can differ: CountConnectedPlayers goes by the clients and
// kolikospojen by the status. A direct client of five has no clients of its own, so the first is 1
// while the second takes 5 from the status.
TEST(YambConnectionStateTest, CountsFollowTheModeTheClientsAndTheStatusKind) {
  struct Case {
    const char* name;
    int netMode;
    bool allJoined;
    int clients;
    net::ConnectionStatus status;
    int count;
    int kolikospojen;
  };
  // On the game server the status number is not used: waiting with {Connected, 3} still gives 1
  // and 1, and only allJoined raises both to 5.
  const Case cases[] = {
      {"local", 0, false, 0, {}, 1, 1},
      {"direct host of four", 0, false, 3, {Kind::Connected, 4}, 4, 4},
      {"direct client of five", 0, false, 0, {Kind::Connected, 5}, 1, 5},
      {"connection closed", 0, false, 0, {Kind::ConnectionClosed}, 1, 1},
      {"game server, all in", 2, true, 0, {}, 5, 5},
      {"game server, waiting", 2, false, 0, {Kind::Connected, 3}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeYambNetwork net(1);
    RecordingYambSide side;
    side.port = net.join(side);
    net::YambConnection& connection = net.port(0)->connectionForTest();
    connection.netMode = c.netMode;
    connection.AllJoined = c.allJoined;
    connection.ConnectedClients = c.clients;
    side.port->setStatus(c.status);
    EXPECT_EQ(side.port->CountConnectedPlayers(), c.count);
    EXPECT_EQ(side.port->kolikospojen(), c.kolikospojen);
  }
}

// The number shows only in the Connected text; AllConnected carries 4 here but prints none. A
// default status prints nothing, unlike Unknown, which prints a question mark.
TEST(ConnectionStatusTest, TheStatusLineSaysItInEitherLanguage) {
  struct Case {
    net::ConnectionStatus status;
    const char* english;
    const char* croatian;
  };
  const Case cases[] = {
      {{}, "", ""},
      {{Kind::Connected, 3}, "3 connected", "3 spojena"},
      {{Kind::AllConnected, 4}, "All connected", "Svi spojeni"},
      {{Kind::ConnectionClosed}, "Connection closed", "Veza prekinuta"},
      {{Kind::Unknown}, "?", "?"},
      {{Kind::NetworkError}, "Network error", "Mrežna greška"},
      {{Kind::Disconnected}, "Disconnected", "Odspojen"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::ConnectionStatusText(c.status, false), c.english);
    // Comparing a QString with a plain char string reads the latter as UTF-8, so the accented
    // Croatian text relies on this source staying UTF-8.
    EXPECT_EQ(net::ConnectionStatusText(c.status, true), c.croatian);
  }
}

}  // namespace
