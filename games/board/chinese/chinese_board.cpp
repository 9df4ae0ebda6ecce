/*
 * Works out the geometry of the star and keeps and tests the position of the marbles on it. A
 * Board holds two records that must agree: the seat number in each grid cell and the cell of each
 * marble. The rule tests read the grid through at(), which answers kNoHole past the edge, so a
 * neighbour or landing outside the star is simply refused. The methods that place, remove and move
 * marbles test no rule; a caller asks LegalMove or ReachableMoves first.
 */
#include "games/board/chinese/chinese_board.h"

#include <cstdlib>
#include <deque>

namespace chinese {
namespace {

constexpr std::array<int, kStarRows> kRowWidths{1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1};

// Start cells (column, row) of marbles 1..60, ten to a seat, in marble order.
constexpr std::array<Cell, kMarbles> kStartCells{{
    {9, 16}, {8, 15}, {9, 15},  {8, 14},  {9, 14},  {10, 14}, {7, 13},  {8, 13},  {9, 13}, {10, 13}, {3, 12},  {3, 11},
    {4, 12}, {4, 10}, {4, 11},  {5, 12},  {4, 9},   {5, 10},  {5, 11},  {6, 12},  {3, 4},  {4, 4},   {3, 5},   {5, 4},
    {4, 5},  {4, 6},  {6, 4},   {5, 5},   {5, 6},   {4, 7},   {9, 0},   {8, 1},   {9, 1},  {8, 2},   {9, 2},   {10, 2},
    {7, 3},  {8, 3},  {9, 3},   {10, 3},  {15, 4},  {14, 4},  {14, 5},  {13, 4},  {13, 5}, {14, 6},  {12, 4},  {12, 5},
    {13, 6}, {13, 7}, {15, 12}, {14, 11}, {14, 12}, {14, 10}, {13, 11}, {13, 12}, {13, 9}, {13, 10}, {12, 11}, {12, 12},
}};

// The order a chain of jumps is searched in.
constexpr std::array<Dir, 6> kChainOrder{Dir::UpLeft,    Dir::UpRight,  Dir::Right,
                                         Dir::DownRight, Dir::DownLeft, Dir::Left};
constexpr std::array<Dir, 6> kAllDirs{Dir::Left, Dir::Right, Dir::UpLeft, Dir::UpRight, Dir::DownLeft, Dir::DownRight};

// Guards array indexing only: cells beside the star and rows 17 and 18 pass although they hold no
// hole.
bool OnGrid(Cell c) { return c.col >= 0 && c.row >= 0 && c.col < kGridColumns && c.row < kGridRows; }

using HomeTable = std::array<std::array<std::int8_t, kGridColumns>, kGridRows>;

// Built once, on the first call, from the start cells, so the points cannot disagree with the
// set-up. Cells no marble starts on keep 0.
const HomeTable& Homes() {
  static const HomeTable homes = [] {
    HomeTable table{};
    for (int m = 1; m <= kMarbles; ++m) {
      const Cell c = StartCell(m);
      table[std::size_t(c.row)][std::size_t(c.col)] = static_cast<std::int8_t>(SeatOfMarble(m));
    }
    return table;
  }();
  return homes;
}

using Visited = std::array<std::array<bool, kGridColumns>, kGridRows>;
bool& Mark(Visited& v, Cell c) { return v[std::size_t(c.row)][std::size_t(c.col)]; }

}  // namespace

int HolesInRow(int row) { return row >= 0 && row < kStarRows ? kRowWidths[std::size_t(row)] : 0; }

// Row 4 has 13 holes: 10 - 7 = 3, so columns 3 to 15. Row 5 has 12: 10 - 6 - 1 = 3, so columns 3
// to 14.
int FirstHoleColumn(int row) {
  const int n = HolesInRow(row);
  // floor(10 - n / 2): n / 2 rounds down, so an odd width takes one more off.
  return 10 - (n + 1) / 2 - (row % 2 == 1 ? 1 : 0);
}

bool IsStarHole(Cell c) {
  if (c.row < 0 || c.row >= kStarRows || c.col < 0) return false;
  const int first = FirstHoleColumn(c.row);
  return c.col >= first && c.col < first + HolesInRow(c.row);
}

Cell Neighbour(Cell c, Dir d) {
  // Up and down, the neighbours lie at c and c + 1 from an odd row, at c - 1 and c from an even one.
  const int shift = c.row % 2 == 1 ? 0 : -1;
  switch (d) {
    case Dir::Left:
      return {c.col - 1, c.row};
    case Dir::Right:
      return {c.col + 1, c.row};
    case Dir::UpLeft:
      return {c.col + shift, c.row - 1};
    case Dir::UpRight:
      return {c.col + shift + 1, c.row - 1};
    case Dir::DownLeft:
      return {c.col + shift, c.row + 1};
    case Dir::DownRight:
      return {c.col + shift + 1, c.row + 1};
  }
  return c;
}

// Two rows on, the parity is the same again, so the half-column shifts add up to one column
// whatever the row: (9, 8) down-left is (8, 9), then (8, 10).
Cell JumpLanding(Cell c, Dir d) {
  switch (d) {
    case Dir::Left:
      return {c.col - 2, c.row};
    case Dir::Right:
      return {c.col + 2, c.row};
    case Dir::UpLeft:
      return {c.col - 1, c.row - 2};
    case Dir::UpRight:
      return {c.col + 1, c.row - 2};
    case Dir::DownLeft:
      return {c.col - 1, c.row + 2};
    case Dir::DownRight:
      return {c.col + 1, c.row + 2};
  }
  return c;
}

// Seat 2 gives 5; seat 5 would give 8, past the last seat, so it gives 2.
int OppositeSeat(int seat) { return seat + 3 <= kSeats ? seat + 3 : seat - 3; }
int SeatOfMarble(int marble) { return (marble - 1) / kMarblesPerSeat + 1; }
Cell StartCell(int marble) { return kStartCells[std::size_t(marble - 1)]; }

int StepsBetween(Cell a, Cell b) {
  // Odd rows sit half a column to the right: on slanted axes the lattice is a plain grid.
  const auto slanted = [](Cell c) { return c.col - (c.row - (c.row & 1)) / 2; };
  // The three differences sum to zero, so half the sum of their sizes is the step count. From (9,
  // 16) to (9, 0): dx = 1 - 9 = -8, dz = 16, dy = -8, giving 32 / 2 = 16.
  const int dx = slanted(a) - slanted(b), dz = a.row - b.row, dy = -dx - dz;
  return (std::abs(dx) + std::abs(dy) + std::abs(dz)) / 2;
}

int HomeSeatAt(Cell c) { return OnGrid(c) ? Homes()[std::size_t(c.row)][std::size_t(c.col)] : 0; }

// Cells off the star have home 0 and pass too, so callers must also test that the cell is an empty
// hole.
bool MayStopAt(Cell c, int seat) {
  const int home = HomeSeatAt(c);
  return home == 0 || home == seat || home == OppositeSeat(seat);
}

Board::Board() {
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c)
      grid_[std::size_t(r)][std::size_t(c)] = IsStarHole({c, r}) ? kEmpty : kNoHole;
  for (int m = 1; m <= kMarbles; ++m) marbles_[std::size_t(m)] = StartCell(m);
}

std::int16_t Board::at(Cell c) const { return OnGrid(c) ? grid_[std::size_t(c.row)][std::size_t(c.col)] : kNoHole; }

// Does not clear the marble's former hole; moveMarble does that first.
void Board::placeMarble(int marble, Cell c) {
  marbles_[std::size_t(marble)] = c;
  if (IsStarHole(c)) grid_[std::size_t(c.row)][std::size_t(c.col)] = static_cast<std::int16_t>(SeatOfMarble(marble));
}

// The marble keeps its recorded cell. Being out of play shows only in the grid, which no longer
// holds its seat there; LegalMove and ReachableMoves test for that.
void Board::removeMarble(int marble) {
  const Cell c = marbleCell(marble);
  if (at(c) == SeatOfMarble(marble)) grid_[std::size_t(c.row)][std::size_t(c.col)] = kEmpty;
}

void Board::moveMarble(int marble, Cell to) {
  // Must come first: removeMarble finds the old hole through the recorded cell, which placeMarble
  // overwrites.
  removeMarble(marble);
  placeMarble(marble, to);
}

bool Board::CanStepOrJump(Cell from, Cell to) const {
  if (at(to) != kEmpty) return false;
  for (Dir d : kAllDirs)
    if (Neighbour(from, d) == to) return true;
  return IsJumpOrStep(from, to);
}

bool Board::IsJumpOrStep(Cell from, Cell to) const {
  if (at(to) != kEmpty) return false;
  for (Dir d : kAllDirs) {
    if (Neighbour(from, d) == to) return true;
    // Only a marble is jumped over: an empty hole between is no jump.
    if (JumpLanding(from, d) == to) return isMarbleAt(Neighbour(from, d));
  }
  return false;
}

std::optional<std::vector<Cell>> Board::FindJumpChain(int marble, Cell to) const {
  const Cell from = marbleCell(marble);
  if (at(to) != kEmpty || !OnGrid(from)) return std::nullopt;
  // Marks are kept when the search backs out of a landing. The board does not change meanwhile, so
  // a second visit could find nothing new, and the search is sure to end.
  Visited visited{};
  Mark(visited, from) = true;
  std::vector<Cell> path;  // the landings so far
  const auto search = [&](const auto& self, Cell cell) -> bool {
    for (Dir d : kChainOrder) {
      const Cell landing = JumpLanding(cell, d);
      // OnGrid has to be tested before Mark, which indexes without a check.
      if (!OnGrid(landing) || Mark(visited, landing) || !IsJumpOrStep(cell, landing)) continue;
      // The destination is not pushed, so a single jump leaves the path empty, as MarbleMove
      // expects.
      if (landing == to) return true;
      Mark(visited, landing) = true;
      path.push_back(landing);
      if (self(self, landing)) return true;
      path.pop_back();
    }
    return false;
  };
  if (!search(search, from)) return std::nullopt;
  return path;
}

std::optional<MarbleMove> Board::LegalMove(int marble, Cell to) const {
  const Cell from = marbleCell(marble);
  // Refuses a marble out of play, and also a drop on its own cell, which is not empty.
  if (at(from) != SeatOfMarble(marble) || at(to) != kEmpty) return std::nullopt;
  if (CanStepOrJump(from, to)) return MarbleMove{marble, {}, to};
  if (auto chain = FindJumpChain(marble, to)) return MarbleMove{marble, std::move(*chain), to};
  return std::nullopt;
}

// Steps are listed first and never extended, since a step ends the move. The seat's limit also
// applies to landings within a chain, so a forbidden point cannot be crossed by stopping in it.
std::vector<MarbleMove> Board::ReachableMoves(int marble, std::optional<int> seat) const {
  std::vector<MarbleMove> moves;
  const Cell from = marbleCell(marble);
  if (at(from) != SeatOfMarble(marble)) return moves;
  const auto allowed = [&](Cell c) { return !seat || MayStopAt(c, *seat); };
  for (Dir d : kAllDirs) {
    const Cell step = Neighbour(from, d);
    if (at(step) == kEmpty && allowed(step)) moves.push_back({marble, {}, step});
  }
  // Chains breadth first, so that each hole is reached by its shortest chain.
  Visited visited{};
  Mark(visited, from) = true;
  std::deque<MarbleMove> queue{{marble, {}, from}};
  while (!queue.empty()) {
    // A copy, because pop_front destroys the element.
    const MarbleMove reached = queue.front();
    queue.pop_front();
    for (Dir d : kAllDirs) {
      const Cell landing = JumpLanding(reached.to, d);
      if (!OnGrid(landing) || Mark(visited, landing) || !IsJumpOrStep(reached.to, landing) || !allowed(landing))
        continue;
      Mark(visited, landing) = true;
      MarbleMove next{marble, reached.via, landing};
      // The start is not a landing. For a chain from A over B and C to D, the entry ending at C
      // has via {B}, and D gets {B, C}.
      if (reached.to != from) next.via.push_back(reached.to);
      moves.push_back(next);
      queue.push_back(std::move(next));
    }
  }
  return moves;
}

// Seat 3 owns marbles 21 to 30. No seat is passed on, so landings that MayStopAt would forbid
// count as moves here.
bool Board::HasAnyMove(int seat) const {
  for (int m = (seat - 1) * kMarblesPerSeat + 1; m <= seat * kMarblesPerSeat; ++m)
    if (!ReachableMoves(m).empty()) return true;
  return false;
}

bool Board::HasFilledTarget(int seat) const {
  const int target = OppositeSeat(seat);
  for (int m = (seat - 1) * kMarblesPerSeat + 1; m <= seat * kMarblesPerSeat; ++m)
    if (HomeSeatAt(marbleCell(m)) != target) return false;
  return true;
}

// The sum does not fall to zero: a filled point gives 0 + 2 x 1 + 3 x 2 + 4 x 3 = 20, while the
// opening position gives 140. Only its change from move to move is telling.
int Board::DistanceToTarget(int seat) const {
  // A seat's first start cell is the tip of its point.
  const Cell tip = StartCell((OppositeSeat(seat) - 1) * kMarblesPerSeat + 1);
  int steps = 0;
  for (int m = (seat - 1) * kMarblesPerSeat + 1; m <= seat * kMarblesPerSeat; ++m)
    steps += StepsBetween(marbleCell(m), tip);
  return steps;
}

}  // namespace chinese
