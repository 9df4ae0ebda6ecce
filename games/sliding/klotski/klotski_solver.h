#pragma once
// Solving a Klotski board: the moves a player makes (a group stepped one cell from one of its
// cells, or a lit barrier clicked away), a breadth-first search for the fewest such moves, and
// a move list written as text ("0504R 0603X ...": column, row, then L, R, U, D or X).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/sliding/klotski/klotski_board.h"

namespace klotski {

struct SolveMove {
  int column, row;
  char action;  // 'L', 'R', 'U', 'D' a step of the group there, 'X' the barrier there removed
  friend bool operator==(const SolveMove&, const SolveMove&) = default;
};
using MoveList = std::vector<SolveMove>;

// Carries out one move on a bare board; false when the player could not make it.
bool ApplyMove(KlotskiBoard& board, const SolveMove& move);

// The shortest solution, or nothing when there is none or more than nodeLimit positions
// would have to be looked at.
std::optional<MoveList> SolveBoard(const KlotskiBoard& start, std::size_t nodeLimit);
// A solution found sooner on large boards: positions are taken up in the order of the moves
// made so far plus weight x estimate (the moves still to make, as the estimate guesses).
using Estimate = std::function<int(const KlotskiBoard&)>;
std::optional<MoveList> SolveBoard(const KlotskiBoard& start, std::size_t nodeLimit, const Estimate& estimate,
                                   int weight);

// The steps the master needs at least to cover its destination, counting walls alone as in
// its way: an estimate that points a search home quickly on a large board.
Estimate MasterDistance(const KlotskiBoard& start);

std::string MovesText(const MoveList& moves);
// Nothing for a text that is not a move list.
std::optional<MoveList> ReadMoves(const std::string& text);

}  // namespace klotski
