/*
 * Makes Inertia boards that can be solved and plays them. The generator shuffles a fixed mix of
 * cells, treats each pair of cell and direction as a state of the piece, and searches these states
 * from the start for groups in which every state reaches every other. Gems go only into the
 * largest such group, and only when its cells are spread widely enough over the board; otherwise
 * it draws again. The game keeps the finished board in saved_ and plays on a copy, so that a retry
 * can begin again. CanStep and click express the same sliding rules in two places and must be
 * changed together, or the proof no longer fits the play.
 */
#include "games/sliding/inertia/inertia_rules.h"

#include <algorithm>
#include <deque>
#include <string>

namespace inertia {
namespace {

// Boards drawn before the generator gives up and lays its fallback board; the spread it asks
// for grows every kFailuresPerSpread boards that had enough candidates, so a draw with enough
// candidates is soon accepted, and the bound is met practically never.
constexpr int kMostDraws = 20000;
constexpr int kFailuresPerSpread = 50;

// Packs cell and direction into one number, eight states to a cell. On a side of 12, cell (3, 2)
// with direction 2 gives (2 x 12 + 3) x 8 + 2 = 218; Next unpacks it again by division and
// remainder.
int StateOf(const InertiaBoard& board, int x, int y, int d) { return (y * board.side + x) * kDirections + d; }

// The piece rests where a wall or the edge lies ahead, or on a stop whatever lies ahead. Gems are
// not tested, because they do not halt a slide.
bool ComesToRest(const InertiaBoard& board, int x, int y, int d) {
  return ReadCell(board, x + DirX(d), y + DirY(d)) == kWall || board.at(x, y) == kStop;
}

// The states the piece can go on to from a state, at most nine.
struct Successors {
  std::array<int, kDirections + 1> states{};
  int count = 0;
};

Successors Next(const InertiaBoard& board, int state) {
  Successors next;
  const int d = state % kDirections, cell = state / kDirections;
  const int x = cell % board.side, y = cell / board.side;
  const int x2 = x + DirX(d), y2 = y + DirY(d);
  if (board.inside(x2, y2) && CanStep(board, x, y, d, x2, y2, d))
    next.states[static_cast<std::size_t>(next.count++)] = StateOf(board, x2, y2, d);
  // A resting piece may turn to each other direction; its own direction is left out, as that would
  // only lead back to the same state.
  for (int d2 = 0; d2 < kDirections; ++d2)
    if (d2 != d && CanStep(board, x, y, d, x, y, d2))
      next.states[static_cast<std::size_t>(next.count++)] = StateOf(board, x, y, d2);
  return next;
}

// Every state's strongly connected part among those reached from the start (the piece's eight
// ways out of its first resting place), numbered from 0; -1 for a state not reached.
std::vector<int> PartsReachedFromStart(const InertiaBoard& board, int startX, int startY) {
  const auto states = static_cast<std::size_t>(board.count() * kDirections);
  std::vector<int> index(states, -1), low(states, 0), part(states, -1);
  std::vector<char> onStack(states, 0);
  std::vector<int> stack;
  // This is Tarjan's algorithm with its recursion written out: a frame holds a state, its
  // successors and how many of them have been followed. The call depth therefore lives in a
  // vector, not on the program's stack; a side of 12 has 12 x 12 x 8 = 1152 states.
  struct Frame {
    int state;
    Successors next;
    int taken;
  };
  std::vector<Frame> calls;
  int counter = 0, parts = 0;
  const auto enter = [&](int state) {
    const auto s = static_cast<std::size_t>(state);
    index[s] = low[s] = counter++;
    stack.push_back(state);
    onStack[s] = 1;
    calls.push_back({state, Next(board, state), 0});
  };
  // The player may send the piece off in any direction first, so all eight states of the start
  // cell are roots. A root that an earlier one already reached is skipped.
  for (int d = 0; d < kDirections; ++d) {
    const int root = StateOf(board, startX, startY, d);
    if (index[static_cast<std::size_t>(root)] >= 0) continue;
    enter(root);
    while (!calls.empty()) {
      Frame& frame = calls.back();
      const auto v = static_cast<std::size_t>(frame.state);
      if (frame.taken < frame.next.count) {
        const int w = frame.next.states[static_cast<std::size_t>(frame.taken++)];
        const auto ws = static_cast<std::size_t>(w);
        // Entering w pushes onto calls and may move its storage, which leaves the frame reference
        // invalid; the loop has to go round and fetch it again before any further use.
        if (index[ws] < 0) enter(w);
        else if (onStack[ws]) low[v] = std::min(low[v], index[ws]);
        continue;
      }
      // The state reaches nothing older that is still on the stack, so it and everything above it
      // form one complete part. The loop starts from -1, which is no state, so that it pops at
      // least once.
      if (low[v] == index[v]) {
        for (int w = -1; w != frame.state;) {
          w = stack.back();
          stack.pop_back();
          onStack[static_cast<std::size_t>(w)] = 0;
          part[static_cast<std::size_t>(w)] = parts;
        }
        ++parts;
      }
      // The state is copied out first, because pop_back destroys the frame that the reference
      // points to. The lowest index found is then handed to the parent, as a recursive call would
      // do on its return.
      const int done = frame.state;
      calls.pop_back();
      if (!calls.empty()) {
        const auto parent = static_cast<std::size_t>(calls.back().state);
        low[parent] = std::min(low[parent], low[static_cast<std::size_t>(done)]);
      }
    }
  }
  return part;
}

// The greatest number of king steps from any cell to its nearest candidate.
int Spread(const InertiaBoard& board) {
  // A breadth-first search from all candidates at once. Walls and mines are crossed like any other
  // cell, since this measures how evenly the candidates lie and not how the piece moves. A lone
  // candidate in the corner of a 4 x 4 board gives 3.
  std::vector<int> distance(static_cast<std::size_t>(board.count()), -1);
  std::deque<int> queue;
  for (int cell = 0; cell < board.count(); ++cell)
    if (board.cells[static_cast<std::size_t>(cell)] == kGemCandidate) {
      distance[static_cast<std::size_t>(cell)] = 0;
      queue.push_back(cell);
    }
  int spread = 0;
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    const int far = distance[static_cast<std::size_t>(cell)];
    spread = std::max(spread, far);
    const int x = cell % board.side, y = cell / board.side;
    for (int d = 0; d < kDirections; ++d) {
      const int x2 = x + DirX(d), y2 = y + DirY(d);
      if (!board.inside(x2, y2)) continue;
      int& next = distance[static_cast<std::size_t>(x2 + board.side * y2)];
      if (next >= 0) continue;
      next = far + 1;
      queue.push_back(x2 + board.side * y2);
    }
  }
  return spread;
}

// Lays the cells out in order by i / quota and then shuffles them. With side 4 and quota 3,
// entries 0-2 are walls, 3-5 stops, 6-8 mines, 9 the start and 10-15 empty.
InertiaBoard FreshDraw(int side, int quota, shell::RandomSource& random) {
  InertiaBoard board;
  board.side = side;
  const int total = side * side;
  for (int i = 0; i < total; ++i) {
    const int group = i / quota;
    board.cells[static_cast<std::size_t>(i)] = group == 0 ? kWall
                                               : group == 1 ? kStop
                                               : group == 2 ? kMine
                                               : i == 3 * quota ? kStart
                                                                : kEmpty;
  }
  shell::ShuffleEntries(board.cells.begin(), total, random);
  return board;
}

// The candidates turned into quota gems, chosen at random; the rest go back to empty cells.
void PlaceGems(InertiaBoard& board, int quota, shell::RandomSource& random) {
  std::vector<int> candidates;
  for (int cell = 0; cell < board.count(); ++cell)
    if (board.cells[static_cast<std::size_t>(cell)] == kGemCandidate) candidates.push_back(cell);
  shell::ShuffleEntries(candidates.begin(), static_cast<int>(candidates.size()), random);
  // The caller has checked that there are at least quota candidates, so exactly quota gems result.
  for (std::size_t i = 0; i < candidates.size(); ++i)
    board.cells[static_cast<std::size_t>(candidates[i])] = static_cast<int>(i) < quota ? kGem : kEmpty;
}

// The position is valid only when the result is true; without a start mark both x and y end at
// side, which lies outside the board.
bool FindStart(const InertiaBoard& board, int& x, int& y) {
  for (y = 0; y < board.side; ++y)
    for (x = 0; x < board.side; ++x)
      if (board.at(x, y) == kStart) return true;
  return false;
}

}  // namespace

int Step(int a) {
  // Runs through 0, 1, 1, 1, 0, -1, -1, -1 for a = 0 to 7 and then repeats. Direction 3 gives dx =
  // Step(3) = 1 and dy = Step(9) = 1, which is down-right, as y grows downwards.
  if (a % 4 == 0) return 0;
  return a % 8 > 4 ? -1 : 1;
}

char ReadCell(const InertiaBoard& board, int x, int y) { return board.inside(x, y) ? board.at(x, y) : kWall; }

bool CanStep(const InertiaBoard& board, int x, int y, int d, int x2, int y2, int d2) {
  const char here = ReadCell(board, x, y);
  // Nothing leads out of a mine, and the list at the end does not let the piece enter one, so the
  // search counts only on moves that keep it alive.
  if (here == kMine || here == kWall) return false;
  // At rest the new direction d2 is free. Otherwise the piece must go exactly one cell ahead with
  // its direction unchanged.
  if (x2 == x && y2 == y && ComesToRest(board, x, y, d)) return true;
  if (x2 != x + DirX(d) || y2 != y + DirY(d) || d2 != d) return false;
  const char there = ReadCell(board, x2, y2);
  return there == kStart || there == kStop || there == kGem || there == kEmpty || there == kGemCandidate;
}

int CountGemCandidates(InertiaBoard& board) {
  int startX = 0, startY = 0;
  if (!FindStart(board, startX, startY)) return 0;
  const std::vector<int> part = PartsReachedFromStart(board, startX, startY);
  // The empty cells each part covers; the part covering most holds the gems.
  const int parts = part.empty() ? 0 : *std::max_element(part.begin(), part.end()) + 1;
  std::vector<std::vector<int>> cellsOf(static_cast<std::size_t>(parts));
  for (int cell = 0; cell < board.count(); ++cell) {
    // Only empty cells can take a gem; the start and the stops may belong to a part but do not
    // count towards its size.
    if (board.cells[static_cast<std::size_t>(cell)] != kEmpty) continue;
    std::array<int, kDirections> seen{};
    int seenCount = 0;
    for (int d = 0; d < kDirections; ++d) {
      const int p = part[static_cast<std::size_t>(cell * kDirections + d)];
      // Several of a cell's eight states often share a part, and the cell may be listed only once
      // for it, or the part would look larger than it is.
      if (p < 0 || std::find(seen.begin(), seen.begin() + seenCount, p) != seen.begin() + seenCount) continue;
      seen[static_cast<std::size_t>(seenCount++)] = p;
      cellsOf[static_cast<std::size_t>(p)].push_back(cell);
    }
  }
  const auto best = std::max_element(cellsOf.begin(), cellsOf.end(),
                                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
  if (best == cellsOf.end()) return 0;
  // Marking one single part is what makes the board solvable: from any state in it the piece can
  // get to every other, so taking one gem never cuts it off from the rest.
  for (int cell : *best) board.cells[static_cast<std::size_t>(cell)] = kGemCandidate;
  return static_cast<int>(best->size());
}

// Solvable by its shape: with no obstacles, sending the piece right, down and then left sweeps the
// three other corners and wins in three moves.
InertiaBoard FallbackBoard(int side) {
  InertiaBoard board;
  board.side = side;
  std::fill(board.cells.begin(), board.cells.begin() + board.count(), kEmpty);
  board.at(0, 0) = kStart;
  board.at(side - 1, 0) = board.at(0, side - 1) = board.at(side - 1, side - 1) = kGem;
  return board;
}

InertiaBoard GenerateInertiaBoard(int side, shell::RandomSource& random) {
  side = std::clamp(side, kSmallestSide, kLargestSide);
  // Whole division gives 3 for a side of 4 (16 / 5) and 28 for a side of 12 (144 / 5).
  const int quota = side * side / 5;
  int maxSpread = 2, failures = 0;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    InertiaBoard board = FreshDraw(side, quota, random);
    if (CountGemCandidates(board) < quota) continue;
    if (Spread(board) <= maxSpread) {
      PlaceGems(board, quota, random);
      return board;
    }
    // Only boards with enough candidates but too wide a spread count here. The limit starts at 2,
    // becomes 3 after 50 of them and 4 after 100.
    if (++failures == kFailuresPerSpread) {
      failures = 0;
      ++maxSpread;
    }
  }
  return FallbackBoard(side);
}

InertiaGame::InertiaGame(shell::RandomSource& random) : random_(&random) {}

void InertiaGame::setSide(int side) { gridSize_ = std::clamp(side, kSmallestSide, kLargestSide); }

Effects InertiaGame::newGame() {
  setBoard(GenerateInertiaBoard(gridSize_, *random_));
  // setBoard has already reset the game; doing it again changes nothing, as retry works from
  // saved_ alone, and it supplies the effects to return.
  return retry();
}

void InertiaGame::setBoard(const InertiaBoard& board) {
  saved_ = board;
  // Counted before retry, which copies the total into gemsLeft_.
  gemTotal_ = static_cast<int>(std::count(board.cells.begin(), board.cells.begin() + board.count(), kGem));
  retry();
}

Effects InertiaGame::retry() {
  board_ = saved_;
  int x = 0, y = 0;
  // The start mark is wiped from the played copy only; saved_ keeps it, so that the next retry can
  // find the start again.
  if (FindStart(board_, x, y)) board_.at(x, y) = kEmpty;
  pieceX_ = x;
  pieceY_ = y;
  moveCount_ = 0;
  gemsLeft_ = gemTotal_;
  finished_ = false;
  optionsEnabled_ = true;
  return {shell::CaptionEffect("")};
}

Effects InertiaGame::click(int x, int y) {
  if (finished_) return {};
  optionsEnabled_ = false;
  const int across = x - pieceX_, down = y - pieceY_;
  const bool inLine = across == 0 || down == 0 || std::abs(across) == std::abs(down);
  // A click on the piece itself would give a step of (0, 0), with which the loop below might never
  // end. From (3, 5) a click on (5, 3) is 2 across and -2 down, so it sends the piece up-right;
  // (5, 4) is on no line and does nothing.
  if ((across == 0 && down == 0) || !inLine) return {};
  const int dx = (across > 0) - (across < 0), dy = (down > 0) - (down < 0);
  const int fromX = pieceX_, fromY = pieceY_;
  for (;;) {
    const int nextX = pieceX_ + dx, nextY = pieceY_ + dy;
    // A wall is tested before the step and a stop after it: the piece halts in front of the one
    // and on top of the other. Outside cells read as walls, so the slide ends at the edge.
    if (ReadCell(board_, nextX, nextY) == kWall) break;
    pieceX_ = nextX;
    pieceY_ = nextY;
    char& cell = board_.at(pieceX_, pieceY_);
    if (cell == kStop) break;
    if (cell == kMine) {
      finished_ = true;
      return {shell::CaptionEffect(":-("), shell::WaitingSoundEffect(shell::SND_OVER)};
    }
    if (cell == kGem) {
      cell = kEmpty;
      // The last gem ends the slide at once, so a mine further along the line cannot turn the win
      // into a loss.
      if (--gemsLeft_ == 0) break;
    }
  }
  if (gemsLeft_ == 0) {
    finished_ = true;
    ++moveCount_;
    return {shell::CaptionEffect("M " + std::to_string(moveCount_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
  }
  // The piece was blocked at its first step, so no move is counted and no sound is played.
  if (pieceX_ == fromX && pieceY_ == fromY) return {};
  ++moveCount_;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

}  // namespace inertia
