#pragma once
// Static evaluation in centipawns from the side to move's point of view.
#include "engine/chess/evaluate_weights.h"
#include "engine/chess/position.h"

#include <vector>

namespace chess {

constexpr int kPieceValue[6] = {100, 320, 330, 500, 950, 0};

// Terms that can be left out, so that the match bench can measure what each is worth.
struct EvalTerms {
  bool kingSafety = true;  // pieces aiming at the king's squares, open files beside it
};

int Evaluate(const Position& pos, const EvalTerms& terms = {});

// The evaluation with every term, as a sum of weighted features: from White's point of view
// it is, before the tempo of the side to move, the sum over the features of
// count * (mg * phase + eg * (24 - phase)) / 24 with the term's weights. Returns the phase,
// 24 with every piece on the board down to 0 with only pawns and kings.
int EvaluationFeatures(const Position& pos, std::vector<EvalFeature>& features);

}  // namespace chess
