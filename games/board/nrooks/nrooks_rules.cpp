/*
 * Creates rook puzzles that are sure to have a solution, and judges the play. layOut draws a
 * hidden solution, keeps one of its rooks as the fixed one, sets clues beside the solution's rooks
 * and then puts the remaining rooks on free fields. During play allows and holdsMovablePiece guard
 * the clues and the fixed rook, and settle recolours rooks and clues and decides whether the board
 * is solved.
 */
#include "games/board/nrooks/nrooks_rules.h"

#include <algorithm>
#include <numeric>

namespace nrooks {
namespace {

using chesspuzzle::ColumnOf;
using chesspuzzle::RowOf;

// Bounds each run of random draws, so that an unlucky or constant random source can't loop for
// ever; a fixed fallback follows each run.
constexpr int kDraws = 1000;

// Left, right, up and down: the neighbour of a cell in that direction, or -1 off the board.
int Neighbour(int side, int cell, int direction) {
  const int r = RowOf(side, cell) + (direction == 2 ? -1 : direction == 3 ? 1 : 0);
  const int c = ColumnOf(side, cell) + (direction == 0 ? -1 : direction == 1 ? 1 : 0);
  // Row and column are tested apart so that a step can't wrap: on a side of 4, right of cell 3
  // gives column 4 and so -1, not cell 4.
  return r >= 0 && r < side && c >= 0 && c < side ? r * side + c : -1;
}

// A random permutation: each number in turn goes to a random free slot, drawn again while
// the slot is taken (and, after many draws, to the first free slot from there).
std::vector<int> RandomPermutation(int side, shell::RandomSource& random) {
  std::vector<int> slots(static_cast<std::size_t>(side), -1);
  for (int number = 0; number < side; ++number) {
    int slot = random.below(side);
    for (int draw = 0; draw < kDraws && slots[static_cast<std::size_t>(slot)] >= 0; ++draw) slot = random.below(side);
    while (slots[static_cast<std::size_t>(slot)] >= 0) slot = (slot + 1) % side;
    slots[static_cast<std::size_t>(slot)] = number;
  }
  return slots;
}

}  // namespace

std::vector<int> PlaceRookSolution(int side, shell::RandomSource& random) {
  for (int draw = 0; draw < kDraws; ++draw) {
    std::vector<int> column = RandomPermutation(side, random);
    int onDiagonal = 0;
    for (int row = 0; row < side; ++row) onDiagonal += column[static_cast<std::size_t>(row)] == row;
    // At least three rooks must be off the diagonal, which rejects the plain diagonal and any
    // single swap of it. On a side of 4 at most one rook may stand on it.
    if (onDiagonal <= side - 3) return column;
  }
  // Each row's rook one column to the right of the diagonal, wrapping round: none on it.
  std::vector<int> column(static_cast<std::size_t>(side));
  // On a side of 4 this gives columns 1, 2, 3, 0.
  for (int row = 0; row < side; ++row) column[static_cast<std::size_t>(row)] = (row + 1) % side;
  return column;
}

RooksGame::RooksGame(shell::RandomSource& random) : ChessPuzzle(random) {}

Effects RooksGame::setBoard(int side, const chesspuzzle::Cells& cells, int fixedRook,
                            const std::vector<int>& clueCells) {
  // The fixed rook and clues are stored before the base class takes the cells, so any override it
  // calls sees the new board's values. The clue cells index the array unchecked and must lie on
  // the board. A board set by hand has no known solution, so the old one is dropped.
  fixed_ = fixedRook;
  clues_.fill(Clue::None);
  for (int c : clueCells) clues_[static_cast<std::size_t>(c)] = Clue::Waiting;
  solution_.clear();
  return ChessPuzzle::setBoard(side, cells);
}

void RooksGame::layOut(shell::RandomSource& random) {
  const int n = side();
  cells_.fill(kEmpty);
  clues_.fill(Clue::None);
  solution_.clear();
  const std::vector<int> column = PlaceRookSolution(n, random);
  for (int row = 0; row < n; ++row) {
    solution_.push_back(row * n + column[static_cast<std::size_t>(row)]);
    cell(solution_.back()) = kAttackedRook;
  }
  std::sort(solution_.begin(), solution_.end());
  // Removes all but one of the solution's rooks; the one left is found next and becomes the fixed
  // rook.
  for (int k = 0; k < n - 1; ++k) cell(chesspuzzle::RandomCellHolding(cells_, n, kAttackedRook, random)) = kEmpty;
  fixed_ = static_cast<int>(std::find(cells_.begin(), cells_.begin() + cellCount(), kAttackedRook) - cells_.begin());
  // Clues go down before the loose rooks, which must avoid them. A clue shares a row or column
  // with its rook, so it never covers another cell of the solution. Two rooks may share one clue.
  for (int rook : solution_) placeClue(rook, random);
  int placed = 0;
  for (int c = 0; c < cellCount() && placed < n - 1; ++c)
    if (at(c) == kEmpty && clue(c) == Clue::None) {
      cell(c) = kAttackedRook;
      ++placed;
    }
}

void RooksGame::placeClue(int rook, shell::RandomSource& random) {
  const auto fits = [&](int direction) {
    const int next = Neighbour(side(), rook, direction);
    return next >= 0 && at(next) == kEmpty;
  };
  int direction = random.below(4);
  for (int draw = 0; draw < kDraws && !fits(direction); ++draw) direction = random.below(4);
  // Along its row a solution's rook always has an empty neighbour on one side or the other.
  for (int d = 0; d < 4 && !fits(direction); ++d) direction = d;
  // The loop above ends by setting direction 3 without testing it; this test covers that last try
  // and keeps -1 from being used as an index.
  if (fits(direction)) clues_[static_cast<std::size_t>(Neighbour(side(), rook, direction))] = Clue::Waiting;
}

bool RooksGame::holdsMovablePiece(int cell) const { return at(cell) != kEmpty && cell != fixed_; }

bool RooksGame::allows(int, int to) const { return at(to) == kEmpty && clue(to) == Clue::None; }

shell::PackSound RooksGame::make(int from, int to) {
  shiftPiece(from, to, kEmpty);
  return shell::SND_CLICK;
}

bool RooksGame::settle() {
  const int n = side();
  bool solved = true;
  for (int a = 0; a < cellCount(); ++a) {
    if (at(a) == kEmpty) continue;
    bool attacked = false;
    // Rooks attack along the whole row or column, even through other pieces.
    for (int b = 0; b < cellCount() && !attacked; ++b)
      attacked = b != a && at(b) != kEmpty && (RowOf(n, a) == RowOf(n, b) || ColumnOf(n, a) == ColumnOf(n, b));
    cell(a) = attacked ? kAttackedRook : kSafeRook;
    solved &= !attacked;
  }
  for (int c = 0; c < cellCount(); ++c) {
    if (clue(c) == Clue::None) continue;
    bool beside = false;
    for (int d = 0; d < 4; ++d) {
      const int next = Neighbour(n, c, d);
      beside |= next >= 0 && at(next) != kEmpty;
    }
    // Worked out afresh each time, so a clue falls back to Waiting when its last neighbour leaves.
    clues_[static_cast<std::size_t>(c)] = beside ? Clue::Satisfied : Clue::Waiting;
    solved &= beside;
  }
  return solved;
}

}  // namespace nrooks
