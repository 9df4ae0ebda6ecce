/*
 * Plays Minesweeper on a board of hexagons. Two arrays of equal length describe it: values_ holds
 * the mine or the count of neighbouring mines, shown_ the tile the player sees. newGame sets up
 * both, press changes only the held look, and release opens or marks a cell. safeHidden_ counts
 * the mine-free cells still closed; zero wins, while opening a mine loses. Either end clears
 * active_, and press and release then do nothing until the next newGame.
 */
#include "games/logic/minesweeper/minesweeper_hex.h"

#include <cmath>

namespace minesweeper {

HexPoint HexTileOrigin(HexCell cell) {
  return {kHexPitchX * cell.column + (cell.row % 2 == 0 ? kHexPitchX / 2 : 0), kHexPitchY * cell.row};
}

HexPoint HexBoardSize(int side) { return {kHexPitchX * side + 12, kHexPitchY * side + 9}; }

std::optional<HexCell> HexHitTest(double x, double y, int side) {
  // floor, not a plain cast, keeps points above or left of the board negative, so the range check
  // rejects them.
  const int row = static_cast<int>(std::floor((y - 3) / kHexPitchY));
  const double shifted = row % 2 == 0 ? x - kHexPitchX / 2 : x;
  const int column = static_cast<int>(std::floor(shifted / kHexPitchX));
  if (row < 0 || row >= side || column < 0 || column >= side) return std::nullopt;
  return HexCell{column, row};
}

std::vector<HexCell> HexNeighbours(HexCell cell, int side) {
  const int c = cell.column, r = cell.row;
  // Odd rows lie to the left, so their other neighbours above and below are to the left too.
  const int other = r % 2 == 1 ? c - 1 : c + 1;
  // For column 2 of row 1, other is 1, so columns 1 and 2 of rows 0 and 2 touch it. The order of
  // this list also sets the order in which cells open.
  const HexCell all[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}, {other, r - 1}, {other, r + 1}};
  std::vector<HexCell> onBoard;
  for (const HexCell& n : all)
    if (n.column >= 0 && n.column < side && n.row >= 0 && n.row < side) onBoard.push_back(n);
  return onBoard;
}

HexMinesweeper::HexMinesweeper(shell::RandomSource& random) : random_(&random) {}

Effects HexMinesweeper::newGame(int side, int mines) {
  side_ = side;
  mines_ = mines;
  const auto cells = static_cast<std::size_t>(side * side);
  values_.assign(cells, 0);
  shown_.assign(cells, kHexHidden);
  const auto draw = [this] {
    const int column = random_->below(side_);
    const int row = random_->below(side_);
    return row * side_ + column;
  };
  // Cells already mined are not free, so no two mines share one.
  const auto free = [this](int cell) { return values_[static_cast<std::size_t>(cell)] != kHexMineValue; };
  for (int k = 0; k < mines; ++k) {
    const int cell = DrawFreeCell(side * side, draw, free);
    if (cell >= 0) layMine({cell % side, cell / side});
  }
  safeHidden_ = side * side - mines;
  panel_ = Panel{mines, 0, kFacePlaying};
  active_ = true;
  pressed_.reset();
  return {};
}

// shown_ is left alone and safeHidden_ counts every safe cell as closed, so call this after
// newGame and before a cell is opened. Entries past the board are ignored.
void HexMinesweeper::setMines(const std::vector<bool>& mines) {
  values_.assign(static_cast<std::size_t>(side_ * side_), 0);
  mines_ = 0;
  for (int cell = 0; cell < side_ * side_ && cell < static_cast<int>(mines.size()); ++cell)
    if (mines[static_cast<std::size_t>(cell)]) {
      layMine({cell % side_, cell / side_});
      ++mines_;
    }
  safeHidden_ = side_ * side_ - mines_;
  panel_.flagsLeft = mines_;
}

void HexMinesweeper::layMine(HexCell cell) {
  values_[at(cell)] = kHexMineValue;
  // Mines are skipped so that their marker value is never counted up.
  for (const HexCell& n : HexNeighbours(cell, side_))
    if (values_[at(n)] != kHexMineValue) ++values_[at(n)];
}

Effects HexMinesweeper::press(Button button, double x, double y) {
  if (!active_ || button != Button::Left) return {};
  const std::optional<HexCell> cell = HexHitTest(x, y, side_);
  if (!cell) return {};
  if (shown(*cell) == kHexHidden || shown(*cell) == kHexQuestion) pressed_ = cell;
  panel_.face = kFaceHeld;
  return {};
}

Effects HexMinesweeper::release(Button button, double x, double y, bool marks) {
  if (!active_) return {};
  pressed_.reset();
  panel_.face = kFacePlaying;
  panel_.CountMove();
  const std::optional<HexCell> cell = HexHitTest(x, y, side_);
  if (!cell) return {};
  Effects effects;
  if (button == Button::Left) {
    if (shown(*cell) == kHexHidden || shown(*cell) == kHexQuestion) {
      // RevealHexCell passes over tiles that are not kHexHidden, so a question mark has to go
      // first. A flag blocks the left click.
      shown_[at(*cell)] = kHexHidden;
      RevealHexCell(*cell);
    }
  } else if (button == Button::Right) {
    effects = mark(*cell, marks);
  }
  // LoseHex clears active_, so a release that hit a mine cannot also win.
  if (active_ && safeHidden_ == 0) {
    WinHex();
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

Effects HexMinesweeper::mark(HexCell cell, bool marks) {
  std::uint8_t& tile = shown_[at(cell)];
  if (tile == kHexHidden) {
    // With no flags left the cell stays hidden and a beep is the answer.
    if (panel_.flagsLeft <= 0) return {shell::BeepEffect()};
    tile = kHexFlag;
    --panel_.flagsLeft;
  } else if (tile == kHexFlag) {
    tile = marks ? kHexQuestion : kHexHidden;
    ++panel_.flagsLeft;
  } else if (tile == kHexQuestion) {
    tile = kHexHidden;
  }
  return {};
}

// Depth first through a stack of its own; a cell is looked at as it comes off the stack, so
// the cells open in the order a recursive walk would open them.
void HexMinesweeper::RevealHexCell(HexCell start) {
  std::vector<HexCell> pending{start};
  while (!pending.empty()) {
    const HexCell cell = pending.back();
    pending.pop_back();
    // A cell can be stacked by several neighbours; this check opens it and lowers safeHidden_ just
    // once. Flagged and questioned cells stay closed too.
    if (shown(cell) != kHexHidden) continue;
    const int v = value(cell);
    // Only the clicked cell can be a mine, as neighbours are stacked only around a count of 0.
    if (v == kHexMineValue) {
      LoseHex(cell);
      return;
    }
    --safeHidden_;
    shown_[at(cell)] = static_cast<std::uint8_t>(kHexOpen0 + v);
    if (v != 0) continue;
    const std::vector<HexCell> next = HexNeighbours(cell, side_);
    // Pushed in reverse, so the first neighbour comes off first.
    pending.insert(pending.end(), next.rbegin(), next.rend());
  }
}

// Every mine not yet flagged is flagged.
void HexMinesweeper::WinHex() {
  for (std::size_t cell = 0; cell < values_.size(); ++cell)
    if (values_[cell] == kHexMineValue) shown_[cell] = kHexFlag;
  panel_.flagsLeft = 0;
  panel_.face = kFaceWon;
  active_ = false;
}

void HexMinesweeper::LoseHex(HexCell hit) {
  for (std::size_t cell = 0; cell < values_.size(); ++cell) {
    const bool mine = values_[cell] == kHexMineValue;
    if (mine && shown_[cell] != kHexFlag) shown_[cell] = kHexMine;
    if (!mine && shown_[cell] == kHexFlag) shown_[cell] = kHexWrongFlag;
  }
  panel_.face = kFaceLost;
  active_ = false;
  // Set last, because the loop has already turned this cell into a plain mine.
  shown_[at(hit)] = kHexHitMine;
}

}  // namespace minesweeper
