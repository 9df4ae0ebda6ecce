#pragma once
// Static exchange evaluation: what a capture wins or loses in centipawns once both sides
// have taken back on its square with their least valuable pieces, each free to stop.
#include "engine/chess/position.h"

namespace chess {

int StaticExchange(const Position& pos, Move move);

}  // namespace chess
