#pragma once
// The draw rule the chess benches end their games by, beside the fifty moves and repetitions.
#include "engine/chess/position.h"

namespace bench {

// Neither side has more than one minor piece in all: no mate is possible.
inline bool InsufficientMaterial(const chess::Position& pos) {
  using namespace chess;
  for (int c = 0; c < 2; ++c)
    if (pos.Pieces(c, kPawn) | pos.Pieces(c, kRook) | pos.Pieces(c, kQueen)) return false;
  const Bitboard minors = pos.Pieces(kWhite, kKnight) | pos.Pieces(kWhite, kBishop) |
                          pos.Pieces(kBlack, kKnight) | pos.Pieces(kBlack, kBishop);
  return PopCount(minors) <= 1;
}

}  // namespace bench
