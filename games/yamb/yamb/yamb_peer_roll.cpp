// What the other programs of a network game send besides writes: rolls, the host's options
// and its lobby. Each is checked whole before anything changes. A roll that is not the next
// throw of the turn is a repeat or a stray and is left out; options or a player count that
// cannot be played stop the game, since the tables could no longer agree. A player who left is
// shown as the host's computer, which plays on for the seat.
#include "games/yamb/yamb/yamb_turns.h"

#include <algorithm>

namespace yamb {

namespace {

constexpr std::array<const char*, kMaxPlayers> kDefaultNames{"Computer", "You", "Player 3", "Player 4", "Player 5"};
constexpr std::array<const char*, kMaxPlayers> kDefaultNamesHr{"Računalo", "Vi", "Igrač 3", "Igrač 4", "Igrač 5"};
constexpr int kMostNameCharacters = 20;

}  // namespace

// The clamp gives a slot outside the table the nearest name, so slot -1 reads as slot 0.
std::string DefaultPlayerName(int slot, bool croatian) {
  return (croatian ? kDefaultNamesHr : kDefaultNames)[std::size_t(std::clamp(slot, 0, kMaxPlayers - 1))];
}

// Walks the name by UTF-8 character, taking the length from the lead byte, so the limit of 20
// counts letters and a cut never splits one. The quote, comma and bar are dropped because the
// record files use them as separators. A name with nothing left becomes the fallback.
std::string CleanPlayerName(const std::string& name, const std::string& fallback) {
  std::string clean;
  int characters = 0;
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char lead = static_cast<unsigned char>(name[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, name.size() - i);
    const std::string character = name.substr(i, length);
    i += length;
    const bool control = lead < 0x20 || lead == 0x7F ||
                         (lead == 0xC2 && length == 2 && static_cast<unsigned char>(character[1]) < 0xA0);
    // Dropped characters are skipped before the count, so they use up none of the 20.
    if (control || lead == '"' || lead == ',' || lead == '|') continue;
    if (characters == kMostNameCharacters) break;
    clean += character;
    ++characters;
  }
  return clean.empty() ? fallback : clean;
}

// Works out the one throw that may come next, with the player counted from 1. Before the first
// throw that is player 1; after a write it is throw 1 of the next seat, so with three players 3 %
// 3 + 1 gives player 1 again. Otherwise the same player throws once more. The clamp keeps the
// remainder from dividing by zero.
YambTurns::PeerThrow YambTurns::NextPeerThrow() const {
  const int players = std::clamp(game.gYambPlayers, 1, kMaxPlayers);
  const bool newTurn = game.gYambThrow == 0 || game.wroteThisTurn;
  const int player = game.gYambThrow == 0 ? 1 : newTurn ? game.gYambCurPlayer % players + 1 : game.gYambCurPlayer;
  return {newTurn ? 1 : game.gYambThrow + 1, player};
}

// Changes nothing, so it can be asked ahead of TakePeerRoll. The roll counts players from 0, hence
// the + 1. Faces are checked just for the dice in play, held flags for all kMaxDice.
bool YambTurns::PeerRollFits(const PeerRoll& roll) const {
  if (stopped || game.gameOver) return false;
  const auto [expected, player] = NextPeerThrow();
  if (roll.throwNumber != expected || expected > game.throwsPerTurn || roll.player + 1 != player) return false;
  for (int i = 0; i < kMaxDice; ++i) {
    if (i < game.DiceInPlay() && !InRange(roll.faces[std::size_t(i)], 1, 6)) return false;
    if (!InRange(roll.held[std::size_t(i)], 0, 1)) return false;
  }
  return roll.announced == kNoCell || InRange(roll.announced, CellOf(kAnnounced, 0), kCells - 1);
}

// False for a repeated write as well as for one that would stop the game.
bool YambTurns::PeerWriteFits(const PeerWrite& write) const {
  return !stopped && game.JudgePeerWrite(write) == PeerWriteResult::Written;
}

PeerTaken YambTurns::TakePeerRoll(const PeerRoll& roll) {
  if (!PeerRollFits(roll)) return PeerTaken::Ignored;
  // Read before BeginTurn and the new throw number change the state it is worked out from.
  const auto [expected, player] = NextPeerThrow();
  started = true;
  rolledSinceReset = true;
  tableDefinable = false;
  if (expected == 1) {
    game.BeginTurn(player);
    game.ApplyTableOptions();
  }
  // From here NextPeerThrow expects the following throw, which is how a second copy of this roll
  // comes to be ignored.
  game.gYambThrow = expected;
  // A person announces after the throw-1 roll has gone out, so the announcement arrives with
  // throw 2; any other change would differ from what the thrower's table holds.
  if (expected == 2 && game.announcedCell == kNoCell) game.announcedCell = roll.announced;
  for (int i = 0; i < game.DiceInPlay(); ++i) {
    game.dice[std::size_t(i)] = roll.faces[std::size_t(i)];
    game.held[std::size_t(i)] = std::uint8_t(roll.held[std::size_t(i)]);
  }
  if (game.shownPlayer != game.gYambCurPlayer) {
    game.RefreshSums(game.gYambCurPlayer);
  }
  return PeerTaken::Taken;
}

PeerTaken YambTurns::TakePeerWrite(const PeerWrite& write) {
  if (stopped) return PeerTaken::Ignored;
  switch (game.TakePeerWrite(write)) {
    case PeerWriteResult::Written: return PeerTaken::Taken;
    case PeerWriteResult::Repeated: return PeerTaken::Ignored;
    case PeerWriteResult::Stop: break;
  }
  // Once set, later rolls and writes are ignored.
  stopped = true;
  return PeerTaken::Stop;
}

PeerTaken YambTurns::TakePeerOptions(const PeerOptions& options) {
  // All the digits are checked before the first one is stored, so a refused message leaves the
  // options as they were.
  bool digits = InRange(options.fiveDice, 0, 1) && InRange(options.extraThrow, 0, 1);
  for (int on : options.columns) digits = digits && InRange(on, 0, 1);
  for (int out : options.rowLeftOut) digits = digits && InRange(out, 0, 1);
  if (!digits) {
    stopped = true;
    return PeerTaken::Stop;
  }
  // Gives 0 to 3: five dice with the extra throw is 1, six dice without it is 2.
  diceItem = (options.fiveDice ? 0 : 2) + (options.extraThrow ? 1 : 0);
  ApplyDiceOptions();
  for (int c = 0; c < kColumns; ++c) game.columnChoice[std::size_t(c)] = options.columns[std::size_t(c)] == 1;
  for (int r = 0; r < kRows; ++r) game.rowInPlay[std::size_t(r)] = options.rowLeftOut[std::size_t(r)] == 0;
  game.ApplyTableOptions();
  tableDefinable = false;
  return PeerTaken::Taken;
}

PeerTaken YambTurns::TakeLobbyEntry(int index, int count, const std::string& entry) {
  if (!InRange(count, 1, kMaxPlayers)) {
    stopped = true;
    return PeerTaken::Stop;
  }
  if (!InRange(index, 0, kMaxPlayers - 1)) return PeerTaken::Ignored;
  lobby[std::size_t(index)] = entry;
  return PeerTaken::Taken;
}

// An entry is some text, a blank, a type letter and then the name: in "7 HAna" the blank is at 1
// and the name starts at 3. The name must match exactly one seat other than our own; if two seats
// share it, neither is marked.
bool YambTurns::MarkSeatLeft(const std::string& name) {
  int left = -1;
  for (int seat = 0; seat < std::clamp(game.gYambPlayers, 0, kMaxPlayers); ++seat) {
    const std::string& entry = lobby[std::size_t(seat)];
    const std::size_t blank = entry.find(' ');
    if (seat == myPlayer || blank == std::string::npos || blank + 2 > entry.size()) continue;
    if (entry.compare(blank + 2, std::string::npos, name) != 0) continue;
    if (left >= 0) return false;
    left = seat;
  }
  if (left < 0) return false;
  ShowSeatLeft(left);
  return true;
}

void YambTurns::ApplyLobbyPlayers() {
  ReleaseHostedSeats();
  for (int slot = 0; slot < game.gYambPlayers; ++slot) {
    const std::string& entry = lobby[std::size_t(slot)];
    const std::size_t blank = entry.find(' ');
    // Ensures that a type letter follows the blank. With nothing after that letter, substr gives
    // an empty string and the slot gets its default name.
    if (blank == std::string::npos || blank + 1 >= entry.size()) continue;
    const char type = entry[blank + 1];
    game.playerType[std::size_t(slot)] = type == 'C' ? 'C' : 'H';
    names[std::size_t(slot)] = CleanPlayerName(entry.substr(blank + 2), DefaultPlayerName(slot, croatian));
  }
}

}  // namespace yamb
