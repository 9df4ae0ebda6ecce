/*
 * Gathers a move in path_ and leaves the board untouched until FinishMove plays it. Clicks build
 * the path through EnterMoveStep, startPlayback takes a ready one and RedoMove copies one from the
 * record, so all three end the same way. ply_ and sideOffset_ together give the side to move.
 * status_ has to be worked out afresh when the board or ply_ changes, because both the click entry
 * and the computer's turn are gated by it.
 */
#include "games/board/draughts/draughts_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace draughts {

DraughtsGame::DraughtsGame(DraughtsRules& rules) : rules_(rules), board_(rules.startPosition()) {}

void DraughtsGame::SetupGame(const GameSetup& setup, shell::RandomSource& random) {
  human_ = {true, setup.humanOpponent};
  depth_ = {setup.level, setup.level};
  // Up to here index 0 means the user and 1 the opponent; the swap below turns these into sides.
  // With a black user and the opponent first, first goes from 1 to 0, so side 0 opens and the user
  // holds side 1.
  int first = setup.whoGoesFirst == kRandomFirst ? random.below(2) : (setup.whoGoesFirst == kOpponentFirst ? 1 : 0);
  if (setup.userSide == kBlack) {
    std::swap(human_[0], human_[1]);
    first = 1 - first;
  }
  setPosition(rules_.startPosition(), first);
}

void DraughtsGame::setPosition(const Board& board, int side, int ply) {
  board_ = board;
  ply_ = ply;
  // Chosen so that (ply_ + sideOffset_) % 2 gives side. The + 2 is for a negative remainder: side
  // 0 at ply 3 gives -3 % 2 = -1, then 1, and (3 + 1) % 2 is 0 again.
  sideOffset_ = ((side - ply) % 2 + 2) % 2;
  gameOver_ = false;
  path_.clear();
  shown_ = 0;
  playingBack_ = false;
  history_.clear();
  redoLimit_ = 0;
  status_ = rules_.sideStatus(board_, sideToMove());
}

Code DraughtsGame::shownCode(Cell cell) const {
  const std::size_t shown = shownTriples();
  if (shown >= 2) {
    // The last shown cell is tested before the first, so a path that comes back to its start still
    // shows the piece there. The code is the one from before the move, so a promotion appears only
    // after FinishMove.
    if (path_[shown - 1].cell() == cell) return path_.front().value;
    if (path_.front().cell() == cell) return 0;
  }
  return board_.at(cell);
}

DraughtsGame::Mark DraughtsGame::mark(Cell cell) const {
  if (path_.empty()) return Mark::None;
  // At least one triple counts, so a piece just chosen is marked although shownTriples() is 0 for
  // it.
  const std::size_t shown = std::max<std::size_t>(shownTriples(), 1);
  if (path_[shown - 1].cell() == cell) return Mark::Moving;
  // Jumped cells have the odd indexes: with 5 triples shown these are 1 and 3. A plain move shows
  // 2, and 1 + 1 < 2 fails, so its target is not taken for a jumped piece.
  for (std::size_t t = 1; t + 1 < shown; t += 2)
    if (path_[t].cell() == cell) return Mark::Jumped;
  return Mark::None;
}

DraughtsGame::ClickResult DraughtsGame::EnterMoveStep(Cell cell) {
  const int side = sideToMove();
  if (status_ == kNoMove || !human_[side] || playingBack_ || !board_.inside(cell)) return {};
  if (path_.empty()) {
    // While a capture exists only a piece that can capture may be chosen.
    if (board_.sign(cell.row, cell.col) != SideSign(side) || rules_.pieceStatus(board_, side, cell) != status_)
      return {};
    path_ = {{cell.row, cell.col, board_.at(cell)}};
    shown_ = 1;
    return {Click::Chosen, {}};
  }
  // Cancelling works in the middle of a capture too, since the jumps so far exist only in path_.
  if (cell == path_.front().cell()) {
    path_.clear();
    shown_ = 0;
    return {Click::Dropped, {}};
  }
  if (!board_.empty(cell.row, cell.col)) return {};
  if (status_ == kPlainMoves) {
    const std::vector<Cell> targets = rules_.plainTargets(board_, path_.front().cell());
    if (std::find(targets.begin(), targets.end(), cell) == targets.end()) return {};
    path_.push_back({cell.row, cell.col, 0});
    shown_ = path_.size();
    return {Click::Complete, FinishMove()};
  }
  const Triple last = path_.back();
  const int dr = cell.row - last.row, dc = cell.col - last.col;
  // A landing two rows up and two columns right gives dr -2, dc 2 and step {-1, 1}. A click on the
  // current cell passes as {0, 0} and is left for CanJump to turn down.
  if (std::abs(dr) % 2 != 0 || std::abs(dc) % 2 != 0 || std::abs(dr) > 2 || std::abs(dc) > 2) return {};
  const Step step{dr / 2, dc / 2};
  if (!CanJump(rules_, board_, path_, step)) return {};
  const Cell over{last.row + step.dr, last.col + step.dc};
  path_.push_back({over.row, over.col, board_.at(over)});
  path_.push_back({cell.row, cell.col, 0});
  shown_ = path_.size();
  // A capture with a jump left is not complete, so the turn cannot pass before the chain is
  // maximal.
  if (rules_.nextCaptureDir(board_, path_, std::nullopt)) return {Click::Jumped, {}};
  return {Click::Complete, FinishMove()};
}

void DraughtsGame::startPlayback(Path move) {
  path_ = std::move(move);
  shown_ = 1;
  playingBack_ = !path_.empty();
}

bool DraughtsGame::playbackStep() {
  if (!playingBack_ || shown_ >= path_.size()) return false;
  // A capture advances by a jumped cell and its landing, so 5 triples show as 1, 3, 5; a plain
  // move goes from 1 to 2.
  shown_ = IsCapture(path_) ? shown_ + 2 : path_.size();
  return true;
}

shell::Effects DraughtsGame::FinishMove() {
  // The game ends at the draw limit, so the record never holds more plies than that.
  if (path_.size() < 2 || ply_ >= rules_.drawLimit()) return {};
  const int side = sideToMove();
  PlayPath(board_, path_, rules_.codeAfterMove(path_.front().value, path_.back().cell(), side));
  // Must come before ++ply_ and path_.clear(), as record() files path_ under the ply it was played
  // at.
  record();
  ++ply_;
  path_.clear();
  shown_ = 0;
  playingBack_ = false;
  shell::Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  status_ = rules_.sideStatus(board_, sideToMove());
  // A move that leaves the other side without a move wins, even on the ply of the draw.
  if (status_ == kNoMove) {
    gameOver_ = true;
    effects.push_back(shell::CaptionEffect(sideToMove() == kBlack ? "White won" : "Black won"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  } else if (ply_ >= rules_.drawLimit()) {
    gameOver_ = true;
    // Makes a draw refuse clicks and computer turns just as a win does, though moves may be left.
    status_ = kNoMove;
    effects.push_back(shell::CaptionEffect("Draw"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  } else {
    const shell::Effects turn = ShowTurnCaption();
    effects.insert(effects.end(), turn.begin(), turn.end());
  }
  rules_.afterMove(board_, ply_, sideOffset_);
  return effects;
}

// The same move played again keeps the plies recorded after it; any other ends them here.
void DraughtsGame::record() {
  const auto at = static_cast<std::size_t>(ply_);
  if (history_.size() <= at) history_.resize(at + 1);
  // With 10 plies recorded and 3 taken back, ply_ is 7: the same move keeps redoLimit_ at 10,
  // another sets it to 8.
  if (ply_ < redoLimit_ && history_[at] == path_) return;
  history_[at] = path_;
  redoLimit_ = ply_ + 1;
}

shell::Effects DraughtsGame::UndoMove() {
  if (ply_ == 0 || playingBack_) return {};
  path_.clear();
  shown_ = 0;
  // Lowered first, because a move is filed under the ply before it was played.
  --ply_;
  TakeBack(board_, history_[static_cast<std::size_t>(ply_)]);
  status_ = rules_.sideStatus(board_, sideToMove());
  gameOver_ = false;
  return ShowTurnCaption();
}

shell::Effects DraughtsGame::RedoMove() {
  if (playingBack_ || ply_ >= redoLimit_) return {};
  path_ = history_[static_cast<std::size_t>(ply_)];
  return FinishMove();
}

shell::Effects DraughtsGame::ShowTurnCaption() const {
  if (gameOver_) return {};
  return {shell::CaptionEffect(sideToMove() == kWhite ? "White's turn " : "Black's turn ")};
}

}  // namespace draughts
