#pragma once
// Lurvane, a one-player puzzle on a tree of ten nodes laid in a 3 x 5 grid: three white and
// three black pieces and four empty nodes. "Continue" shuffles the pieces; a selected piece then
// travels along a path of empty nodes to any empty node, one move however long the path.
// Solved when black stands on the left column and white on the right one again.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace lurvane {

using shell::Effects;

inline constexpr int kNodes = 10;
inline constexpr int kRows = 3;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kEmpty = 0;
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;

using Position = std::array<int, kNodes>;

// Cell index (row * 5 + column) -> node, -1 for a cell without one.
inline constexpr std::array<int, kCells> nodeAt{0, -1, -1, -1, 1, 2, 3, 4, 5, 6, 7, -1, 8, -1, 9};
// Four a node, -1 after the last: the tree's edges.
inline constexpr std::array<int, 4 * kNodes> neighbours{
    2, -1, -1, -1,  6, -1, -1, -1,  0, 3, 7, -1,  2, 4, -1, -1,  3, 5, 8, -1,
    4, 6, -1, -1,   1, 5, 9, -1,    2, -1, -1, -1, 4, -1, -1, -1, 6, -1, -1, -1};
// Black on the left column, white on the right one.
inline constexpr Position targetPos{kBlack, kWhite, kBlack, kEmpty, kEmpty, kEmpty, kWhite, kBlack, kEmpty, kWhite};

// The number of edges from c to t over empty nodes only (t included), coming from p; -1 when
// no such path leads there.
int PathLength(const Position& position, int c, int t, int p);
// A piece with at least one empty neighbour.
bool CanLeave(const Position& position, int node);

class LurvaneGame {
 public:
  LurvaneGame();

  const Position& nodeColor() const { return nodeColor_; }
  int selNode() const { return selNode_; }
  int moveCount() const { return moveCount_; }
  bool running() const { return running_; }
  bool locked() const { return locked_; }
  bool continueShown() const { return continueShown_; }
  static int cellNode(int cell) { return cell >= 0 && cell < kCells ? nodeAt[std::size_t(cell)] : -1; }

  // The goal shown, the board locked until "Continue"; the caption cleared.
  Effects NewGame();
  // Hides the button and shuffles to a position other than the goal.
  Effects Continue(shell::RandomSource& random);
  // A click on a node: select a piece that can leave, drop the selection, or move there.
  Effects ClickNode(int node);

  Position& positionForTests() { return nodeColor_; }

 private:
  void ShuffleNodes(shell::RandomSource& random);
  Effects MovePiece(int from, int to);

  Position nodeColor_ = targetPos;
  int selNode_ = -1;
  int moveCount_ = 0;
  bool running_ = false;
  bool locked_ = true;
  bool continueShown_ = true;
};

}  // namespace lurvane
