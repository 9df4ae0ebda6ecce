#pragma once
// Attack sets of every piece kind, from tables filled once when the library loads.
#include "engine/chess/types.h"

namespace chess {

struct AttackTables {
  Bitboard knight[64];
  Bitboard king[64];
  Bitboard pawn[2][64];
  Bitboard ray[8][64];  // N, NE, E, SE, S, SW, W, NW: the squares beyond, up to the edge
  Bitboard between[64][64];
};

extern const AttackTables& gAttacks;

Bitboard BishopAttacks(int square, Bitboard occupied);
Bitboard RookAttacks(int square, Bitboard occupied);
inline Bitboard QueenAttacks(int square, Bitboard occupied) {
  return BishopAttacks(square, occupied) | RookAttacks(square, occupied);
}

}  // namespace chess
