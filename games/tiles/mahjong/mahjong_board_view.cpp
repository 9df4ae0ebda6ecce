/*
 * Paints the board on a full-scale work picture and finds the tile under a click on the reduced
 * one. ComposeBoard renews the background and lays the tiles layer by layer, and ShowBoard then
 * scales the result. Hotspots are computed from the same positions and scale, so a change to
 * either must be made for both. They stay in drawing order, which HotspotAt reads backwards.
 */
#include "games/tiles/mahjong/mahjong_board_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

#include "shell/art/picture_surface.h"

namespace mahjong {
namespace {

int Shown(double workPixels) { return static_cast<int>(std::lround(kShowScale * workPixels)); }

}  // namespace

// A column step is 27 and a row step 34, half a face of 54 by 68; each layer moves 10 right and 10
// up. Column 3, row 2, layer 2 gives (91, 38).
QPoint FacePosition(const TilePos& p) {
  return {27 * p.col + 10 * p.layer - 10, 34 * p.row - 10 * p.layer - 10};
}

QRect HotspotRect(const TilePos& p) {
  return {Shown(27 * p.col + 10 * p.layer - 20), Shown(34 * p.row - 10 * p.layer - 10), Shown(kBodySize.width()),
          Shown(kBodySize.height())};
}

void DrawTile(shell::PictureSurface& work, const TileView& tile, const BoardPictures& pictures) {
  using shell::RasterOp;
  const QPoint face = FacePosition(tile.pos);
  const QPoint body = face - QPoint(kBodyDepth, 0);
  const QImage& sheet = TileBodySheet();
  // The AND pass clears the body's shape and the OR pass fills it; swapped, the mask would cut
  // into the body just drawn.
  work.blit(body, sheet, kBodyMaskRect, RasterOp::And);
  work.blit(body, sheet, BodyRect(tile.pos.layer), RasterOp::Or);
  const PicturePlace place = FacePicturePlace(tile.face);
  work.blit(face, *pictures.tileSet,
            QRect(QPoint(place.col * kFaceSize.width(), place.row * kFaceSize.height()), kFaceSize));
  if (pictures.labels) {
    // A negative index means the face has no label.
    const int label = FaceLabelIndex(tile.face);
    // Copied rather than ANDed: the label stands on its own white ground, clear of the sign.
    if (label >= 0) work.blit(face + QPoint(2, 2), TileLabelStrip(), LabelRect(label));
  }
  if (tile.selectedMark) work.blit(face, MarkPicture(Mark::Selected), {}, RasterOp::And);
  if (tile.hoverMark) work.blit(face, MarkPicture(Mark::Hover), {}, RasterOp::And);
  if (tile.hintMark) work.blit(face, MarkPicture(Mark::Hint), {}, RasterOp::And);
}

void DrawTileShadows(shell::PictureSurface& work, std::span<const TileView> tiles) {
  const QImage& shadow = TileShadowPicture();
  const auto place = [](const TileView& tile) {
    return FacePosition(tile.pos) - QPoint(kBodyDepth, 0) + ShadowFromBody();
  };
  // The union of all shadow rectangles is the area handed to paintWith; with no tiles it stays
  // empty and nothing is painted.
  QRect touched;
  for (const TileView& tile : tiles) touched |= QRect(place(tile), shadow.size());
  if (touched.isEmpty()) return;
  // One painter for the layer: begun for each tile, it cost more than the shadows themselves.
  work.paintWith([&](QPainter& p) {
    for (const TileView& tile : tiles) p.drawImage(place(tile), shadow);
  }, touched);
}

void ComposeBoard(shell::PictureSurface& work, const QBrush& clean, const std::vector<TileView>& tiles,
                  const BoardPictures& pictures) {
  work.paintWith([&](QPainter& p) {
    // Source mode replaces the old pixels instead of blending with them, so nothing of the last
    // composition shows through.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(work.image().rect(), clean);
  });
  // Tiles must arrive grouped by layer. If a layer came in two runs, the shadows of the second
  // would fall on tiles of the first.
  for (auto layerStart = tiles.begin(); layerStart != tiles.end();) {
    const int layer = layerStart->pos.layer;
    const auto layerEnd =
        std::find_if(layerStart, tiles.end(), [layer](const TileView& t) { return t.pos.layer != layer; });
    DrawTileShadows(work, std::span(layerStart, layerEnd));
    for (auto it = layerStart; it != layerEnd; ++it) DrawTile(work, *it, pictures);
    layerStart = layerEnd;
  }
}

void ShowBoard(shell::PictureSurface& shown, const shell::PictureSurface& work) {
  shown.stretch(QRect(0, 0, Shown(work.pixelWidth()), Shown(work.pixelHeight())), work.image());
  shown.refresh();
}

std::vector<Hotspot> PlaceHotspots(const Board& board) {
  std::vector<Hotspot> hotspots;
  for (const TilePos& p : TilesInDrawingOrder(board)) hotspots.push_back({p, HotspotRect(p)});
  return hotspots;
}

std::optional<TilePos> HotspotAt(const std::vector<Hotspot>& hotspots, const MahjongGame& game, QPoint at) {
  // The list is not rebuilt when tiles go, so hasTile lets a click fall through to the tile
  // behind.
  for (auto it = hotspots.rbegin(); it != hotspots.rend(); ++it)
    if (game.hasTile(it->pos) && it->rect.contains(at)) return it->pos;
  return std::nullopt;
}

}  // namespace mahjong
