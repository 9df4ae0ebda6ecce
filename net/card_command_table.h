#pragma once
// The card game's commands as data: for each tag the fields behind it with their widths and
// ranges, the guards the receiver checks and how many copies make one report. One parser
// reads a received command against its row, and a command whose field is missing, not a
// number or out of range is refused whole, so no value outside its range reaches the game.
// Who may send a command (the host-only mark) is the dispatch's (peer_commands.h), which
// drops a client's copy of a host command before it is parsed.
#include "net/peer_commands.h"

#include <QString>

#include <array>
#include <optional>

namespace net {

// The card number of a thrown-card report from a seat that only showed another seat's card.
constexpr int kNoCard = 99;

enum class CardCommand {
  NewGame,
  GameAndVersion,
  Trump,
  Deck,
  DealDone,
  TrickDone,
  CutNoSplit,
  CutTopCard,
  CutSplit,
  Card,        // two players: the opponent's hand slot and card
  ThrownCard,  // four players: a card shown on a seat's table
  ReadyForCut,
  WhoGoesFirst,
  DeckCard,
  Variant,
  VictoryBreak,
  ViewScores,
  LearnMode,
  Introduction,
  ConnectedCount,
  HostGame,
  SeatList,
};

// What the receiver checks before it acts.
enum CardGuard : unsigned {
  kNoGuard = 0,
  kNotDuringReset = 1,
  kNotBeforeCut = 2,
};

// One numeric field: an optional literal in front of it, then minDigits to maxDigits digits
// whose value lies in [low, high] or equals `alsoAllowed`.
struct CardField {
  char prefix = 0;
  int minDigits = 1;
  int maxDigits = 1;
  int low = 0;
  int high = 9;
  int alsoAllowed = -1;
  bool optional = false;  // the field may be missing as a whole (its prefix absent)
};

// What follows the last field.
enum class CardTail {
  End,       // nothing: the part ends there
  Anything,  // the next command of a combined message, or nothing
  Deck,      // 40 two-digit cards, then the end; whole when they are 0 to 39 once each
  Text,      // a name or seat entry, the rest of the part
};

struct CardCommandRow {
  const char* tag;
  CardCommand command;
  std::array<CardField, 3> fields{};
  int fieldCount = 0;
  CardTail tail = CardTail::End;
  unsigned guards = kNoGuard;
  int copies = 1;  // the report counts at this copy: 3 when each of the other seats sends it
};

// The two catalogues, one row per tag.
std::span<const CardCommandRow> CardCommandRows2P();
std::span<const CardCommandRow> CardCommandRows4P();
// The row of a tag in a catalogue, or nullptr.
const CardCommandRow* FindCardCommandRow(std::span<const CardCommandRow> rows, const char* tag);

// A command read against its row. A field given as optional and missing reads -1 (the
// two-player card without its "#" is slot and 255 instead).
struct ParsedCardCommand {
  const CardCommandRow* row = nullptr;
  std::array<int, 3> values{-1, -1, -1};
  std::array<int, 40> deck{};
  bool wholeDeck = true;  // false: forty cards that read, one of them twice (never to be taken)
  QString text;
};

// The command read from what follows its tag; nothing when a field is missing, not a number
// or out of range, or when something is left over where the part must end. A deck whose
// forty cards read but repeat a card comes back marked, so that the receiver can tell the
// game a peer sent a deck that cannot be right.
std::optional<ParsedCardCommand> ParseCardCommand(const CardCommandRow& row, const QString& fields);

// True when the 40 cards are each of 0 to 39 once.
bool IsWholeDeck(const std::array<int, 40>& deck);

// Whether a deck in this form (CardCommand::Deck whole, CardCommand::DeckCard card by card)
// is taken: the game server always sends it whole; in direct play the whole deck travels
// from the agreed protocol version 4 on, card by card below it.
bool DeckFormTaken(CardCommand form, int players, int serverMode, int agreedVersion);

}  // namespace net
