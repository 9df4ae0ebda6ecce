#pragma once
// What the Yamb window (Druvo Yamb) offers the network play: the state its senders read,
// the window routines the network calls, and one entry point for each command a peer sends.
// The window implements it; its port (yamb_net_port.h) calls it.
//
// The port reads every field through the command catalogue (yamb_commands.h) and calls an
// entry point only with values inside their ranges: a command with a field missing, not a
// number or out of range is ignored whole. What the values mean for the game (a throw out
// of turn, a cell already written) is still each entry point's to judge, before it changes
// anything. Every text from a peer (a lobby entry,
// a name, a chat line) is shown as plain text (Qt::PlainText), never as rich text, in the
// chat, the lobby and every label of the window; a peer's name has already been cleaned
// (CleanPeerName), so it can neither end a message nor begin a command.
//
// The Yamb game's own names and the network's for the values both games use:
//   the no-game flag       NoGameRunning
//   the reset flag         StopRequested
//   connection mode        YambConnection::netMode
//   "This computer is the server" (Check1)   YambConnection::IsHost
#include "net/peer_texts.h"

#include <QString>

#include <array>

namespace net {

// ":sys1KC4920": a roll or a write of the player whose turn it is.
struct YambThrowMessage {
  int throwNumber = kUnreadable;
  int playerIndex = kUnreadable;  // the current player's number minus 1
  std::array<int, 6> faces{};     // all six dice, whatever the variant
  std::array<int, 6> held{};
  int announcedCell = kUnreadable;  // a roll: the announced cell, 255 for none
  int cell = kUnreadable;           // a write: the cell written
  int value = kUnreadable;          // a write: its value, with its sign
};

// ":sys1SP70": the host's table options, each digit 1 for on.
struct YambOptionsMessage {
  int firstDiceFlag = kUnreadable;   // five dice (1) or six (0)
  int firstThrowFlag = kUnreadable;  // the throws per turn
  std::array<int, 4> columns{};
  std::array<int, 14> rows{};        // the row marks Opis 0 to 13
};

// The seat of a lobby entry that is not this program's own: its seat stays as it is.
inline constexpr int kNoSeat = -1;

class YambNetSide {
 public:
  virtual ~YambNetSide() = default;

  // Read by the senders and the panels.
  virtual bool NetworkPlayChecked() const = 0;       // the "Network play" menu (pmod)
  // "Show IP addresses in the chat" (ipad): a direct peer's address before its lines.
  virtual bool ShowAddressesInChat() const { return false; }
  virtual bool NoGameRunning() const = 0;
  virtual void SetNoGameRunning(bool none) = 0;      // leaving the network ends the game
  virtual YambThrowState currentThrow() const = 0;  // the turn's throw, player and dice
  virtual int writtenValue(int cell) const = 0;     // the current player's value in that cell
  // The players of the game (1 to 5): a peer's player index must lie below it.
  virtual int PlayerCount() const { return 5; }
  // The test mode plays while a game runs: the ranking list is left alone.
  virtual bool TestModeWhileGameRuns() const { return false; }
  // The window's size with (true) or without its network panel; true when it changed.
  virtual bool SizeWindowForNetPanel(bool shown) = 0;

  // Direct play: the player's type letter (TPL, "H" or "C"), and the Roll button hidden
  // when a connection is made.
  virtual QString PlayerTypeLetter() const { return QStringLiteral("H"); }
  // A click on that type in the set-up: "H" becomes "C" and anything else "H".
  virtual void TPL_Click() {}
  virtual void HideRollButton() {}
  // "This computer is the server" clicked while "Network play" is checked: a host keeps the
  // dice menu and, while the network menu is enabled, the options, "Reload configuration"
  // and the best results; a client loses them and "Test mode".
  virtual void DirectRoleChosen(bool /*host*/) {}

  // ":sys114120": the host started a new game.
  virtual void ResetForNewGame() = 0;
  // A roll: throw, player, dice shown and the announced cell coloured, sound 13.
  virtual void rollFromPeer(const YambThrowMessage& roll) = 0;
  // A write: the value written into the cell for the current player (WriteCell), and the
  // Roll button shown only to the program whose player throws next.
  virtual void writeFromPeer(const YambThrowMessage& write) = 0;
  // On the direct host, before a client's roll or write goes to the others: whether this
  // table would take it now, as the two above would, with nothing changed.
  virtual bool peerThrowFits(const YambThrowMessage& /*message*/, bool /*write*/) const { return true; }
  // The host's options: ApplyDiceOptions and ApplyTableOptions with the received flags.
  virtual void optionsFromPeer(const YambOptionsMessage& options) = 0;
  // ":sys16358": one of the host's five lobby entries: this program's seat (kNoSeat when the
  // entry is another program's), the entry's index, the player count and the entry
  // ("<number> <type letter><name>", cleaned). Every value has been checked.
  virtual void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) = 0;
  // Once five entries are in: the "Number of players" item (count - 1), after which the
  // current player is the last, so that seat 0 throws first; then the players, the View
  // menus and the ranking list from the entries.
  virtual void brig_Click(int index) = 0;
  virtual void ApplyLobbyPlayers() = 0;
  virtual void UpdatePlayerMenus() = 0;
  virtual void UpdateRankingList() = 0;

  // The host's start: the options command (":sys1SP70" with the dice, throws, column and
  // row digits and its "|"), and once the players are set, the game under way: the options
  // menus closed, seat 0 to throw first, the Roll button for the host's seat, the ranking
  // list and the players' frame.
  virtual QString OptionsCommand() const { return {}; }
  virtual void LobbyApproved(int /*seat*/) {}
  // On the host: the program that held that seat (counted from 0) left, so that nobody else
  // throws for it; the host plays on for it.
  virtual void seatGone(int /*seat*/) {}
  // On a direct client: the host passed on the leave line of the player of that name, whose
  // seat its computer now plays.
  virtual void playerLeft(const QString& /*name*/) {}
};

}  // namespace net
