#pragma once
// Static evaluation in centipawns from the side to move's point of view.
#include "engine/chess/position.h"

namespace chess {

constexpr int kPieceValue[6] = {100, 320, 330, 500, 950, 0};

int Evaluate(const Position& pos);

}  // namespace chess
