// Direct play on 127.0.0.1: the card game's two-player connection and four-player star, the
// Yamb star, their counts, drops and status texts, Yamb's ordered sends and the UPnP request.
#include "net/address_page.h"
#include "net/card_direct_port.h"
#include "net/direct_texts.h"
#include "net/yamb_direct_port.h"
#include "socket_test_support.h"
#include "support/net/lobby_ports.h"
#include "support/recording_net_sides.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace net {
namespace {

using Kind = ConnectionStatus::Kind;
using net_test::RecordingCardSide;
using net_test::RecordingYambSide;
using net_test::StartClient;
using net_test::WaitUntil;

// Puts the kind, the source in brackets, a space, then tag and fields run together: kind 4P,
// source 1 and a command reading :sys078984 give "4P(1) :sys078984". The tests compare these whole
// strings.
QString Noted(const QString& kind, int source, const FoundCommand& command) {
  return kind + "(" + QString::number(source) + ") " + command.tag + command.fields;
}

// The overrides write to heard and pass nothing on to the base class, so a peer's command is
// checked as the text that reached the entry point, not by its effect on a game.
class CardDirect final : public CardDirectPort {
 public:
  using CardDirectPort::CardDirectPort;
  QStringList heard;  // commands, and the lobby calls

  void AddLobbyPlayer(int seat, const QString& name) override {
    heard.append("AddLobbyPlayer(" + QString::number(seat) + "," + name + ")");
  }

 protected:
  void RunPeerCommand2P(const FoundCommand& command) override { heard.append(Noted("2P", 0, command)); }
  void RunPeerCommand4P(int source, const FoundCommand& command) override { heard.append(Noted("4P", source, command)); }
};

class YambDirect final : public YambDirectPort {
 public:
  using YambDirectPort::YambDirectPort;
  QStringList heard;

  void AddLobbyPlayer(int seat, const QString& entry) override {
    heard.append("AddLobbyPlayer(" + QString::number(seat) + "," + entry + ")");
  }
  void ShowLobbyTexts() override { heard.append("ShowLobbyTexts"); }

 protected:
  void RunPeerCommand(int source, const FoundCommand& command) override { heard.append(Noted("Y", source, command)); }
};

// Members are built in the order they are declared and destroyed in reverse. The port is
// constructed from side, so side has to stay above it.
struct CardPeer {
  // The body runs after port has been built, so the mode is set only then and has to be in place
  // before Start. Two players give 1, any other count 2.
  explicit CardPeer(int players) { side.playerMode = players == 2 ? 1 : 2; }
  RecordingCardSide side;
  CardDirect port{side};
};

struct YambPeer {
  YambPeer() { port.ShowDirectNetPanel(); }
  RecordingYambSide side;
  YambDirect port{side};
};

// Starts either game's port as the host. An empty ownPort switches the automatic port on; a text,
// even one that is no valid port, switches it off and goes into the field. The result of Start is
// dropped, so a caller that expects a failure has to look at the status or the panel.
template <class Port>
void Host(Port& port, const QString& ownPort = {}) {
  port.panel().setHost(true);
  port.panel().setAutoPort(ownPort.isEmpty());
  port.panel().setOwnPortText(ownPort);
  port.Start();
}

bool Heard(const QStringList& heard, const QString& line) { return heard.contains(line); }

class DirectPlayTest : public net_test::SocketTest {};

TEST_F(DirectPlayTest, TwoPlayersConnectOnATypedOrASystemPort) {
  const QString typed = QString::number(net_test::ClosedPort());
  // 70000 is above 65535, the highest TCP port, yet the host still listens, on another number.
  // That pass can therefore check just that the port is above 0, while the typed one must come
  // back unchanged.
  for (const QString& ownPort : {typed, QString("70000")}) {
    SCOPED_TRACE(ownPort.toStdString());
    CardPeer host(2), client(2);
    host.port.panel().setName("Ana");
    Host(host.port, ownPort);
    const std::int32_t port = host.port.Winsock().LocalPort();
    EXPECT_EQ(host.port.chatWindow().status.kind, Kind::Listening);
    if (ownPort == typed) {
      EXPECT_EQ(QString::number(port), typed);
    } else {
      EXPECT_GT(port, 0);
    }
    ASSERT_TRUE(StartClient(client.port, port, "Bo"));
    // Each side learns of the connection through its own socket events and either may be first, so
    // both are awaited before any state is read.
    ASSERT_TRUE(WaitUntil([&] {
      return host.side.calls.contains("PeerConnected2P(host)") && client.side.calls.contains("PeerConnected2P(client)");
    }));
    for (CardPeer* peer : {&host, &client}) {
      EXPECT_EQ(peer->port.panel().stateText(), "Connected");
      EXPECT_EQ(peer->port.chatWindow().status.kind, Kind::PeerConnected);
      EXPECT_TRUE(peer->port.connection().HasConnected);
    }
    ASSERT_TRUE(WaitUntil([&] { return client.port.chatWindow().lines.contains("Ana:* connected"); }));
    ASSERT_TRUE(WaitUntil([&] { return host.port.chatWindow().lines.contains("Bo:* connected"); }));

    // The peer goes: the host says so and gives its menus back.
    client.port.closeSockets();
    ASSERT_TRUE(WaitUntil([&] { return host.port.chatWindow().status.kind == Kind::ConnectionClosed; }));
    EXPECT_TRUE(host.side.calls.contains("ReenableOptionMenus"));
  }
}

TEST_F(DirectPlayTest, ARefusedJoinShowsANetworkError) {
  CardPeer client(2);
  // With no listener on the port the attempt still starts, so StartClient succeeds and the refusal
  // arrives later as a socket event.
  ASSERT_TRUE(StartClient(client.port, net_test::ClosedPort(), "Bo"));
  ASSERT_TRUE(WaitUntil([&] { return client.port.panel().stateText() == "Network error"; }));
  EXPECT_EQ(client.port.chatWindow().status.kind, Kind::NetworkError);
  EXPECT_TRUE(client.side.calls.contains("ReenableOptionMenus"));
}

TEST_F(DirectPlayTest, AClientWithoutAUsableAddressOrPortOnlyBeeps) {
  // First a missing address, then a good address with a port that is empty, not a number, zero or
  // above 65535.
  const std::pair<QString, QString> fields[] = {
      {"", "5000"}, {"127.0.0.1", ""}, {"127.0.0.1", "80x"}, {"127.0.0.1", "0"}, {"127.0.0.1", "70000"},
  };
  for (const auto& [address, port] : fields) {
    CardPeer client(2);
    YambPeer yamb;
    for (ConnectionPanel* panel : {&client.port.panel(), &yamb.port.panel()}) {
      panel->setHost(false);
      panel->setClientFields(address, port);
    }
    EXPECT_FALSE(client.port.Start()) << address.toStdString() << " " << port.toStdString();
    EXPECT_FALSE(yamb.port.Start());
    EXPECT_EQ(client.port.Winsock().state(), 0);
    EXPECT_TRUE(client.port.panel().setupShown());
    EXPECT_TRUE(yamb.port.panel().setupShown());
  }
}

TEST_F(DirectPlayTest, ABusyPortBringsTheSetupBackWithANetworkError) {
  QTcpServer busy;
  // Port 0 lets the system pick a free port, and busy keeps it until the test ends, so the three
  // hosts below run into the same taken number.
  ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
  const QString taken = QString::number(busy.serverPort());
  CardPeer two(2), four(4);
  YambPeer yamb;
  Host(two.port, taken);
  Host(four.port, taken);
  Host(yamb.port, taken);
  for (CardPeer* peer : {&two, &four}) {
    EXPECT_EQ(peer->port.chatWindow().status.kind, Kind::NetworkError);
    EXPECT_EQ(peer->port.panel().stateText(), "Network error");
    EXPECT_TRUE(peer->port.panel().setupShown());
  }
  EXPECT_EQ(yamb.port.connection().status.kind, Kind::NetworkError);
  EXPECT_TRUE(yamb.port.panel().setupShown());
}

TEST_F(DirectPlayTest, TheCardStarCountsIntroducesRefusesTheSurplusAndDrops) {
  CardPeer host(4);
  host.port.panel().setName("Host");
  Host(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  std::vector<std::unique_ptr<CardPeer>> clients;
  // Waiting for the count after each join fixes the seats: Ana gets 1, Bo 2 and Cy 3, which the
  // lines below rely on. The count includes the host, so it is 2 after Ana and 4 after Cy.
  for (const char* name : {"Ana", "Bo", "Cy"}) {
    clients.push_back(std::make_unique<CardPeer>(4));
    ASSERT_TRUE(StartClient(clients.back()->port, port, name));
    const int expected = static_cast<int>(clients.size()) + 1;
    ASSERT_TRUE(WaitUntil([&] { return host.port.chatWindow().status == ConnectionStatus{Kind::Connected, expected}; }));
  }
  for (auto& client : clients) {
    // The last digit is the number of players, 4 here and 3 after the drop further down. A client
    // notes what the host sends with source 1.
    ASSERT_TRUE(WaitUntil([&] { return Heard(client->port.heard, "4P(1) :sys078984"); }));
  }
  // Each client introduces itself a moment after it connected.
  for (const char* line : {"4P(1) :sys08790Ana", "4P(2) :sys08790Bo", "4P(3) :sys08790Cy"}) {
    ASSERT_TRUE(WaitUntil([&] { return Heard(host.port.heard, line); })) << line;
  }
  EXPECT_EQ(host.port.heard.first(), "AddLobbyPlayer(0,Host)");
  ASSERT_EQ(host.port.listHosts().entries().size(), 4u);
  EXPECT_TRUE(host.port.listHosts().entries()[0].text.startsWith("server:"));
  EXPECT_EQ(host.port.listHosts().entries()[1].text, "127.0.0.1");

  // A fourth client is let in and put out at once; the count stays.
  CSocketMaster surplus;
  net_test::EventLog surplusLog(surplus);
  ASSERT_TRUE(surplus.Connect("127.0.0.1", port).ok());
  ASSERT_TRUE(WaitUntil([&] { return surplusLog.Has("CloseSck"); }));
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{Kind::Connected, 4}));

  // Dropping a client takes its lobby entry and tells the others the new count.
  host.port.DropClient(2);
  // Seat 2 is Bo, clients[1]. The host's own list and count have changed by the time DropClient
  // returns; what the clients see has to cross the socket and is awaited.
  EXPECT_EQ(host.port.listHosts().entries().size(), 3u);
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{Kind::Connected, 3}));
  ASSERT_TRUE(WaitUntil([&] { return Heard(clients[0]->port.heard, "4P(1) :sys078983"); }));
  ASSERT_TRUE(WaitUntil([&] { return clients[1]->port.chatWindow().status.kind == Kind::Disconnected; }));

  // The host's line ending in "quit" closes its clients and takes their lobby entries.
  EXPECT_TRUE(host.port.cmdSend_Click("bye, quit"));
  EXPECT_EQ(host.port.chatWindow().lines.last(), "[] Host:bye, quit");
  EXPECT_EQ(host.port.listHosts().entries().size(), 1u);
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{Kind::Connected, 1}));

  // The host goes: every client that is left says so.
  host.port.closeSockets();
  // Index 1 is left out because Bo was dropped and checked above.
  for (int index : {0, 2}) {
    CardPeer& client = *clients[index];
    ASSERT_TRUE(WaitUntil([&] { return client.port.chatWindow().status.kind == Kind::Disconnected; }));
    EXPECT_EQ(client.port.panel().stateText(), "Disconnected");
    EXPECT_TRUE(client.side.calls.contains("ClearSeatLabels"));
  }
}

TEST_F(DirectPlayTest, TheYambStarCountsFiveAndIntroducesWithThePlayerType) {
  YambPeer host;
  host.port.panel().setName("Host");
  Host(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  std::vector<std::unique_ptr<YambPeer>> clients;
  // One join at a time again, so P1 to P4 take seats 1 to 4. With the host counted, kolikospojen()
  // goes 2, 3, 4, 5.
  for (int seat = 1; seat <= 4; ++seat) {
    clients.push_back(std::make_unique<YambPeer>());
    ASSERT_TRUE(StartClient(clients.back()->port, port, "P" + QString::number(seat)));
    ASSERT_TRUE(WaitUntil([&] { return host.port.kolikospojen() == seat + 1; }));
  }
  EXPECT_EQ(ConnectionStatusText(host.port.connection().status, false), "5 connected");
  ASSERT_TRUE(WaitUntil([&] { return Heard(host.port.heard, "Y(4) :sys13428HP4"); }));
  // The first client joined when the count was 2, so a text ending in 5 shows that earlier clients
  // are told of later joins.
  ASSERT_TRUE(WaitUntil([&] { return Heard(clients[0]->port.heard, "Y(1) :sys143985"); }));
  EXPECT_TRUE(Heard(host.port.heard, "AddLobbyPlayer(0,HHost)"));
  EXPECT_TRUE(clients[0]->side.calls.contains("HideRollButton"));

  CSocketMaster surplus;
  net_test::EventLog surplusLog(surplus);
  ASSERT_TRUE(surplus.Connect("127.0.0.1", port).ok());
  ASSERT_TRUE(WaitUntil([&] { return surplusLog.Has("CloseSck"); }));
  EXPECT_EQ(host.port.kolikospojen(), 5);
}

TEST_F(DirectPlayTest, YambControlMessagesWaitForTheirCompletionAndChatLinesDoNot) {
  YambPeer host, client;
  Host(host.port);
  ASSERT_TRUE(StartClient(client.port, host.port.Winsock1()[0].LocalPort(), "Bo"));
  ASSERT_TRUE(WaitUntil([&] { return host.port.kolikospojen() == 2; }));
  // Joining sends messages too. They have to be finished first, or the checks below would see
  // their pending state instead of that of the texts sent here.
  ASSERT_TRUE(WaitUntil([&] { return !host.port.SendPending(); }));

  host.port.SendToClient(1, "Ana:hello|");
  EXPECT_FALSE(host.port.SendPending());
  host.port.SendToClient(1, ":sys114120|");
  // No events run between the return of the send and these checks, so a completion cannot slip in
  // between.
  EXPECT_TRUE(host.port.SendPending());
  EXPECT_FALSE(host.port.SendCompleteFlag());
  host.port.SendToClient(1, "Ana:after|");  // waits behind the control message
  ASSERT_TRUE(WaitUntil([&] { return host.port.SendCompleteFlag() && !host.port.SendPending(); }));
  ASSERT_TRUE(WaitUntil([&] { return client.port.chatLines().contains("Ana:after"); }));
  const QStringList& lines = client.port.chatLines();
  EXPECT_LT(lines.indexOf("Ana:hello"), lines.indexOf("Ana:after"));
  // No wait is needed: the command was sent before Ana:after, which has arrived, and TCP keeps the
  // order.
  EXPECT_TRUE(Heard(client.port.heard, "Y(1) :sys114120"));
}

TEST_F(DirectPlayTest, AYambClientThatStopsReadingIsDroppedAtTheDeadline) {
  YambPeer host;
  Host(host.port);
  QTcpSocket stalled;
  stalled.setReadBufferSize(1);  // takes nothing more off the wire
  stalled.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(host.port.Winsock1()[0].LocalPort()));
  // The accepted connection alone raises the count to 2; this socket sends nothing to introduce
  // itself.
  ASSERT_TRUE(WaitUntil([&] { return host.port.kolikospojen() == 2; }));

  // More than the system buffers hold, so the send cannot complete.
  const QString bulk = ":sys1" + QString(16 * 1024 * 1024, 'x') + "|";
  // The text starts with :sys1 like the control message in the test above, so the host waits for
  // its completion instead of sending and forgetting it.
  host.port.SendToClient(1, bulk);
  int ticks = 0;
  QTimer tick;
  // The timer can fire only when the event loop runs, so a tick shows that waiting does not block
  // the thread. ticks is declared before tick and so outlives the timer that writes to it.
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(1);
  ASSERT_TRUE(WaitUntil([&] { return host.port.connection().status.kind == Kind::NetworkError; }));
  EXPECT_GT(ticks, 0);  // the window kept answering while the send waited
  EXPECT_FALSE(host.port.SendPending());
  EXPECT_EQ(host.port.CountConnectedPlayers(), 1);
}

TEST_F(DirectPlayTest, AHostWithNoPublicAddressAsksForAUpnpMapping) {
  struct Case {
    bool tryUpnp;
    QStringList addresses;
    bool asked;
  };
  const Case cases[] = {
      {true, {"127.0.0.1"}, true},
      {false, {"127.0.0.1"}, false},
      {true, {"127.0.0.1", "8.8.8.8"}, false},
  };
  for (const Case& c : cases) {
    NetConfig config = shell_test::LoopbackNetConfig();
    // The lambda below writes to this list by reference, so it is declared before scoped and the
    // peer after it: the peer goes first, then the configuration, then the list.
    QStringList asked;
    config.addressProvider = [&c] { return std::optional<QStringList>(c.addresses); };
    config.upnpPortMapping = [&asked](const QString& address, std::int32_t port) {
      asked.append(address + ":" + QString::number(port));
    };
    shell_test::ScopedNetConfig scoped(std::move(config));
    CardPeer host(2);
    host.port.setTryUpnp(c.tryUpnp);
    Host(host.port);
    const QStringList expected{"127.0.0.1:" + QString::number(host.port.Winsock().LocalPort())};
    EXPECT_EQ(asked, c.asked ? expected : QStringList{}) << c.addresses.join(",").toStdString();
  }
}

TEST_F(DirectPlayTest, ThePanelShowsTheFieldsOfTheRoleAndADoubleClickCopiesAnAddress) {
  ConnectionPanel panel;
  // Uses isHidden() instead of isVisible() because the panel itself has not been shown, and a
  // child of an unshown window does not count as visible. The name has to be that of an existing
  // child, since findChild returns null otherwise.
  const auto visible = [&panel](const char* name) { return !panel.findChild<QWidget*>(name)->isHidden(); };
  panel.setHost(true);
  panel.setAutoPort(false);
  // Frame4 shows for the client and not for the host; for a host, txtport2 shows when the
  // automatic port is off.
  EXPECT_FALSE(visible("Frame4"));
  EXPECT_TRUE(visible("txtport2"));
  panel.setAutoPort(true);
  EXPECT_FALSE(visible("txtport2"));
  panel.setHost(false);
  EXPECT_TRUE(visible("Frame4"));
  EXPECT_FALSE(visible("Frame11"));

  panel.showConnecting({"No IP", "192.168.1.20", "10.0.0.5\r\n", 4321}, true);
  EXPECT_FALSE(panel.setupShown());
  EXPECT_EQ(panel.stateText(), "Connecting");
  auto* internal = panel.findChild<QLabel*>("IPint");
  QTest::mouseDClick(internal, Qt::LeftButton);
  // The green mark is set during the double click and taken off later from the event loop, so the
  // first is checked at once and the second is awaited.
  EXPECT_TRUE(internal->styleSheet().contains("00C000"));
  EXPECT_EQ(QApplication::clipboard()->text(), "192.168.1.20");
  ASSERT_TRUE(WaitUntil([&] { return internal->styleSheet().isEmpty(); }));
}

TEST_F(DirectPlayTest, TheAddressPageIsASettingOpenedThroughTheBrowser) {
  EXPECT_EQ(AddressPageName(kAddressPageDefault), "www.quendara.net/myip");
  EXPECT_TRUE(AddressPageMessage(DirectGame::Yamb, false)
                  .startsWith("If Druvo Yamb fails to find your external IP address"));
  EXPECT_TRUE(AddressPageMessage(DirectGame::Cards, true).contains("poput www.quendara.net/myip. To nije"));
  EXPECT_TRUE(OpenAddressPage());
  // The test configuration records what was opened. The opener is given the setting itself, while
  // the messages above carry the form that AddressPageName returns.
  EXPECT_EQ(netConfig.opened, QStringList{kAddressPageDefault});
}

TEST(DirectTextsTest, InstructionsNameTheRoleAndTheHostLineInEitherLanguage) {
  // The first argument is true for the host, the second true for Croatian. Lines are separated by
  // a bare carriage return.
  EXPECT_EQ(DirectInstructions(false, false),
            "Wait until connection is established. Your computer runs as the client.\r\r  Waiting ...");
  EXPECT_TRUE(DirectInstructions(true, true).startsWith(
      "Pričekajte dok se veza ne uspostavi. Vaše računalo se pokreće kao server.\rServer koristi"));
  EXPECT_EQ(SocketStateText(3, true), "Veza u uzlazu");
  EXPECT_EQ(SocketStateText(0, false), "Connection closed");
}

}  // namespace
}  // namespace net
