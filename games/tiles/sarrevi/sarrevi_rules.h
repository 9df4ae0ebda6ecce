#pragma once
// Sarrevi: seven rows of five cells hold 28 coloured pieces of K kinds (6, 7 or 8) and seven
// empty cells, shuffled from an arrangement in which every row shows its own combination.
// The player swaps any two cells, a piece with a piece or with an empty cell; the order
// inside a row does not matter. Every combination is an "at least" one: three equal pieces
// are a pair as well. The board is solved when all seven rows hold theirs.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace sarrevi {

using shell::Effects;

inline constexpr int kRows = 7;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;  // index = row x 5 + column, row 0 at the top

inline constexpr int kFewestKinds = 6;
inline constexpr int kMostKinds = 8;
inline constexpr int kDefaultKinds = 7;

// Piece kinds are 1..K; the empty value is K + 1.
using Board = std::array<std::int16_t, kCells>;
using Row = std::array<std::int16_t, kColumns>;

// The rows' combinations from the top: the label beside the row and its tool tip.
struct Combination {
  const char* label;
  const char* tip;
};
inline constexpr std::array<Combination, kRows> kCombinations{{
    {"Pair", "2 of a kind"},
    {"Triple", "3 of a kind"},
    {"Two pairs", "2 times 2 of a kind"},
    {"Full", "3 of a kind and 2 of a kind"},
    {"Diff", "5 different pieces"},
    {"Poker", "4 of a kind"},
    {"Ulvenn", "5 of a kind"},
}};

Row RowOf(const Board& board, int row);
// Whether the cells of a row hold the combination of row `combination`; values above
// `kinds` are empty cells.
bool RowHolds(int combination, const Row& cells, int kinds);

// The arrangement a deal starts from: every row shows its combination with the fewest
// pieces it needs (2, 3, 4, 5, 5, 4 and 5), the rest of its cells empty.
Board GenerateSolution(int kinds, shell::RandomSource& random);
// Every cell's value in turn goes to a random slot not yet taken.
Board Shuffle(const Board& board, shell::RandomSource& random);

class SarreviGame {
 public:
  explicit SarreviGame(shell::RandomSource& random = shell::SharedRandom());

  // "6 different pieces".."8 different pieces": the next new game deals that many kinds.
  void setKinds(int kinds);
  int kinds() const { return kinds_; }
  std::int16_t emptyValue() const { return static_cast<std::int16_t>(kinds_ + 1); }

  // A new shuffled board; the caption shows the title alone, and a deal that happens to be
  // solved already is solved at once, in 0 moves.
  Effects newGame();
  // A drag from one cell dropped on another: they trade values. Nothing happens when the
  // drag started on an empty cell or ends where it began, or while the board is closed.
  Effects swap(int from, int to);
  // Puts the arrangement the deal started from on the board; play is over until a new game.
  Effects showSolution();

  const Board& board() const { return board_; }
  const Board& solution() const { return solution_; }
  bool rowHolds(int row) const { return holds_[static_cast<std::size_t>(row)]; }
  bool holdsAll() const;
  bool draggable(int cell) const;
  int moves() const { return moves_; }
  bool solved() const { return solved_; }
  bool solutionShown() const { return solutionShown_; }
  bool boardOpen() const { return !solved_ && !solutionShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Lays out a board by hand, as a new deal: moves, Options and the rows checked anew.
  Effects setBoard(const Board& board);

 private:
  Effects check();

  shell::RandomSource* random_;
  int kinds_ = kDefaultKinds;
  Board board_{};
  Board solution_{};
  std::array<bool, kRows> holds_{};
  int moves_ = 0;
  bool solved_ = false;
  bool solutionShown_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace sarrevi
