#pragma once
// Teskavo: a square board of 4 x 4 to 10 x 10 holds as many white as black pieces. The player
// swaps movable pieces until every row and column is balanced and, with the adjacency option,
// no line holds three neighbouring pieces of one colour. With the other option a quarter of the
// pieces are fixed. Every deal is checked to have a solution before it is shown.
#include <array>
#include <optional>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace teskavo {

using shell::Effects;

inline constexpr int kMaxSize = 10;
inline constexpr int kCells = kMaxSize * kMaxSize;
inline constexpr int kEmpty = -1;
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
inline constexpr int kDealAttempts = 100;    // deals by the draws before one is made from a solved board
inline constexpr int kFixedDraws = 10000;    // draws of the fixed pieces before that deal starts again
inline constexpr int kSizes[] = {4, 6, 8, 10};

struct Options {
  bool maxTwoAdjacent = true;  // "Maximum of 2 adjacent same color pieces"
  bool fixedQuarter = true;    // "25% of not moveable pieces"
};

// A board of side n: pieces[j + k * n] is kWhite, kBlack or kEmpty; fixed marks pieces that
// never move.
struct Board {
  int n = 8;
  std::array<int, kCells> pieces{};
  std::array<bool, kCells> fixed{};

  int at(int row, int column) const { return pieces[column + row * n]; }
};

// The rules of a line, shared by the deal, the labels and the check. Each holds when the
// adjacency option is off.
bool NoTripleInRow(const Board& b, const Options& o, int row);
bool NoTripleInCol(const Board& b, const Options& o, int column);
// Neither colour exceeds n / 4 in the line (only counted while the adjacency option is on).
bool RowCountsOk(const Board& b, const Options& o, int row);
bool ColCountsOk(const Board& b, const Options& o, int column);

// Some arrangement of the movable pieces over the movable cells balances every line (and
// keeps it free of triples with the option); the arrangement, when wanted.
bool Solvable(const Board& b, const Options& o, Board* solution = nullptr);

struct LineLabel {
  int value = 0;     // twice the smaller of the line's white and black counts
  bool red = false;  // the line is right
};

class TeskavoGame {
 public:
  explicit TeskavoGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // NewTeskavo: a fresh solvable deal of the current size and options, then its check.
  Effects newGame();
  // A size (4, 6, 8 or 10) or the options: a new deal follows.
  Effects setSize(int n);
  Effects setOptions(const Options& options);
  // Lays out a board of the tests' own and checks it as a deal would.
  Effects layOut(const Board& board);

  // Whether a drag may start on a cell.
  bool draggable(int cell) const;
  // The drop of the piece dragged from `from` onto `to`.
  Effects drop(int from, int to);

  LineLabel rowLabel(int row) const;
  LineLabel colLabel(int column) const;

  const Board& board() const { return board_; }
  int size() const { return board_.n; }
  const Options& options() const { return options_; }
  int moves() const { return moves_; }
  bool solved() const { return solved_; }
  bool boardEnabled() const { return boardEnabled_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  // The deals by the draws before the solved-board deal; a test sets 0 to see that deal alone.
  void setDealAttempts(int attempts) { dealAttempts_ = attempts; }
  // How the last deal was made: by the draws (attempt 1 to 100) or from a solved board (0).
  int dealAttempt() const { return dealAttempt_; }

 private:
  bool dealByDraws();
  bool placeFixed();
  void dealFromSolvedBoard();
  int drawEmptyCell();
  Effects CheckTeskavo();

  shell::RandomSource& random_;
  Board board_;
  Options options_;
  int moves_ = 0;
  bool solved_ = false;
  bool boardEnabled_ = false;
  bool optionsEnabled_ = true;
  int dealAttempt_ = 0;
  int dealAttempts_ = kDealAttempts;
};

}  // namespace teskavo
