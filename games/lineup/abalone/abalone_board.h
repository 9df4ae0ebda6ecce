#pragma once
// The Abalone board: 61 cells of a hexagon on a 9 x 9 array in axial coordinates, the cells
// with 4 <= x + y <= 12. Red and Blue move one marble, or a line of two or three of their
// own, one step in one of six directions; a line moving along itself pushes a shorter line of
// the opponent's ahead of it, and a marble pushed over the edge is out of the game.
//
// The board keeps the group the player to move has selected and, for each direction, the
// cell a person clicks to move it that way. Moving never changes the selection or the player
// to move: the game does that once a move is over.
#include <array>
#include <cstdint>
#include <vector>

namespace abalone {

inline constexpr int kRed = 0;
inline constexpr int kBlue = 1;
inline constexpr int kEmpty = -1;
inline constexpr int kOffBoard = -2;  // an array place that is no cell, or a place beyond the array

inline constexpr int kSide = 9;  // the array is kSide x kSide
inline constexpr int kBoardCells = 61;
inline constexpr int kDirections = 6;
inline constexpr int kStartMarbles = 14;
inline constexpr int kLostBelow = 9;  // six marbles pushed off

struct Step {
  int dx;
  int dy;
  friend bool operator==(const Step&, const Step&) = default;
};
// Direction d: 0 right, 1 down and right, 2 down and left, 3 left, 4 up and left, 5 up and right.
inline constexpr std::array<Step, kDirections> kSteps{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

struct Cell {
  int x = -1;
  int y = -1;
  bool isSet() const { return x >= 0; }
  Cell operator+(Step s) const { return {x + s.dx, y + s.dy}; }
  friend bool operator==(const Cell&, const Cell&) = default;
};
inline constexpr Cell kNoCell{};

bool IsBoardCell(int x, int y);
inline bool IsBoardCell(Cell c) { return IsBoardCell(c.x, c.y); }
// Steps from the centre (4, 4); the edge ring lies at 4.
int DistanceFromCentre(Cell c);
// The direction of the step (dx, dy); -1 when it is none of the six.
int DirectionOf(int dx, int dy);
inline int OpponentOf(int player) { return 1 - player; }

// A group and the direction it moves in; last unset for a single marble.
struct Move {
  Cell first;
  Cell last;
  int direction = -1;
  friend bool operator==(const Move&, const Move&) = default;
};

class AbaloneBoard {
 public:
  // Every cell empty, nothing selected.
  AbaloneBoard();

  // The start position, nothing selected, `first` to move.
  void NewAbaloneGame(int first);
  // Every cell empty and nothing selected, for boards set up cell by cell.
  void Clear();

  // The code at (x, y): kRed, kBlue, kEmpty, or kOffBoard outside the board.
  int AbaloneCellAt(int x, int y) const;
  int At(Cell c) const { return AbaloneCellAt(c.x, c.y); }
  // Ignored for a place that is no cell.
  void Set(Cell c, int code);
  int MarbleCount(int player) const;

  // --- the selection of the player to move
  int abToMove = kBlue;
  Cell abSelFirst;
  Cell abSelLast;  // unset for a single marble
  // For each direction, the cell a person clicks to move the selection that way.
  std::array<Cell, kDirections> abTargets{};

  void Select(Cell first, Cell last = kNoCell);
  void ClearSelection();
  // The marbles selected, first, middle (of three), last; empty when the selection is not a
  // single marble or a line of two or three of abToMove's marbles.
  std::vector<Cell> SelectedMarbles() const;
  bool IsSelected(Cell c) const;

  bool CanMoveSelection(int dx, int dy) const;
  // Moves the selection one step, pushing what it may; false, changing nothing, when it cannot.
  bool ApplyAbaloneMove(int dx, int dy);
  // Refills abTargets from the selection (all unset without one).
  void ComputeMoveTargets();
  // The direction whose target is c; -1 for none.
  int TargetDirection(Cell c) const;

  // Every move of player, group by group in the order the computer tries them: single
  // marbles, then pairs and then triples along directions 0, 1 and 2, each scanned with x
  // outside and y inside, every group with its directions 0 to 5.
  std::vector<Move> LegalMoves(int player) const;
  bool HasMove(int player) const;

  friend bool operator==(const AbaloneBoard&, const AbaloneBoard&) = default;

 private:
  struct Plan;
  Plan PlanMove(int direction) const;

  std::array<std::array<std::int16_t, kSide>, kSide> abCells{};  // [x][y]
};

}  // namespace abalone
