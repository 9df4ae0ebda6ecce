/*
 * Searches breadth-first for a key list that solves a level, and replays key lists through the
 * real game to check them. SolveLevel packs each grid and ball position into a string, which
 * serves both as the map key and as the queue entry, and unpacks it again to try the four arrows.
 * SolvesAtLastKey shares none of that state: it drives a TomsvellGame.
 */
#include "games/levels/tomsvell/tomsvell_search.h"

#include <deque>
#include <unordered_map>

#include "games/levels/tomsvell/tomsvell_rules.h"

namespace tomsvell {
namespace {

struct Arrow {
  char letter;
  int dx, dy;
};
constexpr Arrow kArrows[] = {{'U', 0, -1}, {'L', -1, 0}, {'R', 1, 0}, {'D', 0, 1}};

// 150 grid bytes, then the ball's column and row. FieldOf reads the same layout back, so the two
// must change together.
std::string KeyOf(const Field& field) {
  std::string key(field.grid.begin(), field.grid.end());
  key += static_cast<char>(field.ballColumn);
  key += static_cast<char>(field.ballRow);
  return key;
}

Field FieldOf(const std::string& key) {
  Field field;
  std::copy(key.begin(), key.begin() + kCells, field.grid.begin());
  field.ballColumn = key[kCells];
  field.ballRow = key[kCells + 1];
  return field;
}

}  // namespace

SearchResult SolveLevel(const std::string& level, std::size_t stateCap) {
  SearchResult result;
  struct Seen {
    std::string parent;
    char letter;
  };
  std::unordered_map<std::string, Seen> seen;
  std::deque<std::string> queue;
  // Walks the parents back from a state, putting each letter in front, until it meets the start,
  // whose letter 0 ends the loop.
  const auto path = [&seen](std::string key) {
    std::string keys;
    for (auto at = seen.find(key); at->second.letter; at = seen.find(at->second.parent)) keys.insert(keys.begin(), at->second.letter);
    return keys;
  };
  const Field start{GridOf(level)};
  const std::string startKey = KeyOf(start);
  seen.emplace(startKey, Seen{{}, 0});
  queue.push_back(startKey);
  Field waited = start;
  waited.RunPushers();
  // When the pushers have nothing to do, waiting gives the start state again; the emplace then
  // fails and nothing is queued twice.
  if (seen.emplace(KeyOf(waited), Seen{startKey, 'W'}).second) queue.push_back(KeyOf(waited));
  while (!queue.empty()) {
    const std::string key = queue.front();
    queue.pop_front();
    const Field from = FieldOf(key);
    for (const Arrow& arrow : kArrows) {
      Field next = from;
      const Field::Move move = next.MoveBall(arrow.dx, arrow.dy);
      if (move == Field::Move::Exit) {
        // States leave the queue in order of key count, so the first exit found ends a shortest
        // list.
        result.keys = path(key) + arrow.letter;
        result.states = seen.size();
        return result;
      }
      if (move == Field::Move::Nothing) continue;  // the pushers stand at their fixed point
      next.RunPushers();
      std::string nextKey = KeyOf(next);
      if (seen.size() >= stateCap) {
        result.capped = true;
        result.states = seen.size();
        return result;
      }
      if (seen.emplace(nextKey, Seen{key, arrow.letter}).second) queue.push_back(std::move(nextKey));
    }
  }
  result.states = seen.size();
  return result;
}

// An exit before the last key makes the next pass return false.
bool SolvesAtLastKey(const std::string& level, const std::string& keys) {
  std::vector<std::string> one(kLevelCount, level);
  TomsvellGame play(shell::SharedRandom(), one);
  play.startLevel(1);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (play.solved()) return false;
    play.key(KeyCodeOf(keys[k]));
  }
  return play.solved();
}

}  // namespace tomsvell
