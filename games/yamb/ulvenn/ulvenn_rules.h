#pragma once
// Micro Ulvenn: one player, five dice whose faces are six colours, three throws a turn and the
// four Yamb columns over seven rows of colour combinations (rows 6 to 12 of the Yamb table's
// grid, cell = column x 13 + row; rows 0 to 5 stay out of play). A combination scores its fixed
// points plus 2 when made at the first throw and 1 at the second.
#include <array>
#include <cstdint>

#include "games/yamb/yamb/yamb_scoring.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ulvenn {

using yamb::CellFlags;
using yamb::kCells;
using yamb::kColumns;
using yamb::kNoCell;
using yamb::kRows;

inline constexpr int kDice = 5;
inline constexpr int kColours = 6;
inline constexpr int kThrowsPerTurn = 3;
inline constexpr int kFirstRow = 6;  // Pair; rows 6 to 12 are the game's

enum UlvennRow : int { kPair = 6, kTriple, kTwoPairs, kFull, kDiff, kPoker, kUlvenn };

// How many dice show each colour, index 1 to 6.
using ColourCounts = std::array<int, kColours + 1>;
ColourCounts CountColours(const std::array<int, kDice>& dice);
// The row's value for those colours at throw 1 to 3; 0 when the combination is missing.
int UlvennValue(int row, const ColourCounts& counts, int throwNumber);

class UlvennGame {
 public:
  UlvennGame();

  // The load: rows 0 to 5 out of play, one draw dropped, and the set-up of a game.
  void load(shell::RandomSource& random);
  // "New Game": the rows and columns chosen stay.
  void newGame();

  shell::Effects throwDice(shell::RandomSource& random);  // OK
  shell::Effects clickDie(int die);
  shell::Effects clickCell(int cell, bool right, bool ctrl);
  shell::Effects clickColumn(int column);
  shell::Effects clickRowHeader(int row);
  void exitGame() { stop = gameOver = true; }

  // What writing the cell now would give; writeFlag when it may be written without Ctrl.
  struct Evaluation {
    int value = 0;
    bool writeFlag = false;
  };
  Evaluation evaluateCell(int cell) const;

  int cellsInPlay() const;

  // --- state the window shows
  CellFlags written{};
  CellFlags writable{};
  std::array<std::int16_t, kCells> value{};
  std::array<bool, kColumns> columnSwitch{true, true, true, true};
  std::array<bool, kColumns> columnOn{true, true, true, true};
  std::array<bool, kRows> rowInPlay{};
  int rowsInPlay = kRows;
  std::array<int, kDice> dice{1, 1, 1, 1, 1};
  std::array<bool, kDice> held{};
  int throwNumber = 0;
  int announced = kNoCell;
  int lastWritten = kNoCell;  // light green until the table is next rebuilt
  int cellsWritten = 0;
  bool wroteThisTurn = false;
  bool rolledSinceNewGame = false;
  bool tableDefinable = true;
  bool gameOver = false;
  bool stop = false;
  bool newGameInProgress = false;
  bool okEnabled = true;
  bool okShown = true;
  bool diceShown = false;
  bool panelsEnabled = true;
  std::array<int, kColumns> columnTotal{};
  int total = 0;
  bool totalShown = false;

 private:
  void clearGame();
  void startGame();
  void applyColumns();
  void countRows();
  void refreshTotals();
  shell::Effects write(int cell);
};

}  // namespace ulvenn
