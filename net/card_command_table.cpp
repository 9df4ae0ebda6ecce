/*
 * Holds the two catalogues of card commands and the parser that reads a received command against
 * its row. The row is looked up by tag; ParseCardCommand then reads the numeric fields from left
 * to right with one shared position, lets the row's tail decide what may follow, and returns a
 * full result or nothing. The functions work on constant data and their arguments alone, so no
 * state carries over from one call to the next. DeckFormTaken stands apart from the parsing and
 * decides which of the two deck forms counts.
 */
#include "net/card_command_table.h"

#include <algorithm>
#include <cstring>

namespace net {
namespace {

using C = CardCommand;
using T = CardTail;

// Guards are bits, so a row can ask for both. The parser does not look at them; they are for the
// receiver to check.
constexpr unsigned kPlay = kNotDuringReset;
constexpr unsigned kPlayAfterCut = kNotDuringReset | kNotBeforeCut;

// The braces fill CardField in its declared order. What is left out keeps its default, so
// alsoAllowed stays -1, a value that digits alone cannot give.
constexpr CardField Digit(int low, int high) { return {0, 1, 1, low, high}; }
// A number written without padding: one or two digits.
constexpr CardField Number(int low, int high) { return {0, 1, 2, low, high}; }
constexpr CardField TwoDigits(int low, int high) { return {0, 2, 2, low, high}; }
constexpr CardField Flag() { return Digit(0, 1); }
// The version digit behind "!"; a peer that writes none has protocol version 0.
constexpr CardField VersionDigit() { return {'!', 1, 1, 0, 9, -1, true}; }

constexpr int kCards = 40;
constexpr int kLastCard = kCards - 1;

// The field count must match the fields listed: the parser reads just that many, and a count too
// low would leave the other digits to the tail.
constexpr CardCommandRow kRows2P[] = {
    {":sys44120", C::NewGame},
    {":sysGOR2D2", C::GameAndVersion, {CardField{'#', 1, 1, 0, 2}, VersionDigit()}, 2},
    {":sysAKZ561", C::Trump, {Digit(0, 3)}, 1, T::End, kPlayAfterCut},
    {":sysKR67", C::Deck, {}, 0, T::Deck},
    {":sysKGMZ89", C::DealDone, {}, 0, T::End, kPlay},
    {":sysw98OKPRC", C::TrickDone, {}, 0, T::End, kPlay},
    {":sys80140", C::CutNoSplit, {}, 0, T::End, kPlay},
    {":sys80239", C::CutTopCard, {}, 0, T::End, kPlay},
    {":sys800", C::CutSplit, {Number(0, kLastCard)}, 1, T::End, kPlay},
    {":sys6372", C::Card, {Number(0, 9), CardField{'#', 1, 2, 0, kLastCard, -1, true}}, 2, T::End, kPlayAfterCut},
    {":sys78012", C::ReadyForCut, {}, 0, T::End, kPlay},
    {":sys4402", C::WhoGoesFirst, {Digit(0, 1)}, 1},
    {":sysM0109", C::DeckCard, {TwoDigits(0, kLastCard), TwoDigits(0, kLastCard)}, 2},
    {":sys3621", C::Variant, {Flag()}, 1, T::Anything},
    {":sys3623", C::VictoryBreak, {Flag()}, 1, T::Anything},
    {":sys3624", C::ViewScores, {Flag()}, 1, T::Anything},
    {":sys3627", C::LearnMode, {Flag()}, 1, T::Anything},
};

// One tag, ":sysKR67", stands in both catalogues, so a tag must be looked up in the catalogue of
// the game being played. Trump has a second digit here, which SeatMayAct compares with the seats
// its source holds. A thrown card may be 0 to 39 or 99, while 40 to 98 are refused.
constexpr CardCommandRow kRows4P[] = {
    {":sys08790", C::Introduction, {}, 0, T::Text},
    {":sys07898", C::ConnectedCount, {Digit(1, 4)}, 1},
    {":sys044120", C::NewGame},
    // A client writes 9 for the game: only the host's game counts.
    {":sys0GOR2D2", C::GameAndVersion, {CardField{0, 1, 1, 0, 2, 9}, VersionDigit()}, 2, T::End, kNoGuard, 3},
    {":sysKR67", C::Deck, {}, 0, T::Deck},
    {":sys0AKZ561", C::Trump, {Digit(0, 3), Digit(0, 3)}, 2, T::End, kPlayAfterCut},
    {":sys0w98OKPRC", C::TrickDone, {}, 0, T::End, kPlay, 3},
    {":sys09991", C::ThrownCard, {CardField{0, 1, 2, 0, kLastCard, kNoCard}}, 1, T::End, kPlayAfterCut, 3},
    {":sys0KGMZ89", C::DealDone, {}, 0, T::End, kPlay, 3},
    {":sys080140", C::CutNoSplit, {}, 0, T::End, kPlay},
    {":sys080239", C::CutTopCard, {}, 0, T::End, kPlay},
    {":sys0800", C::CutSplit, {Number(0, kLastCard)}, 1, T::End, kPlay},
    {":sys078012", C::ReadyForCut, {}, 0, T::End, kPlay, 3},
    {":sys08039", C::HostGame, {Digit(0, 2)}, 1},
    // The host's game, the seat, the index of the entry and the entry; one message per seat.
    {":sys08038", C::SeatList, {Digit(0, 2), Digit(0, 3), Digit(0, 3)}, 3, T::Text, kNoGuard, 4},
    {":sys04402", C::WhoGoesFirst, {Digit(0, 3)}, 1},
    {":sys0M0109", C::DeckCard, {TwoDigits(0, kLastCard), TwoDigits(0, kLastCard)}, 2},
    {":sys03621", C::Variant, {Flag()}, 1, T::Anything},
    {":sys03623", C::VictoryBreak, {Flag()}, 1, T::Anything},
    {":sys03624", C::ViewScores, {Flag()}, 1, T::Anything},
};

// Only ASCII digits count: QChar::isDigit also takes those of other scripts, for which the
// subtraction in ReadField would give a wrong value.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The field at `at`, moving `at` past it; nothing when it does not fit its row.
std::optional<int> ReadField(const CardField& field, const QString& text, qsizetype& at) {
  if (field.prefix) {
    if (at >= text.size() || text[at] != QChar(field.prefix)) {
      // The position does not move here, so the next field or the tail starts at this same
      // character.
      if (field.optional) return -1;
      return std::nullopt;
    }
    ++at;
  }
  int value = 0;
  int digits = 0;
  // Stops at maxDigits even when more digits follow, which is how fields without a separator come
  // apart: "0712" read as two TwoDigits fields gives 7 and 12.
  while (digits < field.maxDigits && at < text.size() && IsDigit(text[at])) {
    value = value * 10 + (text[at].unicode() - u'0');
    ++digits;
    ++at;
  }
  // A prefix with no digit behind it fails here even in an optional field; only a missing prefix
  // is excused.
  if (digits < field.minDigits) return std::nullopt;
  if ((value < field.low || value > field.high) && value != field.alsoAllowed) return std::nullopt;
  return value;
}

}  // namespace

// The rows are constants that last as long as the program, so a parsed command may keep its
// pointer to one.
std::span<const CardCommandRow> CardCommandRows2P() { return kRows2P; }
std::span<const CardCommandRow> CardCommandRows4P() { return kRows4P; }

const CardCommandRow* FindCardCommandRow(std::span<const CardCommandRow> rows, const char* tag) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return !std::strcmp(row.tag, tag); });
  return found == rows.end() ? nullptr : &*found;
}

// Forty cards in range with none repeated must be all forty, so nothing needs to look for missing
// ones. The range is tested before the card serves as an index.
bool IsWholeDeck(const std::array<int, 40>& deck) {
  std::array<bool, kCards> seen{};
  for (const int card : deck) {
    if (card < 0 || card > kLastCard || seen[card]) return false;
    seen[card] = true;
  }
  return true;
}

bool DeckFormTaken(CardCommand form, int players, int serverMode, int agreedVersion) {
  // In direct play, version 3 takes the deck card by card and refuses the whole form; version 4
  // does the opposite.
  if (form == CardCommand::DeckCard) return agreedVersion <= 3;
  const bool byServer = serverMode == (players == 4 ? 2 : 1);
  return byServer || (serverMode == 0 && agreedVersion > 3);
}

std::optional<ParsedCardCommand> ParseCardCommand(const CardCommandRow& row, const QString& fields) {
  ParsedCardCommand parsed;
  parsed.row = &row;
  qsizetype at = 0;
  for (int i = 0; i < row.fieldCount; ++i) {
    const std::optional<int> value = ReadField(row.fields[i], fields, at);
    if (!value) return std::nullopt;
    parsed.values[i] = *value;
  }
  switch (row.tail) {
    case CardTail::End:
      if (at != fields.size()) return std::nullopt;
      break;
    case CardTail::Anything:
      break;
    case CardTail::Text:
      // The rest may be empty, and the command still counts as read.
      parsed.text = fields.mid(at);
      break;
    case CardTail::Deck: {
      // Each card takes exactly two digits, so card 7 must come as "07" and the whole deck as 80
      // digits.
      const CardField card = TwoDigits(0, kLastCard);
      for (int& slot : parsed.deck) {
        const std::optional<int> value = ReadField(card, fields, at);
        if (!value) return std::nullopt;
        slot = *value;
      }
      if (at != fields.size()) return std::nullopt;
      parsed.wholeDeck = IsWholeDeck(parsed.deck);
      break;
    }
  }
  return parsed;
}

}  // namespace net
