// Yamb windows' stand-ins on the fake network: one to five programs, each roll and write
// reaching every other program's entry points with the dice as they were sent, the host's
// new game, lobby entries and options, and a lone program whose sends reach no one.
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

#include <vector>

namespace {

using net_test::FakeYambNetwork;
using net_test::RecordingYambSide;

struct YambTables {
  explicit YambTables(int players) : net(players), sides(players) {
    for (auto& side : sides) side.port = net.join(side);
  }
  FakeYambNetwork net;
  std::vector<RecordingYambSide> sides;
};

TEST(FakeYambNetworkTest, ARollReachesEveryOtherProgramOfFive) {
  YambTables tables(5);
  const net::YambThrowState dice{2, 3, {5, 5, 2, 6, 1, 3}, {1, 1, 0, 0, 0, 0}};
  tables.sides[2].port->BroadcastMessage(net::YambRollMessage(dice, 255));
  tables.sides[2].port->BroadcastMessage(net::YambRollMessage(dice, 41));
  tables.net.flush();
  for (int seat = 0; seat < 5; ++seat) {
    SCOPED_TRACE(seat);
    const QStringList expected = seat == 2 ? QStringList{}
                                           : QStringList{"rollFromPeer(2,2,5 5 2 6 1 3,1 1 0 0 0 0,255)",
                                                         "rollFromPeer(2,2,5 5 2 6 1 3,1 1 0 0 0 0,41)"};
    EXPECT_EQ(tables.sides[seat].calls, expected);
  }
}

TEST(FakeYambNetworkTest, TheHostsNewGameLobbyAndOptionsReachTheClients) {
  YambTables tables(3);
  net::YambNetPort& host = *tables.sides[0].port;
  host.BroadcastMessage(":sys114120|");
  const char* entries[] = {"1 HAna", "2 CComputer", "3 HIvo", "", ""};
  // Seat 1 of three players, entries 0 to 4.
  for (int index = 0; index < 5; ++index) {
    host.BroadcastMessage(":sys16358" "1" + QString::number(index) + "3" + entries[index] + "|");
  }
  host.BroadcastMessage(":sys1SP70" "10" "1101" "11111111111110" "|");
  tables.net.flush();
  QStringList expected{"ResetForNewGame"};
  for (int index = 0; index < 5; ++index) {
    expected.append(QString("lobbyEntryFromPeer(1,%1,3,%2)").arg(index).arg(entries[index]));
  }
  expected << "brig_Click(2)" << "ApplyLobbyPlayers" << "UpdatePlayerMenus" << "UpdateRankingList"
           << "optionsFromPeer(1,0,1 1 0 1,1 1 1 1 1 1 1 1 1 1 1 1 1 0)";
  EXPECT_EQ(tables.sides[1].calls, expected);
  EXPECT_EQ(tables.sides[2].calls, expected);
}

// The lobby entry's text is a name, never a command, whatever it holds.
TEST(FakeYambNetworkTest, ALobbyEntryIsReadOnlyAsAnEntry) {
  YambTables tables(2);
  tables.sides[0].port->BroadcastMessage(":sys16358" "003" "H:sys114120" "|");
  tables.net.flush();
  EXPECT_EQ(tables.sides[1].calls, QStringList{"lobbyEntryFromPeer(0,0,3,H:sys114120)"});
}

TEST(FakeYambNetworkTest, ALoneProgramSendsToNoOne) {
  YambTables tables(1);
  tables.sides[0].values[3] = 12;
  tables.sides[0].port->SendWriteMessage(3);
  tables.net.flush();
  EXPECT_TRUE(tables.net.wire().record().empty());
  EXPECT_EQ(tables.sides[0].port->CountConnectedPlayers(), 1);
  EXPECT_EQ(tables.sides[0].port->kolikospojen(), 1);
}

TEST(FakeYambNetworkTest, TheDirectNetworkPanelFollowsTheNetworkPlayMenu) {
  YambTables tables(1);
  RecordingYambSide& window = tables.sides[0];
  for (const bool networkPlay : {true, false}) {
    window.networkPlay = networkPlay;
    window.port->ShowDirectNetPanel();
    EXPECT_EQ(window.port->panelShown(net::YambPanel::Network), networkPlay);
  }
  EXPECT_EQ(window.calls, (QStringList{"SizeWindowForNetPanel(1)", "SizeWindowForNetPanel(0)"}));
}

}  // namespace
