/*
 * Evaluates positions in both cubes and picks Brown's coins. For the small cube, ComputerCell3()
 * asks BestLineCell(), which tries a coin in each free cell and counts with CountLines3(). For the
 * large one, ComputerMove4() turns each trial board into a histogram of line sums and that into
 * one score. The choosers work on copies, while CountLines3() changes the cube it is given.
 */
#include "games/lineup/hemrol3d/hemrol3d_player.h"

#include <algorithm>

namespace hemrol3d {
namespace {

// Four Brown coins sum to 4, less than one Green, so each sum stands for one mix: 7 is one Green
// and two Brown, 20 is four Green.
constexpr int kCoinWorth[2] = {5, 1};  // Green, Brown

// Column by column, row by row, layer by layer: the order the small cube's computer scans.
std::vector<int> ScanOrder(int side) {
  std::vector<int> order;
  for (int column = 0; column < side; ++column)
    for (int row = 0; row < side; ++row)
      for (int layer = 0; layer < side; ++layer) order.push_back(IndexOf({layer, row, column}));
  return order;
}

}  // namespace

// A coin whitened by one line still counts for the lines checked after it, because the test
// accepts white too. That lets one coin score several crossing lines.
int CountLines3(HemrolCube& cube, int side, std::vector<int>* whitened) {
  int counted = 0;
  for (const Line& line : LinesOf(cube.side)) {
    const bool counts =
        std::all_of(line.begin(), line.end(), [&](int cell) { return cube.cells[cell] == side || cube.cells[cell] == kWhite; });
    if (!counts) continue;
    ++counted;
    if (!whitened) continue;
    for (const int cell : line)
      if (cube.cells[cell] == side) {
        cube.cells[cell] = kWhite;
        whitened->push_back(cell);
      }
  }
  // Runs without `whitened` as well, so a trial coin set to white is gone after the count.
  for (int& cell : cube.cells)
    if (cell == kWhite) cell = kEmptyCell;
  return counted;
}

LineCell BestLineCell(HemrolCube cube, int side, shell::RandomSource& random) {
  std::vector<int> best;
  int most = 0;
  for (const int cell : ScanOrder(cube.side)) {
    if (!cube.free(cell)) continue;
    HemrolCube trial = cube;
    trial.cells[cell] = kWhite;
    const int lines = CountLines3(trial, side);
    // A higher count drops the cells kept so far: counts of 1, 2 and 2 leave the last two to draw
    // from.
    if (lines > most) {
      most = lines;
      best.clear();
    }
    if (lines == most && lines > 0) best.push_back(cell);
  }
  if (best.empty()) return {};
  return {best[random.below(static_cast<double>(best.size()))], most};
}

int ComputerCell3(const HemrolCube& cube, shell::RandomSource& random) {
  const std::vector<int> order = ScanOrder(cube.side);
  if (std::none_of(order.begin(), order.end(), [&](int cell) { return cube.free(cell); })) return -1;
  // Brown's own lines come before blocking Green's, since a scoring coin also keeps the turn.
  for (const int side : {kBrown, kGreen})
    if (const LineCell found = BestLineCell(cube, side, random); found.cell >= 0) return found.cell;
  const int centre = IndexOf({1, 1, 1});
  if (random.below(5) != 0 && cube.free(centre)) return centre;
  // The cells numbered 9 x column + 3 x row + layer, which is the scan order.
  const int start = random.below(static_cast<double>(order.size()));
  // Wraps past the end: from start 25 of 27 it looks at 25, 26, 0, 1 and so on. The test at the
  // top ensures that a free cell turns up.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int cell = order[(start + i) % order.size()];
    if (cube.free(cell)) return cell;
  }
  return -1;
}

LineHistogram TallyLines4(const HemrolCube& cube) {
  LineHistogram h{};
  for (const Line& line : LinesOf(cube.side)) {
    int sum = 0;
    for (const int cell : line)
      if (cube.cells[cell] == kGreen || cube.cells[cell] == kBrown) sum += kCoinWorth[cube.cells[cell]];
    ++h[sum];
  }
  return h;
}

double ScoreLines4(const LineHistogram& h) {
  // Mixed lines, such as sum 6, weigh nothing. Without a four, 76 lines reach at most 76 x 100000
  // = 7.6 million either way, well inside kFourScore.
  return h[1] + 100.0 * h[2] + 10000.0 * h[3] + 1e10 * h[4] - 10.0 * h[5] - 1000.0 * h[10] - 100000.0 * h[15] -
         1e10 * h[20];
}

Verdict4 ComputerMove4(const HemrolCube& cube, bool withMove, shell::RandomSource& random) {
  Verdict4 verdict{-1, -1e10, 1e10};
  bool anyEmpty = false;
  HemrolCube trial = cube;
  for (int layer = cube.side - 1; layer >= 0; --layer)
    for (int column = 0; column < cube.side; ++column)
      for (int row = cube.side - 1; row >= 0; --row) {
        const int cell = IndexOf({layer, row, column});
        if (cube.cells[cell] != kEmptyCell) continue;
        anyEmpty = true;
        if (withMove) trial.cells[cell] = kBrown;
        const double score = ScoreLines4(TallyLines4(trial));
        // A tied cell replaces the choice half the time, so later ones are likelier: of three
        // equal cells the last is chosen with 1/2, the others with 1/4 each.
        if (score > verdict.best || (score == verdict.best && random.rnd() > 0.5f)) {
          verdict.best = score;
          verdict.choice = cell;
        }
        verdict.lowest = std::min(verdict.lowest, score);
        trial.cells[cell] = kEmptyCell;
      }
  return anyEmpty ? verdict : StandingVerdict4(cube);
}

Verdict4 StandingVerdict4(const HemrolCube& cube) {
  const double score = ScoreLines4(TallyLines4(cube));
  return {-1, score, score};
}

bool AnyLineOpen(const HemrolCube& cube) {
  for (const Line& line : LinesOf(cube.side)) {
    bool green = false, brown = false;
    for (const int cell : line) {
      green = green || cube.cells[cell] == kGreen;
      brown = brown || cube.cells[cell] == kBrown;
    }
    if (!(green && brown)) return true;
  }
  return false;
}

}  // namespace hemrol3d
