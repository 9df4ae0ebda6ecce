// Tangram's targets: each cell holds its level's shape whole, as large as the cell allows and
// in its middle, with no seam between its pieces, and no two targets alike.
#include "games/logic/tangram/tangram_art.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/logic/tangram/tangram_rules.h"

namespace tangram {
namespace {

bool Dark(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 140; }

// The light pixels that the border of the picture cannot reach through light pixels.
int EnclosedLight(const QImage& image) {
  const int w = image.width(), h = image.height();
  std::vector<char> seen(w * h, 0);
  std::vector<QPoint> todo;
  for (int i = 0; i < w; ++i) todo.insert(todo.end(), {{i, 0}, {i, h - 1}});
  for (int i = 0; i < h; ++i) todo.insert(todo.end(), {{0, i}, {w - 1, i}});
  int reached = 0, light = 0;
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || seen[p.y() * w + p.x()] || Dark(image, p.x(), p.y()))
      continue;
    seen[p.y() * w + p.x()] = 1, ++reached;
    todo.insert(todo.end(), {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) light += !Dark(image, x, y);
  return light - reached;
}

TEST(TangramArt, EveryTargetShowsItsWholeShapeFilledAndCentred) {
  ASSERT_EQ(picPuz().size(), QSize(kPicturesWidth, kPicturesHeight));
  std::vector<QImage> seen;
  for (int level = 0; level < kLevelCount; ++level) {
    const QImage target = TargetPicture(level);
    ASSERT_EQ(target.size(), QSize(kCellSize, kCellSize));
    QRect box;
    for (int y = 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x)
        if (Dark(target, x, y)) box |= QRect(x, y, 1, 1);
    ASSERT_FALSE(box.isEmpty()) << "level " << level + 1;
    EXPECT_GE(std::max(box.width(), box.height()), kCellSize - 10) << "level " << level + 1;
    EXPECT_GE(box.left(), 2) << "level " << level + 1;
    EXPECT_LE(box.right(), kCellSize - 3) << "level " << level + 1;
    EXPECT_LE(std::abs(box.center().x() - kCellSize / 2) + std::abs(box.center().y() - kCellSize / 2), 3)
        << "level " << level + 1;
    EXPECT_EQ(EnclosedLight(target), 0) << "a seam or hole in level " << level + 1;
    for (size_t other = 0; other < seen.size(); ++other)
      EXPECT_NE(target, seen[other]) << "levels " << other + 1 << " and " << level + 1;
    seen.push_back(target);
  }
}

}  // namespace
}  // namespace tangram
