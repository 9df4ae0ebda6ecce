/*
 * Deals the knights and their goals and decides which moves are allowed and when the board is
 * solved. Both variants start from the same kind of random deal and differ only in how layOut()
 * fills goals_. After that, settle() relies on knightsHome(), which compares cells_ with goals_.
 */
#include "games/board/trosk/trosk_rules.h"

#include <algorithm>

namespace trosk {

using chesspuzzle::RandomCellHolding;

TroskGame::TroskGame(shell::RandomSource& random) : ChessPuzzle(random) {}

int TroskGame::knightsHome() const {
  int home = 0;
  for (int cell = 0; cell < cellCount(); ++cell) {
    home += at(cell) == kWhiteKnight && goal(cell) == Goal::White;
    home += at(cell) == kBlackKnight && goal(cell) == Goal::Black;
  }
  return home;
}

Effects TroskGame::setBoard(int side, const chesspuzzle::Cells& cells, const Goals& goals) {
  goals_ = goals;
  return ChessPuzzle::setBoard(side, cells);
}

void TroskGame::layOut(shell::RandomSource& random) {
  const int n = side();
  cells_.fill(kOutside);
  goals_.fill(Goal::None);
  std::fill(cells_.begin(), cells_.begin() + cellCount(), kEmpty);
  // Each knight fills the cell it gets, so the next search for kEmpty finds another one; the board
  // needs 2n free cells.
  for (std::int16_t knight : {kWhiteKnight, kBlackKnight})
    for (int k = 0; k < n; ++k) cell(RandomCellHolding(cells_, n, kEmpty, random)) = knight;
  if (variant_ == Variant::ExchangePositions) {
    // The goal under each knight is the other colour's, so knightsHome() is 0 after this deal.
    for (int c = 0; c < cellCount(); ++c)
      if (at(c) != kEmpty) goals_[static_cast<std::size_t>(c)] = at(c) == kWhiteKnight ? Goal::Black : Goal::White;
    return;
  }
  for (int column = 0; column < n; ++column) {
    // For n = 5 White's goals are cells 20 to 24 and Black's 0 to 4.
    goals_[static_cast<std::size_t>((n - 1) * n + column)] = Goal::White;
    goals_[static_cast<std::size_t>(column)] = Goal::Black;
  }
}

bool TroskGame::holdsMovablePiece(int cell) const { return at(cell) == kWhiteKnight || at(cell) == kBlackKnight; }

bool TroskGame::allows(int from, int to) const {
  return chesspuzzle::KnightApart(side(), from, to) && at(to) == kEmpty;
}

shell::PackSound TroskGame::make(int from, int to) {
  shiftPiece(from, to, kEmpty);
  return shell::SND_CLICK;
}

bool TroskGame::settle() { return knightsHome() == 2 * side(); }

}  // namespace trosk
