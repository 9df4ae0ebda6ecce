#pragma once
// The rules by which the networked windows' texts go out, shared by every transport so that
// a fake and the real network frame alike: which texts a two-player side holds back between
// games, where the broadcasts add the "|" that ends a message, the Yamb roll and write
// messages, the cleaning of a typed text, and the form a text takes in the game server's
// send queue.
#include <QString>

#include <array>
#include <limits>

namespace net {

// A numeric field of a received command that is missing or holds something other than
// digits. Received values are handed on as they came; the entry point that takes one checks it.
inline constexpr int kUnreadable = std::numeric_limits<int>::min();

// The two-player sender between games (NoGameRunning): every game command (":sys...") is held
// back except the new-game command itself, which must reach the peer; chat and "quit|" pass.
bool PassesWhileNoGame2P(const QString& text);

// The card window's four-player broadcast: its commands (":sys0...") and the deck
// (":sysKR67...") end with their own "|"; every other text, a chat line, gets one.
QString FramedForCardBroadcast(const QString& text);

// The Yamb host's broadcast: the game's own messages (":sys1...") end with "|" already;
// every other text gets one.
QString FramedForYambHost(const QString& text);

// A typed text made fit to travel: trimmed, without "|", line breaks and every character
// below lowestCode (32 keeps blanks, 33 drops them too); with 33 the result is URL-encoded
// for the game server, on the wire's code page (Croatian letters as their single bytes).
QString izb(const QString& text, int lowestCode);

// A text in the game server's send queue: at most 200 characters without the closing "|"
// (plain), and the same URL-encoded on the wire's code page (encoded).
struct ServerQueueText {
  QString plain;
  QString encoded;
};
ServerQueueText ForServerQueue(const QString& text);

// The dice of the Yamb turn that a roll or write message reports.
struct YambThrowState {
  int throwNumber = 1;              // 1 to the throws per turn
  int currentPlayer = 1;            // 1 to the player count
  std::array<int, 6> faces{};       // 1 to 6; the sixth die travels with five dice too
  std::array<int, 6> held{};        // 0 or 1
};

// ":sys1KC4920", the throw, "0", the player's index, face and held flag of each die, the
// announced cell in three digits ("255" none), "|".
QString YambRollMessage(const YambThrowState& dice, int announcedCell);
// ":sys1KC4920", the throw, "1", the player's index, face and held flag of each die, the
// cell in two digits, "+" or "-" and the value's magnitude in three digits, "|".
QString YambWriteMessage(const YambThrowState& dice, int cell, int value);

// The tag both messages begin with.
inline constexpr char kYambThrowTag[] = ":sys1KC4920";

}  // namespace net
