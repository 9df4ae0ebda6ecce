#pragma once
// Move texts: short algebraic notation (Nf3, exd5, e8=Q, O-O, with "+" or "#") and the
// coordinate form (e2e4, e7e8q).
#include "engine/chess/position.h"

#include <string>
#include <string_view>

namespace chess {

std::string MoveToSan(Position& pos, Move move);
std::string MoveToCoordinates(Move move);

// The legal move the text names, in either form, or kNoMove. Check marks, annotations and
// capture signs may be present or missing; an ambiguous text names no move.
Move ParseMoveText(Position& pos, std::string_view text);

}  // namespace chess
