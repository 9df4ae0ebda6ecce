#pragma once
// Druvo Yamb's table and turn state, shared by everything that plays or shows a game: the 52
// cells of each of up to five players, the columns and rows in play, the dice of the current
// throw and what the last evaluation of a cell gave. The rules never draw: what the window is
// to show or play after a step is queued as effects (none while a test game runs, so that the
// test mode and the bench play thousands of games without allocating).
//
// The fields carry the names the rest of the game knows them by; tables are indexed
// [player slot][cell], the slot being the player's number minus 1.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "games/yamb/yamb/yamb_scoring.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace yamb {

// A received value lies from low to high.
constexpr bool InRange(int v, int low, int high) { return v >= low && v <= high; }

inline constexpr std::uint8_t kNotConsidered = 255;  // evalClass of a cell that cannot be written now

// What EvaluateCell gives a cell: its value, its class (0 possible, 1 worth aiming at, 2 good,
// kNotConsidered) and whether it may be written now.
struct CellRating {
  std::int16_t value = 0;
  std::uint8_t cls = kNotConsidered;
  bool writeFlag = false;
};

// The window's own effects, with the cell they concern where there is one.
enum class YambShow {
  Table = 1,       // redraw the current player's table (ShowPlayerTable)
  Dice,            // redraw the dice (RedrawDice)
  WrittenCell,     // the cell just written: light green
  TargetCell,      // the computer's target: light cyan
  AnnouncingCell,  // the computer's announcement at the throw: the writable colour
  AnnouncedCell,   // the turn's announcement, from the next throw on: the announced colour
  GameOver,        // disable the table and dice, hide Roll, "GAME OVER", the statistics
};
shell::Effect YambEffect(YambShow what, int cell = kNoCell);
YambShow ShownThing(const shell::Effect& effect);
int ShownCell(const shell::Effect& effect);

// What the computer player decided after a throw, for YambGame::ApplyDecision.
struct YambDecision {
  int target = kNoCell;    // the cell aimed at (the announced one once there is one)
  int announce = kNoCell;  // a cell of the announced column announced now
  bool holds = false;      // held is the dice kept for the target
  std::array<std::uint8_t, kMaxDice> held{};
  int write = kNoCell;     // the cell written now
};

// A peer's write as its message carries it: the throw, the writer's slot (its number minus 1),
// the six faces and held flags, the cell and the signed value.
struct PeerWrite {
  int throwNumber = 0;
  int player = 0;
  Dice faces{};
  std::array<int, kMaxDice> held{};
  int cell = 0;
  int value = 0;
  friend bool operator==(const PeerWrite&, const PeerWrite&) = default;
};

enum class PeerWriteResult {
  Written,   // the write is on this table too
  Repeated,  // the write applied last, once more: nothing changes
  Stop,      // not possible here: nothing changed, and the game stops on this side
};

// What the player sees, and the others get as a chat line, when the game stops so.
inline constexpr const char* kPeerMoveStoppedText =
    "The game was stopped: another player's program sent a move that is not possible here.";
inline constexpr const char* kPeerMoveStoppedTextHr =
    "Igra je prekinuta: program drugog igrača poslao je potez koji ovdje nije moguć.";

class YambGame {
 public:
  using Table = std::array<std::array<bool, kCells>, kMaxPlayers>;

  YambGame();

  // --- the table of every player ---
  Table gYambWritten{};
  std::array<std::array<std::int16_t, kCells>, kMaxPlayers> gYambValue{};
  Table gYambWritable{};  // may be written now; never a written cell
  std::array<bool, kColumns> columnChoice{true, true, true, true};  // the column switches
  std::array<bool, kColumns> gYambColumnOn{true, true, true, true};
  std::array<bool, kRows> rowInPlay{};  // the row headers show it; it is never read back from them
  int rowsInPlay = kRows;
  int gYambPlayers = 2;  // "Computer" and "You"
  int gYambCurPlayer = 1;
  int gYambCellsWritten = 0;
  std::array<char, kMaxPlayers> playerType{'C', 'H', 'H', 'H', 'H'};  // 'H' a person, 'C' the computer
  bool gYambTesting = false;  // a test game: no effects at all

  // --- the turn ---
  int gYambThrow = 0;
  int throwsPerTurn = 3;
  int lastDie = 4;
  // Every die shows a face from the start: the rolls and writes carry all six, and a peer
  // refuses a face outside 1 to 6, also for the sixth die of a five-dice game.
  Dice dice{1, 1, 1, 1, 1, 1};
  std::array<std::uint8_t, kMaxDice> held{};
  std::array<int, 6> faceCount{};  // dice showing faces 1 to 6, from the last evaluation
  int announcedCell = kNoCell;
  int targetCell = kNoCell;
  bool wroteThisTurn = false;
  bool gameOver = false;

  // --- the last evaluation and the sums of the table last shown ---
  std::int16_t evalValue = 0;
  std::uint8_t evalClass = kNotConsidered;
  bool evalWriteFlag = false;
  std::array<int, 16> columnSums{};  // index 4 x column + k for Sum k+1
  std::array<int, kMaxPlayers> playerTotal{};
  int shownPlayer = 1;
  int lastWrittenCell = kNoCell;
  PeerWrite lastPeerWrite{};
  bool peerWriteTaken = false;  // lastPeerWrite holds the last peer write applied in this game

  // Five or six dice, with the extra throw or not (the "Dices" option).
  void SetDice(int diceCount, bool extraThrow);
  // 0 five dice with 3 throws, 1 five with 4, 2 six with 2, 3 six with 3.
  int VariantIndex() const;

  // Columns and rows in play take effect: at least one column stays on, the rows are counted,
  // the writable cells are rebuilt and the current player's table is shown.
  void ApplyTableOptions();
  void CountRowsInPlay();
  void BuildPlayableCells();
  int CellsInPlay() const;
  bool AllCellsInPlay() const { return CellsInPlay() == kCells; }

  // Clears the table of every player for a new game of gYambPlayers players; player 1 is next.
  void PrepareNewGame();
  // A new turn of player (1 to gYambPlayers) at its first throw.
  void BeginTurn(int player);
  // The next throw: passes the turn after a write or the last throw, then draws the free dice.
  // Before each die a few draws are skipped: one or none, plus the low two bits of
  // timerMicros() (the microseconds of the program's timer), so that the dice do not follow
  // the generator's sequence alone.
  void Throw(shell::RandomSource& random, const std::function<std::int64_t()>& timerMicros = {});

  // Rates the cell for the current player and dice into evalValue, evalClass and
  // evalWriteFlag (and faceCount).
  void EvaluateCell(int cell);
  // The same without changing anything, with `announced` standing for the turn's announcement.
  CellRating RateCell(int cell, int announced) const { return RateCellWith(dice, cell, announced); }
  CellRating RateCellWith(const Dice& faces, int cell, int announced) const;

  // Writes the cell for the current player: evalValue, after evaluating it when evaluate is set.
  // Refuses a cell outside the table, not writable or already written, changing nothing.
  // Ends the game when every cell in play of every player is written.
  bool WriteCell(int cell, bool evaluate);
  // The computer's announcement at throw 1.
  void AnnounceCell(int cell);
  // Carries out a computer player's decision; returns the cell written, or kNoCell.
  int ApplyDecision(const YambDecision& decision);
  // A write received from a peer, taken only when this table could have made it: the current
  // player at the throw of the last roll received, before its write; faces 1 to 6 and held
  // flags 0 or 1; a cell it may write; the value 0 or the cell's value for those dice.
  PeerWriteResult TakePeerWrite(const PeerWrite& write);
  // The same judgement, with nothing changed: Written for a write this table would take now.
  PeerWriteResult JudgePeerWrite(const PeerWrite& write) const;

  // Dice 0 to lastDie are thrown and count.
  int DiceInPlay() const { return std::clamp(lastDie + 1, 1, kMaxDice); }
  // What the sixth die adds to the sums that Min and Max are judged by.
  int SumAllowance() const { return DiceInPlay() == kMaxDice ? 2 : 0; }
  bool CurrentIsComputer() const { return playerType[std::size_t(gYambCurPlayer - 1)] == 'C'; }
  int CurrentSlot() const { return gYambCurPlayer - 1; }
  bool Written(int cell) const { return gYambWritten[std::size_t(CurrentSlot())][std::size_t(cell)]; }
  bool Writable(int cell) const { return gYambWritable[std::size_t(CurrentSlot())][std::size_t(cell)]; }
  std::int16_t Value(int cell) const { return gYambValue[std::size_t(CurrentSlot())][std::size_t(cell)]; }

  // The sums of player's (1 to 5) table into columnSums and playerTotal (the drawing's share).
  void RefreshSums(int player);
  // The grand total of a player's table, from its cells.
  int TotalOf(int player) const;
  // The four sums under a column of the table in slot (0 to 4).
  ColumnSums SumsOf(int slot, int column) const;

  // What the window is to show or play, in order, since it last took them.
  shell::Effects TakeEffects();

 private:
  void Emit(shell::Effect effect);
  // The dice kept for cell, shown with the player's table and the cell as the target.
  void HoldFor(int cell, const std::array<std::uint8_t, kMaxDice>& kept);

  shell::Effects effects_;
};

}  // namespace yamb
