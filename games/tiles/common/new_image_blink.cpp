#include "games/tiles/common/new_image_blink.h"

#include <algorithm>

namespace tiles {
namespace {

// With one empty cell in a hundred a draw finds it within this many tries all but never; if
// it still has not, the first empty cell from the last draw on is taken.
constexpr int kMostDraws = 10000;

int DrawEmptyCell(std::span<const std::int16_t> board, shell::RandomSource& random) {
  const int cells = static_cast<int>(board.size());
  int cell = 0;
  for (int tries = 0; tries < kMostDraws; ++tries) {
    cell = random.below(cells);
    if (board[cell] == 0) return cell;
  }
  for (int look = 0; look < cells; ++look)
    if (board[(cell + look) % cells] == 0) return (cell + look) % cells;
  return -1;
}

}  // namespace

std::vector<NewImage> RefillEmptyCells(std::span<std::int16_t> board, int kinds, shell::RandomSource& random,
                                       int most) {
  auto empty = std::count(board.begin(), board.end(), std::int16_t{0});
  if (most >= 0) empty = std::min<decltype(empty)>(empty, most);
  std::vector<NewImage> placed;
  placed.reserve(static_cast<std::size_t>(empty));
  for (auto n = empty; n > 0; --n) {
    const int cell = DrawEmptyCell(board, random);
    if (cell < 0) break;
    const auto kind = static_cast<std::int16_t>(random.below(kinds) + 1);
    board[cell] = kind;
    placed.push_back({cell, kind});
  }
  return placed;
}

void NewImageBlink::start(std::vector<NewImage> images) {
  images_ = std::move(images);
  look_ = images_.empty() ? kLooks : 0;
}

void NewImageBlink::step() {
  if (running()) ++look_;
}

std::int16_t NewImageBlink::blinkingKind(int cell) const {
  if (!running()) return 0;
  for (const NewImage& image : images_)
    if (image.cell == cell) return image.kind;
  return 0;
}

}  // namespace tiles
