#pragma once
// Composing the 3-D board: every tile is laid on the full-scale work picture in drawing order
// (mask, body of its layer, face, label, marks), and the work picture is shown at 80 %.
// Clicks find their tile through hotspots placed over the tiles as shown.
#include <QBrush>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <span>
#include <vector>

#include "games/tiles/mahjong/mahjong_rules.h"
#include "games/tiles/mahjong/mahjong_tile_art.h"

namespace shell {
class PictureSurface;
}

namespace mahjong {

inline constexpr double kShowScale = 0.8;

// Top-left corner of the tile's face on the work picture; the body lies 10 pixels left of it.
QPoint FacePosition(const TilePos& p);
// Where the tile's hotspot lies on the shown board: over the tile's body, at 80 %.
QRect HotspotRect(const TilePos& p);

struct BoardPictures {
  const QImage* tileSet = nullptr;
  bool labels = false;  // "Show the numbers and letters on tiles"
};

// Lays one tile on the work picture.
void DrawTile(shell::PictureSurface& work, const TileView& tile, const BoardPictures& pictures);
// Darkens what lies below and to the right of each of the tiles with its soft shadow.
void DrawTileShadows(shell::PictureSurface& work, std::span<const TileView> tiles);
// The clean background (a whole picture, or the wood tiled from the top-left corner), then layer
// by layer the shadows of the layer's tiles and the tiles, so that a shadow falls on the layers
// below only, never on a neighbour of its own layer.
void ComposeBoard(shell::PictureSurface& work, const QBrush& clean, const std::vector<TileView>& tiles,
                  const BoardPictures& pictures);
// The work picture shrunk to 80 % with smoothing, into the shown board at (0, 0).
void ShowBoard(shell::PictureSurface& shown, const shell::PictureSurface& work);

// The hotspots of a level, one per tile in drawing order: the last one containing a point is
// in front. Hotspots of removed tiles are skipped.
struct Hotspot {
  TilePos pos;
  QRect rect;
};
std::vector<Hotspot> PlaceHotspots(const Board& board);
std::optional<TilePos> HotspotAt(const std::vector<Hotspot>& hotspots, const MahjongGame& game, QPoint at);

}  // namespace mahjong
