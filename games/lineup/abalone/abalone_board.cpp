/*
 * Keeps the Abalone position and decides which moves a selected group may make. SelectedMarbles
 * turns the two stored ends into a list of marbles, PlanMove classifies a step of that list
 * without changing anything, and ApplyAbaloneMove carries the plan out. Target cells, move lists
 * and legality checks go through the same PlanMove, so they agree with what a move does.
 * Everything depends on abToMove and the selection, which have to be set before asking.
 */
#include "games/lineup/abalone/abalone_board.h"

#include <algorithm>
#include <cstdlib>

namespace abalone {
namespace {

// Start rows: Red across the top, Blue across the bottom.
struct StartRow {
  int y;
  int fromX;
  int toX;
  int player;
};
// The x ranges include both ends, so each side gets 5 + 6 + 3 = 14 marbles.
constexpr StartRow kStartRows[] = {
    {0, 4, 8, kRed}, {1, 3, 8, kRed}, {2, 4, 6, kRed}, {8, 0, 4, kBlue}, {7, 0, 5, kBlue}, {6, 2, 4, kBlue},
};

// The projection of a cell onto direction d, to tell which end of a group lies further that way.
int Projection(Cell c, int d) {
  // Directions d and d + 3 are opposite, so they share a formula with the sign turned. Only
  // comparisons between cells matter: for d = 0, (3, 4) gives 10 and (4, 4) gives 12, so the
  // second lies further right.
  const int sign = d < 3 ? 1 : -1;
  switch (d % 3) {
    case 0: return sign * (2 * c.x + c.y);
    case 1: return sign * (c.x + 2 * c.y);
    default: return sign * (2 * c.y - c.x);
  }
}

Cell Ahead(Cell c, Step s, int times) { return {c.x + s.dx * times, c.y + s.dy * times}; }

bool EmptyOrOff(int code) { return code == kEmpty || code == kOffBoard; }

}  // namespace

// The limits on x + y cut ten places from each of two opposite corners of the array, leaving 81 -
// 20 = 61 cells.
bool IsBoardCell(int x, int y) { return x >= 0 && x < kSide && y >= 0 && y < kSide && x + y >= 4 && x + y <= 12; }

int DistanceFromCentre(Cell c) {
  // The third term is the hexagon's third axis. Without it (8, 8), which is no cell, would look as
  // near as the edge cell (8, 0).
  return std::max({std::abs(c.x - 4), std::abs(c.y - 4), std::abs(c.x + c.y - 8)});
}

int DirectionOf(int dx, int dy) {
  for (int d = 0; d < kDirections; ++d)
    if (kSteps[d] == Step{dx, dy}) return d;
  return -1;
}

// What a move of the selection in one direction would do.
struct AbaloneBoard::Plan {
  enum Kind { None, Single, InLine, Sideways };
  Kind kind = None;
  Step step{};
  Cell lead;     // in line: the marble in front
  Cell trail;    // in line: the marble at the back
  int pushed = 0;  // in line: the opponent's marbles pushed
};

AbaloneBoard::AbaloneBoard() { Clear(); }

void AbaloneBoard::Clear() {
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) abCells[x][y] = static_cast<std::int16_t>(IsBoardCell(x, y) ? kEmpty : kOffBoard);
  ClearSelection();
  abTargets.fill(kNoCell);
}

void AbaloneBoard::NewAbaloneGame(int first) {
  Clear();
  for (const StartRow& row : kStartRows)
    for (int x = row.fromX; x <= row.toX; ++x) Set({x, row.y}, row.player);
  abToMove = first;
}

int AbaloneBoard::AbaloneCellAt(int x, int y) const {
  // Answering for places beyond the array lets callers look past the edge, or at kNoCell, without
  // a check of their own.
  if (x < 0 || x >= kSide || y < 0 || y >= kSide) return kOffBoard;
  return abCells[x][y];
}

void AbaloneBoard::Set(Cell c, int code) {
  // Corner places must keep kOffBoard, or the move rules would take them for cells.
  if (IsBoardCell(c)) abCells[c.x][c.y] = static_cast<std::int16_t>(code);
}

int AbaloneBoard::MarbleCount(int player) const {
  int count = 0;
  for (const auto& column : abCells) count += static_cast<int>(std::count(column.begin(), column.end(), player));
  return count;
}

void AbaloneBoard::Select(Cell first, Cell last) {
  abSelFirst = first;
  abSelLast = last;
}

void AbaloneBoard::ClearSelection() { Select(kNoCell, kNoCell); }

std::vector<Cell> AbaloneBoard::SelectedMarbles() const {
  if (!abSelFirst.isSet()) return {};
  std::vector<Cell> marbles{abSelFirst};
  if (abSelLast.isSet()) {
    const int dx = abSelLast.x - abSelFirst.x, dy = abSelLast.y - abSelFirst.y;
    if (DirectionOf(dx, dy) >= 0) {
      // The ends are neighbours, so the group is a pair.
      marbles.push_back(abSelLast);
    } else if (dx % 2 == 0 && dy % 2 == 0 && DirectionOf(dx / 2, dy / 2) >= 0) {
      // Ends two steps apart give the middle by halving: (2, 4) and (4, 4) give (3, 4). The even
      // test comes first because integer division would turn a gap of 3 into 1 and accept it.
      marbles.push_back({abSelFirst.x + dx / 2, abSelFirst.y + dy / 2});
      marbles.push_back(abSelLast);
    } else {
      return {};
    }
  }
  for (const Cell& c : marbles)
    if (At(c) != abToMove) return {};
  return marbles;
}

bool AbaloneBoard::IsSelected(Cell c) const {
  const std::vector<Cell> marbles = SelectedMarbles();
  return std::find(marbles.begin(), marbles.end(), c) != marbles.end();
}

AbaloneBoard::Plan AbaloneBoard::PlanMove(int direction) const {
  Plan plan;
  if (direction < 0 || direction >= kDirections) return plan;
  const std::vector<Cell> marbles = SelectedMarbles();
  if (marbles.empty()) return plan;
  const Step d = kSteps[direction];
  const int p = abToMove, o = OpponentOf(p);
  plan.step = d;
  if (marbles.size() == 1) {
    // A single marble cannot push, so it needs an empty cell.
    if (At(marbles[0] + d) == kEmpty) plan.kind = Plan::Single;
    return plan;
  }
  // In line when the step runs along the group: the end it points away from trails.
  const Cell first = marbles.front(), last = marbles.back();
  const int span = static_cast<int>(marbles.size()) - 1;
  // An end leads when the offset from the other end is span steps of d. For (2, 4) to (4, 4) and d
  // = (1, 0), span is 2 and the last marble leads.
  const bool firstLeads = first.x - last.x == span * d.dx && first.y - last.y == span * d.dy;
  const bool lastLeads = last.x - first.x == span * d.dx && last.y - first.y == span * d.dy;
  if (!firstLeads && !lastLeads) {
    for (const Cell& c : marbles)
      if (At(c + d) != kEmpty) return plan;
    plan.kind = Plan::Sideways;
    return plan;
  }
  plan.lead = firstLeads ? first : last;
  plan.trail = firstLeads ? last : first;
  const int ahead = At(Ahead(plan.lead, d, 1));
  if (ahead == kEmpty) {
    plan.kind = Plan::InLine;
    return plan;
  }
  // An own marble or the edge ahead refuses the move, so a player cannot push a marble of their
  // own off.
  if (ahead != o) return plan;
  // A line pushes only a shorter line of the opponent's, with room or the edge behind it.
  const int behind = At(Ahead(plan.lead, d, 2));
  if (EmptyOrOff(behind)) {
    plan.pushed = 1;
  } else if (marbles.size() == 3 && behind == o && EmptyOrOff(At(Ahead(plan.lead, d, 3)))) {
    // Two marbles yield only to three, and the place behind the second must be free or off the
    // board.
    plan.pushed = 2;
  } else {
    return plan;
  }
  plan.kind = Plan::InLine;
  return plan;
}

bool AbaloneBoard::CanMoveSelection(int dx, int dy) const { return PlanMove(DirectionOf(dx, dy)).kind != Plan::None; }

bool AbaloneBoard::ApplyAbaloneMove(int dx, int dy) {
  const Plan plan = PlanMove(DirectionOf(dx, dy));
  const int p = abToMove, o = OpponentOf(p);
  switch (plan.kind) {
    case Plan::None: return false;
    case Plan::Single:
      Set(abSelFirst + plan.step, p);
      Set(abSelFirst, kEmpty);
      return true;
    case Plan::InLine:
      if (plan.pushed > 0) {
        // The row pushed moves up by one: its far end lands beyond it, or leaves the board.
        const Cell beyond = Ahead(plan.lead, plan.step, plan.pushed + 1);
        if (At(beyond) == kEmpty) Set(beyond, o);
      }
      Set(plan.lead + plan.step, p);
      Set(plan.trail, kEmpty);
      return true;
    case Plan::Sideways: {
      // The list must be taken before clearing: SelectedMarbles returns nothing once the selected
      // cells no longer hold the mover's marbles.
      const std::vector<Cell> marbles = SelectedMarbles();
      for (const Cell& c : marbles) Set(c, kEmpty);
      for (const Cell& c : marbles) Set(c + plan.step, p);
      return true;
    }
  }
  return false;
}

void AbaloneBoard::ComputeMoveTargets() {
  abTargets.fill(kNoCell);
  const std::vector<Cell> marbles = SelectedMarbles();
  if (marbles.empty()) return;
  for (int d = 0; d < kDirections; ++d) {
    if (PlanMove(d).kind == Plan::None) continue;
    // The cell beside the end of the group that lies further in the direction of the move.
    const Cell first = marbles.front(), last = marbles.back();
    // Choosing the end by direction keeps sideways targets apart: for (3, 4) and (4, 4), direction
    // 1 gives (4, 5) and direction 2 gives (2, 5).
    const Cell front = Projection(first, d) > Projection(last, d) ? first : last;
    abTargets[d] = front + kSteps[d];
  }
}

int AbaloneBoard::TargetDirection(Cell c) const {
  // Directions without a move hold kNoCell, so an unset c would otherwise match one of them.
  if (!c.isSet()) return -1;
  for (int d = 0; d < kDirections; ++d)
    if (abTargets[d] == c) return d;
  return -1;
}

std::vector<Move> AbaloneBoard::LegalMoves(int player) const {
  std::vector<Move> moves;
  // Groups are selected on a copy, which leaves this board's own selection and player to move
  // alone.
  AbaloneBoard trial = *this;
  trial.abToMove = player;
  const auto tryGroup = [&](Cell first, Cell last) {
    trial.Select(first, last);
    for (int d = 0; d < kDirections; ++d)
      if (trial.PlanMove(d).kind != Plan::None) moves.push_back({first, last, d});
  };
  // A single marble has no line, so one pass avoids listing it three times. Longer groups use
  // directions 0 to 2, since the opposite three would list the same groups from the other end.
  for (int size = 1; size <= 3; ++size)
    for (int line = 0; line < (size == 1 ? 1 : 3); ++line)
      for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) {
          const Cell first{x, y};
          bool whole = true;
          // k = 0 tests the first cell itself; places off the board hold no player's code, so
          // lines over the edge drop out.
          for (int k = 0; k < size && whole; ++k) whole = At(Ahead(first, kSteps[line], k)) == player;
          if (whole) tryGroup(first, size == 1 ? kNoCell : Ahead(first, kSteps[line], size - 1));
        }
  return moves;
}

bool AbaloneBoard::HasMove(int player) const { return !LegalMoves(player).empty(); }

}  // namespace abalone
