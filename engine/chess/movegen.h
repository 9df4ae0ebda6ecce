#pragma once
// Move generation: pseudo-legal moves (the king may be left attacked), captures for the
// quiescence search, and legal moves filtered by playing each one.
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

void GeneratePseudoLegal(const Position& pos, MoveList& list);
// Captures and queen promotions.
void GenerateNoisy(const Position& pos, MoveList& list);
void GenerateLegal(Position& pos, MoveList& list);

// True when the pseudo-legal move does not leave the mover's king attacked.
bool IsLegalAfterPlaying(Position& pos, Move move);

std::uint64_t Perft(Position& pos, int depth);
// The same count, calling yield after every few tens of thousands of positions.
std::uint64_t Perft(Position& pos, int depth, void (*yield)());

}  // namespace chess
