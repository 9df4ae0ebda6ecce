#pragma once
// The computer's seat in Chinese Checkers. It looks no further than its own move: it lists the
// moves of its marbles towards the point it makes for, scores each (2 for every jump of a
// chain, 1 for a step), and plays the best when that is a chain of at least two jumps, else a
// random one of the list. Sideways moves are listed only when no forward move exists. It never
// stops, nor lands within a chain, in the point of a seat other than its own and its target.
#include <optional>
#include <vector>

#include "games/board/chinese/chinese_board.h"
#include "shell/core/random.h"

namespace chinese {

struct Candidate {
  MarbleMove move;
  int gain = 0;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

// The forward moves of the seat's marbles in marble order: for each marble the ends of its
// forward jump chains, then its forward steps.
std::vector<Candidate> ForwardCandidates(const Board& board, int seat);
// The sideways moves: each marble's sideways jumps (continued forward), then its sideways steps.
std::vector<Candidate> SidewaysCandidates(const Board& board, int seat);

// The seat's move; with neither a forward nor a sideways move, any move it may make (backward
// ones too); none when it has no move at all and must pass.
std::optional<MarbleMove> ComputerMarbleMove(const Board& board, int seat, shell::RandomSource& random);

}  // namespace chinese
