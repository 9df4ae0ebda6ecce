/*
 * Computes the table of middle-game and end-game weights with constexpr code. Material,
 * passed-pawn and single-term values are written out as numbers, while the piece-square entries
 * come from formulas over file, rank and distance from the centre, indexed by type * 64 + square.
 */
#include "engine/chess/evaluate_weights.h"

#include <array>

namespace chess {
namespace {

// Steps to the nearest centre file plus steps to the nearest centre rank: 0 on d4, e4, d5 and e5,
// and 3 + 3 = 6 in a corner.
constexpr int CentreDistance(int sq) {
  const int f = FileOf(sq), r = RankOf(sq);
  const int df = f < 4 ? 3 - f : f - 4, dr = r < 4 ? 3 - r : r - 4;
  return df + dr;
}

constexpr std::array<EvalWeight, kEvalTermCount> Build() {
  std::array<EvalWeight, kEvalTermCount> w{};
  const int mg[6] = {90, 320, 330, 480, 950, 0}, eg[6] = {120, 300, 320, 530, 980, 0};
  for (int t = 0; t < 6; ++t) w[kTermMaterial + t] = {mg[t], eg[t]};
  for (int sq = 0; sq < 64; ++sq) {
    const int f = FileOf(sq), r = RankOf(sq), c = CentreDistance(sq);
    const bool centreFile = f == 3 || f == 4;
    // A pawn on e4 (f 4, r 3) gets 2 * 4 + 18 = 26 and 2 * 10 = 20; on e2 it gets -6 and 0.
    w[kTermSquare + 0 * 64 + sq] = {(r - 1) * 4 + (centreFile && r >= 3 && r <= 4 ? 18 : 0) -
                                        (centreFile && r == 1 ? 6 : 0),
                                    (r - 1) * 10};
    w[kTermSquare + 1 * 64 + sq] = {20 - c * 9, 15 - c * 6};
    w[kTermSquare + 2 * 64 + sq] = {10 - c * 4, 10 - c * 4};
    w[kTermSquare + 3 * 64 + sq] = {(r == 6 ? 20 : 0) + (centreFile ? 5 : 0), 0};
    w[kTermSquare + 4 * 64 + sq] = {6 - c * 2, 12 - c * 4};
    const int cornerBonus = (f <= 2 || f >= 6) ? 20 : 0;
    // A king on g1 gets 20 - 0 + 10 = 30 in the middle game, but 24 - 5 * 12 = -36 in the end
    // game.
    w[kTermSquare + 5 * 64 + sq] = {cornerBonus - r * 30 + (r == 0 && (f == 1 || f == 6) ? 10 : 0),
                                    24 - c * 12};
  }
  const int passedMg[8] = {0, 5, 10, 15, 25, 40, 60, 0};
  const int passedEg[8] = {0, 10, 20, 35, 60, 100, 150, 0};
  for (int r = 0; r < 8; ++r) w[kTermPassed + r] = {passedMg[r], passedEg[r]};
  w[kTermIsolated] = {-10, -15};
  w[kTermDoubled] = {-6, -12};
  w[kTermMobility + 0] = {4, 4};
  w[kTermMobility + 1] = {5, 5};
  w[kTermMobility + 2] = {2, 4};
  w[kTermMobility + 3] = {1, 2};
  w[kTermRookOpenFile] = {22, 10};
  w[kTermRookHalfOpenFile] = {10, 5};
  w[kTermKingShield] = {8, 0};
  w[kTermBishopPair] = {30, 45};
  w[kTermKingFileOpen] = {-20, 0};
  w[kTermKingFileHalfOpen] = {-12, 0};
  w[kTermKingAttack] = {16, 0};
  return w;
}

}  // namespace

const std::array<EvalWeight, kEvalTermCount> kEvalWeights = Build();
}  // namespace chess
