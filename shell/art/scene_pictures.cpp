#include "shell/art/scene_pictures.h"

#include <QPainter>

namespace shell {

void TileGround(QImage& ground) {
  if (ground.width() < 30 || ground.height() < 30) return;
  const QImage tile = ground.copy(0, 0, 30, 30);
  QPainter p(&ground);
  for (int i = 0; i < 13; ++i) p.drawImage(30 * i, 0, tile);
}

QImage BuildScene(const QImage& tile, int columns, int rows, const QImage& ground) {
  QImage scene(400, 400, QImage::Format_RGB32);
  // What the tiles leave uncovered shows a darker shade of the tile, not a hole.
  scene.fill(tile.isNull() ? QColor(Qt::black) : QColor::fromRgb(tile.pixel(0, 0)).darker(160));
  QPainter p(&scene);
  if (!tile.isNull())
    for (int i = 0; i <= columns; ++i)
      for (int j = 0; j <= rows; ++j) p.drawImage(i * tile.width(), j * tile.height(), tile);
  p.drawImage(0, 321, ground);
  return scene;
}

}  // namespace shell
