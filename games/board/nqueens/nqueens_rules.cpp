/*
 * Runs the queens puzzle: layOut lines the queens up in the top row, make moves one to an empty
 * field, and settle recolours them by attack and reports whether none is left attacked.
 */
#include "games/board/nqueens/nqueens_rules.h"

#include <algorithm>
#include <cstdlib>

namespace nqueens {

using chesspuzzle::ColumnOf;
using chesspuzzle::RowOf;

QueensGame::QueensGame(shell::RandomSource& random) : ChessPuzzle(random) {}

void QueensGame::layOut(shell::RandomSource&) {
  cells_.fill(kEmpty);
  // Cells run row by row, so the first side() of them are the top row, where the queens attack one
  // another.
  std::fill(cells_.begin(), cells_.begin() + side(), kAttackedQueen);
}

bool QueensGame::holdsMovablePiece(int cell) const { return at(cell) != kEmpty; }

bool QueensGame::allows(int, int to) const { return at(to) == kEmpty; }

shell::PackSound QueensGame::make(int from, int to) {
  shiftPiece(from, to, kEmpty);
  return shell::SND_CLICK;
}

bool QueensGame::settle() {
  const int n = side();
  const auto attack = [n](int a, int b) {
    const int dr = std::abs(RowOf(n, a) - RowOf(n, b)), dc = std::abs(ColumnOf(n, a) - ColumnOf(n, b));
    return dr == 0 || dc == 0 || dr == dc;
  };
  bool anyAttacked = false;
  for (int a = 0; a < cellCount(); ++a) {
    if (at(a) == kEmpty) continue;
    bool attacked = false;
    for (int b = 0; b < cellCount() && !attacked; ++b) attacked = b != a && at(b) != kEmpty && attack(a, b);
    // Recolouring during the scan is harmless, since the attack test looks at emptiness and not at
    // colour.
    cell(a) = attacked ? kAttackedQueen : kSafeQueen;
    anyAttacked |= attacked;
  }
  return !anyAttacked;
}

}  // namespace nqueens
