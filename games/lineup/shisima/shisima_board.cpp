/*
 * Works out moves and wins from the point each slot stands on. LegalMoves pairs a side's piece
 * slots with empty slots and keeps what IsLegal accepts; play then swaps the two points, so every
 * point stays occupied by exactly one slot.
 */
#include "games/lineup/shisima/shisima_board.h"

#include <cstdlib>
#include <utility>

namespace shisima {

bool IsEmptySlot(int slot) { return slot % 4 == 0; }

int SideOfSlot(int slot) {
  if (IsEmptySlot(slot)) return -1;
  return slot < 4 ? 0 : 1;
}

std::array<int, 3> PieceSlots(int side) {
  const int first = side == 0 ? 1 : 5;
  return {first, first + 1, first + 2};
}

bool AreNeighbours(int from, int to) {
  // Rules out the centre paired with itself, which the next test would accept.
  if (from == to) return false;
  // The remainder closes the ring: from 7 the next point is (7 + 1) % 8 = 0.
  return to == kCentre || from == kCentre || to == (from + 1) % kRing || from == (to + 1) % kRing;
}

int Board::SlotAtPoint(int point) const {
  if (point < 0) return kCentre;
  for (int slot = 0; slot < kPoints; ++slot)
    if (SlotPoint[slot] == point) return slot;
  return kCentre;
}

bool Board::IsLegal(const Move& m) const {
  // The range test comes first because both slots index SlotPoint below.
  if (m.piece < 0 || m.piece >= kPoints || m.empty < 0 || m.empty >= kPoints) return false;
  if (IsEmptySlot(m.piece) || !IsEmptySlot(m.empty)) return false;
  return AreNeighbours(SlotPoint[m.piece], SlotPoint[m.empty]);
}

void Board::play(const Move& m) { std::swap(SlotPoint[m.piece], SlotPoint[m.empty]); }

Board StartBoard() { return Board{}; }

std::vector<Move> LegalMoves(const Board& board, int side, const std::vector<int>& empties) {
  std::vector<Move> moves;
  for (int piece : PieceSlots(side))
    for (int empty : empties)
      if (board.IsLegal({piece, empty})) moves.push_back({piece, empty});
  return moves;
}

std::vector<Move> LegalMoves(const Board& board, int side) {
  return LegalMoves(board, side, {kEmptySlots.begin(), kEmptySlots.end()});
}

bool HasLine(const Board& board, int side) {
  const std::array<int, 3> slots = PieceSlots(side);
  for (int k = 0; k < 3; ++k) {
    const int a = slots[k], b = slots[(k + 1) % 3], c = slots[(k + 2) % 3];
    // Each piece is tried as the middle one; with it in the centre, the others at 2 and 6 differ
    // by 4 and so lie opposite.
    if (board.SlotPoint[a] == kCentre && std::abs(board.SlotPoint[b] - board.SlotPoint[c]) == 4) return true;
  }
  return false;
}

bool HasWon(const Board& board, int mover) { return HasLine(board, mover); }

}  // namespace shisima
