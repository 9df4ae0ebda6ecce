// Makes Emberlin's levels 2 to 30 with a way to fill each:
//   emberlin_levels <folder>   writes <folder>/levels.inc
// Boards of the level's side with 4 to 6 black cells are drawn from a fixed seed; a board is
// kept when exactly one empty cell fills it, and that cell becomes its "o". Of the kept boards
// of a side, the levels are taken from the easy end to the hard end, hardness being how many
// ways of sliding from the "o" get stuck for each way that fills the board.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/levels/emberlin/emberlin_rules.h"
#include "games/levels/emberlin/emberlin_search.h"

namespace {

using namespace emberlin;

struct Candidate {
  std::string text;
  std::string solution;
  double hardness = 0;
};

constexpr int kDrawsPerSide = 6000;
constexpr int kKeptPerSide = 400;

std::string DrawBoard(std::mt19937& rng, int side) {
  std::string text(static_cast<std::size_t>(side * side), '-');
  const int blacks = std::uniform_int_distribution<int>(4, 6)(rng);
  for (int placed = 0; placed < blacks;) {
    const auto at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
    if (text[at] == '-') text[at] = '+', ++placed;
  }
  return text;
}

std::vector<Candidate> Candidates(std::mt19937& rng, int side) {
  std::vector<Candidate> kept;
  std::set<std::string> seen;
  for (int draw = 0; draw < kDrawsPerSide && static_cast<int>(kept.size()) < kKeptPerSide; ++draw) {
    std::string text = DrawBoard(rng, side);
    if (!seen.insert(text).second) continue;
    const ArrowBoard board = ArrowBoard::FromText(text);
    const auto starts = FillingStarts(board);
    if (starts.size() != 1) continue;
    const auto [x, y] = starts.front();
    ArrowBoard placed = board;
    placed.Place(x, y);
    const WayCount ways = CountWays(placed);
    text[static_cast<std::size_t>(x + side * y)] = 'o';
    kept.push_back({text, std::to_string(x) + std::to_string(y) + *FillFrom(placed), ways.stuck / ways.filled});
  }
  std::sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.hardness < b.hardness; });
  return kept;
}

void Write(std::ofstream& out, int level, const Candidate& c) {
  const int side = 5 + (level - 1) / 10;
  out << "// Level " << level << ":\n";
  for (int y = 0; y < side; ++y) {
    out << "//  ";
    for (int x = 0; x < side; ++x) out << ' ' << c.text[static_cast<std::size_t>(x + side * y)];
    out << '\n';
  }
  out << "{\"" << c.text << "\", \"" << c.solution << "\"},\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: emberlin_levels <folder>\n");
    return 2;
  }
  const ArrowBoard first = ArrowBoard::FromText(EmberlinLevels().front().text);
  for (const auto& [x, y] : FillingStarts(first)) {
    ArrowBoard placed = first;
    placed.Place(x, y);
    std::fprintf(stderr, "level 1 fills from (%d, %d): %s\n", x, y, FillFrom(placed)->c_str());
  }
  std::ofstream out(std::string(argv[1]) + "/levels.inc");
  out << "// Emberlin's levels 2 to 30, made by tools/emberlin_levels: each level's text and a way\n"
         "// to fill it (the start cell's x and y, then the slides: Right, Down, Left, Up).\n";
  std::mt19937 rng(20100);
  for (int side = 5; side <= kMaxSize; ++side) {
    const std::vector<Candidate> kept = Candidates(rng, side);
    const int firstLevel = side == 5 ? 2 : 1 + 10 * (side - 5), count = side == 5 ? 9 : 10;
    std::fprintf(stderr, "side %d: %zu boards with one filling start\n", side, kept.size());
    if (static_cast<int>(kept.size()) < count) return 1;
    // From the middle of the easy ones to the hardest, evenly spaced.
    const double from = 0.3 * static_cast<double>(kept.size() - 1), span = static_cast<double>(kept.size() - 1) - from;
    for (int k = 0; k < count; ++k) {
      const auto pick = static_cast<std::size_t>(from + span * k / (count - 1));
      std::fprintf(stderr, "  level %d hardness %.1f\n", firstLevel + k, kept[pick].hardness);
      Write(out, firstLevel + k, kept[pick]);
    }
  }
  return 0;
}
