#pragma once
// The moves of a side, built from its game's rules: capture chains one at a time, depth-first in
// the game's direction order, and the whole list of a position's legal moves.
#include "games/board/draughts/draughts_rules.h"

#include <vector>

namespace draughts {

// Before the first call the chain holds one triple, the piece whose chains are wanted. Each
// call that returns true leaves the next maximal capture chain of that piece in it; false
// means every chain has been given, and the chain holds its first triple alone again.
bool NextCaptureChain(const DraughtsRules& rules, const Board& board, Path& chain);

// Every legal move of the side: its capture chains while it can capture, else its plain moves,
// pieces in row-major order.
std::vector<Path> LegalMoves(const DraughtsRules& rules, const Board& board, int side);

}  // namespace draughts
