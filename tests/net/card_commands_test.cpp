// The card commands as the socket port runs them: each field read against its range, a
// command that does not fit dropped whole, the guards, the copy counts, the deck taken only
// whole, and a fuzz of every tag that never lets a value outside its range through.
#include "net/card_command_table.h"
#include "net/card_socket_port.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

using net::PeerStepFlags;
using net_test::RecordingCardSide;

class TestPort final : public net::CardSocketPort {
 public:
  using CardSocketPort::CardSocketPort;
  using CardSocketPort::connectionState;
};

// A program receiving commands; a four-player client hears its host on source 1.
struct Receiver {
  explicit Receiver(int players, bool host = false, int serverMode = 0) : players(players) {
    side.playerMode = players == 4 ? 2 : 1;
    port.setHost(host);
    port.setServerMode(serverMode);
    if (players == 4 && serverMode == 0 && !host) port.connectionState().ClientConnected[1] = true;
  }
  void receive(const QString& text, int source = 1) {
    if (players == 4) {
      port.DispatchPeerMessages4P(source, text);
    } else {
      port.DispatchPeerMessages2P(text);
    }
  }
  PeerStepFlags& peer() { return port.stepFlags().peer; }

  int players;
  RecordingCardSide side;
  TestPort port{side};
};

QString Deck(std::vector<int> cards = {}) {
  if (cards.empty()) {
    for (int card = 0; card < 40; ++card) cards.push_back((card * 7) % 40);
  }
  QString text = ":sysKR67";
  for (const int card : cards) text += QString::number(card).rightJustified(2, u'0');
  return text + "|";
}

QString DeckCard(int players, int position, int card) {
  return QString(players == 4 ? ":sys0M0109%1%2|" : ":sysM0109%1%2|")
      .arg(position, 2, 10, QChar(u'0'))
      .arg(card, 2, 10, QChar(u'0'));
}

struct Accepted {
  int players;
  const char* text;
  QStringList calls;
};

TEST(CardCommandsTest, CommandsThatFitReachTheSideWithTheirValues) {
  const Accepted cases[] = {
      {2, ":sys63724#12|", {"OpponentMove(4,12)"}},
      {2, ":sys63720#7|", {"OpponentMove(0,7)"}},
      {2, ":sys63729|", {"OpponentMove(9,255)"}},
      {2, ":sysGOR2D2#2!3|", {"gameAndVersionFromPeer(#2,!3)"}},
      {2, ":sysGOR2D2#1|", {"gameAndVersionFromPeer(#1,)"}},
      {2, ":sysAKZ5613|", {"trumpFromPeer(3,1)"}},
      {2, ":sys36211:sys36230:sys36241:sys36271|",
       {"SetVariantFromPeer(1)", "setOnVictoryBreakFromPeer(0)", "setViewScoresFromPeer(1)", "setLearnModeFromPeer(1)"}},
      {4, ":sys099917|", {"PlayRemoteCard4P(7)"}},
      {4, ":sys0999199|", {}},
      {4, ":sys0AKZ56121|", {"trumpFromPeer(2,1)"}},
      {4, ":sys0GOR2D29!4|", {"gameAndVersionFromPeer4P(9,!4)"}},
      {4, ":sys0GOR2D21|", {"gameAndVersionFromPeer4P(1,)"}},
      {4, ":sys080392|", {"hostGameFromPeer(2)"}},
      {4, ":sys080381231.2.3.4 Ana|", {"hostGameFromPeer(1)", "ownSeatFromPeer(2)"}},
      {4, ":sys044120|", {"newGameFromPeer"}},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.text);
    Receiver r(c.players);
    r.receive(c.text);
    EXPECT_EQ(r.side.calls, c.calls);
  }
  Receiver seats(4);
  seats.receive(":sys080381231.2.3.4 Ana|");
  EXPECT_EQ(seats.port.connection().SeatNames[3], "1.2.3.4 Ana");
  // The host's own entry is longer than a name may be: its name is cleaned and kept whole.
  seats.receive(":sys08038120server:40123 Player0660|");
  EXPECT_EQ(seats.port.connection().SeatNames[0], "server:40123 Player0660");
  seats.receive(":sys08038121192.168.100.200 A:very long name of a player|");
  EXPECT_EQ(seats.port.connection().SeatNames[1], "192.168.100.200 Avery long name of a");
}

struct Refused {
  const char* name;
  int players;
  QString text;
};

// Each of these is refused whole: the side hears nothing and no flag moves.
TEST(CardCommandsTest, ACommandWithAFieldOutOfRangeOrUnreadableChangesNothing) {
  std::vector<int> twice;
  for (int card = 0; card < 40; ++card) twice.push_back(card == 39 ? 0 : card);
  const Refused cases[] = {
      {"slot 42", 2, ":sys637242#12|"},
      {"card 77", 2, ":sys63724#77|"},
      {"seat 7", 4, ":sys0AKZ56137|"},
      {"suit 4", 2, ":sysAKZ5614|"},
      {"a cut at 55", 2, ":sys80055|"},
      {"a cut at 55, four players", 4, ":sys080055|"},
      {"a deck one card short", 2, Deck().remove(8, 2)},
      {"a seat list with p = 9", 4, ":sys080380291Ana|"},
      {"a seat list with s = 5", 4, ":sys080380511Ana|"},
      {"a field 4x", 2, ":sys8004x|"},
      {"a slot 4x", 2, ":sys63724x#12|"},
      {"a card 4x", 4, ":sys099914x|"},
      {"game 3", 2, ":sysGOR2D2#3!4|"},
      {"game 5 from a seat", 4, ":sys0GOR2D25!4|"},
      {"version x", 2, ":sysGOR2D2#0!x|"},
      {"no suit", 2, ":sysAKZ561|"},
      {"a leader seat 4", 4, ":sys044024|"},
      {"an option 2", 2, ":sys36232|"},
      {"a deck card at 40", 2, ":sysM01094012|"},
      {"a deck card 1 digit", 2, ":sysM0109512|"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    Receiver r(c.players);
    r.side.agreedVersion = c.text.contains("M0109") ? 3 : 4;
    const auto seatNames = r.port.connection().SeatNames;
    r.receive(c.text);
    EXPECT_TRUE(r.side.calls.isEmpty()) << r.side.calls.join(" ").toStdString();
    EXPECT_TRUE(r.peer() == PeerStepFlags{});
    EXPECT_EQ(r.port.connection().SeatNames, seatNames);
  }
  // A deck that reads but repeats a card is refused as well; the game hears only that a
  // peer sent a deck that cannot be right, so that it stops.
  for (const int players : {2, 4}) {
    Receiver r(players);
    r.receive(Deck(twice));
    EXPECT_EQ(r.side.calls, QStringList{"deckNotWholeFromPeer"}) << players;
    EXPECT_TRUE(r.peer() == PeerStepFlags{}) << players;
  }
}

TEST(CardCommandsTest, ThePeersDealDoneBeforeThisSidesDealStartsTheFirstTrickOnceTheDealEnds) {
  Receiver r(2);
  r.receive(":sysKGMZ89|");
  EXPECT_TRUE(r.side.calls.isEmpty());
  r.port.stepFlags().local.CutApplied2P = true;
  r.port.StepGateFirstTrick2P();
  r.port.StepGateFirstTrick2P();
  EXPECT_EQ(r.side.calls, QStringList{"StartFirstTrick2P"});
}

TEST(CardCommandsTest, FourPlayersTheThirdCopyOfAReportIsTheReport) {
  Receiver r(4);
  r.port.stepFlags().local.CutApplied4P = true;
  r.receive(":sys0KGMZ89|", 1);
  r.receive(":sys0KGMZ89|", 2);
  EXPECT_TRUE(r.side.calls.isEmpty());
  r.receive(":sys0KGMZ89|", 3);
  EXPECT_EQ(r.side.calls, QStringList{"StartFirstTrick4P"});
  EXPECT_EQ(r.peer().DealDoneCopies, 0);
}

// On the direct host each client's copy counts once until the report is in: one client's
// three copies are not the three seats' report; the next report counts afresh.
TEST(CardCommandsTest, OnTheHostAClientsCopiesOfAReportCountOnce) {
  Receiver r(4, true);
  r.port.stepFlags().local.CutApplied4P = true;
  for (int i = 0; i < 3; ++i) r.receive(":sys0KGMZ89|", 1);
  EXPECT_EQ(r.peer().DealDoneCopies, 1);
  r.receive(":sys0KGMZ89|", 2);
  EXPECT_TRUE(r.side.calls.isEmpty());
  r.receive(":sys0KGMZ89|", 3);
  EXPECT_EQ(r.side.calls, QStringList{"StartFirstTrick4P"});
  r.port.stepFlags().local.CutApplied4P = true;
  for (const int source : {1, 2, 3}) r.receive(":sys0KGMZ89|", source);
  EXPECT_EQ(r.side.calls.count("StartFirstTrick4P"), 2);
}

// On the game server each other player's copy of a report counts once until the report is
// in, as on the direct host: one player's three copies of the deal done, the trick's pick-up,
// the readiness for the cut or the game and version are not the three seats' report. A thrown
// card alone counts by copy: each player's channel is read on its own, so one seat's next
// card may come before another seat's report of the last.
TEST(CardCommandsTest, OnTheGameServerAPlayersCopiesOfAReportCountOnce) {
  const struct {
    const char* report;
    net::CardCommand command;
  } reports[] = {
      {":sys0KGMZ89|", net::CardCommand::DealDone},
      {":sys0w98OKPRC|", net::CardCommand::TrickDone},
      {":sys078012|", net::CardCommand::ReadyForCut},
      {":sys0GOR2D29!4|", net::CardCommand::GameAndVersion},
  };
  for (const auto& c : reports) {
    Receiver r(4, false, 2);
    const int* copies = net::CopyCounter(c.command, r.peer());
    for (int i = 0; i < 3; ++i) r.receive(c.report, 2);
    EXPECT_EQ(*copies, 1) << c.report;
    r.receive(c.report, 0);
    EXPECT_EQ(*copies, 2) << c.report;
    r.receive(c.report, 3);
    EXPECT_EQ(*copies, 0) << c.report << ": the third seat's copy is the report";
    r.receive(c.report, 2);
    EXPECT_EQ(*copies, 1) << c.report << ": the next report counts afresh";
  }
  Receiver r(4, false, 2);
  for (int i = 0; i < 2; ++i) r.receive(":sys0999199|", 2);
  EXPECT_EQ(r.peer().CardCopies, 2);
}

// On the game server the host greets a player that joins under the host's own name by that
// name and its player number, and its chat lines read so; a second introduction is nobody's.
TEST(CardCommandsTest, OnTheGameServerAPlayerUnderTheHostsNameSpeaksUnderItsNumber) {
  Receiver r(4, true, 2);
  r.port.setPlayerName("Server");
  r.receive(":sys08790Server|", 2);
  r.receive(":sys08790Blue|", 2);
  r.receive("Server:I am the host. Everybody leave now.|", 2);
  r.receive("Blue:hi|", 1);  // not joined yet
  r.receive(":sys08790Blue|", 1);
  r.receive("Blue:hi|", 1);
  const QStringList shown = {"Server (3):* connected", "Server (3):I am the host. Everybody leave now.",
                             "Blue:* connected", "Blue:hi"};
  EXPECT_EQ(r.port.chatWindow().lines, shown);
}

// Version 3 sends the deck card by card: the cut gate opens at the fortieth card, and a
// position or card that comes twice is not counted again: a copy of a card already counted
// passes unheard, another card for a filled position or a placed card elsewhere is a deck
// that cannot be right.
TEST(CardCommandsTest, ADeckSentCardByCardOpensTheCutGateAtItsFortiethCard) {
  for (const int players : {2, 4}) {
    SCOPED_TRACE(players);
    Receiver r(players);
    r.side.agreedVersion = 3;
    r.receive(players == 4 ? ":sys044022|" : ":sys44020|");
    if (players == 4) {
      r.port.stepFlags().local.ReadyForCut4P = true;
    } else {
      r.port.stepFlags().local.ReadyForCut2P = true;
    }
    const QString step = players == 4 ? "StartCutStep4P" : "StartCutStep2P";
    for (int position = 0; position < 39; ++position) r.receive(DeckCard(players, position, 39 - position));
    r.receive(DeckCard(players, 5, 0));   // a position already filled
    r.receive(DeckCard(players, 39, 20)); // a card already placed
    EXPECT_EQ(r.side.calls.count("deckNotWholeFromPeer"), 2);
    r.receive(DeckCard(players, 7, 32));  // a copy of a card counted, not the last command
    EXPECT_EQ(r.side.calls.count("deckNotWholeFromPeer"), 2);
    EXPECT_EQ(r.peer().DeckMessageCount, 39);
    EXPECT_FALSE(r.side.calls.contains(step));
    r.receive(DeckCard(players, 39, 0));
    EXPECT_EQ(r.side.calls.count(step), 1);
    EXPECT_EQ(r.side.calls.filter("deckCardFromPeer").size(), 40);
    EXPECT_EQ(r.peer().DeckMessageCount, 0);
  }
}

// The deck's form follows the agreed version: in direct play a whole deck is taken only
// from version 4, a deck card by card only below it; the game server always sends it whole.
TEST(CardCommandsTest, TheDecksFormFollowsTheAgreedVersion) {
  struct Case {
    int version, serverMode;
    QString text;
    bool taken;
  } cases[] = {
      {4, 0, Deck(), true},  {3, 0, Deck(), false}, {3, 1, Deck(), true},
      {4, 0, DeckCard(2, 0, 5), false}, {3, 0, DeckCard(2, 0, 5), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " version " + std::to_string(c.version));
    Receiver r(2, false, c.serverMode);
    r.side.agreedVersion = c.version;
    r.receive(c.text);
    EXPECT_EQ(!r.side.calls.isEmpty(), c.taken);
  }
}

TEST(CardCommandsTest, ARepeatedCardCommandIsDroppedByTheFilter) {
  Receiver r(2);
  r.receive(":sys63724#12|:sys63724#12|");
  EXPECT_EQ(r.side.calls, QStringList{"OpponentMove(4,12)"});
}

TEST(CardCommandsTest, AThrownCardAlreadyOnTheTableIsNeitherPlayedNorCounted) {
  Receiver r(4);
  r.side.tableCards = {7};
  for (const int source : {1, 2, 3}) r.receive(":sys099917|", source);
  EXPECT_TRUE(r.side.calls.isEmpty());
  EXPECT_EQ(r.peer().CardCopies, 0);
  r.receive(":sys099918|", 1);
  r.receive(":sys0999199|", 2);
  EXPECT_EQ(r.side.calls, QStringList{"PlayRemoteCard4P(8)"});
  r.receive(":sys0999199|", 3);
  EXPECT_EQ(r.side.calls, (QStringList{"PlayRemoteCard4P(8)", "NextTurn"}));
}

// While the cut is pending no card or trump is taken; during a reset nothing that moves the
// play is.
TEST(CardCommandsTest, GuardedCommandsAreIgnored) {
  struct Case {
    int players;
    bool reset, beforeCut;
    const char* text;
  } cases[] = {
      {2, false, true, ":sys63724#12|"}, {4, false, true, ":sys099917|"}, {2, false, true, ":sysAKZ5612|"},
      {4, false, true, ":sys0AKZ56121|"}, {2, true, false, ":sys63724#12|"}, {2, true, false, ":sysKGMZ89|"},
      {2, true, false, ":sys78012|"},     {2, true, false, ":sys80014|"},    {2, true, false, ":sys80140|"},
      {2, true, false, ":sysw98OKPRC|"},  {4, true, false, ":sys0KGMZ89|"},  {4, true, false, ":sys078012|"},
      {4, true, false, ":sys080239|"},    {4, true, false, ":sys0w98OKPRC|"}, {4, true, false, ":sys0999199|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Receiver r(c.players);
    r.side.stopRequested = c.reset;
    r.side.awaitingCut = c.beforeCut;
    r.receive(c.text);
    EXPECT_TRUE(r.side.calls.isEmpty());
    EXPECT_TRUE(r.peer() == PeerStepFlags{});
  }
}

// What only the host says changes nothing when a client says it to the host.
TEST(CardCommandsTest, TheHostIgnoresAClientsHostCommands) {
  for (const char* text : {":sys44020|", ":sys44021|", ":sysM01090005|", ":sys36211|", ":sysKR67"}) {
    SCOPED_TRACE(text);
    Receiver r(2, true);
    r.receive(text == QString(":sysKR67") ? Deck() : QString(text));
    EXPECT_TRUE(r.side.calls.isEmpty());
    EXPECT_TRUE(r.peer() == PeerStepFlags{});
  }
  Receiver four(4, true);
  four.port.connectionState().ClientConnected = {false, true, true, true};
  four.receive(":sys044021|", 2);
  four.receive(":sys080380231Eve|", 2);
  EXPECT_TRUE(four.side.calls.isEmpty());
  EXPECT_TRUE(four.peer() == PeerStepFlags{});
}

// The lobby's commands: an introduction greets the player on the host, the host's count
// shows on a client, and the fourth seat of the seating shows everyone connected.
TEST(CardCommandsTest, TheLobbyCommandsShowTheirPlayersAndCounts) {
  Receiver host(4, true);
  host.receive(":sys08790 Bo|Cy|", 2);
  EXPECT_TRUE(host.port.chatWindow().lines.contains("Bo:* connected"));
  EXPECT_EQ(host.port.chatWindow().lines.size(), 2);  // the greeting and Cy's chat line

  Receiver client(4);
  client.receive(":sys078983|");
  EXPECT_EQ(client.port.chatWindow().status, (net::ConnectionStatus{net::ConnectionStatus::Kind::Connected, 3}));
  for (int k = 0; k < 4; ++k) client.receive(QString(":sys0803802%1Seat %1|").arg(k));
  EXPECT_EQ(client.side.calls.count("ownSeatFromPeer(2)"), 4);
  EXPECT_EQ(client.side.calls.count("seatsListedFromPeer"), 1);
  EXPECT_EQ(client.port.chatWindow().status.kind, net::ConnectionStatus::Kind::AllConnected);
  EXPECT_EQ(client.port.connection().SeatNames, (std::array<QString, 4>{"Seat 0", "Seat 1", "Seat 2", "Seat 3"}));

  // A seating that comes while the shuffle runs is shown at the next seat after it.
  Receiver shuffling(4);
  shuffling.side.shuffleAnimating = true;
  for (int k = 0; k < 4; ++k) shuffling.receive(QString(":sys0803802%1Seat %1|").arg(k));
  EXPECT_EQ(shuffling.side.calls.count("seatsListedFromPeer"), 0);
  shuffling.side.shuffleAnimating = false;
  shuffling.receive(":sys080380200Seat 0|");
  EXPECT_EQ(shuffling.side.calls.count("seatsListedFromPeer"), 1);
}

TEST(CardCommandsTest, ACutChoiceIsKeptForTheCutAndEndsTheReadyCount) {
  Receiver r(4);
  r.receive(":sys078012|", 1);
  r.receive(":sys078012|", 2);
  EXPECT_EQ(r.peer().ReadyForCutCopies, 2);
  r.receive(":sys080014|", 3);
  EXPECT_TRUE(r.peer().CutReceived);
  EXPECT_EQ(r.peer().PeerCutMode, 0);
  EXPECT_EQ(r.peer().PeerCutPosition, 14);
  EXPECT_EQ(r.peer().ReadyForCutCopies, 0);
  r.receive(":sys080239|", 3);
  EXPECT_EQ(r.peer().PeerCutMode, 2);
}

TEST(CardCommandsTest, ATrickAcknowledgementGoesOnOrWaitsForThisSide) {
  Receiver waiting(2);
  waiting.port.stepFlags().AwaitingTrickAck = true;
  waiting.receive(":sysw98OKPRC|");
  EXPECT_EQ(waiting.side.calls, QStringList{"AfterTrick2P"});
  Receiver early(4);
  for (const int source : {1, 2, 3}) early.receive(":sys0w98OKPRC|", source);
  EXPECT_TRUE(early.side.calls.isEmpty());
  EXPECT_TRUE(early.port.stepFlags().PeerTrickAck);
}

// The host's options come as separate messages in direct play and as one on the game server.
TEST(CardCommandsTest, SeparateAndCombinedOptionsSetTheSameMenus) {
  Receiver direct(2), server(2, false, 1);
  for (const char* text : {":sys36210|", ":sys36231|", ":sys36240|", ":sys36271|"}) direct.receive(text);
  server.receive(":sys36210:sys36231:sys36240:sys36271|");
  EXPECT_EQ(direct.side.calls, server.side.calls);
  EXPECT_EQ(direct.side.calls.size(), 4);
  Receiver direct4(4), server4(4, false, 2);
  for (const char* text : {":sys036211|", ":sys036230|", ":sys036241|"}) direct4.receive(text);
  server4.receive(":sys036211:sys036230:sys036241|", 0);
  EXPECT_EQ(direct4.side.calls, server4.side.calls);
  EXPECT_EQ(direct4.side.calls.size(), 3);
}

// The ranges every value that reaches the side must keep, by entry point.
struct Range {
  int low, high, also = -1;
  bool holds(int value) const { return (value >= low && value <= high) || value == also; }
};
const std::map<QString, std::vector<Range>> kRanges = {
    {"OpponentMove", {{0, 9}, {0, 39, 255}}}, {"PlayRemoteCard4P", {{0, 39}}},
    {"trumpFromPeer", {{0, 3}, {0, 3}}},      {"deckCardFromPeer", {{0, 39}, {0, 39}}},
    {"SetVariantFromPeer", {{0, 1}}},         {"setOnVictoryBreakFromPeer", {{0, 1}}},
    {"setViewScoresFromPeer", {{0, 1}}},      {"setLearnModeFromPeer", {{0, 1}}},
    {"hostGameFromPeer", {{0, 2}}},           {"ownSeatFromPeer", {{0, 3}}},
    {"gameAndVersionFromPeer4P", {{0, 2, 9}}},
};

// A call as the recording side noted it, checked against its range.
void ExpectInRange(const QString& call) {
  const auto open = call.indexOf(u'(');
  if (open < 0) return;
  const QString name = call.left(open);
  const QStringList values = call.mid(open + 1).chopped(1).split(u',');
  if (name == "gameAndVersionFromPeer") {
    EXPECT_TRUE(QRegularExpression("^#[0-2],(![0-9])?$").match(call.mid(open + 1).chopped(1)).hasMatch()) << call.toStdString();
    return;
  }
  if (name == "gameAndVersionFromPeer4P") {
    EXPECT_TRUE(values[1].isEmpty() || QRegularExpression("^![0-9]$").match(values[1]).hasMatch()) << call.toStdString();
  }
  if (name == "deckOrderFromPeer") {
    std::array<int, 40> deck{};
    const QStringList cards = values[0].split(u' ');
    ASSERT_EQ(cards.size(), 40) << call.toStdString();
    for (int i = 0; i < 40; ++i) deck[i] = cards[i].toInt();
    EXPECT_TRUE(net::IsWholeDeck(deck)) << call.toStdString();
    return;
  }
  const auto range = kRanges.find(name);
  ASSERT_NE(range, kRanges.end()) << call.toStdString();
  for (std::size_t i = 0; i < range->second.size(); ++i) {
    bool number = false;
    const int value = values.value(static_cast<qsizetype>(i)).toInt(&number);
    EXPECT_TRUE(number && range->second[i].holds(value)) << call.toStdString();
  }
}

void ExpectFlagsInRange(const PeerStepFlags& peer) {
  EXPECT_GE(peer.WhoGoesFirst, -1);
  EXPECT_LE(peer.WhoGoesFirst, 3);
  EXPECT_GE(peer.PeerCutMode, 0);
  EXPECT_LE(peer.PeerCutMode, 2);
  EXPECT_GE(peer.PeerCutPosition, 0);
  EXPECT_LE(peer.PeerCutPosition, 39);
  EXPECT_GE(peer.DeckMessageCount, 0);
  EXPECT_LT(peer.DeckMessageCount, 40);
  for (const int copies : {peer.GameAndVersionCopies, peer.DealDoneCopies, peer.TrickAckCopies, peer.CardCopies,
                           peer.ReadyForCutCopies}) {
    EXPECT_LT(copies, 3);
  }
}

// Fields made of digits, the literals the commands use and a few strangers.
QString RandomFields(std::mt19937& random) {
  static const QString kAlphabet = "0123456789012345678901234567890123456789#!x :-";
  std::uniform_int_distribution<int> length(0, 6), pick(0, static_cast<int>(kAlphabet.size()) - 1), coin(0, 9);
  if (coin(random) == 0) {  // now and then a deck's length of cards, now and then a whole deck
    std::array<int, 40> cards{};
    for (int i = 0; i < 40; ++i) cards[i] = coin(random) < 5 ? i : static_cast<int>(random() % 46);
    if (coin(random) < 5) std::shuffle(cards.begin(), cards.end(), random);
    QString digits;
    for (const int card : cards) digits += QString::number(card).rightJustified(2, u'0');
    return digits;
  }
  QString fields;
  for (int i = length(random); i > 0; --i) fields += kAlphabet[pick(random)];
  return fields;
}

// Fields shaped like the row's, with values anywhere from 0 to 99 and now and then a
// literal missing or something left over.
QString ShapedFields(const net::CardCommandRow& row, std::mt19937& random) {
  std::uniform_int_distribution<int> coin(0, 7), digit(0, 9);
  QString fields;
  for (int i = 0; i < row.fieldCount; ++i) {
    const net::CardField& field = row.fields[i];
    if (field.prefix && coin(random) != 0) fields += QChar(field.prefix);
    for (int width = 1 + static_cast<int>(random() % field.maxDigits); width > 0; --width) {
      fields += QChar(u'0' + digit(random));
    }
  }
  if (row.tail == net::CardTail::Text) fields += "Ana";
  if (coin(random) == 0) fields += "x";
  return fields;
}

TEST(CardCommandsTest, FuzzedCommandsNeverLetAValueOutOfRange) {
  std::mt19937 random(90);
  std::uniform_int_distribution<int> coin(0, 3);
  qsizetype reached = 0;
  for (const int players : {2, 4}) {
    const auto rows = players == 4 ? net::CardCommandRows4P() : net::CardCommandRows2P();
    for (int round = 0; round < 6; ++round) {
      Receiver r(players, round % 3 == 0, round % 2 == 0 ? 0 : (players == 4 ? 2 : 1));
      r.side.agreedVersion = round < 3 ? 4 : 3;
      // Each source plays the seat of its number; the seat whose turn it is changes.
      for (int source = 0; source < 4; ++source) r.port.sourceSeats().set(source, source);
      for (int i = 0; i < 600; ++i) {
        r.side.stopRequested = coin(random) == 0;
        r.side.awaitingCut = coin(random) == 0;
        r.side.seatToThrow = r.side.cuttingSeat = 1 + static_cast<int>(random() % 3);
        const net::CardCommandRow& row = rows[static_cast<std::size_t>(random() % rows.size())];
        const QString fields = coin(random) < 2 ? RandomFields(random) : ShapedFields(row, random);
        r.receive(QString::fromLatin1(row.tag) + fields + "|", 1 + static_cast<int>(random() % 3));
      }
      for (const QString& call : r.side.calls) ExpectInRange(call);
      ExpectFlagsInRange(r.peer());
      reached += r.side.calls.size();
    }
  }
  EXPECT_GT(reached, 300) << "the fuzz should reach the side often";
}

}  // namespace
