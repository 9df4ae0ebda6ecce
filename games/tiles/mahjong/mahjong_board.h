#pragma once
// The Mahjong board: a grid of tile origins over seven layers, the free-tile rule and the
// layout of a level text onto the grid.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

inline constexpr int kLayers = 7;   // 0 is the floor, 1..5 carry tiles, 6 stays empty
inline constexpr int kRows = 21;
inline constexpr int kCols = 35;
inline constexpr int kTopLayer = 5;
inline constexpr int kFirstOriginRow = 1, kLastOriginRow = 19;
inline constexpr int kFirstOriginCol = 1, kLastOriginCol = 33;
inline constexpr int kLevelTextLength = 5 * 680;  // 3,400 cells of layers 1..5

// A tile is named by its origin, always in the order column, row, layer.
struct TilePos {
  int col = 0;
  int row = 0;
  int layer = 0;
  friend bool operator==(const TilePos&, const TilePos&) = default;
};

// A grid of cells over layers 0..6, rows 0..20, columns 0..34.
template <typename Cell>
class LayerGrid {
 public:
  Cell& at(int layer, int row, int col) { return cells_[index(layer, row, col)]; }
  const Cell& at(int layer, int row, int col) const { return cells_[index(layer, row, col)]; }
  Cell& at(const TilePos& p) { return at(p.layer, p.row, p.col); }
  const Cell& at(const TilePos& p) const { return at(p.layer, p.row, p.col); }
  void fill(const Cell& value) { cells_.fill(value); }

 private:
  static constexpr std::size_t index(int layer, int row, int col) {
    return (static_cast<std::size_t>(layer) * kRows + static_cast<std::size_t>(row)) * kCols +
           static_cast<std::size_t>(col);
  }
  std::array<Cell, static_cast<std::size_t>(kLayers) * kRows * kCols> cells_{};
};

// 1 marks a tile origin, 0 an empty cell; layer 0 holds -1 everywhere.
using Board = LayerGrid<std::int16_t>;

// A tile is free when nothing lies on it and at least one of its sides is open.
bool IsTileFree(int col, int row, int layer, const Board& grid);
inline bool IsTileFree(const TilePos& p, const Board& grid) {
  return IsTileFree(p.col, p.row, p.layer, grid);
}

// Cells of one layer holding a value above 0.
int CountLayerTiles(const Board& grid, int layer);

// Empties layers 1..6 and lays the floor of -1 in layer 0.
void ResetBoard(Board& board, std::int16_t& tilesLeft);

// Copies a level text into layers 1..5 and returns the number of tiles it placed.
std::int16_t LayOutLevel(Board& board, std::string_view levelText);

// "L " followed by the level's number as the player sees it (index + 1).
std::string LevelCaption(int levelIndex);

// The origin cells of one layer in drawing order: diagonals from the top right to the bottom
// left, each from its top cell down to the right. Tiles drawn later cover earlier ones.
const std::vector<TilePos>& DrawingOrderOfLayer();

// Every tile origin of the board, layer by layer, in drawing order.
std::vector<TilePos> TilesInDrawingOrder(const Board& board);

// "(cc,rr,l)", the text that names a tile's position.
std::string PositionText(const TilePos& p);
std::optional<TilePos> ParsePositionText(std::string_view text);

}  // namespace mahjong
