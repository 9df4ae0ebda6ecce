#pragma once
// The Shisima board: eight points round a ring, numbered 0 to 7, and the centre, point 8.
// Nine slots stand on the nine points: slots 1, 2, 3 are White's pieces, 5, 6, 7 Black's, and
// 0, 4 and 8 the three empty places. A move takes a piece to an empty neighbouring point (ring
// neighbours, or between the ring and the centre) by exchanging the points of the piece's slot
// and the empty slot. A side has its line with one piece in the centre and the other two on
// opposite ring points. Nothing here has side effects.
#include <array>
#include <vector>

namespace shisima {

inline constexpr int kPoints = 9;
inline constexpr int kCentre = 8;
inline constexpr int kRing = 8;

struct Move {
  int piece = 0;  // the piece's slot
  int empty = 0;  // the empty slot it changes places with
  friend bool operator==(const Move&, const Move&) = default;
};

// The slots of the empty places in the order the search tries them.
inline constexpr std::array<int, 3> kEmptySlots{0, 4, 8};

bool IsEmptySlot(int slot);
// The side whose piece the slot is (0 White, 1 Black), -1 for an empty slot.
int SideOfSlot(int slot);
// The side's three piece slots in increasing order.
std::array<int, 3> PieceSlots(int side);
// Whether a piece may go between the two points.
bool AreNeighbours(int from, int to);

struct Board {
  std::array<int, kPoints> SlotPoint{0, 1, 2, 3, 4, 5, 6, 7, 8};  // the point each slot stands on

  // The slot standing on the point; 8 for a negative point.
  int SlotAtPoint(int point) const;
  bool IsLegal(const Move& m) const;
  // Exchanges the two slots' points: a move, or the same move taken back.
  void play(const Move& m);
  friend bool operator==(const Board&, const Board&) = default;
};

// White on the bottom row (points 1, 2, 3), Black on the top row (5, 6, 7), points 0, 4 and the
// centre empty.
Board StartBoard();

// The legal moves of side: its pieces in increasing order, each with the empty slots of
// `empties` in order.
std::vector<Move> LegalMoves(const Board& board, int side, const std::vector<int>& empties);
std::vector<Move> LegalMoves(const Board& board, int side);

bool HasLine(const Board& board, int side);
// Whether mover, having just moved, has won: its line.
bool HasWon(const Board& board, int mover);

}  // namespace shisima
