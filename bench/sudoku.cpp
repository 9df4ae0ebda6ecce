// Time to make a Sudoku puzzle at each level and to solve stored, generated and empty boards,
// with the largest placement count the solver needed (it gives up at 999,999).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "games/logic/sudoku/sudoku_board.h"
#include "games/logic/sudoku/sudoku_solver.h"

namespace {

double Millis(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A digit d of the text becomes d + 10 on the board, so '7' is stored as 17, while '0' stays 0 for
// an empty cell. The text must hold at least kCells characters.
sudoku::Board StoredBoard(int level) {
  sudoku::Board board{};
  const std::string_view text = sudoku::StoredPuzzle(level);
  for (int i = 0; i < sudoku::kCells; ++i) board[i] = text[i] == '0' ? 0 : text[i] - '0' + 10;
  return board;
}

// Gathers the runs of one kind of work. The placements field keeps the largest count seen, not a
// sum, and print needs at least one add before it, because the mean divides by runs.
struct Figures {
  double total = 0;
  double slowest = 0;
  int runs = 0;
  std::int32_t placements = 0;
  int unsolved = 0;
  void add(double ms) {
    total += ms;
    slowest = std::max(slowest, ms);
    ++runs;
  }
  void print(const char* what) const {
    std::printf("%-22s mean %.4f ms  slowest %.4f ms  most placements %d  unsolved %d/%d\n", what,
                total / runs, slowest, placements, unsolved, runs);
  }
};

// The board comes in by value, so nothing the solver does to it reaches the caller, and the copy
// into this call is made before the clock starts. Unsolved runs still count towards the times and
// the placements.
void Solve(sudoku::SudokuSolver& solver, sudoku::Board board, shell::RandomSource& random, Figures& figures) {
  sudoku::SolveResult result;
  figures.add(Millis([&] { result = solver.SolveSudoku(board, random); }));
  figures.placements = std::max(figures.placements, result.placements);
  figures.unsolved += result.solved ? 0 : 1;
}

}  // namespace

int main() {
  constexpr int kRuns = 1000;
  shell::RandomSource random(1);
  sudoku::SudokuSolver solver;
  double slowest = 0;
  for (int level = 0; level < sudoku::kLevels; ++level) {
    Figures make;
    Figures solve;
    for (int run = 0; run < kRuns; ++run) {
      sudoku::Board board;
      // The board is filled inside the timed call and handed to the solver only afterwards, so
      // making and solving are measured apart.
      make.add(Millis([&] { board = sudoku::GenerateSudoku(level, random); }));
      Solve(solver, board, random, solve);
    }
    char label[40];
    std::snprintf(label, sizeof label, "make level %d", level + 1);
    // This line is printed by hand because making a puzzle records no placements or solved state,
    // which print would show as zeros.
    std::printf("%-22s mean %.4f ms  slowest %.4f ms\n", label, make.total / make.runs, make.slowest);
    std::snprintf(label, sizeof label, "solve made level %d", level + 1);
    solve.print(label);
    slowest = std::max({slowest, make.slowest, solve.slowest});
  }
  Figures stored;
  // The remainder takes the stored levels in turn, starting again at level 0 after the last.
  for (int run = 0; run < kRuns; ++run) Solve(solver, StoredBoard(run % sudoku::kLevels), random, stored);
  stored.print("solve stored");
  Figures empty;
  for (int run = 0; run < kRuns; ++run) Solve(solver, sudoku::Board{}, random, empty);
  empty.print("solve empty");
  slowest = std::max({slowest, stored.slowest, empty.slowest});
  std::printf("slowest of all %.4f ms (aim: well under 50 ms); placement cap %d\n", slowest,
              sudoku::kPlacementCap);
}
