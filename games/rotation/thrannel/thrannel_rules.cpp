/*
 * Holds the Thrannel row, its moves and the solver. NewRow is the common way into a row: it draws
 * or restores one, has it solved when it is new, and resets counters and locks. Player moves, the
 * search and the replay all change a row through MovePair, so they follow the same rule. locked_
 * shuts out the player during a replay and after a win, and solutionPath_ with bestDepth_ carries
 * the solution from the search to replayStep.
 */
#include "games/rotation/thrannel/thrannel_rules.h"

#include <algorithm>

namespace thrannel {
namespace {

// A drawn row is kept about one time in eight with three colours; the bound only keeps a
// broken generator from holding the window, and then a fixed mixed row is played.
constexpr int kMostRowDraws = 100000;

Row FallbackRow(int colours) {
  return colours == 3 ? Row{3, 3, 2, 2, 1, 1, 0, 0} : Row{2, 2, 1, 1, 1, 1, 0, 0};
}

// The depth-first search of exactly `remaining` more moves; it keeps its own found flag.
struct MoveSearch {
  Row row;
  MovePath& path;
  int depth = 0;
  bool found = false;

  void SearchMoves(int remaining) {
    for (int p = 0; p < kPairCount && !found; ++p) {
      // The index is the number of moves already made: at depth 3 the first move has remaining 3
      // and goes to 0, the last has remaining 1 and goes to 2. Once found is set the loops end, so
      // the path isn't overwritten.
      path[static_cast<std::size_t>(depth - remaining)] = p;
      const int gap = MovePair(row, p);
      if (gap < 0) continue;
      if (remaining > 1) SearchMoves(remaining - 1);
      else found = IsGrouped(row);
      // Moving the pair back from where it landed undoes the move, also after a success, so each
      // try starts from the same row.
      MovePair(row, gap);
    }
  }
};

}  // namespace

// Equal neighbours are allowed and the gap may stand anywhere: 1 1 0 0 1 2 2 2 is grouped, while a
// 1 after a 2 is not.
bool IsGrouped(const Row& row) {
  int previous = 1;
  for (int colour : row) {
    if (colour == 0) continue;
    if (colour < previous) return false;
    previous = colour;
  }
  return true;
}

// With 2 1 0 0 1 2 1 2 and p = 4 the pair 1 2 goes to field 2, leaving 2 1 1 2 0 0 1 2, and 2 is
// returned. The row must have its two empty fields side by side, since only the first is looked
// for.
int MovePair(Row& row, int p) {
  if (p < 0 || p >= kPairCount) return -1;
  const auto at = [&row](int i) -> int& { return row[static_cast<std::size_t>(i)]; };
  if (at(p) == 0 || at(p + 1) == 0) return -1;
  const int gap = static_cast<int>(std::find(row.begin(), row.end(), 0) - row.begin());
  // Here gap is 8 when no field is empty and 7 when only the last one is; neither leaves room for
  // a pair.
  if (gap >= kPairCount) return -1;
  at(gap) = at(p);
  at(gap + 1) = at(p + 1);
  at(p) = 0;
  at(p + 1) = 0;
  return gap;
}

bool AcceptedRow(const Row& row, int colours) {
  if (IsGrouped(row)) return false;
  for (int colour = 1; colour <= colours; ++colour)
    if (std::count(row.begin(), row.end(), colour) < 2) return false;
  return true;
}

// The row is a copy, but path is the caller's. Only its first entries, as many as the returned
// length, are meaningful; after 0 it holds leftovers of the search.
int ShortestSolution(Row row, MovePath& path) {
  MoveSearch search{row, path};
  for (search.depth = 1; search.depth <= kMostDepth; ++search.depth) {
    search.SearchMoves(search.depth);
    if (search.found) return search.depth;
  }
  return 0;
}

ThrannelGame::ThrannelGame(shell::RandomSource& random) : random_(&random) {}

// Eight colours are drawn first and the gap then wipes out two of them, so each row takes nine
// draws wherever the gap falls. The gap starts at 6 at most, which keeps gap + 1 inside the row.
Row ThrannelGame::drawRow() {
  Row row{};
  for (int& colour : row) colour = random_->below(100) % colorCount_ + 1;
  const int gap = random_->below(100) % kPairCount;
  row[static_cast<std::size_t>(gap)] = 0;
  row[static_cast<std::size_t>(gap + 1)] = 0;
  return row;
}

Effects ThrannelGame::NewRow(Mode mode) {
  clearArrows();
  bool accepted = false;
  for (int draw = 0; draw < kMostRowDraws && !accepted; ++draw) {
    const Row drawn = drawRow();
    // In the other modes the drawn row is dropped and the old start is tested again, so an
    // accepted start leaves the loop after one pass.
    if (mode == kNewRow) startColor_ = drawn;
    fieldColor_ = startColor_;
    accepted = AcceptedRow(fieldColor_, colorCount_);
  }
  if (!accepted) startColor_ = fieldColor_ = FallbackRow(colorCount_);
  // A repeated row keeps the solution found earlier; the fallback row needs one of its own.
  if (mode == kNewRow || !accepted) bestDepth_ = ShortestSolution(fieldColor_, solutionPath_);
  pairPos_ = 0;
  lastPair_ = -1;
  moveCount_ = 0;
  locked_ = false;
  replaying_ = false;
  if (mode == kReplayRow) {
    locked_ = true;
    // With no solution at hand the row stays locked at its start and no step is played.
    replaying_ = bestDepth_ > 0;
  }
  return {shell::CaptionEffect("")};
}

Effects ThrannelGame::newGame() {
  locked_ = true;
  return NewRow(kNewRow);
}

Effects ThrannelGame::retry() {
  locked_ = true;
  return NewRow(kSameRow);
}

Effects ThrannelGame::setColorCount(int colours) {
  colorCount_ = std::clamp(colours, 2, 3);
  return newGame();
}

Effects ThrannelGame::startWith(const Row& start) {
  startColor_ = start;
  fieldColor_ = start;
  // Solved here because kSameRow doesn't solve a row that is accepted.
  bestDepth_ = ShortestSolution(fieldColor_, solutionPath_);
  return NewRow(kSameRow);
}

void ThrannelGame::pointAt(int arrow) {
  if (!locked_) ShowArrow(arrow);
}

Effects ThrannelGame::clickArrow(int arrow) {
  if (locked_) return {};
  ShowArrow(arrow);
  return PlayerMove();
}

void ThrannelGame::ShowArrow(int arrow) {
  // Arrow 0 is left out of this shortcut because pairPos_ is also 0 after a reset, when no arrow
  // has been shown yet.
  if (pairPos_ != 0 && pairPos_ == arrow) return;
  pairPos_ = arrow;
  if (pairPos_ != lastPair_) clearArrows();
  lastPair_ = pairPos_;
  if (arrow < 0 || arrow >= kPairCount) return;
  const std::size_t i = static_cast<std::size_t>(arrow);
  if (fieldColor_[i] != 0 && fieldColor_[i + 1] != 0) arrowShown_[i] = true;
}

Effects ThrannelGame::PlayerMove() {
  if (locked_ || MovePair(fieldColor_, pairPos_) < 0) return {};
  ++moveCount_;
  // A win locks the row, so later clicks do nothing until NewRow unlocks it.
  locked_ = IsGrouped(fieldColor_);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (locked_) {
    clearArrows();
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

void ThrannelGame::replayStep() {
  if (!replaying_) return;
  // moveCount_ is the index of the next move. With a solution of 3 moves the flag falls at index
  // 2, and that last move is still made below.
  if (moveCount_ >= bestDepth_ - 1) replaying_ = false;
  pairPos_ = solutionPath_[static_cast<std::size_t>(moveCount_)];
  MovePair(fieldColor_, pairPos_);
  ++moveCount_;
}

}  // namespace thrannel
