/*
 * Sets up a maze with red squares and white and black pieces, and moves the pieces together at
 * each arrow. newGame() turns the options into counts, SetUpHarrowin() lays mazes until the red
 * squares and black pieces fit, and PlaceWhites() then fills the front of pieces_. key() passes
 * arrows to MovePieces(), which settles collisions and tests for the end. The whites come first in
 * pieces_ and the blacks after them, an order the end tests rely on.
 */
#include "games/sliding/harrowin/harrowin_rules.h"

#include <algorithm>

namespace harrowin {
namespace {

using sliding::kPathMark;
using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

// Paths that overlap too much to hold the red squares and black pieces are laid again, at most
// this many times.
constexpr int kMostLayings = 40;
// After this many draws that hit taken cells, the search steps on to the next free one instead.
constexpr int kMostDraws = 10000;

}  // namespace

HarrowinGame::HarrowinGame(shell::RandomSource& random) : random_(&random) {}

Effects HarrowinGame::newGame(const sliding::RestartHook& restarted) {
  // Makes key() refuse arrows until the new board is complete.
  busy_ = true;
  solved_ = false;
  maze_.ready = false;
  blackCount_ = 0;
  // With skill 1 there are 3 whites and, with obstacles, 10 - 3 = 7 blacks; kVisitAllReds replaces
  // the black count with 50 + 25 = 75.
  whiteCount_ = options_.skill + 2;
  if (options_.obstacles) blackCount_ = 10 - 3 * options_.skill;
  if (options_.variant == kVisitAllReds) blackCount_ = 50 + 25 * options_.skill;
  SetUpHarrowin(restarted);
  optionsEnabled_ = true;
  busy_ = false;
  return {shell::CaptionEffect("")};
}

void HarrowinGame::SetUpHarrowin(const sliding::RestartHook& restarted) {
  const bool visit = options_.variant == kVisitAllReds;
  const int paths = visit ? 4 : whiteCount_;
  relays_ = 0;
  for (int laying = 0;; ++laying) {
    // The last way out: a board whose paths hold too few cells plays without black pieces
    // (its paths hold far more cells off the first row and column than red squares).
    if (laying == kMostLayings) blackCount_ = 0;
    // While a board is laid, whiteCount_ stands for the number of paths, because
    // PlaceRedsAndBlacks() derives the red squares from it. In kVisitAllReds that is 4, cut to the
    // single white only afterwards.
    whiteCount_ = paths;
    if (!sliding::GeneratePieceMaze(maze_, kSide, kSide, 2, paths, *random_, restarted)) {
      pieces_.clear();
      return;
    }
    if (PlaceRedsAndBlacks()) break;
    ++relays_;
  }
  if (visit) whiteCount_ = 1;
  PlaceWhites();
}

bool HarrowinGame::PlaceRedsAndBlacks() {
  std::vector<MazeCell> marked;
  for (int x = 1; x <= kSide; ++x)
    for (int y = 1; y <= kSide; ++y) {
      if (!maze_.has(x, y, kPathMark)) continue;
      // Path cells in the first row and column lose their mark here, so no red square or black
      // piece is put there.
      if (x == 1 || y == 1) maze_.at(x, y) &= ~kPathMark;
      else marked.push_back({x, y});
    }
  redCount_ = whiteCount_;
  if (options_.additionalReds) redCount_ = redCount_ == 2 ? 3 : redCount_ == 3 ? 5 : redCount_ == 4 ? 7 : redCount_;
  const int m = static_cast<int>(marked.size());
  // Besides asking for a new laying, this guarantees that the choice below finds a free cell each
  // time. Three whites with additional reds need 5 reds, and with 7 blacks at least 12 cells.
  if (m < redCount_ + blackCount_) return false;
  // 0 unchosen, 1 a red square, 2 a black piece's cell.
  std::vector<int> chosen(static_cast<std::size_t>(m), 0);
  for (int k = 1; k <= redCount_ + blackCount_; ++k) {
    int v = random_->below(m);
    for (int draw = 1; chosen[static_cast<std::size_t>(v)] != 0 && draw < kMostDraws; ++draw) v = random_->below(m);
    while (chosen[static_cast<std::size_t>(v)] != 0) v = (v + 1) % m;
    chosen[static_cast<std::size_t>(v)] = k <= redCount_ ? 1 : 2;
  }
  // The slots before firstBlack stay empty until PlaceWhites() fills them.
  const int firstBlack = options_.variant == kVisitAllReds ? 1 : whiteCount_;
  pieces_.assign(static_cast<std::size_t>(firstBlack + blackCount_), {});
  int nextBlack = firstBlack;
  for (int i = 0; i < m; ++i) {
    const MazeCell cell = marked[static_cast<std::size_t>(i)];
    const int choice = chosen[static_cast<std::size_t>(i)];
    // From here on the path mark means a red square, so it is removed from the rest of the path.
    if (choice != 1) maze_.at(cell.x, cell.y) &= ~kPathMark;
    if (choice == 2) pieces_[static_cast<std::size_t>(nextBlack++)] = cell;
  }
  return true;
}

void HarrowinGame::PlaceWhites() {
  if (!maze_.ready) return;
  for (int i = 0; i < whiteCount_; ++i) {
    const MazeCell entrance = maze_.entrances[static_cast<std::size_t>(i)];
    pieces_[static_cast<std::size_t>(i)] = entrance;
    maze_.at(entrance.x, entrance.y) |= sliding::kWalkMark;
  }
}

void HarrowinGame::setBoard(const sliding::WallMaze& maze, const std::vector<MazeCell>& pieces, int whites) {
  maze_ = maze;
  maze_.ready = true;
  pieces_ = pieces;
  whiteCount_ = whites;
  // The caller must list the whites first; whatever follows them counts as black.
  blackCount_ = static_cast<int>(pieces.size()) - whites;
  redCount_ = 0;
  for (int x = 1; x <= maze_.cols; ++x)
    for (int y = 1; y <= maze_.rows; ++y) redCount_ += red(x, y) ? 1 : 0;
  busy_ = false;
  solved_ = false;
  optionsEnabled_ = true;
}

Effects HarrowinGame::key(int direction) {
  if (busy_ || !maze_.ready) return {};
  if (direction != kWallUp && direction != kWallDown && direction != kWallLeft && direction != kWallRight) return {};
  // Set after the checks, so a refused key leaves the options open, while a valid arrow closes
  // them even if no piece can move.
  optionsEnabled_ = false;
  return MovePieces(direction);
}

Effects HarrowinGame::MovePieces(int direction) {
  const std::vector<MazeCell> before = pieces_;
  std::vector<bool> moved(pieces_.size(), false);
  // Pieces step here as if the others were not there, so a row of them can advance together.
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const MazeCell next = sliding::StepFrom(pieces_[i], direction);
    if (maze_.has(pieces_[i].x, pieces_[i].y, direction) || !maze_.inside(next.x, next.y)) continue;
    pieces_[i] = next;
    moved[i] = true;
  }
  // A piece that would share a cell goes back, and in going back may block another; every
  // round sends at least one piece back, so the rounds end.
  for (bool collided = true; collided;) {
    collided = false;
    // Collisions are gathered from one snapshot before anything goes back, so the order of the
    // pieces does not matter. With pieces in columns 2, 3 and 4 moving right and the last one
    // blocked, the first round returns the middle piece to 3 and the second returns the first to
    // 2.
    std::vector<bool> back(pieces_.size(), false);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      if (!moved[i]) continue;
      for (std::size_t j = 0; j < pieces_.size(); ++j)
        if (j != i && pieces_[j] == pieces_[i]) back[i] = true;
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      if (back[i]) {
        pieces_[i] = before[i];
        moved[i] = false;
        collided = true;
      }
  }
  Effects effects;
  if (options_.variant == kVisitAllReds && !pieces_.empty() && red(pieces_[0].x, pieces_[0].y)) {
    // Removing the mark keeps a later visit to this cell from lowering redCount_ again.
    maze_.at(pieces_[0].x, pieces_[0].y) &= ~kPathMark;
    --redCount_;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
  }
  const bool done = options_.variant == kVisitAllReds ? redCount_ == 0 : everyWhiteOnRed();
  if (done) {
    // Staying busy makes key() ignore arrows until newGame() or setBoard().
    busy_ = true;
    solved_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

bool HarrowinGame::everyWhiteOnRed() const {
  for (int i = 0; i < whiteCount_; ++i)
    if (!red(pieces_[static_cast<std::size_t>(i)].x, pieces_[static_cast<std::size_t>(i)].y)) return false;
  // Without this test a board with no whites would count as solved, since the loop finds nothing
  // to object to.
  return whiteCount_ > 0;
}

}  // namespace harrowin
