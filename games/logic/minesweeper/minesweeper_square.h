#pragma once
// Minesweeper on a square board of 16-pixel cells. The mines are laid at the first left
// click, never on the clicked cell; a press counts a move; a left release opens the cell
// under it (a cell without mines around opens its whole region), a right release cycles its
// mark. The board keeps what each cell shows, as its window draws it.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/logic/minesweeper/minesweeper_panel.h"
#include "shell/core/random.h"

namespace minesweeper {

inline constexpr int kSquareCell = 16;

enum CellState : std::uint8_t { kHidden = 0, kFlag = 1, kQuestion = 2, kOpened = 3 };

// What a square cell shows: an opened cell with 0 to 8 mines around, or one of the others.
enum class SquareTile : std::uint8_t {
  Open0 = 0,  // Open0 + k: opened with k mines around
  Hidden = 9,
  Flag,
  Question,
  WrongFlag,  // a flag that stood on no mine, after a loss
  Mine,       // a mine left unflagged, after a loss
  HitMine,    // the mine that was opened
};
constexpr SquareTile OpenTile(int around) { return static_cast<SquareTile>(around); }

struct SquareCell {
  int row;
  int column;
  friend bool operator==(const SquareCell&, const SquareCell&) = default;
};

class SquareMinesweeper {
 public:
  explicit SquareMinesweeper(shell::RandomSource& random = shell::SharedRandom());

  Effects NewSquareGame(int side, int mines);

  // The mouse on the board, in its pixels.
  Effects press(Button button, double x, double y);
  Effects release(Button button, double x, double y, bool marks);

  int side() const { return side_; }
  int mines() const { return mines_; }
  const Panel& panel() const { return panel_; }
  bool enabled() const { return enabled_; }
  bool minesPlaced() const { return minesPlaced_; }
  int openedCount() const { return opened_; }
  int safeTotal() const { return safeTotal_; }
  bool mine(int row, int column) const { return mineMap_[at(row, column)]; }
  CellState state(int row, int column) const { return states_[at(row, column)]; }
  SquareTile shown(int row, int column) const { return shown_[at(row, column)]; }
  // The hidden cell drawn pressed while the left button is held on it.
  std::optional<SquareCell> pressedCell() const { return pressed_; }
  // -1 on a mine, else the mines in the 3 x 3 block round the cell.
  int MinesAround(int row, int column) const;

  // Lays the mines by hand, in reading order, as after the first click.
  void setMines(const std::vector<bool>& mines);

 private:
  void PlaceMinesSquare(int row, int column);
  Effects RevealSquareCell(int row, int column);
  void FloodRevealSquare(int row, int column);
  void countOpened();
  Effects MarkSquareCell(int row, int column, bool marks);
  void WinSquare();
  void LoseSquare(int row, int column);
  bool onBoard(int row, int column) const { return row >= 0 && row < side_ && column >= 0 && column < side_; }
  std::size_t at(int row, int column) const { return static_cast<std::size_t>(row * side_ + column); }

  shell::RandomSource* random_;
  int side_ = 0;
  int mines_ = 0;
  std::vector<bool> mineMap_;
  std::vector<CellState> states_;
  std::vector<SquareTile> shown_;
  Panel panel_;
  int opened_ = 0;
  int safeTotal_ = 0;
  bool minesPlaced_ = false;
  bool enabled_ = false;
  std::optional<SquareCell> pressed_;
};

}  // namespace minesweeper
