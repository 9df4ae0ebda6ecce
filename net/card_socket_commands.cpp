// What a received card command does. Each command is first read against its row of the
// catalogue (card_command_table.h): a command that does not fit is dropped whole, and one
// whose guard holds (a reset under way, the cut still pending) does nothing. A report that
// each of the other seats sends counts once its last copy is in.
#include "net/card_command_table.h"
#include "net/card_net_side.h"
#include "net/card_socket_port.h"
#include "net/peer_framing.h"
#include "net/peer_texts.h"

namespace net {
namespace {

constexpr int kDeckCards = 40;
constexpr int kNoSlotCard = 255;  // a card command that names no card

bool Guarded(const CardCommandRow& row, const CardNetSide& side) {
  return ((row.guards & kNotDuringReset) && side.StopRequested()) || ((row.guards & kNotBeforeCut) && side.AwaitingCut());
}


int CutKind(CardCommand command) {
  switch (command) {
    case CardCommand::CutNoSplit: return 1;
    case CardCommand::CutTopCard: return 2;
    default: return 0;
  }
}

QString VersionText(int version) { return version < 0 ? QString() : "!" + QString::number(version); }

// The longest first part a seat entry has: an address, or the host's "server:" and port.
constexpr int kSeatEntryFirstPartMax = 45;

// A seat entry is an address, a blank and the name: the name is cleaned as a peer's name
// always is, and the address on its own, so that a long address never cuts the name short.
QString CleanSeatEntry(const QString& entry) {
  const QString trimmed = entry.trimmed();
  const qsizetype blank = trimmed.indexOf(u' ');
  if (blank < 0) return CleanPeerName(trimmed);
  return izb(trimmed.left(blank), 32).left(kSeatEntryFirstPartMax) + u' ' + CleanPeerName(trimmed.mid(blank + 1));
}

}  // namespace

int* CopyCounter(CardCommand command, PeerStepFlags& peer) {
  switch (command) {
    case CardCommand::GameAndVersion: return &peer.GameAndVersionCopies;
    case CardCommand::DealDone: return &peer.DealDoneCopies;
    case CardCommand::TrickDone: return &peer.TrickAckCopies;
    case CardCommand::ThrownCard: return &peer.CardCopies;
    case CardCommand::ReadyForCut: return &peer.ReadyForCutCopies;
    case CardCommand::SeatList: return &peer.SeatListCopies;
    default: return nullptr;
  }
}

void CardSocketPort::RunPeerCommand2P(const FoundCommand& command) { RunCardCommand(2, -1, command); }

void CardSocketPort::RunPeerCommand4P(int source, const FoundCommand& command) { RunCardCommand(4, source, command); }

void CardSocketPort::RunCardCommand(int players, int source, const FoundCommand& found) {
  const auto rows = players == 4 ? CardCommandRows4P() : CardCommandRows2P();
  const CardCommandRow* row = FindCardCommandRow(rows, found.tag);
  if (!row) return;
  const std::optional<ParsedCardCommand> parsed = ParseCardCommand(*row, found.fields);
  CardNetSide& s = side();
  if (!parsed || Guarded(*row, s)) return;
  const std::array<int, 3>& v = parsed->values;
  CardStepFlags& flags = stepFlags();
  PeerStepFlags& peer = flags.peer;
  const bool four = players == 4;
  const int mode = connection().ServerMode;

  // A thrown card already on the table is a repeat: neither played nor counted.
  if (row->command == CardCommand::ThrownCard && v[0] != kNoCard && s.OnTable(v[0])) return;

  // What every copy does.
  switch (row->command) {
    case CardCommand::NewGame:
      s.newGameFromPeer();
      return;
    case CardCommand::GameAndVersion:
      if (four) {
        s.gameAndVersionFromPeer4P(v[0], VersionText(v[1]));
      } else {
        s.gameAndVersionFromPeer("#" + QString::number(v[0]), VersionText(v[1]));
      }
      break;
    case CardCommand::Trump:
      s.trumpFromPeer(v[0], four ? v[1] : 1);
      return;
    case CardCommand::Deck:
      if (!DeckFormTaken(row->command, players, mode, s.AgreedVersion())) return;
      if (!parsed->wholeDeck) return s.deckNotWholeFromPeer();
      s.deckOrderFromPeer(parsed->deck);
      peer.DeckMessageCount = 0;
      peer.DeckPositionFilled.fill(false);
      peer.DeckCardSeen.fill(false);
      peer.DeckReceived = true;
      return four ? StepGateCut4P() : StepGateCut2P();
    case CardCommand::DeckCard:
      if (DeckFormTaken(row->command, players, mode, s.AgreedVersion())) DeckCardReceived(players, v[0], v[1]);
      return;
    case CardCommand::CutNoSplit:
    case CardCommand::CutTopCard:
    case CardCommand::CutSplit:
      peer.CutReceived = true;
      peer.PeerCutMode = CutKind(row->command);
      if (row->command == CardCommand::CutSplit) peer.PeerCutPosition = v[0];
      if (!four) return StepGateApplyCut2P();
      peer.ReadyForCutCopies = 0;
      return StepGateApplyCut4P();
    case CardCommand::Card:
      s.OpponentMove(v[0], v[1] < 0 ? kNoSlotCard : v[1]);
      return;
    case CardCommand::ThrownCard:
      if (v[0] != kNoCard) s.PlayRemoteCard4P(v[0]);
      break;
    case CardCommand::WhoGoesFirst: {
      // The host's digit says who leads from its side: 0, the host, is 1 from this one.
      const bool unknown = peer.WhoGoesFirst == -1;
      peer.WhoGoesFirst = four ? v[0] : 1 - v[0];
      if (unknown) s.leaderFromPeer(peer.WhoGoesFirst);
      return four ? StepGateCut4P() : StepGateCut2P();
    }
    case CardCommand::Variant: return s.SetVariantFromPeer(v[0]);
    case CardCommand::VictoryBreak: return s.setOnVictoryBreakFromPeer(v[0]);
    case CardCommand::ViewScores: return s.setViewScoresFromPeer(v[0]);
    case CardCommand::LearnMode: return s.setLearnModeFromPeer(v[0]);
    case CardCommand::Introduction: return Introduced(source, parsed->text);
    case CardCommand::ConnectedCount:
      if (mode == 0 && CountConnectedPlayers() > 1) setChatStatus({ConnectionStatus::Kind::Connected, v[0]});
      return;
    case CardCommand::HostGame: return s.hostGameFromPeer(v[0]);
    case CardCommand::SeatList:
      SeatListed(v, parsed->text);
      break;
    case CardCommand::DealDone:
    case CardCommand::TrickDone:
    case CardCommand::ReadyForCut:
      break;
  }

  // What the report does once its copies are in.
  if (int* copies = CopyCounter(row->command, peer); copies && row->copies > 1) {
    NoteCopyFrom(source, row->command);
    if (++*copies < row->copies) return;
    if (row->command == CardCommand::SeatList && s.ShuffleAnimating()) return;
    *copies = 0;
  }
  switch (row->command) {
    case CardCommand::GameAndVersion:
      peer.GameAndVersion = true;
      return four ? StepGateDeal4P() : StepGateDeal2P();
    case CardCommand::DealDone:
      peer.DealDone = true;
      return four ? StepGateFirstTrick4P() : StepGateFirstTrick2P();
    case CardCommand::ReadyForCut:
      peer.PeerReadyForCut = true;
      return four ? StepGateApplyCut4P() : StepGateApplyCut2P();
    case CardCommand::TrickDone:
      if (!flags.AwaitingTrickAck) {
        flags.PeerTrickAck = true;
      } else if (four) {
        s.AfterTrick4P();
      } else {
        s.AfterTrick2P();
      }
      return;
    case CardCommand::ThrownCard: return s.NextTurn();
    case CardCommand::SeatList:
      if (mode == 0) setChatStatus({ConnectionStatus::Kind::AllConnected});
      return s.seatsListedFromPeer();
    default: return;
  }
}

// Card by card, a deck is taken once every position holds a card and no card came twice: a
// position already filled or a card already placed is dropped, so the hand never starts on
// a deck with a card missing or repeated. A card for a filled position that is itself new,
// or a placed card for a free position, is no repeat but a deck that cannot be right: the
// game hears of it. (With both known the command may be a copy of one already counted.)
void CardSocketPort::DeckCardReceived(int players, int position, int card) {
  PeerStepFlags& peer = stepFlags().peer;
  const bool filled = peer.DeckPositionFilled[position];
  const bool seen = peer.DeckCardSeen[card];
  if (filled != seen) return side().deckNotWholeFromPeer();
  if (filled) return;
  peer.DeckPositionFilled[position] = true;
  peer.DeckCardSeen[card] = true;
  side().deckCardFromPeer(position, card);
  if (++peer.DeckMessageCount < kDeckCards) return;
  peer.DeckMessageCount = 0;
  peer.DeckPositionFilled.fill(false);
  peer.DeckCardSeen.fill(false);
  peer.DeckReceived = true;
  players == 4 ? StepGateCut4P() : StepGateCut2P();
}

// A player's introduction: its lobby entry and the line that greets it, on the direct host
// shown and passed on to the others. On the game server every program hears the introduction
// and greets the player itself: a greeting passed on would read under the name of the player
// who passed it.
void CardSocketPort::Introduced(int source, const QString& name) {
  QString cleaned = CleanPeerName(name.trimmed());
  const bool server = connection().ServerMode == 2;
  if (server) {
    joinedNames().join(source, cleaned);
    cleaned = joinedNames().shownName(source, playerName());
  } else if (connection().IsHost) {
    cleaned = NewcomerName(source, cleaned);
  }
  AddLobbyPlayer(source, cleaned);
  if (!server && !connection().IsHost) return;
  const QString line = cleaned + (Croatian() ? ":* spojen" : ":* connected");
  const bool known = connection().ServerMode == 0 && source >= 0 && Winsock1().IsLoaded(source);
  AddChatLine(WithAddress(line, known ? Winsock1()[source].RemoteHostIP() : QString()));
  if (!server) BroadcastMessage(line + "|");
}

// One seat of the host's seating: its game, this program's seat when the entry is its own,
// and the entry. On the game server only the entry of this program's player number names
// its seat.
void CardSocketPort::SeatListed(const std::array<int, 3>& values, const QString& entry) {
  const auto [game, seat, index] = values;
  side().hostGameFromPeer(game);
  const CardConnection& c = connection();
  if (c.ServerMode == 0 || (c.ServerMode == 2 && c.PlayerNumber == index + 1)) side().ownSeatFromPeer(seat);
  // On the game server the entry of seat `seat` is that of player `index` + 1, whose
  // channel alone may then act for the seat.
  if (c.ServerMode == 2) sourceSeats_.set(index, seat);
  connectionState().SeatNames[index] = CleanSeatEntry(entry);
}

}  // namespace net
