/*
 * Lays out Mulvenn boards and judges their moves: layOut fills the square with white knights and
 * then swaps some for black ones and gaps, allows tests a move, make shifts the knight, and settle
 * reports whether white is gone.
 */
#include "games/board/mulvenn/mulvenn_rules.h"

#include <algorithm>

namespace mulvenn {

using chesspuzzle::RandomCellHolding;

MulvennGame::MulvennGame(shell::RandomSource& random) : ChessPuzzle(random) {}

void MulvennGame::setBlackKnights(int count) { blackKnights_ = std::clamp(count, 1, 3); }

int MulvennGame::count(std::int16_t code) const {
  return static_cast<int>(std::count(cells_.begin(), cells_.begin() + cellCount(), code));
}

void MulvennGame::layOut(shell::RandomSource& random) {
  cells_.fill(kOutside);
  std::fill(cells_.begin(), cells_.begin() + cellCount(), kWhiteKnight);
  for (int k = 0; k < blackKnights_; ++k) cell(RandomCellHolding(cells_, side(), kWhiteKnight, random)) = kBlackKnight;
  if (!withEmptyFields_) return;
  // Gaps replace white knights only, so the black ones survive. On a side of 6 with 2 black
  // knights, 4 fields become empty.
  for (int k = 0; k < side() - blackKnights_; ++k)
    cell(RandomCellHolding(cells_, side(), kWhiteKnight, random)) = kEmpty;
}

bool MulvennGame::holdsMovablePiece(int cell) const { return at(cell) == kWhiteKnight || at(cell) == kBlackKnight; }

bool MulvennGame::allows(int from, int to) const {
  if (!chesspuzzle::KnightApart(side(), from, to)) return false;
  // The mover's colour decides what its target must hold.
  return at(to) == (at(from) == kBlackKnight ? kWhiteKnight : kEmpty);
}

shell::PackSound MulvennGame::make(int from, int to) {
  shiftPiece(from, to, kEmpty);
  return shell::SND_CLICK;
}

bool MulvennGame::settle() { return count(kWhiteKnight) == 0; }

}  // namespace mulvenn
