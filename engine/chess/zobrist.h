#pragma once
// Random keys that hash a position into 64 bits.
#include <cstdint>

namespace chess {

struct ZobristKeys {
  std::uint64_t piece[12][64];
  std::uint64_t castling[16];
  std::uint64_t enPassantFile[8];
  std::uint64_t blackToMove;
};

extern const ZobristKeys& gZobrist;

}  // namespace chess
