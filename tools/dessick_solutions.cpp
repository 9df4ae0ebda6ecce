// Writes a shortest key list that brings Dessick's white piece to the exit on each of its 30
// levels: dessick_solutions <out folder> makes solutions.inc, one text a level of the letters
// N, S, W and E for the up, down, left and right arrows. A breadth-first search over the
// positions of the white piece and the black ones (the boxes never move) finds them.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/sliding/dessick/dessick_rules.h"

namespace {

using dessick::DessickBoard;

struct Direction {
  int bit;
  char letter;
};
const Direction kDirections[] = {
    {sliding::kWallUp, 'N'}, {sliding::kWallDown, 'S'}, {sliding::kWallLeft, 'W'}, {sliding::kWallRight, 'E'}};

// Where the black pieces lie, as 144 bits, and the white piece's cell.
struct Position {
  std::array<std::uint64_t, 3> blacks{};
  int white = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct PositionHash {
  std::size_t operator()(const Position& p) const {
    std::size_t h = static_cast<std::size_t>(p.white);
    for (std::uint64_t word : p.blacks) h = h * 1000003u ^ static_cast<std::size_t>(word ^ (word >> 29));
    return h;
  }
};

Position PositionOf(const DessickBoard& board) {
  Position p;
  for (std::size_t i = 0; i < board.cells.size(); ++i) {
    if (board.cells[i] == dessick::kBlack) p.blacks[i / 64] |= std::uint64_t{1} << (i % 64);
    if (board.cells[i] == dessick::kWhite) p.white = static_cast<int>(i);
  }
  return p;
}

// The shortest key letters from the level's start to the exit; empty when there are none.
std::string Solve(int level) {
  struct Node {
    DessickBoard board;
    int parent;
    char letter;
  };
  std::vector<Node> nodes{{dessick::DecodeLevel(level), -1, 0}};
  std::unordered_map<Position, int, PositionHash> seen{{PositionOf(nodes[0].board), 0}};
  for (std::size_t at = 0; at < nodes.size(); ++at) {
    for (const Direction& d : kDirections) {
      DessickBoard next = nodes[at].board;
      if (!dessick::TiltBoard(next, d.bit)) continue;
      if (!seen.emplace(PositionOf(next), static_cast<int>(nodes.size())).second) continue;
      nodes.push_back({next, static_cast<int>(at), d.letter});
      if (dessick::WhiteAtExit(next)) {
        std::string keys;
        for (int n = static_cast<int>(nodes.size()) - 1; nodes[static_cast<std::size_t>(n)].parent >= 0;
             n = nodes[static_cast<std::size_t>(n)].parent)
          keys.insert(keys.begin(), nodes[static_cast<std::size_t>(n)].letter);
        return keys;
      }
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dessick_solutions <out folder>\n";
    return 2;
  }
  std::ofstream out(std::string(argv[1]) + "/solutions.inc");
  out << "// Made by tools/dessick_solutions: per level, a shortest list of arrows (N up, S down, W left, E right)\n"
         "// that brings the white piece to the exit.\n";
  for (int level = 1; level <= dessick::kLevelCount; ++level) {
    const std::string keys = Solve(level);
    if (keys.empty()) {
      std::cerr << "level " << level << ": no way to the exit\n";
      return 1;
    }
    std::cout << "level " << level << ": " << keys.size() << " keys\n";
    out << "    \"" << keys << "\",  // level " << level << "\n";
  }
  return 0;
}
