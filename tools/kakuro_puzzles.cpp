// Writes the stored Kakuro puzzles: kakuro_puzzles <out folder> makes puzzles.inc.
//
// Each puzzle fills a layout at random, no digit twice in a run. While the solver finds a
// second solution for its sums, one cell where the two solutions differ takes another digit
// that its runs do not hold yet, and the sums are taken again; what is left has one solution.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "games/logic/kakuro/kakuro_layout.h"
#include "games/logic/kakuro/kakuro_solver.h"

namespace {

using kakuro::Digits;
using kakuro::Layout;

constexpr int kPerLevel = 100;
constexpr int kMaxChanges = 6000;

// The digits the runs through cell hold, the cell's own aside, as bits.
int RunDigits(const Layout& layout, const Digits& digits, int cell) {
  int used = 0;
  for (const kakuro::Run& run : layout.runs()) {
    bool holds = false;
    for (int c : run.cells) holds = holds || c == cell;
    if (!holds) continue;
    for (int c : run.cells)
      if (c != cell) used |= 1 << digits[c];
  }
  return used;
}

int RandomFreeDigit(int used, std::mt19937& random) {
  std::vector<int> free;
  for (int d = 1; d <= 9; ++d)
    if (!(used & (1 << d))) free.push_back(d);
  if (free.empty()) return 0;
  return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
}

// Cells in reading order, each a digit its runs leave free; starts over when one has none.
Digits RandomFill(const Layout& layout, std::mt19937& random) {
  for (;;) {
    Digits digits{};
    bool stuck = false;
    for (int cell : layout.whiteCells()) {
      digits[cell] = RandomFreeDigit(RunDigits(layout, digits, cell), random);
      if (digits[cell] == 0) {
        stuck = true;
        break;
      }
    }
    if (!stuck) return digits;
  }
}

bool MakeUnique(const Layout& layout, Digits& digits, std::mt19937& random) {
  for (int change = 0; change < kMaxChanges; ++change) {
    const std::vector<Digits> found = kakuro::Solve(layout, layout.sums(digits), 2);
    if (found.size() == 1) return true;
    const Digits& other = found[0] == digits ? found[1] : found[0];
    std::vector<int> differ;
    for (int cell : layout.whiteCells())
      if (other[cell] != digits[cell]) differ.push_back(cell);
    const int cell = differ[std::uniform_int_distribution<std::size_t>(0, differ.size() - 1)(random)];
    const int used = RunDigits(layout, digits, cell) | (1 << digits[cell]);
    const int digit = RandomFreeDigit(used, random);
    if (digit != 0) digits[cell] = digit;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kakuro_puzzles <out folder> [list index [seed]]\n";
    return 2;
  }
  // One list index alone writes its own part, so that the levels can be made side by side; a
  // seed of its own lets a slow level be made by several runs at once.
  std::vector<int> lists(kakuro::kListIndexes.begin(), kakuro::kListIndexes.end());
  std::string name = "/puzzles.inc";
  if (argc > 2) {
    lists = {std::stoi(argv[2])};
    name = "/puzzles_" + std::string(argv[2]) + (argc > 3 ? "_" + std::string(argv[3]) : "") + ".inc";
  }
  const unsigned seedOffset = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 0;
  std::ofstream out(std::string(argv[1]) + name);
  if (argc == 2)
    out << "// Made by tools/kakuro_puzzles: per list index, the white cells' digits in reading order;\n"
           "// each puzzle's sums have exactly one solution.\n";
  for (int listIndex : lists) {
    std::mt19937 random(98 + listIndex + seedOffset);
    const Layout& layout = Layout::ForList(listIndex);
    int made = 0;
    while (made < kPerLevel) {
      Digits digits = RandomFill(layout, random);
      if (!MakeUnique(layout, digits, random)) continue;
      std::string record;
      for (int cell : layout.whiteCells()) record += static_cast<char>('0' + digits[cell]);
      // Flushed a line at a time, so that a long run shows its progress and keeps what it made.
      out << "{" << listIndex << ", \"" << record << "\"},\n" << std::flush;
      ++made;
    }
    std::cerr << "list " << listIndex << ": " << made << " puzzles\n";
  }
  return 0;
}
