#include "games/logic/gorvenna/gorvenna_rules.h"

#include <utility>

namespace gorvenna {
namespace {

// A small-grid line: its four digits and the three signs between them.
struct Line {
  std::array<int*, N> digit;
  std::array<int*, N - 1> sign;
};

Line SmallColumn(Digits& d, Signs& s, int a) {
  return {{&d.small[a][0], &d.small[a][1], &d.small[a][2], &d.small[a][3]}, {&s.p[a][0], &s.p[a][1], &s.p[a][2]}};
}
Line SmallRow(Digits& d, Signs& s, int b) {
  return {{&d.small[0][b], &d.small[1][b], &d.small[2][b], &d.small[3][b]}, {&s.q[0][b], &s.q[1][b], &s.q[2][b]}};
}

// The sum along a line up to its last digit. A sign that would take the sum past 9 either way
// turns round, so that the last digit can always bring the line back to zero.
int RunningSum(const Line& line) {
  int sum = *line.digit[0];
  for (int g = 0; g + 1 < N - 1; ++g) {
    const int d = *line.digit[g + 1];
    int& sign = *line.sign[g];
    sum += sign * d;
    if (sum > 9 || sum < -9) {
      sum -= 2 * sign * d;
      sign = -sign;
    }
  }
  return sum;
}

// The last sign follows the sum's sign; returns the last digit that zeroes the line.
int CloseWith(int sum, int& lastSign) {
  lastSign = sum <= 0 ? kPlus : kMinus;
  return sum <= 0 ? -sum : sum;
}

int Sum(int first, const std::array<int, N>& signs, const std::array<int, N>& digits) {
  int sum = first;
  for (int i = 0; i < N; ++i) sum += (signs[i] == kPlus ? 1 : -1) * digits[i];
  return sum;
}

// An accepted small grid kept for the rare run of draws that finds none: its digits and signs.
constexpr int kKeptSmall[N][N] = {{4, 7, 6, 9}, {2, 9, 5, 2}, {2, 4, 2, 0}, {8, 2, 1, 7}};
constexpr int kKeptP[N][N - 1] = {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}};
constexpr int kKeptQ[N - 1][N] = {{1, -1, -1, -1}, {1, 1, -1, 1}, {-1, -1, 1, -1}};

}  // namespace

CellKind KindAt(int x, int y) {
  const bool ring = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
  const bool oddX = x % 2 == 1, oddY = y % 2 == 1;
  if (oddX && oddY) return CellKind::SmallDigit;
  if (!oddX && !oddY) return (x == 0 || x == kSide - 1) && (y == 0 || y == kSide - 1) ? CellKind::Corner : CellKind::LargeDigit;
  if (ring) return CellKind::Gap;
  return oddX ? CellKind::SignP : CellKind::SignQ;
}

namespace {
// The sign held at cell (x, y), or null for a cell that holds none.
int* SignSlot(Signs& s, int x, int y) {
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return nullptr;
  switch (KindAt(x, y)) {
    case CellKind::SignP: return &s.p[(x - 1) / 2][y / 2 - 1];
    case CellKind::SignQ: return &s.q[x / 2 - 1][(y - 1) / 2];
    default: return nullptr;
  }
}
}  // namespace

int SignAt(const Signs& s, int x, int y) {
  const int* slot = SignSlot(const_cast<Signs&>(s), x, y);
  return slot ? *slot : kNoSign;
}

std::array<int, kLines> LineSums(const Digits& d, const Signs& s) {
  std::array<int, kLines> sums{};
  for (int i = 0; i < N; ++i) {
    sums[i] = Sum(d.small[0][i], {s.q[0][i], s.q[1][i], s.q[2][i]}, {d.small[1][i], d.small[2][i], d.small[3][i]});
    sums[N + i] = Sum(d.small[i][0], {s.p[i][0], s.p[i][1], s.p[i][2]}, {d.small[i][1], d.small[i][2], d.small[i][3]});
  }
  for (int r = 1; r < N; ++r) {
    sums[2 * N + r - 1] = Sum(d.large[0][r], {s.p[0][r - 1], s.p[1][r - 1], s.p[2][r - 1], s.p[3][r - 1]},
                              {d.large[1][r], d.large[2][r], d.large[3][r], d.large[4][r]});
    sums[3 * N - 1 + r - 1] = Sum(d.large[r][0], {s.q[r - 1][0], s.q[r - 1][1], s.q[r - 1][2], s.q[r - 1][3]},
                                  {d.large[r][1], d.large[r][2], d.large[r][3], d.large[r][4]});
  }
  return sums;
}

bool Solves(const Digits& d, const Signs& s) {
  for (const auto& column : s.p)
    for (int sign : column)
      if (sign == kNoSign) return false;
  for (const auto& column : s.q)
    for (int sign : column)
      if (sign == kNoSign) return false;
  for (int sum : LineSums(d, s))
    if (sum != 0) return false;
  return true;
}

bool GorvennaGame::drawSmallGrid() {
  for (auto& column : digits_.small)
    for (int& digit : column) digit = draw(9) + 1;
  for (auto& column : solution_.p)
    for (int& sign : column) sign = draw(2) * 2 - 1;
  for (auto& column : solution_.q)
    for (int& sign : column) sign = draw(2) * 2 - 1;
  for (int a = 0; a < N - 1; ++a) {
    const Line column = SmallColumn(digits_, solution_, a);
    *column.digit[N - 1] = CloseWith(RunningSum(column), *column.sign[N - 2]);
  }
  for (int b = 0; b < N; ++b) {
    const Line row = SmallRow(digits_, solution_, b);
    *row.digit[N - 1] = CloseWith(RunningSum(row), *row.sign[N - 2]);
  }
  // The last column's last digit is already its row's; the column must agree with it.
  const Line last = SmallColumn(digits_, solution_, N - 1);
  if (CloseWith(RunningSum(last), *last.sign[N - 2]) != *last.digit[N - 1]) return false;
  // A large-grid line whose signs are all plus could never come back to zero.
  for (int r = 0; r < N - 1; ++r) {
    bool allPlus = true, allPlusQ = true;
    for (int a = 0; a < N; ++a) {
      allPlus = allPlus && solution_.p[a][r] == kPlus;
      allPlusQ = allPlusQ && solution_.q[r][a] == kPlus;
    }
    if (allPlus || allPlusQ) return false;
  }
  return true;
}

// Rows 1 to 3 swap with the signs above them, columns 1 to 3 with the signs left of them: each
// line's terms only change places, so every sum stays zero.
void GorvennaGame::shuffleLines() {
  auto pick = [this](int& one, int& other) {
    one = draw(N - 1) + 1;
    do other = draw(N - 1) + 1;
    while (other == one);
  };
  for (int i = 0; i < 19; ++i) {
    int r1 = 0, r2 = 0;
    pick(r1, r2);
    for (int a = 0; a < N; ++a) {
      std::swap(digits_.small[a][r1], digits_.small[a][r2]);
      std::swap(solution_.p[a][r1 - 1], solution_.p[a][r2 - 1]);
    }
    for (int a = 0; a < N - 1; ++a) std::swap(solution_.q[a][r1], solution_.q[a][r2]);
    int c1 = 0, c2 = 0;
    pick(c1, c2);
    std::swap(digits_.small[c1], digits_.small[c2]);
    std::swap(solution_.p[c1], solution_.p[c2]);
    std::swap(solution_.q[c1 - 1], solution_.q[c2 - 1]);
  }
}

// A digit of the large grid goes up by one while the border digits at the start of its row
// and of its column take up the change, so the inner lines stay at zero.
void GorvennaGame::growLargeGrid() {
  auto& e = digits_.large;
  for (int step = kLargeGridSteps; step > 0; --step) {
    const int b = draw(N) + 1;
    const int a = draw(N) + 1;
    if (a + b >= 2 * N || e[a][b] >= 9) continue;
    int rowStart = e[0][b], columnStart = e[a][0];
    if (b < N) rowStart -= solution_.p[a - 1][b - 1];
    if (a < N) columnStart -= solution_.q[a - 1][b - 1];
    if ((b < N && (rowStart <= 0 || rowStart > 9)) || (a < N && (columnStart <= 0 || columnStart > 9))) continue;
    e[0][b] = rowStart;
    e[a][0] = columnStart;
    ++e[a][b];
  }
}

Effects GorvennaGame::newGame() {
  digits_ = {};
  signs_ = {};
  smallGridAttempts_ = 0;
  bool accepted = false;
  while (!accepted && smallGridAttempts_ < maxSmallGridAttempts_) {
    ++smallGridAttempts_;
    accepted = drawSmallGrid();
  }
  if (!accepted) {
    for (int a = 0; a < N; ++a)
      for (int b = 0; b < N; ++b) digits_.small[a][b] = kKeptSmall[a][b];
    for (int a = 0; a < N; ++a)
      for (int b = 0; b < N - 1; ++b) solution_.p[a][b] = kKeptP[a][b];
    for (int a = 0; a < N - 1; ++a)
      for (int b = 0; b < N; ++b) solution_.q[a][b] = kKeptQ[a][b];
  }
  shuffleLines();
  growLargeGrid();
  finished_ = false;
  return {shell::CaptionEffect("")};
}

void GorvennaGame::layOut(const Digits& digits, const Signs& solution) {
  digits_ = digits;
  solution_ = solution;
  signs_ = {};
  finished_ = false;
}

int GorvennaGame::signAt(int x, int y) const { return SignAt(signs_, x, y); }

Effects GorvennaGame::click(int x, int y) {
  int* sign = finished_ ? nullptr : SignSlot(signs_, x, y);
  if (!sign) return {};
  *sign = (*sign + 2) % 3 - 1;  // empty -> plus -> minus -> empty
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (CheckGorvenna()) {
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

bool GorvennaGame::CheckGorvenna() {
  finished_ = Solves(digits_, signs_);
  return finished_;
}

Effects GorvennaGame::showSolution() {
  if (finished_) return {};
  signs_ = solution_;
  finished_ = true;
  return {shell::CaptionEffect("Solution")};
}

}  // namespace gorvenna
