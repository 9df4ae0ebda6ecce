#pragma once
// Breadth-first searches over Bruzzel layouts in single-cell moves. A layout is only where each
// vehicle stands along its own axis, three bits a vehicle, so a 6 x 6 board has few of them:
// the level test proves each stored solution a shortest one, the level maker looks for the
// layout of a set of vehicles that lies farthest from the exit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/levels/bruzzel/bruzzel_rules.h"

namespace bruzzel {

struct SearchResult {
  bool solvable = false;
  std::vector<Cell> steps;    // a shortest solution as replay steps; empty when none
  std::size_t layouts = 0;    // layouts stored
};

// A shortest solution of the layout: the black car's top reaches row 0 with the last step.
SearchResult ShortestSolution(const std::vector<Vehicle>& start);

// The layout, among all those its vehicles can reach from `start`, whose shortest solution is
// the longest up to `cap` moves, and that length; 0 when none of them can be solved.
struct Farthest {
  std::vector<Vehicle> layout;
  int length = 0;
};
Farthest FarthestLayout(const std::vector<Vehicle>& start, int cap = 1 << 30);

// What is wrong with a level text (the black car, the other vehicles' count, lengths, ends and
// overlaps); empty when it is sound.
std::string CheckLevel(const std::string& level);

// Texts as the tables store them: "2, 3, 2, 4, ..." and "3,5, 3,2, ...".
std::string LevelText(const std::vector<Vehicle>& vehicles);
std::string StepsText(const std::vector<Cell>& steps);

}  // namespace bruzzel
