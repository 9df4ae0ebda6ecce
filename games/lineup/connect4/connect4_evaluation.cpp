#include "games/lineup/connect4/connect4_evaluation.h"

#include <algorithm>
#include <array>

namespace connect4 {
namespace {

using ThreatMarks = std::array<std::array<bool, kRows + 1>, kColumns + 1>;  // [column][row], from 1

struct Threats {
  ThreatMarks yellow{};
  ThreatMarks red{};
};

bool Odd(int row) { return row % 2 == 1; }

// One run of four cells from (column, row) in the direction (1, dRow).
int ScoreRun(const Connect4Board& board, int column, int row, int dRow, Threats& threats) {
  int yellow = 0, red = 0;
  Cell empty{0, 0};
  for (int k = 0; k < 4; ++k) {
    const Cell cell{column + k, row + k * dRow};
    const int disc = board.At(cell.column, cell.row);
    if (disc == kYellow) ++yellow;
    else if (disc == kRed) ++red;
    else empty = cell;
  }
  if (yellow == 3 && red == 0) {
    threats.yellow[empty.column][empty.row] = true;
    return Odd(empty.row) ? 50 : 20;
  }
  if (yellow == 0 && red == 3) {
    threats.red[empty.column][empty.row] = true;
    return Odd(empty.row) ? -20 : -50;
  }
  if (yellow == 2 && red == 0) return 8;
  if (yellow == 0 && red == 2) return -8;
  return 0;
}

// Vertical runs are left out: a threat in a column is met by the very next disc.
int ScoreRuns(const Connect4Board& board, Threats& threats) {
  int total = 0;
  for (int column = 1; column <= 4; ++column) {
    for (int row = 1; row <= kRows; ++row) total += ScoreRun(board, column, row, 0, threats);
    for (int row = 1; row <= 3; ++row) total += ScoreRun(board, column, row, 1, threats);
    for (int row = 4; row <= kRows; ++row) total += ScoreRun(board, column, row, -1, threats);
  }
  return total;
}

// Yellow, who moves first, is helped by threats on odd rows and Red by threats on even rows,
// since the side that must give way in a column ends up filling the cell below them.
int ScoreThreatsByColumn(const Connect4Board& board, const Threats& threats) {
  int total = 0;
  int yellowOdd = 0, redEven = 0, redOdd = 0, contested = 0;
  for (int column = 1; column <= kColumns; ++column) {
    bool redOddCounted = false;
    for (int row = 2; row <= kRows; ++row) {
      const bool belowEmpty = board.At(column, row - 1) == kEmpty;
      const bool yellow = threats.yellow[column][row];
      const bool red = threats.red[column][row];
      const bool yellowBelow = threats.yellow[column][row - 1];
      if (yellow && Odd(row) && belowEmpty) {
        ++yellowOdd;
        if (red && !yellowBelow) ++contested;
        break;
      }
      if (red && !Odd(row) && belowEmpty) {
        ++redEven;
        break;
      }
      if (!redOddCounted && red && Odd(row) && !yellow && !yellowBelow && belowEmpty) {
        ++redOdd;
        ++contested;
        redOddCounted = true;
      }
      if (yellow && !belowEmpty && board.SearchSide() == kYellow) total += 2000;
      if (red && !belowEmpty && board.SearchSide() == kRed) total -= 2000;
    }
  }
  if (contested < yellowOdd) total += 500;
  if (yellowOdd + redOdd == contested && contested > 1) total -= 500;
  if (redEven > 0 && redOdd >= yellowOdd) total -= 500;
  return total;
}

int ScoreCentre(const Connect4Board& board, int searchDrops, int rootSide) {
  const int pieces = board.PieceCount();
  const int first = pieces - searchDrops + 1;  // the search's first disc, dropped by rootSide
  int total = 0;
  for (int index = std::max(1, first); index <= pieces; ++index) {
    const int owner = (index - first) % 2 == 0 ? rootSide : -rootSide;
    total += kCentreWorth[board.MoveHistory(index)] * owner;
  }
  return total;
}

}  // namespace

int EvaluateDrop(const Connect4Board& board, int side, int evalFunc, int searchDrops, int rootSide) {
  int total = 0;  // from Yellow's side
  Threats threats;
  if (evalFunc >= 2) total += ScoreRuns(board, threats);
  if (evalFunc == 3) total += ScoreThreatsByColumn(board, threats);
  if (evalFunc > 0) total += ScoreCentre(board, searchDrops, rootSide);
  return total * side;
}

}  // namespace connect4
