// The three dispatchers over sockets on 127.0.0.1: what is shown, acted on, relayed and
// dropped, the senders on the wire, leaving the network, and hostile input.
#include "net/connection_status.h"
#include "socket_test_support.h"
#include "support/net/recording_socket_ports.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <array>
#include <memory>

namespace net_test {
namespace {

using net::ConnectionStatus;

// A host and three clients joined over real sockets. Mind the shift in numbering: clients[i] is
// element i + 1 on the host, so Cid, clients[1], is ClientConnected[2] there, while a client's own
// link to the host is its element 1.
class FourCardSeats : public SocketTest {
 protected:
  void SetUp() override {
    host.side.playerMode = 2;
    host.port.setHost(true);
    host.port.setPlayerName("Ana");
    ListenOnLoopback(host.port.Winsock1(), 3);
    for (int i = 0; i < 3; ++i) {
      clients[i].side.playerMode = 2;
      clients[i].port.setPlayerName(QStringList{"Bob", "Cid", "Dan"}[i]);
      ASSERT_TRUE(ConnectOnLoopback(host.port.Winsock1(), i + 1, clients[i].port.Winsock1()));
    }
    // The host counts itself, so three clients make 4. Tests start only once it has seen them all,
    // or an early line could miss a seat.
    ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 4; }));
  }
  QStringList chat(CardSeat& seat) { return seat.port.chatWindow().lines; }
  // Waits until every seat's chat holds `count` lines or more, and a little for strays.
  void settle() {
    // Runs the event loop 20 times, up to 5 ms each, with no condition to meet. It gives a line
    // that should not come the time to come, so that the exact comparisons after it mean
    // something.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  CardSeat host;
  std::array<CardSeat, 3> clients;
};

// The sender adds its line to its own window with the "[] " mark. Were the host to send it back, a
// second, unmarked line would stand there, and the exact list would fail.
TEST_F(FourCardSeats, AClientsChatLineShowsOnTheHostAndReachesTheOthersButNotItsSender) {
  clients[0].port.nawi("hello");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).size() == 1 && chat(clients[2]).size() == 1; }));
  settle();
  EXPECT_EQ(chat(host), QStringList{"Bob:hello"});
  EXPECT_EQ(chat(clients[0]), QStringList{"[] Bob:hello"});  // its own line, once
  EXPECT_EQ(chat(clients[1]), QStringList{"Bob:hello"});
  EXPECT_EQ(chat(clients[2]), QStringList{"Bob:hello"});
}

// A line break a client's program put in its line (its own Send takes them out) is a blank on
// the host and in what the host passes on.
TEST_F(FourCardSeats, AClientsLineBreaksAreBlanksOnTheHostAndOnTheOthers) {
  // Written straight to the socket, so the breaks reach the host as they are. The pair \r\n must
  // become one blank and not two: "one\r\ntwo" reads "one two".
  clients[0].port.SendToSocket4P(1, "Bob:one\r\ntwo\rthree\nfour|");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).size() == 1 && chat(clients[2]).size() == 1; }));
  for (CardSeat* seat : {&host, &clients[1], &clients[2]}) EXPECT_EQ(chat(*seat), QStringList{"Bob:one two three four"});
}

// The address belongs to the host's own display and must not get into the text that it relays.
TEST_F(FourCardSeats, WithIpadCheckedTheHostShowsTheSendersAddress) {
  host.port.setShowAddresses(true);
  clients[1].port.nawi("hi");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[0]).size() == 1; }));
  EXPECT_EQ(chat(host), QStringList{"[127.0.0.1] Cid:hi"});
  EXPECT_EQ(chat(clients[0]), QStringList{"Cid:hi"});  // relayed without it
}

// The host takes the sender's "quit" as leaving: its count falls from 4 to 3, and the remaining
// clients get both the new count as a command and the quit line as chat.
TEST_F(FourCardSeats, AQuitLineDropsThatClientAndAnnouncesTheCountAgain) {
  clients[1].port.BroadcastMessage("Cid:quit");
  ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 3; }));
  ASSERT_TRUE(WaitUntil([&] { return clients[0].port.commands.contains("Run4P(1) :sys07898 3"); }));
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{ConnectionStatus::Kind::Connected, 3}));
  EXPECT_TRUE(clients[2].port.commands.contains("Run4P(1) :sys07898 3"));
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[2]).contains("Cid:quit"); }));
  EXPECT_TRUE(clients[2].side.calls.contains("ClearSeatLabels"));
  EXPECT_TRUE(WaitUntil([&] { return clients[1].port.Winsock1()[1].state() != 7; }));
}

TEST_F(FourCardSeats, OnlyTheHostsDeckIsTakenAndAClientsCopyReachesNobody) {
  const QString deck = ":sysKR67" + QString(80, u'1') + "|";
  clients[0].port.BroadcastMessage(deck);
  clients[0].port.BroadcastMessage("Bob:after");  // the deck's link stays in order behind it
  // The chat line is a marker. It travels behind the deck on the same link, so once it is through
  // the host has already dealt with the deck, and an empty command list means refused, not late.
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).contains("Bob:after"); }));
  EXPECT_TRUE(host.port.commands.isEmpty());
  EXPECT_TRUE(clients[1].port.commands.isEmpty());
  EXPECT_TRUE(clients[2].port.commands.isEmpty());

  host.port.BroadcastMessage(deck);
  ASSERT_TRUE(WaitUntil([&] { return clients[2].port.commands.size() == 1; }));
  // Recorded commands show the handler, the source in brackets, the tag, a blank and then the
  // rest. The same text that was dropped from a client is taken when it comes from the host.
  EXPECT_EQ(clients[2].port.commands, QStringList{"Run4P(1) :sysKR67 " + QString(80, u'1')});
}

// A name is put in front of the line, so it loses its "|" and ":" before it goes out; otherwise
// "<b>|:sys044120" would end the message early and start a command. The tag typed in the text may
// keep its colon, because it does not stand at the start of a message.
TEST_F(FourCardSeats, ACommandTagInAChatLineOrANameIsOnlyText) {
  clients[0].port.setPlayerName("<b>|:sys044120");
  clients[0].port.nawi("see :sys044120 here");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).size() == 1; }));
  settle();
  EXPECT_EQ(chat(host), QStringList{"<b>sys044120:see :sys044120 here"});
  EXPECT_TRUE(host.port.commands.isEmpty());
  EXPECT_TRUE(clients[1].port.commands.isEmpty());
}

// The repeat filter lets four through and drops the fifth. The chat line behind them marks the
// end, so the count is taken after the fifth has been handled.
TEST_F(FourCardSeats, FiveIdenticalCommandsFromOneSourceAreActedOnFourTimes) {
  for (int i = 0; i < 5; ++i) clients[0].port.BroadcastMessage(":sys078012|");
  clients[0].port.BroadcastMessage("Bob:done");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).contains("Bob:done"); }));
  EXPECT_EQ(host.port.commands.count("Run4P(1) :sys078012 "), 4);
  // Relayed as the host passed them on; on the other clients they share the host's source.
  EXPECT_EQ(clients[1].port.commands.count("Run4P(1) :sys078012 "), 4);
}

// A plain socket stands in for the two-player peer.
class TwoCardSeats : public SocketTest {
 protected:
  void SetUp() override {
    // The name begins with "quit" so that the tests can tell a name from the quit message.
    seat.port.setPlayerName("quitter");
    ASSERT_TRUE(seat.port.Winsock().Connect("127.0.0.1", listener.port()).ok());
    peer = listener.WaitForPeer();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use `peer` without
    // checking it for null.
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return seat.port.Connected2P(); }));
  }
  // Settles before reading, so an empty result means nothing came within that time and not that it
  // was read too soon.
  QString arrivedAtPeer() {
    settle();
    QString text;
    peer->GetData(text);
    return text;
  }
  void settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  // Declared before the seat and so destroyed after it: the seat's connection goes first.
  Listener listener;
  CardSeat seat;  // a client: its peer is the host
  net::CSocketMaster* peer = nullptr;
};

// With no game running the first command must be held back at the sender, while :sys44120 and chat
// still go out. The order on the wire is the order of the calls.
TEST_F(TwoCardSeats, BetweenGamesOnlyTheNewGameAndChatGoOut) {
  seat.side.noGameRunning = true;
  seat.port.SendToPeer2P(":sysKGMZ89|");
  EXPECT_EQ(arrivedAtPeer(), "");
  seat.port.SendToPeer2P(":sys44120|");
  seat.port.nawi("hi");
  // The two messages are 10 + 11 = 21 characters, so this waits for nearly the whole;
  // arrivedAtPeer settles once more before it reads.
  ASSERT_TRUE(WaitUntil([&] { return peer->BytesReceived() >= 20; }));
  EXPECT_EQ(arrivedAtPeer(), ":sys44120|quitter:hi|");
}

// The first packet ends inside a command, ":sysKG", which has to wait until "MZ89|" completes it.
// It is then a repeat of the one already run and is dropped. The empty message between the two
// terminators gives nothing, and :sys44120 is run both times, so the filter does not treat all
// commands alike.
TEST_F(TwoCardSeats, SplitReadsAreTakenAsTheyCompleteAndRepeatsFiltered) {
  peer->SendData(QString("Ana:one|:sysKGMZ89|:sysKG"));
  ASSERT_TRUE(WaitUntil([&] { return seat.port.commands.size() == 1; }));
  EXPECT_EQ(seat.port.chatWindow().lines, QStringList{"Ana:one"});
  peer->SendData(QString("MZ89||:sys44120|:sys44120|"));
  ASSERT_TRUE(WaitUntil([&] { return seat.port.commands.size() == 3; }));
  settle();
  EXPECT_EQ(seat.port.commands, (QStringList{"Run2P :sysKGMZ89 ", "Run2P :sys44120 ", "Run2P :sys44120 "}));
}

// Only the whole message "quit" ends the connection; a test for the first letters would hang up on
// a player called quitter. The word is still shown as a line before the status changes to closed.
TEST_F(TwoCardSeats, ANameBeginningWithQuitIsChatButQuitEndsTheConnection) {
  peer->SendData(QString("quitter:hello|"));
  ASSERT_TRUE(WaitUntil([&] { return seat.port.chatWindow().lines.size() == 1; }));
  EXPECT_TRUE(seat.port.Connected2P());
  peer->SendData(QString("quit|"));
  ASSERT_TRUE(WaitUntil([&] { return !seat.port.Connected2P(); }));
  EXPECT_EQ(seat.port.chatWindow().lines, (QStringList{"quitter:hello", "quit"}));
  EXPECT_EQ(seat.port.chatWindow().status.kind, ConnectionStatus::Kind::ConnectionClosed);
}

TEST_F(TwoCardSeats, TheComputersLinesCarryItsMarkOnTheWire) {
  seat.port.setPlayerName("Player");
  seat.side.computerInsteadOfYou = true;
  EXPECT_TRUE(seat.port.cmdSend_Click("hello"));
  // "Player(C):hello|" is 16 characters, mark and terminator included, so the message is complete
  // when the wait ends.
  ASSERT_TRUE(WaitUntil([&] { return peer->BytesReceived() >= 16; }));
  EXPECT_EQ(arrivedAtPeer(), "Player(C):hello|");
  EXPECT_EQ(seat.port.chatWindow().lines, QStringList{"[] Player(C):hello"});
}

TEST_F(TwoCardSeats, APeerOverTheCapIsAFailedConnection) {
  // There is no terminator in these bytes, so they form one unfinished message that can only grow.
  // The end is reported as NetworkError, which keeps it apart from a peer that quit.
  peer->SendData(QByteArray(net::CurrentNetConfig().peerBufferCap + 1024, 'x'));
  ASSERT_TRUE(WaitUntil([&] { return !seat.port.Connected2P(); }));
  EXPECT_EQ(seat.port.chatWindow().status.kind, ConnectionStatus::Kind::NetworkError);
  EXPECT_TRUE(seat.port.chatWindow().lines.isEmpty());
}

// A typed "a|b" goes out as "ab", since a bar inside the line would split it in two. The line and
// the host's announcement each appear marked with "[] " on the seat that made them and unmarked on
// the others.
TEST_F(FourCardSeats, TypedLinesAndAnnouncementsReachEverySeatOnce) {
  EXPECT_TRUE(clients[0].port.cmdSend_Click("a|b"));
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[1]).size() == 1 && chat(clients[2]).size() == 1; }));
  host.port.AnnounceLine("Ana:* I have 3 for stronger");
  ASSERT_TRUE(WaitUntil([&] { return chat(clients[0]).size() == 2 && chat(clients[2]).size() == 2; }));
  settle();
  EXPECT_EQ(chat(clients[0]), (QStringList{"[] Bob:ab", "Ana:* I have 3 for stronger"}));
  EXPECT_EQ(chat(host), (QStringList{"Bob:ab", "[] Ana:* I have 3 for stronger"}));
  for (int i : {1, 2}) EXPECT_EQ(chat(clients[i]), (QStringList{"Bob:ab", "Ana:* I have 3 for stronger"}));
}

// The quit word counts at the end of a longer line too. The host's own count is 1 as soon as the
// call returns, so it is checked without waiting; the clients learn of the close only through
// their event loops.
TEST_F(FourCardSeats, TheHostsLineEndingInQuitClosesItsClientsAndAnnouncesTheCount) {
  EXPECT_TRUE(host.port.cmdSend_Click("bye, quit"));
  EXPECT_EQ(chat(host), QStringList{"[] Ana:bye, quit"});
  EXPECT_EQ(host.port.CountConnectedPlayers(), 1);
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{ConnectionStatus::Kind::Connected, 1}));
  for (auto& client : clients) EXPECT_TRUE(WaitUntil([&] { return client.port.Winsock1()[1].state() != 7; }));
}

TEST_F(FourCardSeats, AClientOverTheCapIsDropped) {
  // Sent on the raw socket, below the chat functions, because it must reach the host without a
  // terminator. clients[2] is element 3 there.
  clients[2].port.Winsock1()[1].SendData(QByteArray(net::CurrentNetConfig().peerBufferCap + 1024, 'x'));
  ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 3; }));
  EXPECT_FALSE(host.port.connection().ClientConnected[3]);
}

// Many whole messages at once, far past the receive cap together: each is read, shown and
// passed on; only a message still unfinished counts against the cap.
TEST_F(FourCardSeats, ABurstOfWholeMessagesIsAllDispatchedAndRelayed) {
  const QString line = "Bob:" + QString(2000, u'z') + "|";
  QString burst;
  for (int i = 0; i < 300; ++i) burst += line;
  // Each line is 4 + 2000 + 1 = 2005 characters, so 300 make 601500. The check keeps the test
  // honest: if the cap were raised near that size, the burst would no longer show that whole
  // messages are free of it.
  ASSERT_GT(burst.size(), 9 * net::CurrentNetConfig().peerBufferCap);
  const int shown = host.port.chatWindow().added;
  clients[0].port.Winsock1()[1].SendData(burst);
  // Clients 1 and 2 start from zero added lines, so 300 means each message was relayed once. On
  // failure the message prints how far the host and a client got.
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.chatWindow().added == 300 && clients[2].port.chatWindow().added == 300; }))
      << host.port.chatWindow().added - shown << " " << clients[1].port.chatWindow().added << " " << host.port.CountConnectedPlayers();
  EXPECT_EQ(host.port.chatWindow().added - shown, 300);
  EXPECT_EQ(host.port.CountConnectedPlayers(), 4);
}

// A client that stops reading while another floods the chat: what waits for it stays under
// the send cap, its connection ends, and the others go on talking.
TEST_F(SocketTest, AClientThatStopsReadingIsDroppedAndTheOthersGoOn) {
  CardSeat host;
  std::array<CardSeat, 2> clients;
  host.side.playerMode = 2;
  host.port.setHost(true);
  ListenOnLoopback(host.port.Winsock1(), 3);
  for (int i = 0; i < 2; ++i) {
    clients[i].side.playerMode = 2;
    ASSERT_TRUE(ConnectOnLoopback(host.port.Winsock1(), i + 1, clients[i].port.Winsock1()));
  }
  QTcpSocket slow;
  // With a read buffer of one byte Qt takes next to nothing off the connection, so the relayed
  // text backs up until it waits in the host.
  slow.setReadBufferSize(1);
  slow.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  slow.connectToHost(QHostAddress::LocalHost, quint16(host.port.Winsock1()[0].LocalPort()));
  ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 4; }));

  const QString line = "Bob:" + QString(2000, u'z') + "|";
  QString batch;
  for (int i = 0; i < 40; ++i) batch += line;
  int sent = 0;
  // Ends when the host drops the slow client. The limit of 400 batches, 40 lines each, turns a
  // missing send cap into a failed check instead of an endless loop.
  while (host.port.connection().ClientConnected[3] && sent < 400) {
    clients[0].port.Winsock1()[1].SendData(batch);
    ++sent;
    // Waiting for the healthy client after each batch keeps it level with the flood, so the
    // backlog builds up only for the slow one.
    WaitUntil([&] { return clients[1].port.chatWindow().added >= sent * 40; });
  }
  EXPECT_FALSE(host.port.connection().ClientConnected[3]) << "after " << sent * 40 << " lines";
  clients[0].port.Winsock1()[1].SendData(QString("Bob:still here|"));
  EXPECT_TRUE(WaitUntil([&] { return clients[1].port.chatWindow().lines.contains("Bob:still here"); }));
  EXPECT_EQ(host.port.CountConnectedPlayers(), 3);
}

// A host with two clients, though it listens for up to four. Numbering is as with the cards:
// clients[i] is element i + 1 on the host, and the host's count of 3 includes itself.
class YambSeats : public SocketTest {
 protected:
  void SetUp() override {
    host.port.setHost(true);
    host.port.setPlayerName("Ana");
    ListenOnLoopback(host.port.Winsock1(), 4);
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(ConnectOnLoopback(host.port.Winsock1(), i + 1, clients[i].port.Winsock1()));
    }
    ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 3; }));
  }
  YambSeat host;
  std::array<YambSeat, 2> clients;
};

TEST_F(YambSeats, TheHostEndsItsChatLinesAndRelaysAClientsCommand) {
  // No terminator is given here, so the host has to add it. Without one this line and the command
  // after it would run together into a single message.
  host.port.BroadcastMessage("Ana:hi");
  host.port.BroadcastMessage(":sys114120|");
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.commands.size() == 1; }));
  EXPECT_EQ(clients[1].port.chatLines(), QStringList{"Ana:hi"});
  EXPECT_EQ(clients[1].port.commands, QStringList{"Run(1) :sys114120 "});

  // Ties source 1 to seat 1. The roll sent next names seat 1, and the host takes a roll only from
  // the client that holds the seat.
  host.port.sourceSeats().set(1, 1);
  clients[0].port.BroadcastMessage(":sys1KC4920101102030405061255|");
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.commands.size() == 2; }));
  EXPECT_EQ(host.port.commands, QStringList{"Run(1) :sys1KC4920 101102030405061255"});
  // Still only the host's earlier command: a relay goes to the other clients and never returns to
  // the sender.
  EXPECT_EQ(clients[0].port.commands, QStringList{"Run(1) :sys114120 "});  // not its own back
}

// The host reads a client's roll or write before anything: one for another seat, or with a
// field out of its range, is neither acted on nor passed on; the client's own goes on.
TEST_F(YambSeats, AClientsRollOrWriteIsTakenOnlyWholeAndForItsOwnSeat) {
  // Both clients get a seat, so the refused row for seat 2 fails because it names the other
  // client's seat and not an empty one.
  host.port.sourceSeats().set(1, 1);
  host.port.sourceSeats().set(2, 2);
  const QString tag = ":sys1KC4920";
  // Six pairs, each starting with a face: 10 20 30 40 50 61. In the three digits put before them
  // the first is the throw and the third the seat, so "101" is throw 1 for seat 1 and "501" fails
  // on the throw.
  const QString dice = "102030405061";
  const QString refused[] = {
      tag + "100" + dice + "255",          // the host's seat
      tag + "102" + dice + "255",          // the other client's
      tag + "101" + dice + "25",           // a field short
      tag + "501" + dice + "255",          // throw 5
      tag + "101702030405061255",          // face 7
      tag + "101" + dice + "052",          // no such cell
      tag + "111" + dice + "51*000",       // no sign
      tag + "111" + dice + "52+010",       // no such cell
  };
  for (const QString& command : refused) clients[0].port.BroadcastMessage(command + "|");
  // The valid roll goes last on the same link. When it reaches the other client, the refused ones
  // have been read before it, so exactly one command on each side proves that they were dropped.
  clients[0].port.BroadcastMessage(tag + "101" + dice + "255|");
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.commands.size() == 1; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(host.port.commands, QStringList{"Run(1) :sys1KC4920 101" + dice + "255"});
  EXPECT_EQ(clients[1].port.commands, QStringList{"Run(1) :sys1KC4920 101" + dice + "255"});
}

// The same line has three forms: "[] " on the sender, the address on the host that shows
// addresses, and the plain text on the client it is relayed to.
TEST_F(YambSeats, AClientsTypedLineIsRelayedAndTheHostsQuitClosesItsClients) {
  clients[0].port.setPlayerName("Bob");
  host.side.showAddresses = true;
  EXPECT_TRUE(clients[0].port.cmdSend_Click("hello"));
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.chatLines().size() == 1; }));
  EXPECT_EQ(clients[0].port.chatLines(), QStringList{"[] Bob:hello"});
  EXPECT_EQ(host.port.chatLines(), QStringList{"[127.0.0.1] Bob:hello"});
  EXPECT_EQ(clients[1].port.chatLines(), QStringList{"Bob:hello"});

  EXPECT_TRUE(host.port.cmdSend_Click("quit"));
  EXPECT_EQ(host.port.CountConnectedPlayers(), 1);
  EXPECT_TRUE(host.port.calls.contains("BroadcastConnectedCount"));
  for (auto& client : clients) EXPECT_TRUE(WaitUntil([&] { return client.port.Winsock1()[1].state() != 7; }));
}

// As with the cards, \r\n gives one blank, and the relayed text is the cleaned one.
TEST_F(YambSeats, AClientsLineBreaksAreBlanksOnTheHostAndOnTheOthers) {
  clients[0].port.BroadcastMessage("Bob:one\r\ntwo\rthree\nfour|");
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.chatLines().size() == 1; }));
  EXPECT_EQ(host.port.chatLines(), QStringList{"Bob:one two three four"});
  EXPECT_EQ(clients[1].port.chatLines(), QStringList{"Bob:one two three four"});
}

// The host's count falls from 3 to 2, and the exact list of calls shows that the new count was
// announced once and not twice.
TEST_F(YambSeats, AClientsQuitLineDropsItAndReachesTheOthersWithTheCount) {
  clients[0].port.BroadcastMessage("Bob:quit|");
  ASSERT_TRUE(WaitUntil([&] { return clients[1].port.chatLines().contains("Bob:quit"); }));
  EXPECT_EQ(host.port.CountConnectedPlayers(), 2);
  EXPECT_EQ(host.port.calls, QStringList{"BroadcastConnectedCount"});
}

// The host counts only itself as soon as the call returns, yet both clients must still receive
// "Ana:quit". The line therefore has to be sent before the links are closed, and closing must not
// throw away what is waiting.
TEST_F(YambSeats, LeavingSendsQuitLinesAndDropsTheClients) {
  host.port.QuitNetworkOnUnload();
  EXPECT_EQ(host.port.CountConnectedPlayers(), 1);
  EXPECT_TRUE(host.side.noGameRunning);
  for (YambSeat& client : clients) {
    ASSERT_TRUE(WaitUntil([&] { return client.port.chatLines().contains("Ana:quit"); }));
  }
}

// The client lets go of its sockets within the call. The host notices only through its own events,
// hence the wait for its count to fall from 3 to 2.
TEST_F(YambSeats, AClientLeavingARunningGameClosesItsSockets) {
  clients[0].port.QuitNetworkOnUnload();
  EXPECT_FALSE(clients[0].port.Winsock1().IsLoaded(0));
  EXPECT_NE(clients[0].port.Winsock1()[1].state(), 7);
  EXPECT_TRUE(clients[0].side.noGameRunning);
  ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 2; }));
}

TEST(YambLeavingTest, OnTheGameServerItLeavesAndLetsItsSocketsGo) {
  shell_test::ScopedNetConfig config;
  YambSeat seat;
  seat.port.setNetMode(2);
  // Indexing is done for its effect: it loads elements 0 to 5, so that there is something to let
  // go. Leaving must unload 1 to 5 and keep element 0.
  for (int index = 0; index < 6; ++index) seat.port.Winsock4()[index];
  seat.port.QuitNetworkOnUnload();
  EXPECT_EQ(seat.port.calls, QStringList{"LeaveGameServer"});
  EXPECT_TRUE(seat.port.Winsock4().IsLoaded(0));
  for (int index = 1; index < 6; ++index) EXPECT_FALSE(seat.port.Winsock4().IsLoaded(index));
  EXPECT_TRUE(seat.side.noGameRunning);
}

// Random and malformed batches: binary, unterminated, only terminators, tags cut short,
// huge parts. Nothing may crash or hang, and an unterminated tail is never taken.
QString HostileBatch(QRandomGenerator& random) {
  static const QString kPieces[] = {"|", "||||", ":sys", ":sys0", ":sys1", ":sysKR67", ":sys08790", ":sys08038",
                                    ":sys16358", ":sys0GOR2D2", ":quit", "quit", ":sys1KC4920", ":sys44120",
                                    QStringLiteral("čćžšđ"), QString(QChar(0)), QString(3000, u'9')};
  QString batch;
  // The upper bound is exclusive, so a batch has 1 to 11 pieces. About a third are 1 to 39 random
  // characters with codes 0 to 255, the rest come from the list. Nothing is put between them, so
  // tags are cut short and run into one another.
  const int pieces = random.bounded(1, 12);
  for (int i = 0; i < pieces; ++i) {
    if (random.bounded(3) == 0) {
      for (int c = random.bounded(1, 40); c > 0; --c) batch += QChar(static_cast<char16_t>(random.bounded(0, 256)));
    } else {
      batch += kPieces[random.bounded(static_cast<int>(std::size(kPieces)))];
    }
  }
  return batch;
}

TEST(PeerDispatchHostileTest, RandomBatchesReachEveryDispatcherWithoutHarm) {
  shell_test::ScopedNetConfig config;
  // The fixed seed makes a failing batch come back on the next run. The generator is shared by
  // both passes, so host and client see different batches.
  QRandomGenerator random(65);
  for (const bool host : {true, false}) {
    CardSeat card;
    YambSeat yamb;
    card.port.setHost(host);
    yamb.port.setHost(host);
    for (int i = 0; i < 3000; ++i) {
      const QString batch = HostileBatch(random);
      // Cut after the last complete message, as the dispatchers take only whole ones.
      const QString whole = batch.left(net::WholeMessagesLength(batch));
      // Gives -1 to 6, which goes past the card table's clients 1 to 3 on both sides.
      const int source = random.bounded(-1, 7);
      card.port.DispatchPeerMessages2P(whole);
      card.port.DispatchPeerMessages4P(source, whole);
      yamb.port.DispatchPeerMessages(source, whole);
    }
    // The bar ends a message, so one inside a shown line would mean that a batch was split
    // wrongly.
    for (const QString& line : card.port.chatWindow().lines) EXPECT_FALSE(line.contains(u'|'));
    for (const QString& line : yamb.port.chatLines()) EXPECT_FALSE(line.contains(u'|'));
  }
}

TEST_F(FourCardSeats, HostileStreamsNeverGrowPastTheCap) {
  QRandomGenerator random(56);
  const int cap = net::CurrentNetConfig().peerBufferCap;
  // Stops early if the host drops this client, which a quit message among the pieces can bring
  // about.
  for (int i = 0; i < 300 && host.port.connection().ClientConnected[1]; ++i) {
    clients[0].port.Winsock1()[1].SendData(HostileBatch(random));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    // Checked after each batch, so a buffer that passes the cap for a moment and shrinks again is
    // more likely to be caught than by one check at the end.
    ASSERT_LE(host.port.Winsock1()[1].BytesReceived(), cap);
  }
  // Ten bytes over the cap with no terminator force the drop if the random batches have not
  // already caused it. Client 2 must stay connected either way.
  clients[0].port.Winsock1()[1].SendData(QByteArray(cap + 10, 'x'));
  ASSERT_TRUE(WaitUntil([&] { return !host.port.connection().ClientConnected[1]; }));
  EXPECT_TRUE(host.port.connection().ClientConnected[2]);
}

}  // namespace
}  // namespace net_test
