/*
 * Searches the positions of a board for moves that solve it, and turns move lists into text and
 * back. SolveBoard stores a key for each position found and a link to its parent. To expand one,
 * it replays the moves from the start with ApplyMove, tries the steps and barrier removals, and
 * keeps the children whose key is new. MasterDistance supplies an estimate that can steer the
 * order. A move names a cell as the board stands at that moment, so a list must be played in
 * order.
 */
#include "games/sliding/klotski/klotski_solver.h"

#include <algorithm>
#include <cstdio>
#include <queue>
#include <sstream>
#include <unordered_map>

namespace klotski {
namespace {

// Entry d here goes with entry d of kDirections. Opposite ways stand side by side, so d ^ 1 is the
// way back: 0 and 1, 2 and 3.
constexpr char kActions[] = {'L', 'R', 'U', 'D'};
constexpr Direction kDirections[] = {kLeft, kRight, kUp, kDown};

struct Groups {
  std::vector<int> movable;   // master and green groups
  std::vector<int> barriers;  // barrier groups
};

Groups GroupsOf(const KlotskiBoard& board) {
  Groups groups;
  for (int g = 1; g <= board.groupCount(); ++g) {
    const std::int16_t kind = board.groupKind(g);
    if (kind == kMaster || kind == kGreen) groups.movable.push_back(g);
    if (kind == kBarrier) groups.barriers.push_back(g);
  }
  return groups;
}

// What tells two positions apart: where each moving group stands, which barrier cells are
// lit and which barriers are gone.
std::string KeyOf(const KlotskiBoard& board, const Groups& groups, const std::vector<std::vector<int>>& barrierCells) {
  // A group moves as one piece, so its first cell fixes the rest, and coordinates below 100 fit a
  // char. Groups keep their place in the key, so two green groups of one shape that trade places
  // make a different position.
  std::string key;
  for (int g : groups.movable) {
    const CBrick& first = board.brick(board.groupIndices(g).front());
    key += static_cast<char>(first.XCoord);
    key += static_cast<char>(first.YCoord);
  }
  for (std::size_t b = 0; b < groups.barriers.size(); ++b) {
    const bool gone = board.groupIndices(groups.barriers[b]).empty();
    key += gone ? 'x' : '-';
    if (gone) continue;
    for (int index : barrierCells[b]) key += board.brick(index).locked ? '1' : '0';
  }
  return key;
}

struct Node {
  // Index into nodes; node 0 is the start, where the walk back ends.
  std::size_t parent;
  SolveMove move;
  int moves;
};

}  // namespace

// The move may name whichever cell of the group it likes, as GetCell finds the group from it; a
// refused move leaves the board unchanged.
bool ApplyMove(KlotskiBoard& board, const SolveMove& move) {
  const auto [kind, group] = board.GetCell(move.column, move.row);
  if (move.action == 'X') return kind == kBarrier && board.RemoveBarrier(group);
  if (kind != kMaster && kind != kGreen) return false;
  for (int d = 0; d < 4; ++d) {
    if (kActions[d] != move.action) continue;
    if (!board.CanStep(group, kDirections[d])) return false;
    board.MoveGroup(group, kDirections[d]);
    return true;
  }
  return false;
}

std::optional<MoveList> SolveBoard(const KlotskiBoard& start, std::size_t nodeLimit) {
  return SolveBoard(start, nodeLimit, nullptr, 0);
}

std::optional<MoveList> SolveBoard(const KlotskiBoard& start, std::size_t nodeLimit, const Estimate& estimate,
                                   int weight) {
  const Groups groups = GroupsOf(start);
  std::vector<std::vector<int>> barrierCells;
  for (int g : groups.barriers) barrierCells.push_back(start.groupIndices(g));
  if (start.IsSolved()) return MoveList{};

  std::vector<Node> nodes{{0, {0, 0, ' '}, 0}};
  // Without an estimate the positions are taken up in the order found: breadth first.
  using Entry = std::pair<long long, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::size_t fifo = 0;
  // In the breadth-first case nodes doubles as the queue, with fifo as its head. With an estimate
  // the lowest cost comes first, and on a tie the position found earlier.
  auto take = [&]() -> std::optional<std::size_t> {
    if (!estimate) return fifo < nodes.size() ? std::optional(fifo++) : std::nullopt;
    if (open.empty()) return std::nullopt;
    const std::size_t at = open.top().second;
    open.pop();
    return at;
  };
  open.push({0, 0});
  std::unordered_map<std::string, std::size_t> seen{{KeyOf(start, groups, barrierCells), 0}};
  auto pathTo = [&nodes](std::size_t at) {
    MoveList path;
    for (; at != 0; at = nodes[at].parent) path.push_back(nodes[at].move);
    return MoveList(path.rbegin(), path.rend());
  };
  // Positions are rebuilt from the start along their path, so that only keys are kept.
  while (const std::optional<std::size_t> taken = take()) {
    const std::size_t next = *taken;
    KlotskiBoard here = start;
    for (const SolveMove& move : pathTo(next)) ApplyMove(here, move);
    auto consider = [&](const KlotskiBoard& child, const SolveMove& move) -> bool {
      // The first path found to a position is the one kept. Breadth first, that is a shortest one;
      // with an estimate a shorter path found later is dropped, so the solution need not have the
      // fewest moves.
      if (!seen.emplace(KeyOf(child, groups, barrierCells), nodes.size()).second) return false;
      nodes.push_back({next, move, nodes[next].moves + 1});
      // With weight 2, a child 4 moves deep with an estimate of 5 gets 4 + 2 x 5 = 14.
      if (estimate)
        open.push({nodes.back().moves + static_cast<long long>(weight) * estimate(child), nodes.size() - 1});
      return child.IsSolved();
    };
    // Each step is tried on the position itself and taken back, which is cheaper than a copy.
    const std::vector<bool> locks = here.lockState();
    for (int g : groups.movable) {
      const CBrick& first = here.brick(here.groupIndices(g).front());
      // Copied before the step, since first refers to a brick that is about to move.
      const SolveMove move0{first.XCoord, first.YCoord, ' '};
      for (int d = 0; d < 4; ++d) {
        if (!here.CanStep(g, kDirections[d])) continue;
        const SolveMove move{move0.column, move0.row, kActions[d]};
        here.MoveGroup(g, kDirections[d]);
        const bool solved = consider(here, move);
        // Stepping the master back can light barrier cells too, so the locks are restored after
        // it, not before.
        here.MoveGroup(g, kDirections[d ^ 1]);
        here.setLockState(locks);
        if (solved) return pathTo(nodes.size() - 1);
      }
    }
    for (int g : groups.barriers) {
      if (!here.BarrierOpen(g)) continue;
      // A removal has no step that undoes it, so it is tried on a copy.
      KlotskiBoard child = here;
      const CBrick& first = here.brick(here.groupIndices(g).front());
      const SolveMove move{first.XCoord, first.YCoord, 'X'};
      ApplyMove(child, move);
      if (consider(child, move)) return pathTo(nodes.size() - 1);
    }
    // Tested after a position is fully expanded, so nodes can pass the limit by some children
    // first.
    if (nodes.size() > nodeLimit) return std::nullopt;
  }
  return std::nullopt;
}

// Fills a table outwards from the places where the master covers the destination, so that each
// estimate is one lookup. Without a master or a destination it is 0, which leaves the order to the
// moves made.
Estimate MasterDistance(const KlotskiBoard& start) {
  int master = 0;
  for (int g = 1; g <= start.groupCount(); ++g)
    if (start.groupKind(g) == kMaster) master = g;
  if (master == 0 || start.targetBricks().empty()) return [](const KlotskiBoard&) { return 0; };
  const int cols = start.boardCols(), rows = start.boardRows();
  const CBrick& first = start.brick(start.groupIndices(master).front());
  std::vector<std::pair<int, int>> shape;  // the master's cells from its first one
  for (int index : start.groupIndices(master))
    shape.push_back({start.brick(index).XCoord - first.XCoord, start.brick(index).YCoord - first.YCoord});
  auto fits = [&](int x, int y) {
    for (const auto& [dx, dy] : shape) {
      const auto [kind, group] = start.GetCell(x + dx, y + dy);
      if (kind < 0 || kind == kWall) return false;
    }
    return true;
  };
  // Where the first cell stands once the master covers every destination cell.
  std::vector<int> distance(static_cast<std::size_t>(cols * rows), -1);
  std::queue<int> queue;
  const CBrick& target = start.targetBricks().front();
  for (const auto& [dx, dy] : shape) {
    // Puts each master cell in turn on the first destination cell: with that at (7, 3) and an
    // offset of (1, 0), the master's first cell stands at (6, 3).
    const int x = target.XCoord - dx, y = target.YCoord - dy;
    bool covers = x >= 0 && y >= 0 && x < cols && y < rows;
    for (const CBrick& t : start.targetBricks())
      covers = covers && std::find(shape.begin(), shape.end(), std::pair{t.XCoord - x, t.YCoord - y}) != shape.end();
    if (!covers || distance[static_cast<std::size_t>(y * cols + x)] == 0) continue;
    distance[static_cast<std::size_t>(y * cols + x)] = 0;
    queue.push(y * cols + x);
  }
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop();
    // Cells are numbered row by row: with 10 columns, 37 is column 7, row 3.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = here % cols + dx, y = here / cols + dy;
      if (x < 0 || y < 0 || x >= cols || y >= rows || distance[static_cast<std::size_t>(y * cols + x)] >= 0 || !fits(x, y))
        continue;
      distance[static_cast<std::size_t>(y * cols + x)] = distance[static_cast<std::size_t>(here)] + 1;
      queue.push(y * cols + x);
    }
  }
  // The table is captured by value because the estimate outlives this call.
  return [distance, master, cols](const KlotskiBoard& board) {
    const CBrick& at = board.brick(board.groupIndices(master).front());
    const int d = distance[static_cast<std::size_t>(at.YCoord * cols + at.XCoord)];
    // For a place the fill did not reach, a high value puts the position late, given a positive
    // weight, without ruling it out.
    return d < 0 ? 1000 : d;
  };
}

std::string MovesText(const MoveList& moves) {
  std::string text;
  for (const SolveMove& m : moves) {
    char token[8];
    std::snprintf(token, sizeof token, "%02d%02d%c", m.column % 100, m.row % 100, m.action);
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

std::optional<MoveList> ReadMoves(const std::string& text) {
  // Checks the form alone, not whether a board allows the moves; an empty text gives an empty
  // list, not a refusal.
  MoveList moves;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token.size() != 5) return std::nullopt;
    for (int i = 0; i < 4; ++i)
      if (token[static_cast<std::size_t>(i)] < '0' || token[static_cast<std::size_t>(i)] > '9') return std::nullopt;
    const char action = token[4];
    if (std::string("LRUDX").find(action) == std::string::npos) return std::nullopt;
    moves.push_back({(token[0] - '0') * 10 + (token[1] - '0'), (token[2] - '0') * 10 + (token[3] - '0'), action});
  }
  return moves;
}

}  // namespace klotski
