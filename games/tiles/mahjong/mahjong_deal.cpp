#include "games/tiles/mahjong/mahjong_deal.h"

#include "shell/core/random.h"

namespace mahjong {
namespace {

constexpr int kPartnerDraws = 1000;

// Free tiles of the work grid, highest layer first, then by column and row.
std::vector<TilePos> ListFreeTiles(const Board& work) {
  std::vector<TilePos> found;
  for (int layer = kTopLayer; layer >= 1; --layer)
    for (int col = 0; col < kCols; ++col)
      for (int row = 0; row < kRows; ++row)
        if (work.at(layer, row, col) == 1 && IsTileFree(col, row, layer, work))
          found.push_back({col, row, layer});
  return found;
}

Board WorkCopy(const Board& board) {
  Board work;
  for (int layer = 1; layer <= kTopLayer; ++layer)
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) work.at(layer, row, col) = board.at(layer, row, col);
  return work;
}

int Draw(shell::RandomSource& random, int m, int offset) {
  return static_cast<int>(static_cast<double>(m) * static_cast<double>(random.rnd()) + offset);
}

void GiveFace(const TilePair& pair, PairBag& bag, TileFaces& faces, shell::RandomSource& random) {
  const Face face = bag.draw(Draw(random, bag.size(), 1));
  faces.at(pair.first) = face;
  faces.at(pair.second) = face;
}

}  // namespace

DealResult DealFaces(const Board& board, PairBag& bag, TileFaces& faces, shell::RandomSource& random) {
  DealResult result;
  Board work = WorkCopy(board);
  int n = 0;
  for (int layer = 1; layer <= kTopLayer; ++layer) n += CountLayerTiles(work, layer);
  while (n > 0) {
    const std::vector<TilePos> listed = ListFreeTiles(work);
    const int m = static_cast<int>(listed.size());
    if (m < 2) return result;
    const TilePos first = listed[0];
    TilePos partner = listed[1];
    if (m > 2) {
      // Splitting the last two floor tiles could leave one of them alone under the rest.
      const bool lastTwoOnFloor = CountLayerTiles(work, 1) == 2;
      bool accepted = false;
      for (int tries = 0; tries < kPartnerDraws && !accepted; ++tries) {
        const int p = Draw(random, m - 1, 2);
        partner = listed[static_cast<std::size_t>(p - 1)];
        accepted = !(partner.layer == 1 && lastTwoOnFloor);
      }
      if (!accepted) return result;
    }
    work.at(first) = 0;
    work.at(partner) = 0;
    n -= 2;
    result.removalOrder.push_back({first, partner});
    GiveFace(result.removalOrder.back(), bag, faces, random);
  }
  result.solvable = true;
  return result;
}

DealResult DealSolvableFaces(const Board& board, PairBag& bag, TileFaces& faces, std::int16_t& seed,
                             shell::RandomSource& random) {
  for (int attempt = 0; attempt < kDealAttempts; ++attempt) {
    if (attempt > 0) {
      seed = static_cast<std::int16_t>(random.below(32000));
      std::int16_t useSeed = 1;
      shell::SeedRandom(seed, useSeed, random);
    }
    const PairBag before = bag;
    DealResult result = DealFaces(board, bag, faces, random);
    if (result.solvable) return result;
    bag = before;
  }
  // No order of free pairs was found: pair the tiles as they come so every tile has a face
  // of this deal, and let the play report when it runs out of moves.
  DealResult fallback;
  const std::vector<TilePos> tiles = TilesInDrawingOrder(board);
  for (std::size_t i = 0; i + 1 < tiles.size(); i += 2) {
    fallback.removalOrder.push_back({tiles[i], tiles[i + 1]});
    GiveFace(fallback.removalOrder.back(), bag, faces, random);
  }
  if (tiles.size() % 2 == 1) faces.at(tiles.back()) = Face{};
  return fallback;
}

}  // namespace mahjong
