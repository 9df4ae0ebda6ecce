#pragma once
// Murrow on the Quirkat grid: one White piece, starting on the centre, hunts twelve Black
// pieces that only step and never capture. The White piece steps and jumps as in Quirkat
// (capturing is compulsory, chains go on); it has won once Black is down to ten pieces, or
// when Black has no step left. Black wins by shutting the White piece in.
//
// The computer's search scores a position by MurrowEvaluate and, at its root, adds noise that
// grows while the game keeps coming back to the same position (RepeatWatch), so that a
// computer stuck in a loop of moves breaks out of it.
#include "games/board/quirkat/quirkat_rules.h"

#include <array>

namespace quirkat {

// Black still plays while it has this many pieces; one fewer and White has won.
inline constexpr int kBlackPiecesToPlay = 11;
// The worth of each point to Black, in reading order: the centre most, the corners least.
inline constexpr std::array<int, kSize * kSize> kWeights{1, 2, 2, 2, 1, 2, 3, 3, 3, 2, 2, 3, 8,
                                                         3, 2, 2, 3, 3, 3, 2, 1, 2, 2, 2, 1};

// The freedom of a White piece on point p, looked at two moves deep: 0 when p is taken or
// off the board, 1 past the second level, else 1 / level plus eight times the freedom behind
// each piece it could jump over and the freedom of each neighbour. It marks every point it
// explores with level + 1 (which then counts as taken, and as a Black piece); the caller
// clears those marks.
double WhiteMobility(Board& board, Cell p, int level);

// The position's worth to Black: Black's weighted points, less the White piece's weighted
// point and half its freedom, each Black piece's closeness to the White piece, and a bonus
// when Black stands above, below, left and right of it.
double MurrowEvaluate(const Board& board);

// The noise factor of the computer's search: every fourth ply, with Black to move, the board
// is compared with the one seen four plies before; the factor grows by half each time it is
// the same and goes back to 1 as soon as it differs. It lasts from game to game.
class RepeatWatch {
 public:
  void afterMove(const Board& board, int ply, int firstMover);
  double factor() const { return factor_; }

 private:
  Board snapshot_{kSize};
  double factor_ = 1;
};

class MurrowRules final : public QuirkatRules {
 public:
  Board startPosition() const override;
  draughts::MoveStatus pieceStatus(const Board& board, int side, Cell cell) const override;
  draughts::MoveStatus sideStatus(const Board& board, int side) const override;
  std::optional<Step> nextCaptureDir(const Board& board, const Path& chain,
                                     std::optional<Step> after) const override;
  double evaluate(const Board& board, int side, shell::RandomSource& random) const override;
  double bestFactor() const override { return 1.0; }
  double rootNoise(shell::RandomSource& random) const override;
  void afterMove(const Board& board, int ply, int firstMover) override { repeats_.afterMove(board, ply, firstMover); }

  const RepeatWatch& repeats() const { return repeats_; }

 private:
  RepeatWatch repeats_;
};

}  // namespace quirkat
