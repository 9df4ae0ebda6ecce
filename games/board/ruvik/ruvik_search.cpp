// The engine's search (`EasyEngineSearch`). bound(d) is the value of the node at depth d as
// far as it is known; a computer node raises its parent's bound, a user node lowers it, and a
// node stops its move loop as soon as its value passes the bound two levels up.
#include "games/board/ruvik/ruvik_engine.h"
#include "games/board/ruvik/ruvik_evaluate.h"

#include <algorithm>

namespace ruvik {

// What the root keeps: the best move that passed the repetition and stalemate rules, and the
// best legal move of all, for when none passed.
struct RuvikEngine::Root {
  std::optional<Move> best;
  std::optional<Move> bestOfAll;
  int bestOfAllValue = 0;
};

namespace {

constexpr int kLowest = -32000;
constexpr int kHighest = 32000;
// Below this every line loses the computer's king.
constexpr int kKingLost = -9000;

}  // namespace

std::string RuvikEngine::EasyEngineSearch() {
  if (userToMove_ || status_.over() || thinking_) return {};
  const std::vector<Move> legal = LegalMoves(board_, castleFlags_, userWhite_, Side::Computer, promotion_);
  if (legal.empty()) return {};
  thinking_ = true;
  report_ = {};
  outOfTime_ = false;
  startMs_ = clockMs_ ? clockMs_() : 0;
  Root deep, shallow;
  const Root* root = &deep;
  search(4, deep);
  if (!halted() && bound(0) < kKingLost) {
    search(2, shallow);
    // The deeper search's best legal move still serves when it keeps the king.
    if (shallow.best || !deep.bestOfAll || deep.bestOfAllValue < kKingLost) root = &shallow;
  }
  thinking_ = false;
  report_.halted = halted();
  report_.filtered = root->best.has_value();
  // The engine never passes: with no root move passing the rules it plays its best legal move.
  const Move chosen = root->best ? *root->best : root->bestOfAll ? *root->bestOfAll : legal.front();
  MakeRecordedMove(chosen);
  userToMove_ = true;
  UpdateGameStatus();
  return chosen.text();
}

void RuvikEngine::search(int depthLimit, Root& root) {
  depthLimit_ = depthLimit;
  report_.depthLimit = depthLimit;
  bound(0) = kLowest;
  bound(-1) = kHighest;
  depth_ = 0;
  cut_ = false;
  phase_ = PhaseOf(moveCount_);
  root_ = &root;
  ComputerMoves();
  root_ = nullptr;
}

void RuvikEngine::loopEnded() {
  if (yield_) yield_();
  if (clockMs_ && clockMs_() - startMs_ >= limitMs_) outOfTime_ = true;
}

void RuvikEngine::ComputerMoves() {
  const auto add = [this](const Move& m) {
    if (!cut_ && !halted()) ComputerNode(m);
  };
  if (depth_ == 0)
    for (Castling c : {Castling::Computer98, Castling::Computer91})
      if (castleFlags_[static_cast<std::size_t>(FlagOf(c))]) add(CodeMove(c));
  bool ended = false;
  for (int x = 1; x <= 8 && !ended; ++x)
    for (int y = 1; y <= 8 && !ended; ++y) {
      const Value v = board_.at(x, y);
      if (v <= 0) continue;
      ComputerPieceMoves(board_, x, y, GenMode::Search, add);
      ended = cut_ || halted();
    }
  cut_ = false;
  if (!ended) loopEnded();
}

void RuvikEngine::UserMoves() {
  const auto add = [this](const Move& m) {
    if (!cut_ && !halted()) UserNode(m);
  };
  // The flags belong to the position searched from; the computer's first move may have
  // changed the board since.
  if (depth_ == 1)
    for (Castling c : {Castling::User08, Castling::User01})
      if (castleFlags_[static_cast<std::size_t>(FlagOf(c))] && CastlingFitsBoard(board_, c, userWhite_))
        add(CodeMove(c));
  bool ended = false;
  for (int x = 1; x <= 8 && !ended; ++x)
    for (int y = 1; y <= 8 && !ended; ++y) {
      if (board_.at(x, y) >= 0) continue;
      UserPieceMoves(board_, x, y, GenMode::Search, add);
      ended = cut_ || halted();
    }
  cut_ = false;
  if (!ended) loopEnded();
}

void RuvikEngine::ComputerNode(const Move& m) {
  ++depth_;
  ++report_.nodes;
  const Undo undo = MakeBoardMove(board_, m, userWhite_, promotion_);
  int& here = bound(depth_);
  if (undo.captured == -kKing) {
    here = EasyEngineEvaluate(board_, phase_, *random_);
  } else {
    here = bound(depth_ - 2);
    UserMoves();
  }
  if (depth_ > 1) {
    bound(depth_ - 1) = std::max(bound(depth_ - 1), here);
    if (bound(depth_ - 1) >= bound(depth_ - 2)) cut_ = true;
  } else if (!halted()) {
    rootMoveSearched(m, here);
  }
  UnmakeBoardMove(board_, undo, userWhite_);
  --depth_;
}

void RuvikEngine::UserNode(const Move& m) {
  ++depth_;
  ++report_.nodes;
  const Undo undo = MakeBoardMove(board_, m, userWhite_, promotion_);
  int& here = bound(depth_);
  if (depth_ == depthLimit_ || undo.captured == kKing) {
    here = EasyEngineEvaluate(board_, phase_, *random_);
  } else {
    here = bound(depth_ - 2);
    ComputerMoves();
  }
  bound(depth_ - 1) = std::min(bound(depth_ - 1), here);
  if (bound(depth_ - 2) >= bound(depth_ - 1)) cut_ = true;
  UnmakeBoardMove(board_, undo, userWhite_);
  --depth_;
}

// A root move the search finished, with the board after it. A move that leaves the
// computer's king attacked is never chosen. The best of all legal moves is exact only while
// no move passed the rules, which is the only time it is played.
void RuvikEngine::rootMoveSearched(const Move& m, int value) {
  if (KingAttacked(board_, Side::Computer)) return;
  if (!root_->bestOfAll || value > root_->bestOfAllValue) {
    root_->bestOfAll = m;
    root_->bestOfAllValue = value;
  }
  if (value > bound(0) && !Repeats() && !UserStalemated()) {
    root_->best = m;
    bound(0) = value;
  }
}

bool RuvikEngine::Repeats() const {
  if (MaterialSum(board_) < 0) return false;
  const std::string now = PositionText(board_);
  return std::count(repetitions_.begin(), repetitions_.end(), now) > 1;
}

bool RuvikEngine::UserStalemated() const {
  if (MaterialSum(board_) < 0 || KingAttacked(board_, Side::User)) return false;
  ChessBoard work = board_;
  bool canMove = false;
  for (int x = 1; x <= 8 && !canMove; ++x)
    for (int y = 1; y <= 8 && !canMove; ++y) {
      if (board_.at(x, y) >= 0) continue;
      UserPieceMoves(board_, x, y, GenMode::List, [&](const Move& m) {
        if (canMove) return;
        const Undo undo = MakeBoardMove(work, m, userWhite_, promotion_);
        canMove = !KingAttacked(work, Side::User);
        UnmakeBoardMove(work, undo, userWhite_);
      });
    }
  return !canMove;
}

}  // namespace ruvik
