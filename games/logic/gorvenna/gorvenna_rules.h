#pragma once
// Gorvenna: a 4 x 4 grid of digits and a 5 x 5 grid offset by half a step share 24 signs. A
// sign between two digits of one grid in one direction lies between two digits of the other
// grid in the other direction. The player sets every sign to plus or minus until the four
// rows and columns of the small grid and the three inner rows and columns of the large grid all
// add up to zero.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace gorvenna {

using shell::Effects;

inline constexpr int N = 4;           // the small grid's side
inline constexpr int kSide = 2 * N + 1;  // cells a side of the whole arrangement
inline constexpr int kLines = 14;     // the line sums that must be zero
inline constexpr int kSmallGridAttempts = 10000;  // before the kept board stands in
inline constexpr int kLargeGridSteps = 19 * N * N;

inline constexpr int kPlus = 1;
inline constexpr int kMinus = -1;
inline constexpr int kNoSign = 0;

// What a cell (x, y) of the 9 x 9 arrangement shows; x to the right, y downwards.
enum class CellKind {
  SmallDigit,  // D((x - 1) / 2, (y - 1) / 2): x and y odd
  LargeDigit,  // E(x / 2, y / 2): x and y even, the corners excepted
  Corner,      // never drawn
  SignP,       // between two small digits above each other: x odd, y even
  SignQ,       // between two small digits side by side: x even, y odd
  Gap,         // the other cells of the outer ring: never drawn
};
CellKind KindAt(int x, int y);

struct Digits {
  std::array<std::array<int, N>, N> small{};          // [a][b]: D(a, b)
  std::array<std::array<int, N + 1>, N + 1> large{};  // [a][b]: E(a, b)
};

struct Signs {
  std::array<std::array<int, N - 1>, N> p{};  // [a][b]: P(a, b), between D(a, b) and D(a, b + 1)
  std::array<std::array<int, N>, N - 1> q{};  // [a][b]: Q(a, b), between D(a, b) and D(a + 1, b)
  bool operator==(const Signs&) const = default;
};

// The sign of a set at sign cell (x, y); kNoSign at any other cell.
int SignAt(const Signs& s, int x, int y);

// The fourteen sums: the small grid's rows 0 to 3 and columns 0 to 3, then the large grid's
// inner rows 1 to 3 and inner columns 1 to 3. A missing sign subtracts, as a minus would.
std::array<int, kLines> LineSums(const Digits& d, const Signs& s);
// Every sign set and every sum zero.
bool Solves(const Digits& d, const Signs& s);

class GorvennaGame {
 public:
  explicit GorvennaGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": the caption cleared, a fresh board with every sign empty.
  Effects newGame();
  // A click on cell (x, y): a sign cycles empty, plus, minus; anything else does nothing.
  Effects click(int x, int y);
  // "Solution": the generated signs shown, once, on a board not yet finished.
  Effects showSolution();
  // Lays out a board of the tests' own, every sign empty.
  void layOut(const Digits& digits, const Signs& solution);

  const Digits& digits() const { return digits_; }
  const Signs& signs() const { return signs_; }
  const Signs& solution() const { return solution_; }
  // The player's sign at a sign cell (kNoSign elsewhere).
  int signAt(int x, int y) const;
  bool finished() const { return finished_; }
  // Small grids drawn before one was accepted (the kept board after kSmallGridAttempts).
  int smallGridAttempts() const { return smallGridAttempts_; }
  void setSmallGridAttempts(int attempts) { maxSmallGridAttempts_ = attempts; }

 private:
  bool drawSmallGrid();
  void shuffleLines();
  void growLargeGrid();
  int draw(int count) { return random_.below(1000) % count; }
  bool CheckGorvenna();

  shell::RandomSource& random_;
  Digits digits_;
  Signs signs_;
  Signs solution_;
  bool finished_ = false;
  int smallGridAttempts_ = 0;
  int maxSmallGridAttempts_ = kSmallGridAttempts;
};

}  // namespace gorvenna
