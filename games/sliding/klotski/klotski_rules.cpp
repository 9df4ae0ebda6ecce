#include "games/sliding/klotski/klotski_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace klotski {

KlotskiGame::KlotskiGame(shell::RandomSource& random, const std::vector<LevelRows>& levels)
    : random_(&random), levelData_(&levels) {}

Effects KlotskiGame::BuildLevel(int index) {
  curLevel_ = std::clamp(index, 0, std::max(levelCount() - 1, 0));
  Effects effects{shell::CaptionEffect("L " + std::to_string(curLevel_ + 1))};
  gameActive_ = false;
  boardReady_ = false;
  dragging_ = false;
  board_ = KlotskiBoard();
  // A level that is refused leaves the board empty and deaf to the mouse.
  if (curLevel_ >= levelCount()) return effects;
  const std::optional<LevelLayout> layout = ReadLevel((*levelData_)[static_cast<std::size_t>(curLevel_)]);
  if (!layout) return effects;
  board_ = KlotskiBoard(*layout);
  start_ = board_;
  SizeBoard(roomWidth_, roomHeight_);
  gameActive_ = true;
  boardReady_ = true;
  return effects;
}

Effects KlotskiGame::goToLevel(int index) { return BuildLevel(index); }

Effects KlotskiGame::nextLevel() { return BuildLevel(curLevel_ + 1 > levelCount() - 1 ? 0 : curLevel_ + 1); }

Effects KlotskiGame::randomLevel() { return BuildLevel(random_->below(levelCount())); }

void KlotskiGame::SizeBoard(int roomWidth, int roomHeight) {
  roomWidth_ = roomWidth;
  roomHeight_ = roomHeight;
  if (roomWidth <= 0 || roomHeight <= 0 || board_.boardCols() <= 0 || board_.boardRows() <= 0) return;
  // nearbyint rounds halves to even.
  int cellWidth = static_cast<int>(std::nearbyint(static_cast<double>(roomWidth) / board_.boardCols()));
  int cellHeight = static_cast<int>(std::nearbyint(static_cast<double>(roomHeight) / board_.boardRows()));
  if (cellWidth < 10 || cellHeight < 10) cellWidth = cellHeight = 10;
  cellSize_ = std::min(cellWidth, cellHeight);
  faceSize_ = cellSize_ * 8 / 10;
}

std::optional<CellPos> KlotskiGame::PixelToCell(double x, double y) const {
  if (!(x > 0 && x < boardWidth() - 1 && y > 0 && y < boardHeight() - 1)) return std::nullopt;
  return CellPos{static_cast<int>(x) / cellSize_, static_cast<int>(y) / cellSize_};
}

Effects KlotskiGame::mouseDown(double x, double y) {
  changed_ = false;
  if (!gameActive_) return {};
  dragGroup_ = 0;
  dragging_ = false;
  const std::optional<CellPos> at = PixelToCell(x, y);
  if (!at) return {};
  const auto [kind, group] = board_.GetCell(at->column, at->row);
  if (kind == kMaster || kind == kGreen) {
    dragging_ = true;
    dragGroup_ = group;
    anchorX_ = x;
    anchorY_ = y;
  } else if (kind == kBarrier) {
    changed_ = board_.RemoveBarrier(group);
  }
  return {};
}

bool KlotskiGame::TryStep(Direction direction) {
  if (!board_.CanStep(dragGroup_, direction)) return false;
  board_.MoveGroup(dragGroup_, direction);
  changed_ = true;
  return true;
}

Effects KlotskiGame::mouseMove(bool leftOnly, double x, double y) {
  changed_ = false;
  if (!leftOnly || !gameActive_ || !dragging_ || x < 0 || y < 0 || x > boardWidth() || y > boardHeight()) return {};
  // The pointer stays where the player holds it, so the anchor follows it a cell at a time;
  // a step waits until the pointer is more than half a cell from the anchor, so that the
  // anchor's jump never leaves the pointer far enough behind to step straight back.
  const double dx = std::nearbyint(std::fabs(anchorX_ - x));
  const double dy = std::nearbyint(std::fabs(anchorY_ - y));
  if (2 * dx > cellSize_ && TryStep(x > anchorX_ ? kRight : kLeft)) anchorX_ += x > anchorX_ ? cellSize_ : -cellSize_;
  if (2 * dy > cellSize_ && TryStep(y > anchorY_ ? kDown : kUp)) anchorY_ += y > anchorY_ ? cellSize_ : -cellSize_;
  if (!changed_ || !board_.IsSolved()) return {};
  gameActive_ = false;
  dragging_ = false;
  return {shell::CaptionEffect("L " + std::to_string(curLevel_ + 1) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace klotski
