/*
 * Plays the sliding puzzle on the tree given by the neighbours table. NewGame shows the goal with
 * the board locked, Continue shuffles and unlocks it, and ClickNode then selects a piece or sends
 * it along empty nodes. Reaching the goal colours locks the board again until the next NewGame and
 * Continue.
 */
#include "games/rotation/lurvane/lurvane_rules.h"

#include <string>

namespace lurvane {
namespace {

// Reshuffles before giving up on a shuffle that landed on the goal.
constexpr int kShuffleTries = 100;

}  // namespace

// Depth-first search; skipping p, the node just left, is enough to end it because the edges form a
// tree without loops. In the goal position, 2 to 8 runs over 3 and 4 and gives 3. The starting
// node may be occupied, but an occupied t gives -1.
int PathLength(const Position& position, int c, int t, int p) {
  if (c == t) return 0;
  for (int k = 0; k < 4; ++k) {
    const int next = neighbours[std::size_t(4 * c + k)];
    if (next < 0) break;
    if (next == p || position[std::size_t(next)] != kEmpty) continue;
    const int rest = PathLength(position, next, t, c);
    if (rest >= 0) return rest + 1;
  }
  return -1;
}

bool CanLeave(const Position& position, int node) {
  for (int k = 0; k < 4; ++k) {
    const int next = neighbours[std::size_t(4 * node + k)];
    if (next < 0) break;
    if (position[std::size_t(next)] == kEmpty) return true;
  }
  return false;
}

LurvaneGame::LurvaneGame() { NewGame(); }

Effects LurvaneGame::NewGame() {
  nodeColor_ = targetPos;
  selNode_ = -1;
  moveCount_ = 0;
  running_ = false;
  locked_ = true;
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects LurvaneGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  ShuffleNodes(random);
  return {};
}

void LurvaneGame::ShuffleNodes(shell::RandomSource& random) {
  selNode_ = -1;
  moveCount_ = 0;
  // Positions compare by colour, so a shuffle that merely swaps pieces of one colour still counts
  // as the goal and is drawn again.
  for (int attempt = 0; attempt < kShuffleTries && (attempt == 0 || nodeColor_ == targetPos); ++attempt) {
    nodeColor_ = targetPos;
    // Node 9 is never drawn, as the shuffle always was.
    for (int i = 0; i < kNodes; ++i) std::swap(nodeColor_[std::size_t(i)], nodeColor_[std::size_t(random.below(9))]);
  }
  // The way out should every try land on the goal: a black piece and an empty node change places.
  if (nodeColor_ == targetPos) std::swap(nodeColor_[0], nodeColor_[3]);
  running_ = true;
  locked_ = false;
}

Effects LurvaneGame::ClickNode(int node) {
  if (locked_ || node < 0 || node >= kNodes) return {};
  if (node == selNode_) {
    selNode_ = -1;
    return {};
  }
  if (selNode_ < 0) {
    if (nodeColor_[std::size_t(node)] != kEmpty && CanLeave(nodeColor_, node)) selNode_ = node;
    return {};
  }
  // A refused target, another piece included, keeps the selection; it is dropped by clicking the
  // selected node again.
  if (PathLength(nodeColor_, selNode_, node, selNode_) > 0) return MovePiece(selNode_, node);
  return {shell::WaitingSoundEffect(shell::SND_O_NO)};
}

// Relies on ClickNode having checked the path.
Effects LurvaneGame::MovePiece(int from, int to) {
  ++moveCount_;
  nodeColor_[std::size_t(to)] = nodeColor_[std::size_t(from)];
  nodeColor_[std::size_t(from)] = kEmpty;
  selNode_ = -1;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (nodeColor_ == targetPos && running_) {
    running_ = false;
    locked_ = true;
    effects.push_back(shell::CaptionEffect("M  " + std::to_string(moveCount_) + " :-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

}  // namespace lurvane
