/*
 * Finds a level's shortest solution by breadth-first search and converts moves to and from text.
 * The balls are lifted off the board into a sorted array of packed numbers, and what stays behind
 * never changes, so the array alone identifies a position. Each stored position gets a node
 * holding its parent's index and the move that led there; the solution is read by walking those
 * links back to the start. One move is a whole slide, so the length counts slides and not cells.
 */
#include "games/ballpath/noxwell/noxwell_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace noxwell {
namespace {

constexpr int kMostBalls = 8;
constexpr std::uint16_t kGone = 0xFFFF;
constexpr std::array<Step, 4> kSteps = {kUp, kRight, kDown, kLeft};
constexpr char kStepLetters[] = "URDL";

// Each ball as colour << 8 | cell, sorted, the rest kGone: balls of one colour are alike.
using Position = std::array<std::uint16_t, kMostBalls>;

// Mixes the slots in order, which is enough because positions are sorted before they are hashed.
struct PositionHash {
  std::size_t operator()(const Position& p) const {
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::uint16_t b : p) h = (h ^ b) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};

// Node 0 is the start and has no real move, so the walk back over the parents ends there.
struct Node {
  std::size_t parent;
  Move move;
};

int CellOf(std::uint16_t ball) { return ball & 0xFF; }
int ColourOf(std::uint16_t ball) { return ball >> 8; }

}  // namespace

SearchResult Solve(const Codes& level, std::size_t positionCap) {
  Codes fixed = level;  // walls and homes alone
  Position start;
  start.fill(kGone);
  int balls = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const int code = level[static_cast<std::size_t>(i)];
    if (!IsBall(code)) continue;
    if (balls == kMostBalls) return {};
    // Colour 2 on row 6, column 6 is cell 102 and is packed as 2 * 256 + 102 = 614.
    start[static_cast<std::size_t>(balls++)] = static_cast<std::uint16_t>(code << 8 | i);
    fixed[static_cast<std::size_t>(i)] = 0;
  }
  std::sort(start.begin(), start.end());

  std::unordered_map<Position, std::size_t, PositionHash> seen;
  std::vector<Node> nodes;
  std::deque<std::pair<Position, std::size_t>> queue;
  seen.emplace(start, 0);
  nodes.push_back({0, {}});
  queue.emplace_back(start, 0);
  SearchResult result;
  while (!queue.empty()) {
    // A copy, because pop_front destroys the queue's own entry.
    const auto [position, node] = queue.front();
    queue.pop_front();
    // kGone is larger than any packed ball and sorts last, so a first slot of kGone means that all
    // are gone.
    if (position[0] == kGone) {  // no ball left
      for (std::size_t n = node; n != 0; n = nodes[n].parent) result.moves.push_back(nodes[n].move);
      std::reverse(result.moves.begin(), result.moves.end());
      result.settled = true;
      result.positions = nodes.size();
      return result;
    }
    std::array<bool, kCellCount> taken{};
    for (const std::uint16_t b : position)
      if (b != kGone) taken[static_cast<std::size_t>(CellOf(b))] = true;
    for (std::size_t k = 0; k < kMostBalls && position[k] != kGone; ++k) {
      const int colour = ColourOf(position[k]), from = CellOf(position[k]);
      for (const Step s : kSteps) {
        int row = from / kSide, column = from % kSide;
        bool home = false;
        for (;;) {
          const int r = row + s.row, c = column + s.column;
          if (r < 0 || r >= kSide || c < 0 || c >= kSide) break;
          const int code = fixed[static_cast<std::size_t>(IndexOf(r, c))];
          // Tested before the general stop below, since a home is also a nonzero code; a home of
          // another colour stops the ball like a wall.
          if (code == HomeOf(colour)) {
            home = true;
            break;
          }
          if (code != 0 || taken[static_cast<std::size_t>(IndexOf(r, c))]) break;
          row = r, column = c;
        }
        const int to = IndexOf(row, column);
        // A ball blocked at once has not moved, but one standing next to its home has, although
        // its cell is unchanged.
        if (!home && to == from) continue;
        Position next = position;
        next[k] = home ? kGone : static_cast<std::uint16_t>(colour << 8 | to);
        std::sort(next.begin(), next.end());
        if (seen.contains(next)) continue;
        // Only a new position beyond the cap gives up, leaving settled false; a queue that runs
        // empty first still proves there is no solution.
        if (nodes.size() >= positionCap) {
          result.positions = nodes.size();
          return result;
        }
        // The index is nodes.size() before the push, so the node must be appended after these two
        // lines.
        seen.emplace(next, nodes.size());
        queue.emplace_back(next, nodes.size());
        nodes.push_back({node, {{from / kSide, from % kSide}, s}});
      }
    }
  }
  result.settled = true;  // every position looked at: no solution
  result.positions = nodes.size();
  return result;
}

std::string MoveText(const Move& move) {
  std::size_t way = 0;
  while (way < kSteps.size() && !(kSteps[way] == move.direction)) ++way;
  return std::to_string(move.ball.row) + "," + std::to_string(move.ball.column) + kStepLetters[way % 4];
}

// Leaves the move untouched when it returns false.
bool ParseMove(const std::string& text, Move& move) {
  const std::size_t comma = text.find(',');
  // The shortest valid text has one digit and the letter after the comma: "6,6R" has its comma at
  // 1 and a size of 4.
  if (comma == std::string::npos || comma == 0 || text.size() < comma + 3) return false;
  const std::string letters(kStepLetters);
  // The letter's place is used as an index into kSteps, so both lists must keep the same order.
  const std::size_t way = letters.find(text.back());
  if (way == std::string::npos) return false;
  try {
    move.ball = {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1, text.size() - comma - 2))};
  } catch (...) {
    return false;
  }
  move.direction = kSteps[way];
  return true;
}

std::string MovesText(const std::vector<Move>& moves) {
  std::string text;
  for (const Move& m : moves) {
    if (!text.empty()) text += ' ';
    text += MoveText(m);
  }
  return text;
}

}  // namespace noxwell
