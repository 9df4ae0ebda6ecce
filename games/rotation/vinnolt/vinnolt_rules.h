#pragma once
// Vinnolt: a 10 x 10 grid filled one piece at a time, each new piece three cells from the last
// along a row or a column or two along a diagonal, so that the possible cells lie on a ring
// around it. The first piece falls at random; the game ends when the ring holds no free cell,
// scored by the pieces placed. A right-button press on a possible cell shows, while held,
// where the game could go on from there.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <vector>

namespace vinnolt {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kPiece = 1;
inline constexpr int kTarget = 2;  // possible next cell, or reachable from the previewed one
inline constexpr int kFree = 3;
inline constexpr int kNoCell = -100;

enum class Button { Left, Right, Other };

// The cells on the ring around a cell that lie on the grid, pieces or not.
std::vector<int> RingAround(int cell);

struct Grid {
  std::array<int, kCells> cellState{};
  std::array<bool, kCells> enabled{};  // only enabled cells take presses
  int lastCell = kNoCell;
  int placedCount = 0;
};

class VinnoltGame {
 public:
  VinnoltGame();

  const Grid& grid() const { return grid_; }
  int cellState(int cell) const { return grid_.cellState[std::size_t(cell)]; }
  bool enabled(int cell) const { return grid_.enabled[std::size_t(cell)]; }
  int placedCount() const { return grid_.placedCount; }
  bool previewShown() const { return previewShown_; }

  // An empty grid and the first piece at random; the caption cleared.
  Effects NewVinnoltGame(shell::RandomSource& random);
  // A press on a cell: the left button places a piece, the right one previews. Presses on cells
  // that are not enabled never arrive.
  Effects MouseDown(int cell, Button button);
  // The right button let go after a preview: the real possible cells come back.
  Effects MouseUp(Button button);

  Grid& gridForTests() { return grid_; }

 private:
  void ShowTargets(int cell, bool preview);
  void ClearTargets();
  void SetAllEnabled(bool on);
  Effects CheckVinnoltOver();

  Grid grid_;
  bool previewShown_ = false;
};

}  // namespace vinnolt
