#pragma once
// Falvrin's exact search, shared by the level maker, its bench and the levels' test. A turn
// moves every arrow at once, so every heading follows from the net number of quarter turns
// modulo 4: a position is those turns and the cell of every arrow, and a breadth-first search
// over the three keys from the start finds a shortest key list. Moves go through the game's
// own step and turn, so the search cannot drift from the play.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/levels/falvrin/falvrin_rules.h"

namespace falvrin_search {

using falvrin::FalvrinArrows;
using falvrin::FalvrinBoard;
using falvrin::mMover;

// L turns the guide a quarter left, R a quarter right, U steps.
inline constexpr char kKeys[] = {'L', 'R', 'U'};

// Plays one key on the arrows; false when nothing changed (an Up that the guide cannot take).
inline bool Press(const FalvrinBoard& board, FalvrinArrows& arrows, char key) {
  if (key == 'U') return falvrin::StepArrows(board, arrows);
  const int delta = key == 'L' ? -1 : 1;
  falvrin::TurnHalf(arrows, delta);
  falvrin::TurnHalf(arrows, delta);
  return true;
}

// Every arrow in list order: the guide, the followers, the rebels.
template <class Arrows, class Visit>
void EachArrow(Arrows&& arrows, Visit visit) {
  if (arrows.guideArrow) visit(*arrows.guideArrow);
  for (auto& arrow : arrows.followers) visit(arrow);
  for (auto& arrow : arrows.rebels) visit(arrow);
}

// A position's key: the guide's heading (it fixes every other) and every arrow's cell.
inline std::string PositionKey(const FalvrinArrows& arrows) {
  std::string key(1, static_cast<char>(arrows.guideArrow ? arrows.guideArrow->direction : 0));
  EachArrow(arrows, [&](const mMover& arrow) {
    key += static_cast<char>(arrow.row);
    key += static_cast<char>(arrow.col);
  });
  return key;
}

struct Result {
  bool settled = false;   // the search ended below its cap
  bool solvable = false;  // and found the goals filled
  std::size_t states = 0;
  std::string keys;  // a shortest key list when solvable
};

// The arrows of a position, headings and cells taken from its key on the start's arrows.
inline FalvrinArrows ArrowsAt(const FalvrinArrows& start, const std::string& key) {
  FalvrinArrows arrows = start;
  const int turned = start.guideArrow ? key[0] - start.guideArrow->direction : 0;
  std::size_t k = 1;
  const auto place = [&](mMover& arrow, int by) {
    arrow.direction = static_cast<std::int16_t>(((arrow.direction + by) % 8 + 8) % 8);
    arrow.row = static_cast<std::int16_t>(key[k++]);
    arrow.col = static_cast<std::int16_t>(key[k++]);
  };
  if (arrows.guideArrow) place(*arrows.guideArrow, turned);
  for (mMover& arrow : arrows.followers) place(arrow, turned);
  for (mMover& arrow : arrows.rebels) place(arrow, -turned);
  return arrows;
}

// Breadth first from the start until every goal is filled, the positions run out, or `cap`
// positions have been seen. Only the keys are kept, so large levels fit a large cap.
inline Result Shortest(const FalvrinBoard& board, const FalvrinArrows& start, std::size_t cap) {
  struct Seen {
    int parent;
    char key;
  };
  std::unordered_map<std::string, int> index{{PositionKey(start), 0}};
  std::vector<const std::string*> queue{&index.begin()->first};
  std::vector<Seen> seen{{-1, 0}};
  const auto path = [&](int at) {
    std::string keys;
    for (; seen[static_cast<std::size_t>(at)].parent >= 0; at = seen[static_cast<std::size_t>(at)].parent)
      keys.insert(keys.begin(), seen[static_cast<std::size_t>(at)].key);
    return keys;
  };
  if (falvrin::AllGoalsFilled(board, start)) return {true, true, 1, ""};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const FalvrinArrows here = ArrowsAt(start, *queue[next]);
    for (char key : kKeys) {
      FalvrinArrows arrows = here;
      if (!Press(board, arrows, key)) continue;
      const auto [at, fresh] = index.emplace(PositionKey(arrows), static_cast<int>(queue.size()));
      if (!fresh) continue;
      seen.push_back({static_cast<int>(next), key});
      queue.push_back(&at->first);
      if (falvrin::AllGoalsFilled(board, arrows)) return {true, true, index.size(), path(at->second)};
      if (index.size() >= cap) return {false, false, index.size(), ""};
    }
  }
  return {true, false, index.size(), ""};
}

}  // namespace falvrin_search
