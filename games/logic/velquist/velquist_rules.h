#pragma once
// Velquist: a 4 x 4 grid of 7 black and 9 white cells inside a ring of sums. The player puts
// the digits 1 to 9, each once, into the white cells so that every row and column adds up to
// the target at its end (row 5 and column 5); row 0 and column 0 show the current sums.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace velquist {

using shell::Effects;

inline constexpr int N = 6;          // the board's side, sums included
inline constexpr int kInner = 4;     // the puzzle's side, rows and columns 1 to 4
inline constexpr int kBlack = -1;
inline constexpr int kBlackCells = 7;
inline constexpr int kMaxDraws = 10000;  // the black-cell draws, before the fallback
using Grid = std::array<std::array<int, N>, N>;  // [row][column]

inline bool IsInner(int row, int column) { return row >= 1 && row <= kInner && column >= 1 && column <= kInner; }

class VelquistGame {
 public:
  explicit VelquistGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // NewVelquist: a fresh deal, with the caption status cleared.
  Effects newGame();
  // The deal of these generated digits (kBlack for the black inner cells): targets summed,
  // every white cell empty. newGame ends with it; tests lay out boards of their own with it.
  void layOut(const Grid& dealt);
  // "Solution": the generated digits shown, unless the board is solved already.
  Effects showSolution();

  // A right press on cell (column + 6 * row): true when its digit menu opens.
  bool rightPress(int cell);
  // The digit 0 to 9 chosen from the menu of the last cell pressed.
  Effects chooseDigit(int digit);

  // Recomputes the current sums; true when every line meets its target with no digit twice.
  bool CheckVelquist();

  int grid(int row, int column) const { return grid_[row][column]; }
  int solution(int row, int column) const { return solution_[row][column]; }
  const Grid& grid() const { return grid_; }
  bool solved() const { return solved_; }

 private:
  int drawLine();
  void placeBlackCells();
  void numberAndShuffle();

  shell::RandomSource& random_;
  Grid grid_{};
  Grid solution_{};
  int popCell_ = -1;
  int targetRow_ = 0;
  int targetCol_ = 0;
  bool targetOk_ = false;
  bool solved_ = false;
};

}  // namespace velquist
