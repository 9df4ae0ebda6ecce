#pragma once
// Move generation: legal moves only, with the pieces that give check and the pinned pieces
// found before any move is made; captures for the quiescence search; and perft counts.
#include "engine/chess/position.h"

#include <cstdint>

namespace chess {

struct MoveList {
  // Room for any placement a caller can set up, not only for positions of real games.
  static constexpr int kCapacity = 512;
  Move moves[kCapacity];
  int size = 0;

  void Add(Move m) {
    if (size < kCapacity) moves[size++] = m;
  }
  const Move* begin() const { return moves; }
  const Move* end() const { return moves + size; }
};

void GenerateLegal(const Position& pos, MoveList& list);
// Legal captures and queen promotions; in check, every legal move.
void GenerateNoisy(const Position& pos, MoveList& list);

std::uint64_t Perft(Position& pos, int depth);
// The same count, calling yield after every few tens of thousands of positions.
std::uint64_t Perft(Position& pos, int depth, void (*yield)());

}  // namespace chess
