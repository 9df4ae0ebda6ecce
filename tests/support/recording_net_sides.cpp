/*
 * Turns each call from the network into one line of text and then runs the test's reaction to it.
 * The overrides format their values through the helpers below and hand them to note, which does
 * the recording for both windows. Single values are parted by commas and the members of a list by
 * blanks, so a list stays one field.
 */
#include "support/recording_net_sides.h"

#include <algorithm>

namespace net_test {
namespace {

// A received value as the note shows it: the number, or "?" for one that was unreadable.
QString Value(int value) { return value == net::kUnreadable ? QStringLiteral("?") : QString::number(value); }

// The values 3, unreadable, 1 show as "3 ? 1".
template <std::size_t n>
QString Values(const std::array<int, n>& values) {
  QStringList shown;
  for (const int value : values) shown.append(Value(value));
  return shown.join(u' ');
}

// The part that rolls and writes have in common; each caller adds its own fields at the end.
QString ThrowValues(const net::YambThrowMessage& m) {
  return QString("%1,%2,%3,%4").arg(Value(m.throwNumber), Value(m.playerIndex), Values(m.faces), Values(m.held));
}

}  // namespace

void RecordingSide::note(const QString& name, const QString& values) {
  // A call without values is noted as the bare name, with no brackets.
  calls.append(values.isEmpty() ? name : name + "(" + values + ")");
  // Found by name alone, so a reaction runs at each call of that entry point, whatever the values.
  // The call is already noted, so calls that the reaction brings about come after it in the list.
  if (const auto reaction = reactions.find(name); reaction != reactions.end()) {
    const auto react = reaction->second;  // a reaction may replace the reactions
    react();
  }
}

void RecordingCardSide::gameAndVersionFromPeer(const QString& gameText, const QString& versionText) {
  // Both texts are noted as they came, without the "?" that Value gives for an unreadable number.
  note("gameAndVersionFromPeer", gameText + "," + versionText);
}

void RecordingCardSide::gameAndVersionFromPeer4P(int game, const QString& versionText) {
  note("gameAndVersionFromPeer4P", Value(game) + "," + versionText);
}

void RecordingCardSide::deckOrderFromPeer(const std::array<int, 40>& deck) { note("deckOrderFromPeer", Values(deck)); }

// Noted under its own name, so a test can tell an incomplete deck from one that arrived.
void RecordingCardSide::deckNotWholeFromPeer() { note("deckNotWholeFromPeer"); }
void RecordingCardSide::deckCardFromPeer(int position, int card) {
  note("deckCardFromPeer", Value(position) + "," + Value(card));
}

void RecordingCardSide::trumpFromPeer(int suit, int seat) { note("trumpFromPeer", Value(suit) + "," + Value(seat)); }

void RecordingCardSide::OpponentMove(int slot, int card) { note("OpponentMove", Value(slot) + "," + Value(card)); }

void RecordingCardSide::PlayRemoteCard4P(int card) { note("PlayRemoteCard4P", Value(card)); }

void RecordingCardSide::SetVariantFromPeer(int variant) { note("SetVariantFromPeer", Value(variant)); }

void RecordingCardSide::setOnVictoryBreakFromPeer(int flag) { note("setOnVictoryBreakFromPeer", Value(flag)); }

void RecordingCardSide::setViewScoresFromPeer(int flag) { note("setViewScoresFromPeer", Value(flag)); }

void RecordingCardSide::setLearnModeFromPeer(int flag) { note("setLearnModeFromPeer", Value(flag)); }

// Answers from the cards the test laid out; PlayRemoteCard4P and OpponentMove add none to them.
bool RecordingCardSide::OnTable(int card) const {
  return std::find(tableCards.begin(), tableCards.end(), card) != tableCards.end();
}

void RecordingCardSide::hostGameFromPeer(int game) { note("hostGameFromPeer", Value(game)); }

void RecordingCardSide::ownSeatFromPeer(int seat) { note("ownSeatFromPeer", Value(seat)); }

void RecordingCardSide::jezicic(int language) { note("jezicic", Value(language)); }

int RecordingYambSide::writtenValue(int cell) const {
  // Looked up without adding an entry; a cell the test gave no value reads as 0.
  const auto found = values.find(cell);
  return found == values.end() ? 0 : found->second;
}

bool RecordingYambSide::SizeWindowForNetPanel(bool shown) {
  note("SizeWindowForNetPanel", shown ? "1" : "0");
  // The answer is the same for showing and hiding.
  return true;
}

void RecordingYambSide::rollFromPeer(const net::YambThrowMessage& roll) {
  // The announced cell comes last, after the throw number, player, faces and held marks.
  note("rollFromPeer", ThrowValues(roll) + "," + Value(roll.announcedCell));
}

void RecordingYambSide::writeFromPeer(const net::YambThrowMessage& write) {
  note("writeFromPeer", ThrowValues(write) + "," + Value(write.cell) + "," + Value(write.value));
}

void RecordingYambSide::optionsFromPeer(const net::YambOptionsMessage& options) {
  note("optionsFromPeer", QString("%1,%2,%3,%4")
                              .arg(Value(options.firstDiceFlag), Value(options.firstThrowFlag), Values(options.columns),
                                   Values(options.rows)));
}

void RecordingYambSide::lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) {
  // All four values go into one arg call, so a "%1" inside the entry text is not replaced in its
  // turn.
  note("lobbyEntryFromPeer", QString("%1,%2,%3,%4").arg(Value(seat), Value(index), Value(count), entry));
}

void RecordingYambSide::brig_Click(int index) { note("brig_Click", Value(index)); }

}  // namespace net_test
