/*
 * Plays Corlith on two parallel arrays, one for what a cell shows and one for what it does in
 * play, which set writes together. Laying out a level ends by clicking the white piece's cell
 * internally, which begins the line. Each accepted click then moves the white piece, kills the
 * cell it left and adds to the history that undo walks back.
 */
#include "games/levels/corlith/corlith_rules.h"

#include <algorithm>

namespace corlith {

std::vector<int> NeighboursOf(int n) {
  std::vector<int> cells;
  // Cell 0 has the neighbours 10 and 1, cell 99 has 89 and 98.
  for (int d : {-kSide, kSide, -1, 1})
    if (n + d >= 0 && n + d < kCellCount) cells.push_back(n + d);
  return cells;
}

bool Adjacent(int a, int b) { return a - b == kSide || b - a == kSide || a - b == 1 || b - a == 1; }

const shell::LevelVariant& CorlithLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Corlith); }

CorlithGame::CorlithGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(CorlithLevelVariant(), random), levels_(levels) {}

void CorlithGame::set(int n, CellType type, CellState state) {
  cellType_[static_cast<std::size_t>(n)] = type;
  cellState_[static_cast<std::size_t>(n)] = state;
}

void CorlithGame::layOut(int level) {
  eaten_ = 0;
  // Has to be false before the internal click below: no cell is white yet, so checkAdjacent leaves
  // it alone, and a true value would block the start.
  notAdjacent_ = false;
  history_.clear();
  undoEnabled_ = false;
  cellType_.fill(kOutside);
  cellState_.fill(kOff);
  levelCells_ = levels_[static_cast<std::size_t>(level - 1)];
  for (std::size_t k = 0; k < levelCells_.size(); ++k) {
    const int n = levelCells_[k];
    if (n >= 0 && n < kCellCount) set(n, k == 0 ? kWhitePiece : kBlackPiece, k == 0 ? kStart : kBlack);
  }
  if (!levelCells_.empty() && levelCells_.front() >= 0 && levelCells_.front() < kCellCount)
    cellClick(levelCells_.front());  // selects the white piece
  ++changes_;
}

void CorlithGame::checkAdjacent(int n) {
  for (int cell : levelCells_)
    if (cell >= 0 && cell < kCellCount && state(cell) == kWhite) notAdjacent_ = !Adjacent(n, cell);
}

void CorlithGame::occupy(int n) {
  set(n, kWhitePiece, kWhite);
  // The previous white cell is found among the neighbours, so n must lie next to it; otherwise two
  // white pieces would remain. cellClick ensures this.
  for (int m : NeighboursOf(n))
    if (state(m) == kStart || state(m) == kWhite) set(m, kDead, kLeft);
  history_.push_back(n);
}

Effects CorlithGame::cellClick(int n) {
  // Comes before the tests, so even a click that is refused enables "Undo".
  if (!history_.empty()) undoEnabled_ = true;
  checkAdjacent(n);
  if (notAdjacent_) return {};
  if (state(n) == kStart) {
    occupy(n);
    notAdjacent_ = true;
    return {};
  }
  if (state(n) != kBlack) return {};
  occupy(n);
  Effects effects = {shell::SoundEffect(shell::SND_CLICK)};
  // The first entry is the white piece, so a level of 12 cells is solved at the 11th eat. Setting
  // the count back to 0 also makes undo() refuse from then on.
  if (++eaten_ == static_cast<int>(levelCells_.size()) - 1) {
    eaten_ = 0;
    undoEnabled_ = false;
    const Effects solved = solvedEnd();
    effects.insert(effects.end(), solved.begin(), solved.end());
  }
  return effects;
}

Effects CorlithGame::click(int n) {
  // Cells outside the level are disabled and take no clicks.
  if (ended() || n < 0 || n >= kCellCount || state(n) == kOff) return {};
  Effects effects = cellClick(n);
  // Counted for refused clicks too, since those can still have enabled "Undo".
  ++changes_;
  return effects;
}

Effects CorlithGame::undo() {
  if (history_.size() <= 2) undoEnabled_ = false;
  if (eaten_ == 0 || history_.size() < 2) return {};
  // With history 44, 45, 55 cell 55 turns black again and 45 white. The next call finds two
  // entries, disables "Undo" and returns the white piece to 44, which stays in the history.
  const int c = history_.back(), p = history_[history_.size() - 2];
  set(c, kBlackPiece, kBlack);
  set(p, kWhitePiece, kWhite);
  history_.pop_back();
  --eaten_;
  notAdjacent_ = false;
  ++changes_;
  return {};
}

}  // namespace corlith
