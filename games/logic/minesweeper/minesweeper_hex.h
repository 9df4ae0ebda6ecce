#pragma once
// Minesweeper on a board of hexagonal cells, odd rows half a cell to the left of even rows.
// The mines are laid with the new game, so the first click may hit one. A release counts a
// move; a left release opens the cell under it (a cell without mines around opens its whole
// region), a right release cycles its mark. Cells show tiles of the hex strip:
#include <cstdint>
#include <optional>
#include <vector>

#include "games/logic/minesweeper/minesweeper_panel.h"
#include "shell/core/random.h"

namespace minesweeper {

enum HexTile : std::uint8_t {
  kHexOpen0 = 0,  // kHexOpen0 + k: opened with k mines among the six neighbours
  kHexMine = 7,
  kHexHitMine = 8,
  kHexHidden = 9,
  kHexFlag = 10,
  kHexQuestion = 11,
  kHexWrongFlag = 12,
  kHexShape = 13,  // the hexagon alone
};
inline constexpr int kHexTiles = 14;
inline constexpr int kHexMineValue = 7;

// Tile geometry in pixels: 19 x 24 tiles, 18 apart across and 17 down.
inline constexpr int kHexTileWidth = 19;
inline constexpr int kHexTileHeight = 24;
inline constexpr int kHexPitchX = 18;
inline constexpr int kHexPitchY = 17;

struct HexCell {
  int column;
  int row;
  friend bool operator==(const HexCell&, const HexCell&) = default;
};
struct HexPoint {
  int x;
  int y;
};

// Where a cell's tile lies on the board (its top-left corner), and the board's size.
HexPoint HexTileOrigin(HexCell cell);
HexPoint HexBoardSize(int side);
// The cell a point of the board falls in; none outside columns and rows 0 to side - 1.
std::optional<HexCell> HexHitTest(double x, double y, int side);
// The six neighbours on the board, in the order a region opens them: left, right, above,
// below, then the two on the other side, the upper one first.
std::vector<HexCell> HexNeighbours(HexCell cell, int side);

class HexMinesweeper {
 public:
  explicit HexMinesweeper(shell::RandomSource& random = shell::SharedRandom());

  // PlaceMinesHex: a cleared board of hidden cells with its mines laid.
  Effects newGame(int side, int mines);

  Effects press(Button button, double x, double y);
  Effects release(Button button, double x, double y, bool marks);

  int side() const { return side_; }
  int mines() const { return mines_; }
  const Panel& panel() const { return panel_; }
  bool active() const { return active_; }
  int safeHidden() const { return safeHidden_; }
  // 0 to 6 mines around, or kHexMineValue.
  int value(HexCell cell) const { return values_[at(cell)]; }
  int shown(HexCell cell) const { return shown_[at(cell)]; }
  std::optional<HexCell> pressedCell() const { return pressed_; }

  // Lays the mines by hand, in reading order, with the values round them.
  void setMines(const std::vector<bool>& mines);

 private:
  void layMine(HexCell cell);
  void RevealHexCell(HexCell cell);
  void WinHex();
  void LoseHex(HexCell hit);
  Effects mark(HexCell cell, bool marks);
  std::size_t at(HexCell cell) const { return static_cast<std::size_t>(cell.row * side_ + cell.column); }

  shell::RandomSource* random_;
  int side_ = 0;
  int mines_ = 0;
  std::vector<std::uint8_t> values_;
  std::vector<std::uint8_t> shown_;
  Panel panel_;
  int safeHidden_ = 0;
  bool active_ = false;
  std::optional<HexCell> pressed_;
};

}  // namespace minesweeper
