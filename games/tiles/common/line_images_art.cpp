#include "games/tiles/common/line_images_art.h"

#include <algorithm>

#include "shell/art/art_drop.h"

namespace tiles {
namespace {

// The drop games' sets, by their place in the "Images" menu, in the order the images take.
constexpr int kSets[] = {0, 5, 1, 3, 2, 6, 4, 7, 8, 9};

}  // namespace

QString LineImageName(int image) {
  const int i = std::clamp(image, 0, kLineImages - 1);
  return shell::DropSetPictureName(kSets[i / 5], i % 5);
}

QString TenKindsImageName(int kind) {
  const int k = std::clamp(kind, 1, 10);
  return LineImageName(k <= 5 ? k - 1 : 15 + k - 6);
}

}  // namespace tiles
