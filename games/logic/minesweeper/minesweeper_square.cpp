/*
 * Plays one square game from the first click to win or loss. A press counts the move and marks the
 * held cell; the release then opens or marks a cell, laying the mines before the first opening.
 * Three vectors in reading order hold the mines, the cell states and the tiles to show, and each
 * is indexed through at(). Opening counts safe cells towards the win, and both endings clear
 * enabled_, so later mouse events do nothing until NewSquareGame.
 */
#include "games/logic/minesweeper/minesweeper_square.h"

#include <cmath>

#include "shell/core/rounding.h"

namespace minesweeper {

SquareMinesweeper::SquareMinesweeper(shell::RandomSource& random) : random_(&random) {}

Effects SquareMinesweeper::NewSquareGame(int side, int mines) {
  side_ = side;
  mines_ = mines;
  const auto cells = static_cast<std::size_t>(side * side);
  mineMap_.assign(cells, false);
  states_.assign(cells, kHidden);
  shown_.assign(cells, SquareTile::Hidden);
  panel_ = Panel{mines, 0, kFacePlaying};
  opened_ = 0;
  safeTotal_ = side * side - mines;
  minesPlaced_ = false;
  enabled_ = true;
  pressed_.reset();
  return {};
}

void SquareMinesweeper::setMines(const std::vector<bool>& mines) {
  mineMap_ = mines;
  // A short list is filled up with free cells and a long one cut, so the map matches states_ and
  // shown_.
  mineMap_.resize(static_cast<std::size_t>(side_ * side_), false);
  mines_ = 0;
  for (bool m : mineMap_) mines_ += m ? 1 : 0;
  panel_.flagsLeft = mines_;
  safeTotal_ = side_ * side_ - mines_;
  // Keeps the first left release from drawing random mines on top of these.
  minesPlaced_ = true;
}

// Rows and columns are drawn rounded from [0, n - 1], so the edge lines come up half as often.
void SquareMinesweeper::PlaceMinesSquare(int row, int column) {
  const int clicked = static_cast<int>(at(row, column));
  const auto draw = [this] {
    const int r = shell::Round(static_cast<double>(random_->rnd()) * (side_ - 1));
    const int c = shell::Round(static_cast<double>(random_->rnd()) * (side_ - 1));
    return r * side_ + c;
  };
  const auto free = [this, clicked](int cell) {
    return cell != clicked && !mineMap_[static_cast<std::size_t>(cell)];
  };
  // Each mine is on the map before the next is drawn, so no two share a cell.
  for (int k = 0; k < mines_; ++k) {
    const int cell = DrawFreeCell(side_ * side_, draw, free);
    if (cell >= 0) mineMap_[static_cast<std::size_t>(cell)] = true;
  }
}

int SquareMinesweeper::MinesAround(int row, int column) const {
  if (mine(row, column)) return -1;
  int count = 0;
  // The block includes the cell itself, which adds nothing since a mine has already returned -1.
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = column - 1; c <= column + 1; ++c)
      if (onBoard(r, c) && mine(r, c)) ++count;
  return count;
}

Effects SquareMinesweeper::press(Button button, double x, double y) {
  if (!enabled_) return {};
  // Counted before the button is looked at, so a right press is a move too.
  panel_.CountMove();
  if (button != Button::Left) return {};
  panel_.face = kFaceHeld;
  // Floor takes y = -3 to row -1, off the board; a plain cast would give row 0.
  const int row = static_cast<int>(std::floor(y / kSquareCell));
  const int column = static_cast<int>(std::floor(x / kSquareCell));
  if (onBoard(row, column) && state(row, column) == kHidden) pressed_ = SquareCell{row, column};
  return {};
}

Effects SquareMinesweeper::release(Button button, double x, double y, bool marks) {
  if (!enabled_) return {};
  pressed_.reset();
  panel_.face = kFacePlaying;
  const int last = kSquareCell * side_ - 1;
  // Negative points must leave before the casts below, which round towards zero. On a side of 8
  // the last pixel is 127.
  if (x < 0 || y < 0 || x > last || y > last) return {};
  const int row = static_cast<int>(y / kSquareCell);
  const int column = static_cast<int>(x / kSquareCell);
  if (button == Button::Left) return RevealSquareCell(row, column);
  if (button == Button::Right) return MarkSquareCell(row, column, marks);
  return {};
}

Effects SquareMinesweeper::RevealSquareCell(int row, int column) {
  // The mines must be laid before MinesAround looks at the cell.
  if (!minesPlaced_) {
    PlaceMinesSquare(row, column);
    minesPlaced_ = true;
  }
  const CellState was = state(row, column);
  // Flagged and opened cells ignore the click; a question mark does not protect its cell.
  if (was != kFlag && was != kOpened) {
    // Set before the flood, which then passes over its own starting cell.
    states_[at(row, column)] = kOpened;
    const int around = MinesAround(row, column);
    if (around != -1) countOpened();
    if (around == 0) FloodRevealSquare(row, column);
    if (around == -1) LoseSquare(row, column);
    shown_[at(row, column)] = around == -1 ? SquareTile::HitMine : OpenTile(around);
  }
  // release has just set the playing face, so a won face here means this click opened the last
  // safe cell, directly or through the flood.
  if (panel_.face == kFaceWon) return {shell::WaitingSoundEffect(shell::SND_OVATION)};
  return {};
}

void SquareMinesweeper::countOpened() {
  ++opened_;
  if (opened_ == safeTotal_) WinSquare();
}

// Depth first, as a walk through the 3 x 3 blocks with a stack of its own: each frame holds
// a cell and the next of its nine neighbours to look at, rows top to bottom, cells left to right.
void SquareMinesweeper::FloodRevealSquare(int row, int column) {
  // Keeping the frames in a vector spares the call stack, as a region can cover much of the board.
  struct Frame {
    int row, column, next;
  };
  std::vector<Frame> frames{{row, column, 0}};
  while (!frames.empty()) {
    // A copy, since push_back below may move the frames in memory.
    const Frame frame = frames.back();
    if (frame.next == 9) {
      frames.pop_back();
      continue;
    }
    ++frames.back().next;
    // With next = 5, the row offset is -1 + 1 = 0 and the column offset -1 + 2 = 1: the cell to
    // the right.
    const int r = frame.row - 1 + frame.next / 3;
    const int c = frame.column - 1 + frame.next % 3;
    // Flagged and questioned cells stay closed and stop the region there.
    if (!onBoard(r, c) || state(r, c) != kHidden) continue;
    states_[at(r, c)] = kOpened;
    countOpened();
    const int around = MinesAround(r, c);
    // Never -1 here: the walk only opens neighbours of cells with no mines around.
    shown_[at(r, c)] = OpenTile(around);
    if (around == 0) frames.push_back({r, c, 0});
  }
}

Effects SquareMinesweeper::MarkSquareCell(int row, int column, bool marks) {
  const std::size_t cell = at(row, column);
  switch (states_[cell]) {
    case kHidden:
      // With no flags left the cell stays hidden, so it cannot reach the question mark either.
      if (panel_.flagsLeft <= 0) return {shell::BeepEffect()};
      states_[cell] = kFlag;
      --panel_.flagsLeft;
      break;
    case kFlag:
      states_[cell] = marks ? kQuestion : kHidden;
      ++panel_.flagsLeft;
      break;
    case kQuestion:
      states_[cell] = kHidden;
      break;
    case kOpened:
      return {};
  }
  // Indexed by CellState 0 to 2; an opened cell has returned above.
  static constexpr SquareTile kMarkTiles[] = {SquareTile::Hidden, SquareTile::Flag, SquareTile::Question};
  shown_[cell] = kMarkTiles[states_[cell]];
  return {};
}

void SquareMinesweeper::WinSquare() {
  enabled_ = false;
  panel_.face = kFaceWon;
  // A flagged cell cannot be opened, so at a win the flags stand on mines only, and none left
  // means all mines have one. Only the tiles change here, not the states.
  if (panel_.flagsLeft > 0)
    for (std::size_t cell = 0; cell < mineMap_.size(); ++cell)
      if (mineMap_[cell] && states_[cell] != kFlag) shown_[cell] = SquareTile::Flag;
  panel_.flagsLeft = 0;
}

void SquareMinesweeper::LoseSquare(int row, int column) {
  for (std::size_t cell = 0; cell < mineMap_.size(); ++cell) {
    // Flags on real mines keep their tile.
    if (mineMap_[cell] && states_[cell] != kFlag) shown_[cell] = SquareTile::Mine;
    if (!mineMap_[cell] && states_[cell] == kFlag) shown_[cell] = SquareTile::WrongFlag;
  }
  enabled_ = false;
  panel_.face = kFaceLost;
  // After the loop, which gives the opened mine the plain mine tile as well.
  shown_[at(row, column)] = SquareTile::HitMine;
}

}  // namespace minesweeper
