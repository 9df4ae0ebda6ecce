#pragma once
// The Quorrin board: a rhombus of N x N hexagonal cells (N from 4 to 11), Blue (-1) joining
// the top and bottom rows, Red (+1) the left and right columns. Beside it the potential
// tables that say how far each colour is from each of its borders; the computer steers by
// them, while a win is a chain of stones that touches both of the mover's borders.
#include <array>
#include <utility>
#include <vector>

namespace quorrin {

inline constexpr int kMaxSide = 11;
inline constexpr int kMinSide = 4;
inline constexpr int kEmpty = 0;
inline constexpr int kBlue = -1;
inline constexpr int kRed = 1;
// What the cells of a winning chain hold: Blue's chain, Red's by a person, Red's by the computer.
inline constexpr int kBlueChainMark = 11;
inline constexpr int kRedChainMark = 9;
inline constexpr int kComputerChainMark = 10;

inline constexpr int kUnreached = 20000;
inline constexpr int kBlocked = 30000;
inline constexpr int kTables = 4;  // 0, 1: Red from y = 0 and y = N-1; 2, 3: Blue from x = 0 and x = N-1

using Cell = std::pair<int, int>;  // (row x, column y)

// The six neighbours of a cell in their cyclic order.
inline constexpr int kNeighbours[6][2] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};

class QuorrinBoard {
 public:
  explicit QuorrinBoard(int side = kMaxSide) { Clear(side); }

  void Clear(int side);
  int side() const { return side_; }
  bool OnBoard(int x, int y) const { return x >= 0 && x < side_ && y >= 0 && y < side_; }
  int at(int x, int y) const { return cells_[std::size_t(x)][std::size_t(y)]; }
  void set(int x, int y, int value) { cells_[std::size_t(x)][std::size_t(y)] = static_cast<signed char>(value); }
  // The cell's value on the board; off it Blue's border (-1) above and below, else Red's (+1).
  int CellOrBorder(int x, int y) const;

  // The stones of that colour in chains that touch both of its borders.
  std::vector<Cell> WinningChain(int colour) const;
  bool Joined(int colour) const { return !WinningChain(colour).empty(); }

 private:
  int side_ = kMaxSide;
  std::array<std::array<signed char, kMaxSide>, kMaxSide> cells_{};
};

// The potential and bonus tables of one board, built for the side to move at a level (0 for
// the plain distances, 1 to 3 as the computer reads them).
class PotentialTables {
 public:
  void Build(const QuorrinBoard& board, int sideToMove, int level);

  int T(int x, int y, int k) const { return t_[std::size_t(x)][std::size_t(y)][std::size_t(k)]; }
  double B(int x, int y, int k) const { return b_[std::size_t(x)][std::size_t(y)][std::size_t(k)]; }

 private:
  int NeighbourPotential(int x, int y, int k, int side) const;
  void MarkPending(int x, int y);
  int RelaxPotential(int x, int y, int k, int side, int level);

  const QuorrinBoard* board_ = nullptr;
  int sideToMove_ = kBlue;
  std::array<std::array<std::array<int, kTables>, kMaxSide>, kMaxSide> t_{};
  std::array<std::array<std::array<double, kTables>, kMaxSide>, kMaxSide> b_{};
  std::array<std::array<bool, kMaxSide>, kMaxSide> pending_{};
};

}  // namespace quorrin
