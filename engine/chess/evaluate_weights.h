#pragma once
// The weights of the evaluation's terms, each a middle-game and an end-game value that the
// game's phase blends. The numbers are fitted to the results of the engine's own games by
// bench_chess_tune, which prints the table in evaluate_weights.cpp.
#include "engine/chess/types.h"

#include <array>
#include <vector>

namespace chess {

struct EvalWeight {
  int mg = 0, eg = 0;
};

// Where each term's weights start in the table; a term of several weights (one for each piece
// type, square or rank) takes a run of entries.
enum EvalTermIndex : int {
  kTermMaterial = 0,                      // by piece type
  kTermSquare = kTermMaterial + 6,        // by piece type and square, seen from White
  kTermPassed = kTermSquare + 6 * 64,     // a passed pawn, by rank
  kTermIsolated = kTermPassed + 8,        // a pawn with no pawn of its own beside it
  kTermDoubled = kTermIsolated + 1,       // a pawn with another of its own on its file
  kTermMobility = kTermDoubled + 1,       // safe squares beyond a typical count: N, B, R, Q
  kTermRookOpenFile = kTermMobility + 4,  // a rook on a file without pawns
  kTermRookHalfOpenFile,                  // a rook on a file with only the enemy's pawns
  kTermKingShield,                        // pawns in front of the king
  kTermBishopPair,
  kTermKingFileOpen,                      // a file at the king without pawns
  kTermKingFileHalfOpen,                  // one without a pawn of its own
  kTermKingAttack,                        // in sixteenths of the pressure on the king
  kTermPawnThreat,                        // a piece that an enemy pawn attacks
  kTermPawnSupported,                     // a pawn that a pawn of its own guards
  kTermPawnPhalanx,                       // a pawn with one of its own beside it
  kTermPassedBlocked,                     // a passed pawn with a piece in its way
  kTermPassedKingDistance,                // the enemy king's distance less our own
  kTermOutpost,                           // a knight or bishop that no enemy pawn can chase
  kEvalTermCount
};

extern const std::array<EvalWeight, kEvalTermCount> kEvalWeights;

// One term of the evaluation as it counts in a position: the count scales the term's
// weights, positive for White and negative for Black.
struct EvalFeature {
  int term;
  float count;
};

}  // namespace chess
