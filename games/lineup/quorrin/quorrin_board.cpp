/*
 * Finds the chains that join a colour's two borders, and estimates how far each cell lies from
 * each border. Build seeds the border cells of four tables and sweeps the cells marked pending;
 * RelaxPotential weighs a cell's six neighbours and, when its potential falls, marks them pending
 * again. The bonuses come out of the same step. The tables are a snapshot, so Build has to run
 * again after a stone is placed.
 */
#include "games/lineup/quorrin/quorrin_board.h"

#include <algorithm>
#include <cmath>

namespace quorrin {
namespace {

constexpr int kDistanceStep = 140;
constexpr int kMaxPasses = 12;

}  // namespace

void QuorrinBoard::Clear(int side) {
  side_ = std::clamp(side, kMinSide, kMaxSide);
  // The whole array is emptied, not just the side in use, so no old stone reappears when the board
  // grows.
  for (auto& row : cells_) row.fill(kEmpty);
}

int QuorrinBoard::CellOrBorder(int x, int y) const {
  // Rows are tested first, so a point beyond a corner, such as (-1, -1), counts as Blue's.
  if (x < 0 || x >= side_) return kBlue;
  if (y < 0 || y >= side_) return kRed;
  return at(x, y);
}

std::vector<Cell> QuorrinBoard::WinningChain(int colour) const {
  // Each chain is grown from its stones and kept when it reaches both borders.
  std::array<std::array<bool, kMaxSide>, kMaxSide> seen{};
  std::vector<Cell> winning;
  for (int x = 0; x < side_; ++x)
    for (int y = 0; y < side_; ++y) {
      if (at(x, y) != colour || seen[std::size_t(x)][std::size_t(y)]) continue;
      std::vector<Cell> chain{{x, y}};
      seen[std::size_t(x)][std::size_t(y)] = true;
      bool first = false, last = false;
      // The chain is its own work queue. It grows while it is walked, so the loop goes by index
      // and copies the cell, as emplace_back can move the storage.
      for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto [cx, cy] = chain[i];
        const int along = colour == kBlue ? cx : cy;
        first = first || along == 0;
        last = last || along == side_ - 1;
        for (const auto& d : kNeighbours) {
          const int nx = cx + d[0], ny = cy + d[1];
          if (!OnBoard(nx, ny) || at(nx, ny) != colour || seen[std::size_t(nx)][std::size_t(ny)]) continue;
          seen[std::size_t(nx)][std::size_t(ny)] = true;
          chain.emplace_back(nx, ny);
        }
      }
      if (first && last) winning.insert(winning.end(), chain.begin(), chain.end());
    }
  return winning;
}

int PotentialTables::NeighbourPotential(int x, int y, int k, int side) const {
  if (!board_->OnBoard(x, y)) return kBlocked;
  const int value = board_->at(x, y);
  if (value == -side) return kBlocked;
  if (value == kEmpty) return T(x, y, k);
  // T starts at 20000 at most and only falls, so an own stone comes out negative: the sign marks
  // the stone, and adding kBlocked back restores its potential.
  return T(x, y, k) - kBlocked;
}

void PotentialTables::MarkPending(int x, int y) {
  if (board_->OnBoard(x, y)) pending_[std::size_t(x)][std::size_t(y)] = true;
}

int PotentialTables::RelaxPotential(int x, int y, int k, int side, int level) {
  pending_[std::size_t(x)][std::size_t(y)] = false;
  double& bonus = b_[std::size_t(x)][std::size_t(y)][std::size_t(k)];
  bonus = 0;
  const int value = board_->at(x, y);
  if (value == -side) return 0;
  const int bonusBase = side == sideToMove_ ? 66 : 52;
  int penalty = 0;
  int n[6];
  for (int i = 0; i < 6; ++i) n[i] = NeighbourPotential(x + kNeighbours[i][0], y + kNeighbours[i][1], k, side);
  for (int i = 0; i < 6; ++i) {
    if (n[i] >= kBlocked && n[(i + 2) % 6] >= kBlocked) {
      // A stone of this side between two blocked neighbours is a weakness; an empty cell there
      // is harder to pass.
      if (n[(i + 1) % 6] < 0) penalty = 32;
      else n[(i + 1) % 6] += 128;
    }
  }
  // An opposite pair is met twice, at i and at i + 3, so one blocked pair adds 60.
  for (int i = 0; i < 6; ++i)
    if (n[i] >= kBlocked && n[(i + 3) % 6] >= kBlocked) penalty += 30;
  int weight[6];
  for (int i = 0; i < 6; ++i) {
    // Six empty cells weigh 6 at most, so a count of 10 or more means a stone is among the nearest
    // neighbours, and m is then left unadjusted below.
    weight[i] = n[i] < 0 ? 10 : 1;
    if (n[i] < 0) n[i] += kBlocked;
  }
  int m = kBlocked;
  for (int i = 0; i < 6; ++i) m = std::min(m, n[i]);
  int count = 0;
  for (int i = 0; i < 6; ++i)
    if (n[i] == m) count += weight[i];
  if (level > 1) {
    bonus = count / 5.0;
    // Several equally near empty cells make the way cheaper: two at 128 give m = 96, and an empty
    // cell then reaches 236.
    if (count >= 2 && count < 10) {
      bonus = bonusBase + count - 2;
      m -= 32;
    } else if (count < 2) {
      // A single nearest cell is averaged with the next one: 128 and 168 give the side to move a
      // bonus of 66 - 10 = 56 and m = (64 + 168) / 2 = 116. With no second cell e stays 30000 and
      // m becomes 15064.
      int e = kBlocked;
      for (int i = 0; i < 6; ++i)
        if (n[i] > m && n[i] < kBlocked) e = std::min(e, n[i]);
      if (e <= m + 104) {
        bonus = bonusBase - (e - m) / 4.0;
        m -= 64;
      }
      m = (m + e) / 2;
    }
  }
  const int last = board_->side() - 1;
  if (x > 0 && x < last && y > 0 && y < last) bonus += penalty;
  else bonus -= 2;
  if ((x == 0 || x == last) && (y == 0 || y == last)) bonus = double(static_cast<long long>(std::nearbyint(bonus)) / 2);
  bonus = std::min(bonus, 68.0);
  int& potential = t_[std::size_t(x)][std::size_t(y)][std::size_t(k)];
  const int reached = value == side ? m : m + kDistanceStep;
  // The bonus has been renewed by now even if the potential stays as it was.
  if (reached >= potential) return 0;
  potential = reached;
  for (const auto& d : kNeighbours) MarkPending(x + d[0], y + d[1]);
  return 1;
}

void PotentialTables::Build(const QuorrinBoard& board, int sideToMove, int level) {
  board_ = &board;
  sideToMove_ = sideToMove;
  const int n = board.side();
  for (auto& row : t_)
    for (auto& cell : row) cell.fill(kUnreached);
  for (auto& row : b_)
    for (auto& cell : row) cell.fill(0);
  const auto seed = [&](int x, int y, int k, int colour) {
    const int value = board.at(x, y);
    if (value == kEmpty) t_[std::size_t(x)][std::size_t(y)][std::size_t(k)] = 128;
    else if (value == colour) t_[std::size_t(x)][std::size_t(y)][std::size_t(k)] = 0;
  };
  for (int i = 0; i < n; ++i) {
    seed(i, 0, 0, kRed);
    seed(i, n - 1, 1, kRed);
    seed(0, i, 2, kBlue);
    seed(n - 1, i, 3, kBlue);
  }
  for (int k = 0; k < kTables; ++k) {
    const int side = k < 2 ? kRed : kBlue;
    for (auto& row : pending_) row.fill(true);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      int changes = 0;
      for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
          if (pending_[std::size_t(x)][std::size_t(y)]) changes += RelaxPotential(x, y, k, side, level);
      // The reverse sweep carries improvements back towards low x and y within the same pass.
      for (int x = n - 1; x >= 0; --x)
        for (int y = n - 1; y >= 0; --y)
          if (pending_[std::size_t(x)][std::size_t(y)]) changes += RelaxPotential(x, y, k, side, level);
      if (changes == 0) break;
    }
  }
}

}  // namespace quorrin
