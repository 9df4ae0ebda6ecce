#include "games/logic/velquist/velquist_rules.h"

#include <utility>

#include "shell/core/rounding.h"

namespace velquist {

Effects VelquistGame::newGame() {
  solution_ = {};
  placeBlackCells();
  numberAndShuffle();
  layOut(solution_);
  return {shell::CaptionEffect("")};
}

// A row or column from 1 to 4, drawn the way the deal has always drawn them.
int VelquistGame::drawLine() { return shell::Round(random_.rnd() * 100) % kInner + 1; }

// Seven black cells, at most two in any inner row or column. A free cell with room in its row
// and column always exists, so the draws end; the cap only guards against a generator that
// keeps missing, and then the first such cell in reading order is taken.
void VelquistGame::placeBlackCells() {
  std::array<int, N> inRow{};
  std::array<int, N> inColumn{};
  auto place = [&](int r, int c) {
    solution_[r][c] = kBlack;
    ++inRow[r];
    ++inColumn[c];
  };
  int placed = 0;
  int draws = 0;
  while (placed < kBlackCells && draws < kMaxDraws) {
    int c = 0;
    do {
      c = drawLine();
      ++draws;
    } while (inColumn[c] == 2 && draws < kMaxDraws);
    int r = 0;
    do {
      r = drawLine();
      ++draws;
    } while (inRow[r] == 2 && draws < kMaxDraws);
    if (inColumn[c] < 2 && inRow[r] < 2 && solution_[r][c] != kBlack) {
      place(r, c);
      ++placed;
    }
  }
  for (int r = 1; r <= kInner && placed < kBlackCells; ++r)
    for (int c = 1; c <= kInner && placed < kBlackCells; ++c)
      if (solution_[r][c] != kBlack && inRow[r] < 2 && inColumn[c] < 2) {
        place(r, c);
        ++placed;
      }
}

// The white cells numbered 1 to 9 column by column, then nineteen tries at swapping two.
void VelquistGame::numberAndShuffle() {
  int digit = 0;
  for (int c = 1; c <= kInner; ++c)
    for (int r = 1; r <= kInner; ++r)
      if (solution_[r][c] != kBlack) solution_[r][c] = ++digit;
  for (int i = 0; i < 19; ++i) {
    const int c1 = drawLine();
    const int r1 = drawLine();
    const int c2 = drawLine();
    const int r2 = drawLine();
    if (solution_[r1][c1] != kBlack && solution_[r2][c2] != kBlack) std::swap(solution_[r1][c1], solution_[r2][c2]);
  }
}

void VelquistGame::layOut(const Grid& dealt) {
  const Grid solution = dealt;  // dealt may be solution_ itself
  solution_ = {};
  grid_ = {};
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) {
      const int digit = solution[r][c];
      solution_[r][c] = digit;
      if (digit == kBlack) {
        grid_[r][c] = kBlack;
        continue;
      }
      grid_[N - 1][c] += digit;
      grid_[r][N - 1] += digit;
      grid_[N - 1][N - 1] += digit;
    }
  for (Grid* g : {&grid_, &solution_}) {
    (*g)[N - 1][0] = kBlack;
    (*g)[0][N - 1] = kBlack;
  }
  targetRow_ = 1;
  targetCol_ = 1;
  targetOk_ = false;
  solved_ = false;
  popCell_ = -1;
}

Effects VelquistGame::showSolution() {
  if (!solved_) {
    for (int r = 1; r <= kInner; ++r)
      for (int c = 1; c <= kInner; ++c) grid_[r][c] = solution_[r][c];
    targetOk_ = false;
    CheckVelquist();
  }
  return {shell::CaptionEffect("Solution")};
}

bool VelquistGame::rightPress(int cell) {
  if (solved_ || cell < 0 || cell >= N * N) return false;
  const int row = cell / N;
  const int column = cell % N;
  if (!IsInner(row, column) || grid_[row][column] == kBlack) return false;
  popCell_ = cell;
  return true;
}

Effects VelquistGame::chooseDigit(int digit) {
  targetOk_ = false;
  if (popCell_ < 0 || digit < 0 || digit > 9) return {};
  const int row = popCell_ / N;
  const int column = popCell_ % N;
  if (!IsInner(row, column)) return {};
  targetRow_ = row;
  targetCol_ = column;
  targetOk_ = grid_[row][column] != kBlack;
  if (solved_ || !targetOk_) return {};
  grid_[row][column] = digit;
  Effects effects{shell::SoundEffect(shell::SND_CLICK)};
  if (CheckVelquist()) {
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return effects;
}

bool VelquistGame::CheckVelquist() {
  for (int i = 0; i <= kInner; ++i) {
    grid_[0][i] = 0;
    grid_[i][0] = 0;
  }
  std::array<int, 10> seen{};
  for (int r = 1; r <= kInner; ++r)
    for (int c = 1; c <= kInner; ++c) {
      const int digit = grid_[r][c];
      if (digit == kBlack) continue;
      grid_[0][c] += digit;
      grid_[r][0] += digit;
      grid_[0][0] += digit;
      if (digit >= 0 && digit <= 9) ++seen[static_cast<std::size_t>(digit)];
    }
  solved_ = true;
  for (int i = 1; i <= kInner; ++i)
    if (grid_[0][i] != grid_[N - 1][i] || grid_[i][0] != grid_[i][N - 1]) solved_ = false;
  for (const int count : seen)
    if (count > 1) solved_ = false;
  return solved_;
}

}  // namespace velquist
