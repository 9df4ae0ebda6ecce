/*
 * Runs the sliding-tile puzzle: dealing a solvable board, sliding tiles on a click and playing a
 * solution step by step as hints. A cell is solved when it holds its own index, with the blank
 * last. newGame() shows the solved order, and pressContinue() deals and opens the board to clicks.
 * gameState_ is 1 in play, 3 while a planned solution is being played, and 0 after a reset, a win
 * or the plan's end. blankRow_ and blankCol_ have to match the blank's place in cells_, which
 * moveBlank() sees to.
 */
#include "games/sliding/fifteen/fifteen_rules.h"

#include <numeric>

namespace fifteen {

FifteenGame::FifteenGame(shell::RandomSource& random) : random_(&random) { setSolvedOrder(); }

bool FifteenGame::solved() const {
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
    if (cells_[static_cast<std::size_t>(i)] != i) return false;
  return true;
}

Effects FifteenGame::newGame() {
  resetGame();
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

void FifteenGame::resetGame() {
  setSolvedOrder();
  gameState_ = 0;
  hintMoves_.clear();
}

void FifteenGame::setSolvedOrder() {
  hintEnabled_ = false;
  blankCol_ = boardSize_ - 1;
  blankRow_ = boardSize_ - 1;
  cells_.assign(static_cast<std::size_t>(boardSize_ * boardSize_), 0);
  std::iota(cells_.begin(), cells_.end(), 0);
}

void FifteenGame::setBoardSize(int side) {
  // The size can change just while Continue is shown, before a deal; otherwise the call leaves the
  // board as it is.
  if (!continueShown_ || side < kSmallestSide || side > kLargestSide) return;
  boardSize_ = side;
  setSolvedOrder();
  gameState_ = 0;
  hintMoves_.clear();
  boardEnabled_ = false;
}

Effects FifteenGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  dealBoard();
  hintEnabled_ = true;
  boardEnabled_ = true;
  return checkSolved();
}

void FifteenGame::dealBoard() {
  const int count = boardSize_ * boardSize_;
  std::vector<int> pool(static_cast<std::size_t>(count));
  std::iota(pool.begin(), pool.end(), 0);
  // Two tiles go in as -1 placeholders, so that fixParity() can decide which of their cells gets
  // which tile.
  pool[static_cast<std::size_t>(count - 2)] = -1;
  pool[static_cast<std::size_t>(count - 3)] = -1;
  for (int cell = 0; cell < count; ++cell) {
    const auto k = static_cast<std::size_t>(random_->below(static_cast<double>(pool.size())));
    cells_[static_cast<std::size_t>(cell)] = pool[k];
    if (pool[k] == blankValue()) {
      blankRow_ = cell / boardSize_;
      blankCol_ = cell % boardSize_;
    }
    pool[k] = pool.back();
    pool.pop_back();
  }
  gameState_ = 1;
  hintMoves_.clear();
  fixParity();
}

void FifteenGame::fixParity() {
  const int count = boardSize_ * boardSize_;
  int held[2] = {-1, -1};
  for (int cell = 0, found = 0; cell < count && found < 2; ++cell)
    if (cells_[static_cast<std::size_t>(cell)] == -1) held[found++] = cell;
  cells_[static_cast<std::size_t>(held[0])] = count - 2;
  cells_[static_cast<std::size_t>(held[1])] = count - 3;
  // Each blank step swaps two values and changes the blank's distance from its corner by one, so
  // inversions plus distance keep their parity. The solved order gives 0, so an odd sum cannot be
  // solved, and swapping the two held tiles makes it even. With side 4, a solved order except for
  // 14 before 13 gives 0 + 1, so the two are swapped.
  int sum = (boardSize_ - 1 - blankCol_) + (boardSize_ - 1 - blankRow_);
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (cells_[static_cast<std::size_t>(i)] > cells_[static_cast<std::size_t>(j)]) ++sum;
  if (sum % 2 != 0) std::swap(cells_[static_cast<std::size_t>(held[0])], cells_[static_cast<std::size_t>(held[1])]);
}

// The side is not taken from values: they have to fill a board of the current boardSize_ and
// include the blank.
void FifteenGame::setPosition(const std::vector<int>& values) {
  cells_ = values;
  const int blank = findValue(blankValue());
  blankRow_ = blank / boardSize_;
  blankCol_ = blank % boardSize_;
  continueShown_ = false;
  hintEnabled_ = true;
  boardEnabled_ = true;
  gameState_ = 1;
  hintMoves_.clear();
}

bool FifteenGame::moveBlank(int step) {
  const int row = blankRow_ + (step == kUp ? -1 : step == kDown ? 1 : 0);
  const int col = blankCol_ + (step == kLeft ? -1 : step == kRight ? 1 : 0);
  if (row < 0 || row >= boardSize_ || col < 0 || col >= boardSize_) return false;
  std::swap(cells_[static_cast<std::size_t>(row * boardSize_ + col)],
            cells_[static_cast<std::size_t>(blankRow_ * boardSize_ + blankCol_)]);
  blankRow_ = row;
  blankCol_ = col;
  return true;
}

Effects FifteenGame::click(int cell) {
  if (continueShown_ || !boardEnabled_ || cell < 0 || cell >= boardSize_ * boardSize_) return {};
  return slideTiles(cell / boardSize_, cell % boardSize_);
}

Effects FifteenGame::slideTiles(int row, int col) {
  if (row == blankRow_ && col == blankCol_) return {};
  Effects effects;
  // One click can move a run of tiles: with the blank in row 3, a click on row 1 of its column
  // walks the blank up twice and shifts two tiles down.
  if (blankCol_ == col) {
    while (blankRow_ < row) moveBlank(kDown);
    while (blankRow_ > row) moveBlank(kUp);
    effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  } else if (blankRow_ == row) {
    while (blankCol_ < col) moveBlank(kRight);
    while (blankCol_ > col) moveBlank(kLeft);
    effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  } else {
    return {};
  }
  // A move by hand no longer fits the stored plan, so the plan is dropped and the next hint makes
  // a new one.
  if (gameState_ == 3) {
    gameState_ = 1;
    hintMoves_.clear();
  }
  if (gameState_ == 1) {
    const Effects end = checkSolved();
    effects.insert(effects.end(), end.begin(), end.end());
  }
  return effects;
}

Effects FifteenGame::checkSolved() {
  if (!solved()) return {};
  boardEnabled_ = false;
  hintEnabled_ = false;
  gameState_ = 0;
  hintMoves_.clear();
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

void FifteenGame::recordMoves(std::initializer_list<int> steps) {
  for (const int step : steps) {
    // A step off the board would be a fault of the plan: it is left out and remembered.
    if (!moveBlank(step)) {
      planLeftTheBoard_ = true;
      continue;
    }
    // The step is already made on the board; if it undoes the one before, both leave the plan.
    // This relies on opposite directions having codes that add up to 3.
    if (!hintMoves_.empty() && hintMoves_.back() + step == 3) hintMoves_.pop_back();
    else hintMoves_.push_back(step);
  }
}

int FifteenGame::findValue(int value) const {
  for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell)
    if (cells_[static_cast<std::size_t>(cell)] == value) return cell;
  return -1;
}

// Brings the tile to its column first, then to its row, with r and c following it. Each pass takes
// the blank round to the side the tile should move to, then steps it into the tile, which swaps
// the two.
void FifteenGame::placeTile(int value, int targetRow, int targetCol) {
  const int last = boardSize_ - 1;
  const int found = findValue(value);
  int r = found / boardSize_;
  int c = found % boardSize_;
  // Running left along the target row would push tiles already placed there, so the blank leaves
  // it first.
  if (blankRow_ == targetRow && c < targetCol) record(kDown);
  while (c > targetCol) {
    // Passing through the tile would shift it, so the blank leaves its row; from the last row the
    // way out is up.
    if (blankRow_ == r && blankCol_ > c) record(r == last ? kUp : kDown);
    while (blankCol_ >= c) record(kLeft);
    while (blankCol_ < c - 1) record(kRight);
    while (blankRow_ < r) record(kDown);
    while (blankRow_ > r) record(kUp);
    record(kRight);
    --c;
  }
  while (c < targetCol) {
    if (blankRow_ == r && blankCol_ < c) record(r == last ? kUp : kDown);
    while (blankCol_ <= c) record(kRight);
    while (blankCol_ > c + 1) record(kLeft);
    while (blankRow_ < r) record(kDown);
    while (blankRow_ > r) record(kUp);
    record(kLeft);
    ++c;
  }
  while (r > targetRow) {
    // The row above the tile is still below the target row, so the blank can cross it without
    // touching finished tiles.
    if (r >= targetRow + 2) {
      while (blankRow_ < r - 1) record(kDown);
      if (blankCol_ == c) record(c == last ? kLeft : kRight);
      while (blankRow_ > r - 1) record(kUp);
      while (blankCol_ < c) record(kRight);
      while (blankCol_ > c) record(kLeft);
      record(kDown);
    } else if (c != last) {
      // The tile is right under its target. The blank comes round by the column on the right,
      // which is not finished yet, and enters the target from there.
      if (blankRow_ == r) record(r == last ? kUp : kDown);
      while (blankCol_ < c + 1) record(kRight);
      while (blankCol_ > c + 1) record(kLeft);
      while (blankRow_ > r - 1) record(kUp);
      while (blankRow_ < r - 1) record(kDown);
      recordMoves({kLeft, kDown});
    } else if (blankCol_ == c && blankRow_ < r) {
      while (blankRow_ < r) record(kDown);
    } else {
      while (blankRow_ > r + 1) record(kUp);
      while (blankRow_ < r + 1) record(kDown);
      while (blankCol_ < c) record(kRight);
      while (blankCol_ > c) record(kLeft);
      // The last column has no way round on the right. Starting under the tile, the blank moves
      // the finished left neighbour aside, lifts the tile into the target and puts the neighbour
      // back.
      recordMoves({kUp, kUp, kLeft, kDown, kRight, kDown, kLeft, kUp, kUp, kRight, kDown});
    }
    --r;
  }
  while (r < targetRow) {
    if (blankCol_ == c && blankRow_ < r) record(c == last ? kLeft : kRight);
    while (blankRow_ > r + 1) record(kUp);
    while (blankRow_ < r + 1) record(kDown);
    while (blankCol_ < c) record(kRight);
    while (blankCol_ > c) record(kLeft);
    record(kUp);
    ++r;
  }
}

void FifteenGame::planHint() {
  const int n = boardSize_;
  gameState_ = 3;
  hintMoves_.clear();
  const std::vector<int> saved = cells_;
  const int savedRow = blankRow_;
  const int savedCol = blankCol_;
  for (int tr = 0; tr <= n - 3; ++tr)
    for (int tc = 0; tc < n; ++tc) placeTile(tr * n + tc, tr, tc);
  // The last two rows are filled by columns, an upper and a lower tile together: with side 4, 8
  // and 12, then 9 and 13.
  for (int tc = 0; tc <= n - 3; ++tc) {
    const int a = (n - 2) * n + tc;
    const int b = a + n;
    placeTile(a, n - 2, tc);
    if (blankCol_ == tc) record(kRight);
    if (at(n - 1, tc) != b) {
      // The lower tile waits one column right of its home. The long sequence below starts with the
      // blank to the right of it, moves the upper tile away for a while and ends with both in
      // place.
      placeTile(b, n - 1, tc + 1);
      if (blankRow_ != n - 1) {
        if (blankCol_ == tc + 1) record(kRight);
        record(kDown);
      }
      while (blankCol_ > tc + 2) record(kLeft);
      recordMoves({kLeft, kLeft, kUp, kRight, kDown, kRight, kUp, kLeft, kLeft, kDown, kRight});
    }
  }
  if (blankCol_ < n - 1) record(kRight);
  if (blankRow_ < n - 1) record(kDown);
  const int p = (n - 2) * n + n - 2;
  // With the blank in its corner, a solvable board leaves the last three tiles either in order or
  // turned one way or the other. With side 4, finding 11 in cell 10 picks the first cycle, finding
  // 14 there the second.
  if (cells_[static_cast<std::size_t>(p)] == p + 1) recordMoves({kUp, kLeft, kDown, kRight});
  if (cells_[static_cast<std::size_t>(p)] == p + n) recordMoves({kLeft, kUp, kRight, kDown});
  // The plan was played on the real cells to record it, so the position is put back and hint() can
  // replay it one step at a time.
  cells_ = saved;
  blankRow_ = savedRow;
  blankCol_ = savedCol;
}

Effects FifteenGame::hint() {
  if (!hintEnabled_) return {};
  Effects effects;
  // In state 3 the stored plan simply goes on; planning sets that state, so a new plan plays its
  // first step in the same call.
  if (gameState_ == 0 || gameState_ == 1) planHint();
  if (gameState_ == 3) {
    if (!hintMoves_.empty()) {
      moveBlank(hintMoves_.front());
      hintMoves_.pop_front();
      effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
    }
    if (hintMoves_.empty()) gameState_ = 0;
  }
  const Effects end = checkSolved();
  effects.insert(effects.end(), end.begin(), end.end());
  return effects;
}

}  // namespace fifteen
