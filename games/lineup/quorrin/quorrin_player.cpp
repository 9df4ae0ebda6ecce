/*
 * Chooses Red's cell by scoring the empty cells, lower being better. ChooseCell adds up noise,
 * position terms and the four potentials, takes off the bonuses at level 3 and keeps the minimum.
 * At that level a second scan may replace the choice: it looks for Blue stones near Blue's
 * borders, has EdgeTemplateCheck classify them and PatternTarget turn the answer into a cell. The
 * tables must describe the same board, since the scores are read straight from them.
 */
#include "games/lineup/quorrin/quorrin_player.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace quorrin {
namespace {

constexpr double kNoBest = 20000;
constexpr double kPatternMargin = 108;
constexpr int kHeld = 268;  // both of a colour's potentials within two steps of its borders

int Sign(int v) { return (v > 0) - (v < 0); }

bool RedStone(const QuorrinBoard& board, int x, int y) { return board.OnBoard(x, y) && board.at(x, y) == kRed; }

bool Empty(const QuorrinBoard& board, int x, int y) { return board.OnBoard(x, y) && board.at(x, y) == kEmpty; }

bool BlueStone(const QuorrinBoard& board, int x, int y) { return board.OnBoard(x, y) && board.at(x, y) == kBlue; }

// The target of pattern 1 or 3 for the answer c; `toward` is -1 for the top, +1 for the bottom.
bool PatternTarget(int c, int i, int j, int toward, Cell& target) {
  // With i = 2, j = 5 and toward = -1 the Blue stone is on (4, 4): 1 gives (1, 5), 0 gives (2, 5),
  // -1 gives (3, 5) and -2 gives (3, 4). Answer 2 yields no target.
  switch (c) {
    case 1: target = {i + toward, j}; return true;
    case 0: target = {i, j}; return true;
    case -1: target = {i - toward, j}; return true;
    case -2: target = {i - toward, j + toward}; return true;
    default: return false;
  }
}

}  // namespace

int EdgeTemplateCheck(const QuorrinBoard& board, int x, int y, int colour) {
  (void)colour;  // only Blue's stones are answered
  const int n = board.side();
  // On an odd side the middle row goes with the bottom: for n = 11, row 5 tests 10 < 10.
  const bool top = 2 * x < n - 1;
  // The triangle between the stone and its nearer border.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (board.at(i, j) == kEmpty) continue;
      // The triangle widens by two cells a row: for a stone on (4, 4) it holds columns 4 to 5 of
      // row 3 and 3 to 6 of row 2. A stone of either colour inside gives 2.
      const bool inside = top ? (i < x && i + j <= x + y && i - j < x - y) : (i > x && i + j >= x + y && i - j > x - y);
      if (inside) return 2;
    }
  const int d = top ? -1 : 1;  // the step towards the nearer border
  if (RedStone(board, x, y + d)) return 0;
  // Past the left or right edge CellOrBorder answers kRed, so Red's border serves as a stone here.
  const bool farRed = board.CellOrBorder(x + d, y - 2 * d) == kRed;
  if (RedStone(board, x + d, y + d)) return farRed ? 0 : -1;
  return farRed ? -2 : 1;
}

Cell QuorrinPlayer::ChooseCell(const QuorrinBoard& board, const PotentialTables& tables, int moves, int level,
                               shell::RandomSource& random) const {
  const int n = board.side();
  const double w = moves > 0 ? double(moves) * moves / 190.0 : 0;
  int rows = 0, columns = 0;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (board.at(x, y) != kEmpty) {
        // Twice the offset from the middle, which stays whole on even sides: for n = 4, row 1
        // gives -1 and row 2 gives 1.
        rows += 2 * x + 1 - n;
        columns += 2 * y + 1 - n;
      }
  const int a = Sign(rows), b = Sign(columns);
  std::array<double, kMaxSide * kMaxSide> score{};
  double best = kNoBest, lowest = 0;
  Cell chosen{-1, -1}, lowestCell{-1, -1};
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      if (board.at(x, y) != kEmpty) continue;
      double s = random.rnd() * (49 - 16 * level);
      s += w * (std::abs(x - 5) + std::abs(y - 5));
      // Cells on the side where the stones lie heavier cost more, which draws Red the other way;
      // the pull fades as moves grow, and the + 1 covers an empty board.
      s += 8.0 * ((x - 5) * a + (y - 5) * b) / (moves + 1);
      if (level > 2) s -= tables.B(x, y, 0) + tables.B(x, y, 1) + tables.B(x, y, 2) + tables.B(x, y, 3);
      const int red = tables.T(x, y, 0) + tables.T(x, y, 1), blue = tables.T(x, y, 2) + tables.T(x, y, 3);
      s += red + blue;
      // Either colour's low total earns the same cut, so completing Red's link and stopping Blue's
      // count alike.
      if (red <= kHeld || blue <= kHeld) s -= 400;
      score[std::size_t(x * n + y)] = s;
      if (s < best) {
        best = s;
        chosen = {x, y};
      }
      if (lowestCell.first < 0 || s < lowest) {
        lowest = s;
        lowestCell = {x, y};
      }
    }
  // Nothing beat the starting mark: the lowest-scoring empty cell still makes a move.
  if (chosen.first < 0) return lowestCell;
  if (level <= 2) return chosen;
  double threshold = best + kPatternMargin;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (board.at(i, j) != kEmpty) continue;
      const double anchor = score[std::size_t(i * n + j)];
      if (anchor < threshold) continue;
      const auto fire = [&](Cell target) {
        // A pattern aimed at a stone, as a small board allows, is passed over.
        if (!Empty(board, target.first, target.second)) return;
        chosen = target;
        threshold = anchor;
      };
      Cell target;
      if (i > 0 && i < 3 && j > 3 && j < n - 1 && BlueStone(board, i + 2, j - 1) &&
          PatternTarget(EdgeTemplateCheck(board, i + 2, j - 1, kBlue), i, j, -1, target))
        fire(target);
      if (i == 0 && j > 0 && j < n - 1 && BlueStone(board, 2, j - 1) && Empty(board, 0, j - 1) &&
          Empty(board, 1, j - 1) && Empty(board, 1, j) && Empty(board, 0, j + 1))
        fire({0, j});
      // The first pattern turned by half a circle: the ranges run from the far end and toward
      // changes sign.
      if (i > n - 4 && i < n - 1 && j > 0 && j < n - 4 && BlueStone(board, i - 2, j + 1) &&
          PatternTarget(EdgeTemplateCheck(board, i - 2, j + 1, kBlue), i, j, 1, target))
        fire(target);
      if (i == n - 1 && j > 0 && j < n - 1 && BlueStone(board, n - 3, j + 1) && Empty(board, n - 1, j + 1) &&
          Empty(board, n - 2, j + 1) && Empty(board, n - 2, j) && Empty(board, n - 1, j - 1))
        fire({n - 1, j});
    }
  return chosen;
}

}  // namespace quorrin
