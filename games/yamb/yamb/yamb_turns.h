#pragma once
// Druvo Yamb as the window plays it: the players and their names, the options chosen before a
// game (dice, columns, rows, the computer's automatic throws), the game's start at the first
// Roll, a throw with the computer's decision after it, holding dice, announcing and writing by
// a click, and what arrives from the other programs of a network game. Every refusal comes back
// as the shell's beep among the effects, so a test plays the window's whole game without one.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "games/yamb/yamb/yamb_computer.h"
#include "games/yamb/yamb/yamb_rules.h"

namespace yamb {

// A name as a game may keep and send it: without '"', ',', '|' and control characters, at most
// 20 characters, blanks at either end kept; empty, it becomes fallback.
std::string CleanPlayerName(const std::string& name, const std::string& fallback);
// The slot's name before anyone types one.
std::string DefaultPlayerName(int slot, bool croatian);

// A roll received from a peer, its values as they came.
struct PeerRoll {
  int throwNumber = 0;
  int player = 0;  // the player's number minus 1
  Dice faces{};
  std::array<int, kMaxDice> held{};
  int announced = kNoCell;
};

// The host's table options as they came: each digit should be 0 or 1.
struct PeerOptions {
  int fiveDice = 1;
  int extraThrow = 0;
  std::array<int, kColumns> columns{1, 1, 1, 1};
  std::array<int, kRows> rowLeftOut{};
};

enum class PeerTaken { Taken, Ignored, Stop };

inline constexpr const char* kOtherTableText = "First view the table for current player.";
inline constexpr const char* kOtherTableTextHr = "Prvo prikažite tablicu za trenutnog igrača.";

class YambTurns {
 public:
  YambTurns();

  YambGame game;
  YambComputer computer;
  std::array<std::string, kMaxPlayers> names{};
  bool croatian = false;

  // --- options
  bool autoThrow = false;  // "Computer auto throw"
  bool autoNext = false;   // "Computer auto next"
  int diceItem = 0;        // "Dices": 0 "5 3", 1 "5 4", 2 "6 2", 3 "6 3"
  bool tableDefinable = true;

  // --- network play
  bool networkPlay = false;  // "Network play" checked (or the game server)
  int connected = 1;         // programs connected, this one included
  int myPlayer = 0;          // this program's player, counted from 0
  char ownType = 'H';        // the type this program's player joins a network game with (TPL)
  // The seats whose programs left, shown as the computer's until the next seating gives each
  // its own type again; on the host, the computer plays them here.
  std::array<bool, kMaxPlayers> leftSeats{};
  std::array<bool, kMaxPlayers> hostedSeats{};
  std::array<char, kMaxPlayers> typeBeforeHosting{};

  // --- the game's course
  bool started = false;  // the first Roll started the game: "Number of players" is disabled
  bool rolledSinceReset = false;
  bool stopped = false;  // a peer's move or option could not be played here
  bool showingStoredGame = false;  // a best game fills the first table: only New Game plays on
  bool stopAutoRoll = false;

  // Set-up of a new game: the tables emptied, the players and options as chosen.
  shell::Effects NewGame();
  // "Number of players" item i (i + 1 players).
  void brig(int index);
  // "Dices" item 0 to 3.
  void gata(int item);
  void ApplyDiceOptions() { game.SetDice(diceItem >= 2 ? 6 : 5, diceItem % 2 == 1); }
  // The column header c, the row header i (0 to 16): refused with a beep unless the table may
  // still be defined; the last column switched off brings all four back.
  shell::Effects ClickColumnHeader(int column);
  shell::Effects ClickRowHeader(int header);
  void ToggleColumn(int column);
  // The player type in slot i: "H" becomes "C", anything else "H".
  shell::Effects ClickType(int slot);
  shell::Effects ClickOwnType();

  // A press of Roll: refused with a beep when no cell is in play or a person has thrown the
  // last throw without writing; at the first press the game starts. Then one throw, after which
  // the computer decides when it is its turn. `again` tells whether the next throw follows on
  // its own (the computer's automatic throws and turns).
  struct Step {
    shell::Effects effects;
    bool thrown = false;
    bool again = false;
    PeerRoll roll;           // the throw as the others are told it, before the computer decides
    int written = kNoCell;   // the cell the computer wrote after it
  };
  Step PressRoll(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros);
  // The next throw of a chain that PressRoll began.
  Step NextThrow(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros);

  // A click on die i: a person before writing, between throws.
  shell::Effects ClickDie(int die);
  // A click on a cell of the table shown (button 1 left, 2 right; ctrl held).
  shell::Effects ClickCell(int cell, int button, bool ctrl);
  // The Roll button is shown: the game is on and, in network play, this program throws next.
  bool RollShown() const;
  // This program throws for that seat (counted from 0): its own, or one the host took over.
  bool PlaysSeat(int seat) const;
  // The host's computer plays on for a seat whose program left, from the turn as it stands:
  // the cell it wrote at once, or kNoCell.
  int TakeOverSeat(int seat);
  void ReleaseHostedSeats();
  // On a client: the program of the player of that lobby name left, and its host plays on for
  // the seat, so it is shown as the computer's. A name two seats hold marks neither. True when
  // a seat was marked.
  bool MarkSeatLeft(const std::string& name);
  // The player whose program throws next (1 to the player count).
  int NextThrower() const;

  // From the other programs. A roll is taken only as the next throw of the turn.
  PeerTaken TakePeerRoll(const PeerRoll& roll);
  PeerTaken TakePeerWrite(const PeerWrite& write);
  // Whether this table would take the roll or write now, nothing changed: the host asks before
  // it passes a client's on.
  bool PeerRollFits(const PeerRoll& roll) const;
  bool PeerWriteFits(const PeerWrite& write) const;
  PeerTaken TakePeerOptions(const PeerOptions& options);
  // A lobby entry "<number> <type letter><name>" for slot index.
  PeerTaken TakeLobbyEntry(int index, int count, const std::string& entry);
  void ApplyLobbyPlayers();
  std::array<std::string, kMaxPlayers> lobby{};

  // What the ranking list shows, highest first: slot numbers (0 to 4) and whether each leads.
  std::array<int, kMaxPlayers> Ranking() const;

 private:
  // The throw a peer's next roll must be, and the player (1 to the count) whose it must be.
  struct PeerThrow {
    int throwNumber;
    int player;
  };
  PeerThrow NextPeerThrow() const;
  // The seat's type kept for the next seating, and the computer's shown.
  void ShowSeatLeft(int seat);
  Step Throw(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros);
  bool KeepsRolling() const;
  void StartGame();
};

}  // namespace yamb
