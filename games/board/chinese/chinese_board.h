#pragma once
// The Chinese Checkers star: 121 holes on offset rows of a 20 x 19 grid, six seats with ten
// marbles each in the points of the star, and the step and jump rules of a move.
//
// Odd rows sit half a column to the right of even rows, so the grid is a hexagonal lattice.
// Seats go round the star: 1 bottom, 2 lower left, 3 upper left, 4 top, 5 upper right,
// 6 lower right; each seat must carry its marbles into the point of the seat opposite.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace chinese {

inline constexpr int kGridColumns = 20;
inline constexpr int kGridRows = 19;  // rows 17 and 18 hold no holes
inline constexpr int kStarRows = 17;
inline constexpr int kHoles = 121;
inline constexpr int kSeats = 6;
inline constexpr int kMarblesPerSeat = 10;
inline constexpr int kMarbles = kSeats * kMarblesPerSeat;  // numbered 1..60

// Grid values: a hole is empty or holds a marble of seat 1..6.
inline constexpr std::int16_t kNoHole = -1;
inline constexpr std::int16_t kEmpty = 0;

struct Cell {
  int col = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class Dir { Left, Right, UpLeft, UpRight, DownLeft, DownRight };

int HolesInRow(int row);       // 0 outside rows 0..16
int FirstHoleColumn(int row);  // the column of the row's first hole
bool IsStarHole(Cell c);
// The next cell in a direction, and the landing of a jump (two cells on).
Cell Neighbour(Cell c, Dir d);
Cell JumpLanding(Cell c, Dir d);

int OppositeSeat(int seat);
int SeatOfMarble(int marble);
Cell StartCell(int marble);
// The number of steps between two cells of the lattice.
int StepsBetween(Cell a, Cell b);
// The seat whose point holds the cell; 0 for the middle of the star.
int HomeSeatAt(Cell c);
// False on the home cells of every seat but the mover's own and the one it makes for.
bool MayStopAt(Cell c, int seat);

// A move of one marble: the landings it passes on the way (none for a step or a single
// jump), and where it ends.
struct MarbleMove {
  int marble = 0;
  std::vector<Cell> via;
  Cell to;
  friend bool operator==(const MarbleMove&, const MarbleMove&) = default;
};

class Board {
 public:
  // Every hole empty; every marble on its start cell but none in the holes yet.
  Board();

  // kNoHole off the grid.
  std::int16_t at(Cell c) const;
  Cell marbleCell(int marble) const { return marbles_[static_cast<std::size_t>(marble)]; }
  bool isMarbleAt(Cell c) const { return at(c) > 0; }

  // Puts a marble into a hole (as a new game does), or takes one out of play.
  void placeMarble(int marble, Cell c);
  void removeMarble(int marble);
  // Moves a marble to an empty hole; its old hole empties.
  void moveMarble(int marble, Cell to);

  // A single step to an empty neighbour, or a single jump over a marble to an empty hole.
  bool CanStepOrJump(Cell from, Cell to) const;
  // The jump test alone (it also answers true for a step).
  bool IsJumpOrStep(Cell from, Cell to) const;

  // A chain of jumps from the marble's cell to `to`, searched depth first in the directions
  // up-left, up-right, right, down-right, down-left, left: the landings on the way. Landings
  // lie two cells apart, so a chain never comes back beside its start nor jumps an empty hole
  // it passed.
  std::optional<std::vector<Cell>> FindJumpChain(int marble, Cell to) const;
  // The move a player's drop asks for, when it is legal: a step, a jump or a chain of jumps.
  std::optional<MarbleMove> LegalMove(int marble, Cell to) const;

  // Every hole the marble can reach in one move, each with one way there; with `seat`
  // given, only landings where that seat may stop (see MayStopAt) are used.
  std::vector<MarbleMove> ReachableMoves(int marble, std::optional<int> seat = std::nullopt) const;
  bool HasAnyMove(int seat) const;

  // Each of the seat's marbles stands on a start cell of the opposite seat.
  bool HasFilledTarget(int seat) const;
  // How far the seat's marbles have still to go: the steps from each to the tip of its
  // target point, added up.
  int DistanceToTarget(int seat) const;

 private:
  std::array<std::array<std::int16_t, kGridColumns>, kGridRows> grid_{};
  std::array<Cell, kMarbles + 1> marbles_{};  // element 0 unused
};

}  // namespace chinese
