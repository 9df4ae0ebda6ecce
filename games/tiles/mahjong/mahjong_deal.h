#pragma once
// The deal: faces are given in pairs by clearing a copy of the board two free tiles at a time,
// so the order of clearing is a solution of the level.
#include <cstdint>
#include <utility>
#include <vector>

#include "games/tiles/mahjong/mahjong_board.h"
#include "games/tiles/mahjong/mahjong_faces.h"
#include "shell/core/random.h"

namespace mahjong {

using TilePair = std::pair<TilePos, TilePos>;

struct DealResult {
  bool solvable = false;
  std::vector<TilePair> removalOrder;  // a way to clear the board, pair by pair
};

// One attempt with the generator as the caller seeded it. On failure some tiles are left
// without a new face and the bag is short of the codes already drawn.
DealResult DealFaces(const Board& board, PairBag& bag, TileFaces& faces,
                     shell::RandomSource& random = shell::SharedRandom());

inline constexpr int kDealAttempts = 40;

// Deals from `seed` and, while a deal fails, again from a new seed drawn from the generator,
// up to kDealAttempts in all; a failed attempt gives its codes back to the bag. When every
// attempt fails the tiles are paired in board order, without a promise of a solution, so that
// no face of an earlier deal is left. `seed` ends as the seed of the deal that was kept.
DealResult DealSolvableFaces(const Board& board, PairBag& bag, TileFaces& faces, std::int16_t& seed,
                             shell::RandomSource& random = shell::SharedRandom());

}  // namespace mahjong
