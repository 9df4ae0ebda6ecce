/*
 * Works out where tiles may lie, which of them are free and in what order they are painted. A tile
 * is two cells wide and two high, so overlap is looked up one cell around its origin and side
 * neighbours two columns away. ResetBoard lays the floor; LayOutLevel then fills layers 1 to 5 and
 * counts the tiles. The drawing order is built once and shared by later calls.
 */
#include "games/tiles/mahjong/mahjong_board.h"

#include <cstdio>

namespace mahjong {
namespace {

// The floor's -1 counts as open, just like an empty 0.
bool Open(const Board& grid, int layer, int row, int col) { return grid.at(layer, row, col) <= 0; }

bool SideOpen(const Board& grid, int layer, int row, int col) {
  return Open(grid, layer, row - 1, col) && Open(grid, layer, row, col) &&
         Open(grid, layer, row + 1, col);
}

}  // namespace

bool IsTileFree(int col, int row, int layer, const Board& grid) {
  // This has to precede the lookups: at() checks no range, and the offsets below rely on an origin
  // within these limits.
  if (col < kFirstOriginCol || col > kLastOriginCol || row < kFirstOriginRow ||
      row > kLastOriginRow || layer < 1 || layer > kTopLayer)
    return false;
  if (layer < kTopLayer) {
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc)
        if (!Open(grid, layer + 1, row + dr, col + dc)) return false;
  }
  // In column 1 the neighbour would be column -1, outside the grid, so the lookup is skipped;
  // column 33 is treated alike on the right.
  const bool leftOpen = col == kFirstOriginCol || SideOpen(grid, layer, row, col - 2);
  const bool rightOpen = col == kLastOriginCol || SideOpen(grid, layer, row, col + 2);
  return leftOpen || rightOpen;
}

int CountLayerTiles(const Board& grid, int layer) {
  int count = 0;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col)
      if (grid.at(layer, row, col) > 0) ++count;
  return count;
}

void ResetBoard(Board& board, std::int16_t& tilesLeft) {
  board.fill(0);
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col) board.at(0, row, col) = -1;
  tilesLeft = 0;
}

std::int16_t LayOutLevel(Board& board, std::string_view levelText) {
  std::int16_t tiles = 0;
  std::size_t p = 0;
  for (int layer = 1; layer <= kTopLayer; ++layer)
    for (int row = 1; row <= 20; ++row)
      for (int col = 1; col <= 34; ++col, ++p) {
        // The text holds 20 * 34 = 680 cells a layer, so layer 2, row 3, column 5 is character 680
        // + 2 * 34 + 4 = 752. Where a short text ends, cells are empty.
        const std::int16_t value = p < levelText.size() && levelText[p] == '1' ? 1 : 0;
        // Row 20 and column 34 are border cells: a stray 1 there would put a tile off the grid.
        const bool border = row > kLastOriginRow || col > kLastOriginCol;
        board.at(layer, row, col) = border ? 0 : value;
        if (!border) tiles = static_cast<std::int16_t>(tiles + value);
      }
  return tiles;
}

std::string LevelCaption(int levelIndex) { return "L " + std::to_string(levelIndex + 1); }

const std::vector<TilePos>& DrawingOrderOfLayer() {
  static const std::vector<TilePos> order = [] {
    std::vector<TilePos> cells;
    constexpr int kHigh = kLastOriginCol - kFirstOriginRow;
    constexpr int kLow = kFirstOriginCol - kLastOriginRow;
    // col - row is constant along a diagonal: 32 yields only (33,1), 31 yields (32,1) and (33,2).
    for (int diff = kHigh; diff >= kLow; --diff)
      for (int row = kFirstOriginRow; row <= kLastOriginRow; ++row) {
        const int col = row + diff;
        if (col >= kFirstOriginCol && col <= kLastOriginCol) cells.push_back({col, row, 0});
      }
    return cells;
  }();
  return order;
}

std::vector<TilePos> TilesInDrawingOrder(const Board& board) {
  std::vector<TilePos> tiles;
  for (int layer = 1; layer <= kTopLayer; ++layer)
    for (TilePos p : DrawingOrderOfLayer()) {
      // p is a copy, so the shared order keeps its layer 0.
      p.layer = layer;
      if (board.at(p) == 1) tiles.push_back(p);
    }
  return tiles;
}

std::string PositionText(const TilePos& p) {
  char text[16];
  std::snprintf(text, sizeof text, "(%02d,%02d,%d)", p.col, p.row, p.layer);
  return text;
}

std::optional<TilePos> ParsePositionText(std::string_view text) {
  if (text.size() != 9 || text[0] != '(' || text[3] != ',' || text[6] != ',' || text[8] != ')')
    return std::nullopt;
  // The -100 outweighs a valid digit beside it: "5x" gives 50 - 100 = -50, so the sign test below
  // catches it.
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100; };
  TilePos p{digit(1) * 10 + digit(2), digit(4) * 10 + digit(5), digit(7)};
  if (p.col < 0 || p.row < 0 || p.layer < 0) return std::nullopt;
  return p;
}

}  // namespace mahjong
