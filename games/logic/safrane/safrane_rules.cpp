/*
 * Deals blocks whose digits are sure to fit together, then swaps them on request until all
 * touching sides agree. blocks_ holds the digits by block number and on_ says which block lies on
 * each square, so a move changes only on_. GenerateDigits builds the solved board with block k on
 * square k, which is why showSolution need only restore the identity arrangement. A win ends play
 * through that same step.
 */
#include "games/logic/safrane/safrane_rules.h"

#include <numeric>
#include <string>
#include <utility>

namespace safrane {

Arrangement SafraneGame::ShuffleBlocks() {
  const int count = squares();
  Arrangement on(count, -1);
  std::vector<bool> used(count, false);
  for (int square = 0; square < count; ++square) {
    int block = -1;
    // Drawing again until a free block turns up could go on for long near the end, so after
    // kShuffleDraws misses the lowest free block is taken. One is always free, since fewer than
    // count are used by then.
    for (int tries = 0; tries < kShuffleDraws && block < 0; ++tries) {
      const int drawn = draw(count);
      if (!used[drawn]) block = drawn;
    }
    for (int k = 0; block < 0; ++k)
      if (!used[k]) block = k;
    used[block] = true;
    on[square] = block;
  }
  return on;
}

// Random digits, then each touching pair made equal across and down, then the margins drawn
// anew: block k on square k is solved, and the margins give nothing away.
void SafraneGame::GenerateDigits() {
  const int count = squares();
  for (int k = 0; k < count; ++k) blocks_[k] = {draw(digits_), draw(digits_), draw(digits_), draw(digits_)};
  // This also links the end of one row to the start of the next, at side 3 block 2 to block 3.
  // Those sides are margins, and the draws below replace them.
  for (int k = 0; k + 1 < count; ++k) blocks_[k + 1].left = blocks_[k].right;
  for (int column = 0; column < n_; ++column)
    for (int row = 0; row + 1 < n_; ++row) blocks_[column + (row + 1) * n_].top = blocks_[column + row * n_].bottom;
  for (int column = 0; column < n_; ++column) blocks_[column].top = draw(digits_);
  for (int column = 0; column < n_; ++column) blocks_[column + (n_ - 1) * n_].bottom = draw(digits_);
  for (int row = 0; row < n_; ++row) blocks_[row * n_].left = draw(digits_);
  for (int row = 0; row < n_; ++row) blocks_[n_ - 1 + row * n_].right = draw(digits_);
}

void SafraneGame::deal() {
  fixedLook_ = false;
  on_ = shuffler_ ? shuffler_(squares()) : ShuffleBlocks();
  inPlay_ = true;
  GenerateDigits();
  moves_ = 0;
}

bool SafraneGame::CheckSafraneSolved() const {
  for (int square = 0; square < squares(); ++square) {
    const Block& here = blocks_[on_[square]];
    // At side 3, square 5 has no right neighbour (2 + 1 is not below 3), but square 8 lies below
    // it (5 + 3 is below 9).
    if (square % n_ + 1 < n_ && here.right != blocks_[on_[square + 1]].left) return false;
    if (square + n_ < squares() && here.bottom != blocks_[on_[square + n_]].top) return false;
  }
  return true;
}

// A shuffle that leaves the board solved before any move is dealt again; should every deal
// do so, play starts on the last one and the first drop wins.
Effects SafraneGame::newGame() {
  deals_ = 0;
  do {
    deal();
    ++deals_;
  } while (CheckSafraneSolved() && deals_ < kDealAttempts);
  return {shell::CaptionEffect("")};
}

Effects SafraneGame::setDigits(int digits) {
  if (digits < kMinDigits || digits > kMaxDigits) return {};
  digits_ = digits;
  return newGame();
}

Effects SafraneGame::setSide(int n) {
  if (n < kMinSide || n > kMaxSide) return {};
  n_ = n;
  return newGame();
}

void SafraneGame::layOut(const std::vector<Block>& blocks, const Arrangement& on) {
  // blocks must hold at least squares() entries, and on must name a block for each square.
  for (int k = 0; k < squares(); ++k) blocks_[k] = blocks[k];
  on_ = on;
  fixedLook_ = false;
  inPlay_ = true;
  moves_ = 0;
}

Effects SafraneGame::showSolution() {
  inPlay_ = false;
  fixedLook_ = true;
  on_.resize(squares());
  std::iota(on_.begin(), on_.end(), 0);
  return {shell::CaptionEffect("Solution")};
}

Effects SafraneGame::win() {
  // Any arrangement with matching sides wins, even one unlike the dealt solution; this call then
  // puts each block on its own square. Its "Solution" caption is dropped in favour of the move
  // count, which it leaves untouched.
  showSolution();
  return {shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

Effects SafraneGame::DropBlock(int from, int to) {
  if (!inPlay_ || from < 0 || from >= squares() || to >= squares() || to < 0) return {};
  Effects effects;
  std::swap(on_[from], on_[to]);
  if (to != from) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  // Counted before the check, so the winning caption includes this move. A drop back on the same
  // square counts too, only without the click.
  ++moves_;
  if (CheckSafraneSolved()) {
    const Effects won = win();
    effects.insert(effects.end(), won.begin(), won.end());
  }
  return effects;
}

}  // namespace safrane
