// Writes the five stored Sudoku puzzles: sudoku_puzzles <out folder> makes puzzles.inc.
//
// Each puzzle starts from a full grid filled at random, then loses its givens in pairs placed
// symmetrically about the centre, as long as the puzzle keeps exactly one solution, down to 47
// givens for level 1 and 28 for levels 2 to 5. Levels 2 to 5 are picked from a batch of
// 28-given puzzles by how many guesses a plain search needs, fewest for level 2.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Grid = std::array<int, 81>;

int Peers(const Grid& grid, int index) {
  const int row = index / 9;
  const int column = index % 9;
  const int top = row / 3 * 3;
  const int left = column / 3 * 3;
  int used = 0;
  for (int k = 0; k < 9; ++k) {
    used |= 1 << grid[row * 9 + k];
    used |= 1 << grid[k * 9 + column];
    used |= 1 << grid[(top + k / 3) * 9 + left + k % 3];
  }
  return used;
}

// Counts solutions up to limit, guessing on the cell with the fewest candidates; guesses counts
// the digits tried.
int Count(Grid& grid, int limit, long& guesses) {
  int best = -1;
  int bestFree = 0;
  for (int i = 0; i < 81; ++i) {
    if (grid[i] != 0) continue;
    const int free = ~Peers(grid, i) & 0x3FE;
    if (best < 0 || std::popcount(unsigned(free)) < std::popcount(unsigned(bestFree))) {
      best = i;
      bestFree = free;
      if (free == 0) return 0;
    }
  }
  if (best < 0) return 1;
  int found = 0;
  for (int d = 1; d <= 9 && found < limit; ++d) {
    if ((bestFree & (1 << d)) == 0) continue;
    ++guesses;
    grid[best] = d;
    found += Count(grid, limit - found, guesses);
    grid[best] = 0;
  }
  return found;
}

bool Fill(Grid& grid, std::mt19937& random) {
  const auto empty = std::find(grid.begin(), grid.end(), 0);
  if (empty == grid.end()) return true;
  const int index = int(empty - grid.begin());
  std::array<int, 9> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(digits.begin(), digits.end(), random);
  for (int d : digits) {
    if (Peers(grid, index) & (1 << d)) continue;
    grid[index] = d;
    if (Fill(grid, random)) return true;
  }
  grid[index] = 0;
  return false;
}

bool Unique(Grid grid) {
  long guesses = 0;
  return Count(grid, 2, guesses) == 1;
}

// A puzzle with exactly givens digits and one solution, or an empty grid when this try got stuck.
Grid Dig(int givens, std::mt19937& random) {
  Grid grid{};
  Fill(grid, random);
  int left = 81;
  // An odd count keeps the centre, an even count drops it first.
  if (givens % 2 == 0) {
    grid[40] = 0;
    --left;
  }
  std::vector<int> cells(40);
  for (int i = 0; i < 40; ++i) cells[i] = i;
  std::shuffle(cells.begin(), cells.end(), random);
  for (int i : cells) {
    if (left == givens) break;
    const Grid before = grid;
    grid[i] = grid[80 - i] = 0;
    if (Unique(grid)) {
      left -= 2;
    } else {
      grid = before;
    }
  }
  return left == givens ? grid : Grid{};
}

Grid Make(int givens, std::mt19937& random) {
  for (;;) {
    const Grid grid = Dig(givens, random);
    if (std::any_of(grid.begin(), grid.end(), [](int d) { return d != 0; })) return grid;
  }
}

long Guesses(Grid grid) {
  long guesses = 0;
  Count(grid, 2, guesses);
  return guesses;
}

std::string Text(const Grid& grid) {
  std::string text;
  for (int d : grid) text += char('0' + d);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sudoku_puzzles <out folder>\n";
    return 2;
  }
  std::mt19937 random(20261217u);
  std::vector<Grid> puzzles = {Make(47, random)};
  std::vector<Grid> batch;
  for (int i = 0; i < 60; ++i) batch.push_back(Make(28, random));
  std::sort(batch.begin(), batch.end(), [](const Grid& a, const Grid& b) { return Guesses(a) < Guesses(b); });
  // From the easiest to the hardest of the batch.
  for (int pick : {0, 20, 40, 59}) puzzles.push_back(batch[pick]);

  std::ofstream out(std::string(argv[1]) + "/puzzles.inc");
  out << "// Made by tools/sudoku_puzzles: levels 1 to 5, 81 digits each, rows from the top, 0 = empty.\n";
  for (const Grid& grid : puzzles) {
    out << "    \"" << Text(grid) << "\",\n";
    std::cout << Text(grid) << "  guesses " << Guesses(grid) << "\n";
  }
  return out ? 0 : 1;
}
