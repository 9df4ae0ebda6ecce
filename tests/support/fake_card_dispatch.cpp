// The fake card network's dispatchers: each command part, as the windows write it, becomes
// the entry point of the receiving window that the command names, with its peer flags set
// and its step gate called. Tags are sought anywhere in a part, in the order of the tables,
// so that the host's combined options message sets every option it carries. Whether a
// command is acted on at all (its guards, the deck's form for the version) is read from the
// network layer's own catalogue; its fields are read without their ranges.
#include "support/fake_card_network.h"

#include "net/card_command_table.h"
#include "net/card_net_side.h"
#include "support/fake_net_fields.h"

#include <array>
#include <span>

namespace net_test {
namespace {

using net::CardNetSide;
using net::CardStepFlags;

struct Context {
  FakeCardPort& port;
  CardNetSide& side;
  CardStepFlags& flags;
};

// A command's action, given what follows its tag.
using Action = void (*)(Context&, const QString& fields);

struct Command {
  const char* tag;
  Action action;
};

// A report that counts once each of the three other seats has sent it.
bool ThirdCopy(int& copies) {
  if (++copies < 3) return false;
  copies = 0;
  return true;
}

std::array<int, 40> DeckOrder(const QString& fields) {
  std::array<int, 40> deck{};
  for (int position = 0; position < 40; ++position) deck[position] = FieldAt(fields, 2 * position, 2);
  return deck;
}

void DeckOrderReceived(Context& c, const QString& fields) {
  c.side.deckOrderFromPeer(DeckOrder(fields));
  c.flags.peer.DeckMessageCount = 0;
  c.flags.peer.DeckReceived = true;
}

// True once the fortieth card of a deck sent card by card is in.
bool DeckCardReceived(Context& c, const QString& fields) {
  c.side.deckCardFromPeer(FieldAt(fields, 0, 2), FieldAt(fields, 2, 2));
  if (++c.flags.peer.DeckMessageCount < 40) return false;
  c.flags.peer.DeckMessageCount = 0;
  c.flags.peer.DeckReceived = true;
  return true;
}

// A cut choice: kind 0 splits at the position that follows the tag.
template <int kind>
void CutReceived(Context& c, const QString& fields) {
  c.flags.peer.CutReceived = true;
  c.flags.peer.PeerCutMode = kind;
  if (kind == 0) c.flags.peer.PeerCutPosition = DigitsAt(fields, 0, 2);
}

template <int kind>
void CutReceived2P(Context& c, const QString& fields) {
  CutReceived<kind>(c, fields);
  c.port.StepGateApplyCut2P();
}

// A cut choice also ends the count of the seats' ready reports.
template <int kind>
void CutReceived4P(Context& c, const QString& fields) {
  CutReceived<kind>(c, fields);
  c.flags.peer.ReadyForCutCopies = 0;
  c.port.StepGateApplyCut4P();
}

void TrickAcknowledged(Context& c, void (CardNetSide::*afterTrick)()) {
  if (c.flags.AwaitingTrickAck) {
    (c.side.*afterTrick)();
  } else {
    c.flags.PeerTrickAck = true;
  }
}

void Options(Context& c, const QString& fields, void (CardNetSide::*set)(int)) { (c.side.*set)(DigitsAt(fields, 0, 1)); }

const Command kTwoPlayers[] = {
    {":sys44120", [](Context& c, const QString&) { c.side.newGameFromPeer(); }},
    {":sysGOR2D2",
     [](Context& c, const QString& f) {
       c.side.gameAndVersionFromPeer(f.mid(0, 2), f.mid(2, 2));
       c.flags.peer.GameAndVersion = true;
       c.port.StepGateDeal2P();
     }},
    {":sysAKZ561", [](Context& c, const QString& f) { c.side.trumpFromPeer(DigitsAt(f, 0, 1), 1); }},
    {":sysKR67",
     [](Context& c, const QString& f) {
       DeckOrderReceived(c, f);
       c.port.StepGateCut2P();
     }},
    {":sysKGMZ89",
     [](Context& c, const QString&) {
       c.flags.peer.DealDone = true;
       c.port.StepGateFirstTrick2P();
     }},
    {":sysw98OKPRC", [](Context& c, const QString&) { TrickAcknowledged(c, &CardNetSide::AfterTrick2P); }},
    {":sys80140", CutReceived2P<1>},
    {":sys80239", CutReceived2P<2>},
    {":sys800", CutReceived2P<0>},
    {":sys6372",
     [](Context& c, const QString& f) {
       const auto hash = f.indexOf(u'#');
       c.side.OpponentMove(DigitsAt(f, 0, 2), hash < 0 ? 255 : DigitsAt(f, hash + 1, 2));
     }},
    {":sys78012",
     [](Context& c, const QString&) {
       c.flags.peer.PeerReadyForCut = true;
       c.port.StepGateApplyCut2P();
     }},
    {":sys4402",
     [](Context& c, const QString& f) {
       // The host's digit says who leads from its side: 0, the host, is 1 from this one.
       const int hostsValue = DigitsAt(f, 0, 1);
       const bool unknown = c.flags.peer.WhoGoesFirst == -1;
       c.flags.peer.WhoGoesFirst = hostsValue == net::kUnreadable ? hostsValue : 1 - hostsValue;
       if (unknown) c.side.leaderFromPeer(c.flags.peer.WhoGoesFirst);
       c.port.StepGateCut2P();
     }},
    {":sysM0109", [](Context& c, const QString& f) { if (DeckCardReceived(c, f)) c.port.StepGateCut2P(); }},
    {":sys3621", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::SetVariantFromPeer); }},
    {":sys3623", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::setOnVictoryBreakFromPeer); }},
    {":sys3624", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::setViewScoresFromPeer); }},
    {":sys3627", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::setLearnModeFromPeer); }},
};

const Command kFourPlayers[] = {
    {":sys044120", [](Context& c, const QString&) { c.side.newGameFromPeer(); }},
    {":sys0GOR2D2",
     [](Context& c, const QString& f) {
       c.side.gameAndVersionFromPeer4P(DigitsAt(f, 0, 1), f.mid(1, 2));
       if (!ThirdCopy(c.flags.peer.GameAndVersionCopies)) return;
       c.flags.peer.GameAndVersion = true;
       c.port.StepGateDeal4P();
     }},
    {":sys0AKZ561", [](Context& c, const QString& f) { c.side.trumpFromPeer(DigitsAt(f, 0, 1), DigitsAt(f, 1, 1)); }},
    {":sysKR67",
     [](Context& c, const QString& f) {
       DeckOrderReceived(c, f);
       c.port.StepGateCut4P();
     }},
    {":sys0KGMZ89",
     [](Context& c, const QString&) {
       if (!ThirdCopy(c.flags.peer.DealDoneCopies)) return;
       c.flags.peer.DealDone = true;
       c.port.StepGateFirstTrick4P();
     }},
    {":sys0w98OKPRC",
     [](Context& c, const QString&) {
       if (ThirdCopy(c.flags.peer.TrickAckCopies)) TrickAcknowledged(c, &CardNetSide::AfterTrick4P);
     }},
    {":sys080140", CutReceived4P<1>},
    {":sys080239", CutReceived4P<2>},
    {":sys0800", CutReceived4P<0>},
    {":sys09991",
     [](Context& c, const QString& f) {
       // "99" comes from a seat that only showed another seat's card: a copy, no card.
       const int card = DigitsAt(f, 0, 2);
       if (card != 99) c.side.PlayRemoteCard4P(card);
       if (ThirdCopy(c.flags.peer.CardCopies)) c.side.NextTurn();
     }},
    {":sys078012",
     [](Context& c, const QString&) {
       if (!ThirdCopy(c.flags.peer.ReadyForCutCopies)) return;
       c.flags.peer.PeerReadyForCut = true;
       c.port.StepGateApplyCut4P();
     }},
    {":sys04402",
     [](Context& c, const QString& f) {
       const bool unknown = c.flags.peer.WhoGoesFirst == -1;
       c.flags.peer.WhoGoesFirst = DigitsAt(f, 0, 1);
       if (unknown) c.side.leaderFromPeer(c.flags.peer.WhoGoesFirst);
       c.port.StepGateCut4P();
     }},
    {":sys0M0109", [](Context& c, const QString& f) { if (DeckCardReceived(c, f)) c.port.StepGateCut4P(); }},
    {":sys03621", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::SetVariantFromPeer); }},
    {":sys03623", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::setOnVictoryBreakFromPeer); }},
    {":sys03624", [](Context& c, const QString& f) { Options(c, f, &CardNetSide::setViewScoresFromPeer); }},
};

// Whether the network layer acts on its command in this state: not while its guard holds,
// and a deck only in the form the version and the connection send it.
bool LayerActsOn(const net::CardCommandRow* row, int players, const Context& c) {
  if (!row) return true;
  if ((row->guards & net::kNotDuringReset) && c.side.StopRequested()) return false;
  if ((row->guards & net::kNotBeforeCut) && c.side.AwaitingCut()) return false;
  if (row->command != net::CardCommand::Deck && row->command != net::CardCommand::DeckCard) return true;
  return net::DeckFormTaken(row->command, players, c.port.connection().ServerMode, c.side.AgreedVersion());
}

void Dispatch(std::span<const Command> commands, int players, Context context, const QString& part) {
  const auto rows = players == 4 ? net::CardCommandRows4P() : net::CardCommandRows2P();
  for (const Command& command : commands) {
    const QLatin1StringView tag(command.tag);
    const auto at = part.indexOf(tag);
    if (at < 0 || !LayerActsOn(net::FindCardCommandRow(rows, command.tag), players, context)) continue;
    command.action(context, part.mid(at + tag.size()));
  }
}

}  // namespace

void FakeCardPort::dispatch2P(const QString& part) { Dispatch(kTwoPlayers, 2, {*this, side(), stepFlags()}, part); }

void FakeCardPort::dispatch4P(const QString& part) { Dispatch(kFourPlayers, 4, {*this, side(), stepFlags()}, part); }

}  // namespace net_test
