#include "games/tiles/common/drop_images_art.h"

#include <algorithm>

#include "shell/art/art_drop.h"

namespace tiles {
namespace {

// The drop games' sets (numbered as their "Images" menu) in the order the row takes them.
constexpr int kSetOrder[] = {0, 5, 1, 3, 2, 6, 4, 7, 8, 9};

}  // namespace

QString DropImageName(int image) {
  const int i = std::clamp(image, 0, kDropImageCount - 1);
  return shell::DropSetPictureName(kSetOrder[i / 5], i % 5);
}

}  // namespace tiles
