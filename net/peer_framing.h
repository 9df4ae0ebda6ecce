#pragma once
// How the programs of one networked game frame their texts: a message ends with "|" and holds
// no other "|". A read may end inside a message; what follows its last "|" waits for the next
// read, so a steady stream never waits for a read that happens to end on "|".
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace net {

// The length of the whole messages at the head of what has arrived: up to and with its last
// "|", 0 when it holds none.
int WholeMessagesLength(const QString& received);

// The parts of a batch, each without its "|", empty parts skipped. Whatever follows the
// last "|" is no part.
QStringList SplitPeerParts(const QString& batch);

// A player's name made safe to travel and to show: cleaned as a typed text (blanks kept),
// without "|" and ":", at most 20 characters, "Player" when nothing is left. Such a name can
// neither end a message nor begin a command.
QString CleanPeerName(const QString& name);
// A name told apart from another that reads the same: the name, a blank and the number in
// parentheses ("Host (2)"), the name shortened so that the whole stays a peer's name.
QString NumberedPeerName(const QString& name, int number);

// A game command: every other part is a chat line.
inline bool IsCommandPart(const QString& part) { return part.startsWith(":sys"); }
// The two-player card game's quit line is exactly what a leaving program sends.
inline bool IsQuitLine2P(const QString& part) { return part == "quit"; }
// Four players and Yamb: the sender's name and ":quit".
inline bool IsQuitLine(const QString& part) { return part.trimmed().endsWith(":quit"); }

// A chat line ("name:text") as the seat's own: under `name`, whatever name its sender wrote
// (a line without a name gets one). A name has no ":", so the sender's ends at the first.
QString UnderSenderName(const QString& line, const QString& name);

// The two-player card game drops a command that repeats the last one accepted; a new game
// always passes, since two in a row are two new games.
class RepeatFilter2P {
 public:
  bool Accept(const QString& part);
  void Forget() { last_.clear(); }

 private:
  QString last_;
};

// The four-player card game lets up to four identical commands in a row from one source
// through (a relayed command comes once from each of the three other seats) and drops the
// rest. A thrown card and a new game always pass and start the count again.
class RepeatFilter4P {
 public:
  static constexpr int kSources = 5;
  bool Accept(int source, const QString& part);
  void Forget();

 private:
  std::array<QString, kSources> last_;
  std::array<std::int16_t, kSources> repeats_{};
};

}  // namespace net
