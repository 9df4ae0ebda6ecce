#pragma once
// How Hemrol 3D counts and chooses. The small cube counts the lines a side completes, coins of
// its own or white, and its computer completes its own lines first, else takes the cell where
// Green would complete the most, else the centre (four times in five), else the first free
// cell from a random start. The large cube weighs its 76 lines by how many coins of one colour
// they hold, and its computer plays the cell whose trial coin weighs best.
#include "games/lineup/hemrol3d/hemrol3d_cube.h"
#include "shell/core/random.h"

#include <array>
#include <vector>

namespace hemrol3d {

// The lines of the small cube that count for `side`. With `whitened` given, the side's coins
// in them turn white and are listed there (each once); then every white cell empties.
int CountLines3(HemrolCube& cube, int side, std::vector<int>* whitened = nullptr);

struct LineCell {
  int cell = -1;  // -1: no free cell completes a line
  int lines = 0;
};
// The free cell where a coin of `side` would complete the most lines; ties are drawn at
// random in the order column by column, row by row, layer by layer.
LineCell BestLineCell(HemrolCube cube, int side, shell::RandomSource& random);

// The cell where the small cube's computer puts Brown's next coin; -1 when none is free.
int ComputerCell3(const HemrolCube& cube, shell::RandomSource& random);

// The large cube's line counts: entry s holds the lines whose coins sum to s, a Brown coin
// counting 1 and a Green one 5.
using LineHistogram = std::array<int, 21>;
LineHistogram TallyLines4(const HemrolCube& cube);
// The worth of a histogram to Brown: a four of Brown outweighs everything, then a four of
// Green (negative), then threes, pairs and single coins.
double ScoreLines4(const LineHistogram& h);
inline constexpr double kFourScore = 100000000;

struct Verdict4 {
  int choice = -1;  // the best cell for Brown's trial coin; -1 when none is free
  double best = 0;
  double lowest = 0;
};
// With withMove, every empty cell is tried with a Brown coin (in the order layer from the
// top, column, row from the bottom; equal scores drawn by a coin toss each); without it, or
// when no cell is empty, the board as it stands gives both best and lowest.
Verdict4 ComputerMove4(const HemrolCube& cube, bool withMove, shell::RandomSource& random);

// The board as it stands, for the end test: its score as both best and lowest.
Verdict4 StandingVerdict4(const HemrolCube& cube);

// Whether some line holds coins of at most one colour, so that it may still be completed.
bool AnyLineOpen(const HemrolCube& cube);

}  // namespace hemrol3d
