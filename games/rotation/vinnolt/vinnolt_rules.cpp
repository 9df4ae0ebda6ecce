/*
 * Runs the placing game on one Grid, where cellState says what is shown and enabled says what may
 * be pressed. A left press places a piece, closes the whole grid, reopens the free cells of the
 * new ring and then tests for the end. A preview repaints the targets only, and letting go
 * rebuilds them from lastCell.
 */
#include "games/rotation/vinnolt/vinnolt_rules.h"

#include <algorithm>
#include <string>

namespace vinnolt {
namespace {

struct Step {
  int rows, columns;
};
// Three along a line, two along a diagonal.
constexpr Step kRing[] = {{0, -3}, {0, 3}, {-3, 0}, {3, 0}, {-2, -2}, {2, 2}, {-2, 2}, {2, -2}};

}  // namespace

std::vector<int> RingAround(int cell) {
  std::vector<int> ring;
  const int row = cell / kSide, column = cell % kSide;
  for (const Step& step : kRing) {
    // Row and column are tested apart because a cell number alone would wrap: cell 9 plus three
    // columns would give 12, in the next row. Corner cell 0 keeps only 3, 30 and 22.
    const int r = row + step.rows, c = column + step.columns;
    if (r >= 0 && r < kSide && c >= 0 && c < kSide) ring.push_back(r * kSide + c);
  }
  return ring;
}

VinnoltGame::VinnoltGame() { grid_.cellState.fill(kFree); }

Effects VinnoltGame::NewVinnoltGame(shell::RandomSource& random) {
  grid_ = Grid{};
  grid_.cellState.fill(kFree);
  previewShown_ = false;
  // Every cell must be open here, or MouseDown could turn down the random first piece.
  SetAllEnabled(true);
  Effects effects{shell::CaptionEffect("")};
  for (const auto& e : MouseDown(random.below(kCells), Button::Left)) effects.push_back(e);
  return effects;
}

Effects VinnoltGame::MouseDown(int cell, Button button) {
  if (cell < 0 || cell >= kCells || !grid_.enabled[std::size_t(cell)] || button == Button::Other) return {};
  if (button == Button::Right) {
    if (grid_.lastCell == kNoCell) return {};
    // The preview leaves enabled alone, so the cells open to a press are still those around the
    // last piece.
    ShowTargets(cell, true);
    previewShown_ = true;
    return {};
  }
  Effects effects;
  grid_.lastCell = cell;
  ++grid_.placedCount;
  // Closes the cells of the previous ring; ShowTargets below opens those of the new one.
  SetAllEnabled(false);
  grid_.cellState[std::size_t(cell)] = kPiece;
  if (grid_.placedCount > 1) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  ShowTargets(cell, false);
  previewShown_ = false;
  for (int i = 0; i < kCells; ++i)
    if (grid_.cellState[std::size_t(i)] == kPiece) grid_.enabled[std::size_t(i)] = false;
  for (const auto& e : CheckVinnoltOver()) effects.push_back(e);
  return effects;
}

Effects VinnoltGame::MouseUp(Button button) {
  if (button != Button::Right || !previewShown_) return {};
  previewShown_ = false;
  if (grid_.lastCell != kNoCell) ShowTargets(grid_.lastCell, false);
  return {};
}

void VinnoltGame::ShowTargets(int cell, bool preview) {
  // Old targets go first, so just one ring is marked at a time.
  ClearTargets();
  for (int target : RingAround(cell)) {
    if (grid_.cellState[std::size_t(target)] == kPiece) continue;
    grid_.cellState[std::size_t(target)] = kTarget;
    if (!preview) grid_.enabled[std::size_t(target)] = true;
  }
}

void VinnoltGame::ClearTargets() {
  for (int& state : grid_.cellState)
    if (state == kTarget) state = kFree;
}

void VinnoltGame::SetAllEnabled(bool on) { grid_.enabled.fill(on); }

Effects VinnoltGame::CheckVinnoltOver() {
  // Relies on ShowTargets having marked the new ring already; no target left means no move left.
  const bool ringEmpty = std::none_of(grid_.cellState.begin(), grid_.cellState.end(), [](int s) { return s == kTarget; });
  if (!ringEmpty && grid_.placedCount < kCells) return {};
  SetAllEnabled(false);
  return {shell::WaitingSoundEffect(shell::SND_OVER),
          shell::CaptionEffect("S " + std::to_string(grid_.placedCount) + " - Game Over")};
}

}  // namespace vinnolt
