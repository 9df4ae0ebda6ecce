#pragma once
// N-Rooks: n rooks must stand on an n x n chessboard with no two in one row or column, and
// every clue field must have a rook (or any piece) on a field beside it, left, right, above or
// below. One rook of a hidden solution stands fixed on a red field; a clue stands beside every
// rook of that solution; the other n - 1 rooks start on the first free fields and are dropped
// on any empty field that is no clue. Attacked rooks are black, the others white.
#include "games/board/chesspuzzle/chess_puzzle.h"

namespace nrooks {

using shell::Effects;

inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kSafeRook = chesspuzzle::kRook;
inline constexpr std::int16_t kAttackedRook = chesspuzzle::kRook + chesspuzzle::kBlack;

enum class Clue : std::uint8_t { None, Waiting, Satisfied };
using Clues = std::array<Clue, chesspuzzle::kMostCells>;

// A permutation of the columns, one rook a row, with at most n - 3 rooks on the main diagonal;
// the rows' rooks stand at (row, column[row]).
std::vector<int> PlaceRookSolution(int side, shell::RandomSource& random);

class RooksGame : public chesspuzzle::ChessPuzzle {
 public:
  explicit RooksGame(shell::RandomSource& random = shell::SharedRandom());

  const Clues& clues() const { return clues_; }
  Clue clue(int cell) const { return clues_[static_cast<std::size_t>(cell)]; }
  int fixedRook() const { return fixed_; }
  // The hidden solution the board was laid out from: its rooks' cells.
  const std::vector<int>& solution() const { return solution_; }

  // Lays out rooks, the fixed rook's cell and the clue fields by hand, as a new board.
  Effects setBoard(int side, const chesspuzzle::Cells& cells, int fixedRook, const std::vector<int>& clueCells);

 private:
  void layOut(shell::RandomSource& random) override;
  bool holdsMovablePiece(int cell) const override;
  bool allows(int from, int to) const override;
  shell::PackSound make(int from, int to) override;
  bool settle() override;
  void placeClue(int rook, shell::RandomSource& random);

  Clues clues_{};
  int fixed_ = -1;
  std::vector<int> solution_;
};

}  // namespace nrooks
