#pragma once
// Static evaluation in centipawns from the side to move's point of view.
#include "engine/chess/position.h"

namespace chess {

constexpr int kPieceValue[6] = {100, 320, 330, 500, 950, 0};

// Terms that can be left out, so that the match bench can measure what each is worth.
struct EvalTerms {
  bool kingSafety = true;  // pieces aiming at the king's squares, open files beside it
};

int Evaluate(const Position& pos, const EvalTerms& terms = {});

}  // namespace chess
