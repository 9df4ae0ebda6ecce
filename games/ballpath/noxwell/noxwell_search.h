#pragma once
// A breadth-first search over the balls' cells of a Noxwell level: walls and homes never move,
// so a position is only where each ball stands, and a ball that reaches its home leaves it.
// It finds a shortest list of moves, or proves there is none, unless it meets its cap of
// positions first. The level generator and its bench use it with a large cap, the level test
// with a small one.
#include <cstddef>
#include <string>
#include <vector>

#include "games/ballpath/noxwell/noxwell_rules.h"

namespace noxwell {

struct Move {
  Cell ball;
  Step direction;
  friend bool operator==(const Move&, const Move&) = default;
};

struct SearchResult {
  bool settled = false;   // found a shortest solution or proved there is none
  std::vector<Move> moves;  // a shortest solution; empty when none was found
  std::size_t positions = 0;  // positions stored
};

SearchResult Solve(const Codes& level, std::size_t positionCap);

// A move as the stored solutions write it: the ball's row and column and the way, "6,6R".
std::string MoveText(const Move& move);
bool ParseMove(const std::string& text, Move& move);
std::string MovesText(const std::vector<Move>& moves);

}  // namespace noxwell
