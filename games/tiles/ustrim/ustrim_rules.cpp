/*
 * Keeps the state of the eating game and decides what each press does. newGame deals the images,
 * draws a cross and whitens one other cell; press then eats, restores or refuses, counts the move,
 * tests for the win and draws the next cross. Random choices of a cell go through drawCell with a
 * condition. A cross that has been used up is marked by kNone, which tells the end of press to
 * draw a new one.
 */
#include "games/tiles/ustrim/ustrim_rules.h"

#include <algorithm>
#include <span>

#include "games/tiles/common/copies_deal.h"
#include "games/tiles/common/shift_board.h"

namespace ustrim {
namespace {

constexpr int kMostTries = 1000;

}  // namespace

int Board::whiteCount() const {
  return static_cast<int>(std::count(white.begin(), white.begin() + cellCount(), true));
}

bool Board::touchesWhite(int cell) const {
  const int row = cell / side, column = cell % side;
  // The column tests stop a row's end from touching the next row's start: with side 10, cells 9
  // and 10 are not neighbours.
  return (column < side - 1 && isWhite(cell + 1)) || (column > 0 && isWhite(cell - 1)) ||
         (row < side - 1 && isWhite(cell + side)) || (row > 0 && isWhite(cell - side));
}

UstrimGame::UstrimGame(shell::RandomSource& random) : random_(&random) {}

// Only the side changes here; the kinds and white flags stay as they were until newGame deals
// again.
void UstrimGame::setSide(int side) { board_.side = std::clamp(side, kSmallestSide, kLargestSide); }

int UstrimGame::drawCell(const std::function<bool(int)>& fits) {
  const int count = board_.cellCount();
  for (int tries = 0; tries < kMostTries; ++tries) {
    const int cell = random_->below(count);
    if (fits(cell)) return cell;
  }
  // After 1000 failed draws the cells are tried in turn from a random start. The condition is
  // negated because the search wants to know which cells are taken.
  return tiles::FirstFreeFrom(random_->below(count), count, [&fits](int cell) { return !fits(cell); });
}

void UstrimGame::drawCross() {
  const int cell = drawCell([this](int c) { return !board_.isWhite(c); });
  crossed_ = cell < 0 ? kNone : cell;
}

Effects UstrimGame::newGame() {
  Board board;
  board.side = board_.side;
  board.kinds.fill(tiles::kUndealt);
  const int n = board.side;
  tiles::DealCopies(std::span(board.kinds.data(), static_cast<std::size_t>(n * n)), n, 1, n, *random_);
  board_ = board;
  // drawCross reads board_, so the fresh board must be in place first.
  drawCross();
  const int eaten = drawCell([this](int c) { return c != crossed_; });
  setBoard(board_, crossed_);
  board_.white[static_cast<std::size_t>(eaten)] = true;
  return {shell::CaptionEffect("")};
}

void UstrimGame::setBoard(const Board& board, int crossed) {
  board_ = board;
  crossed_ = crossed;
  moves_ = 0;
  won_ = false;
  optionsEnabled_ = true;
}

Effects UstrimGame::press(int cell) {
  if (won_ || cell < 0 || cell >= board_.cellCount()) return {};
  if (board_.isWhite(cell)) return {shell::BeepEffect()};
  optionsEnabled_ = false;
  // Both facts are taken before the cell turns white; afterwards hadWhite would be true for every
  // eaten image.
  const bool hadWhite = board_.whiteCount() > 0;
  const bool touches = board_.touchesWhite(cell);
  Effects effects;
  if (cell == crossed_) {
    board_.white[static_cast<std::size_t>(cell)] = true;
    crossed_ = kNone;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
    if (!touches && hadWhite) {
      // The cell just eaten is excluded, or the move could undo itself. One white field becomes
      // two and then one again, so a forced choice gains nothing.
      const int restored = drawCell([this, cell](int c) { return board_.isWhite(c) && c != cell; });
      if (restored >= 0) board_.white[static_cast<std::size_t>(restored)] = false;
    }
  } else if (touches && crossed_ != kNone && board_.kind(cell) == board_.kind(crossed_)) {
    board_.white[static_cast<std::size_t>(cell)] = true;
    crossed_ = kNone;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
  } else {
    effects.push_back(shell::WaitingSoundEffect(shell::SND_O_NO));
  }
  // A wrong image costs a move too, while a press on a white field has already returned with the
  // beep.
  ++moves_;
  if (board_.whiteCount() == board_.cellCount()) {
    won_ = true;
    for (const shell::Effect& e : tiles::SolvedInMoves(moves_)) effects.push_back(e);
    return effects;
  }
  // Comes after the win test, since a fully white board has no cell left for a cross.
  if (crossed_ == kNone) drawCross();
  return effects;
}

}  // namespace ustrim
