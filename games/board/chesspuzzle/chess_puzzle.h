#pragma once
// The frame the chess-piece puzzles share (Mulvenn, Trosk, N-Queens, N-Rooks, Brandel): an
// n x n board (n = 4..10) of pieces dragged from cell to cell. A drop on the cell it began on
// is no move; a drop the game's rule refuses plays its sound and changes nothing; an accepted
// one is made, sounds, locks the options until the next new board and is counted by the end
// check, which also runs once on every new board (bringing the count to 0). A solved board
// shows "M " with the count and " :-)", sounds the ovation and takes no more drags.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace chesspuzzle {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 8;
inline constexpr int kMostCells = kLargestSide * kLargestSide;

// Cell codes, index row x n + column (row 0 at the top); only the first n x n are used.
using Cells = std::array<std::int16_t, kMostCells>;

// The pieces of the puzzles that set chess pieces: 1 king, 2 queen, 3 rook, 4 bishop,
// 5 knight in White; the same kinds in Black 5 higher.
inline constexpr std::int16_t kKing = 1;
inline constexpr std::int16_t kQueen = 2;
inline constexpr std::int16_t kRook = 3;
inline constexpr std::int16_t kBishop = 4;
inline constexpr std::int16_t kKnight = 5;
inline constexpr std::int16_t kBlack = 5;
inline constexpr bool IsBlackPiece(std::int16_t code) { return code > kBlack; }
inline constexpr std::int16_t KindOf(std::int16_t code) { return IsBlackPiece(code) ? code - kBlack : code; }

inline int RowOf(int side, int cell) { return cell / side; }
inline int ColumnOf(int side, int cell) { return cell % side; }
// The squares of the row and column differences of two cells add up to 5.
bool KnightApart(int side, int from, int to);

class ChessPuzzle {
 public:
  explicit ChessPuzzle(shell::RandomSource& random);
  virtual ~ChessPuzzle() = default;
  ChessPuzzle(const ChessPuzzle&) = default;
  ChessPuzzle& operator=(const ChessPuzzle&) = default;

  // "Dimensions to solve": the next new board has that side.
  void setSide(int side);
  int side() const { return side_; }
  int cellCount() const { return side_ * side_; }

  // A new board: the caption cleared, the game's layout, the end check run once.
  Effects newGame();
  // The piece on `from` dragged and dropped on `to`.
  Effects move(int from, int to);

  // Lays out a board by hand, as a new one.
  Effects setBoard(int side, const Cells& cells);

  const Cells& cells() const { return cells_; }
  std::int16_t at(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
  bool draggable(int cell) const;
  int moves() const { return moves_; }
  bool solved() const { return solved_; }
  bool optionsEnabled() const { return optionsEnabled_; }

 protected:
  // Fills the first n x n cells (and the game's own marks) for a new board.
  virtual void layOut(shell::RandomSource& random) = 0;
  // A drag may start on the cell (it holds a piece the player may move).
  virtual bool holdsMovablePiece(int cell) const = 0;
  virtual bool allows(int from, int to) const = 0;
  // Makes an allowed move and names the sound it plays.
  virtual shell::PackSound make(int from, int to) = 0;
  // Brings the game's marks up to date after a move or a new layout; true when solved.
  virtual bool settle() = 0;

  // Starts the board as it now stands as a new one, without a new layout.
  Effects restart();

  std::int16_t& cell(int index) { return cells_[static_cast<std::size_t>(index)]; }
  // The piece on `from` goes to `to`, leaving the code of an empty field behind.
  void shiftPiece(int from, int to, std::int16_t empty) {
    cell(to) = at(from);
    cell(from) = empty;
  }
  Cells cells_{};

 private:
  Effects check();

  shell::RandomSource* random_;
  int side_ = kDefaultSide;
  int moves_ = 0;
  bool solved_ = false;
  bool optionsEnabled_ = true;
};

// A random cell of the n x n board holding `wanted`, drawn again while it holds something
// else; after a bounded number of draws the first such cell from a random one on is taken, so
// a board short of such cells never holds the layout up. -1 when no cell holds it.
int RandomCellHolding(const Cells& cells, int side, std::int16_t wanted, shell::RandomSource& random);

}  // namespace chesspuzzle
