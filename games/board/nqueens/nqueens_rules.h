#pragma once
// N-Queens: n queens start in the top row of an n x n chessboard and are dropped one at a time
// on any empty field until no two attack each other along a row, a column or a diagonal (no
// piece blocks an attack). Attacked queens are black, the others white.
#include "games/board/chesspuzzle/chess_puzzle.h"

namespace nqueens {

using shell::Effects;

inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kSafeQueen = chesspuzzle::kQueen;
inline constexpr std::int16_t kAttackedQueen = chesspuzzle::kQueen + chesspuzzle::kBlack;

class QueensGame : public chesspuzzle::ChessPuzzle {
 public:
  explicit QueensGame(shell::RandomSource& random = shell::SharedRandom());


 private:
  void layOut(shell::RandomSource& random) override;
  bool holdsMovablePiece(int cell) const override;
  bool allows(int from, int to) const override;
  shell::PackSound make(int from, int to) override;
  bool settle() override;
};

}  // namespace nqueens
