#pragma once
// Pellwick's actions and the exhaustive search over a level's positions, used by the level
// maker, the bench and the levels' tests. An action is a pick-up or a drop at a board column
// ("P3", "D5"), a pull of a row by the left or the right magnet ("L4", "R2") or a delivery
// ("X"); each is played by clicks on the model's grid, as a player's would be. The search
// visits positions (board, carried piece, wanted letter) breadth first, so the first solved one
// it meets has a shortest list of actions. Moving a magnet along its rail or track is free and
// left out; picking up a bomb is never tried.
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <queue>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/levels/pellwick/pellwick_rules.h"

namespace pellwick_search {

using pellwick::PellwickGame;

struct Action {
  char kind = 'X';  // P, D, L, R or X
  int at = 0;       // the board column of a pick-up or drop, the row of a pull
  bool operator==(const Action&) const = default;
};

inline std::string TextOf(const std::vector<Action>& actions) {
  std::string text;
  for (const Action& a : actions) {
    if (!text.empty()) text += ' ';
    text += a.kind;
    if (a.kind != 'X') text += std::to_string(a.at);
  }
  return text;
}

inline std::vector<Action> ActionsOf(const std::string& text) {
  std::vector<Action> actions;
  std::istringstream in(text);
  for (std::string word; in >> word;) actions.push_back({word[0], word.size() > 1 ? std::stoi(word.substr(1)) : 0});
  return actions;
}

// The clicks on grid cells that play one action, handed to `click` (grid row, grid column):
// the magnet is first moved where the action needs it.
template <class Click>
void ClickAction(const PellwickGame& game, const Action& a, Click click) {
  using namespace pellwick;
  switch (a.kind) {
    case 'P':
    case 'D':
      if (game.topColumn() != a.at + 2) click(kRailRow, a.at + 2);
      click(kRailRow, a.at + 2);
      break;
    case 'L':
    case 'R': {
      const int track = a.kind == 'L' ? kLeftTrack : kRightTrack;
      if (game.sideRow() != a.at) click(a.at + 3, track);
      click(a.at + 3, track);
      break;
    }
    default: click(kRailRow, game.topColumn() == kLeftTrack ? kRightTrack : kLeftTrack);
  }
}

// Plays one action by clicks on the model; a pull runs its steps to the end.
inline void Play(PellwickGame& game, const Action& a) {
  ClickAction(game, a, [&](int row, int column) { game.click(row, column); });
  while (game.pulling()) game.pullStep();
}

// A position packed five bits a cell, then the carried piece and the wanted letter.
using Key = std::array<std::uint64_t, 6>;
inline Key KeyOf(const PellwickGame::Position& p) {
  Key key{};
  int bit = 0;
  const auto put = [&](int value) {
    const auto word = static_cast<std::size_t>(bit / 64), shift = static_cast<std::size_t>(bit % 64);
    key[word] |= static_cast<std::uint64_t>(value) << shift;
    if (shift > 59) key[word + 1] |= static_cast<std::uint64_t>(value) >> (64 - shift);
    bit += 5;
  };
  for (int c = 1; c <= pellwick::kSide; ++c)
    for (int r = 1; r <= pellwick::kSide; ++r) put(p.board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
  put(p.carried);
  put(p.wanted);
  return key;
}

inline PellwickGame::Position PositionOf(const Key& key) {
  PellwickGame::Position p;
  int bit = 0;
  const auto get = [&] {
    const auto word = static_cast<std::size_t>(bit / 64), shift = static_cast<std::size_t>(bit % 64);
    std::uint64_t value = key[word] >> shift;
    if (shift > 59) value |= key[word + 1] << (64 - shift);
    bit += 5;
    return static_cast<int>(value & 31);
  };
  for (int c = 1; c <= pellwick::kSide; ++c)
    for (int r = 1; r <= pellwick::kSide; ++r) p.board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = get();
  p.carried = get();
  p.wanted = get();
  // Every piece of the wanted letter not yet delivered is on the board or on the magnet.
  p.wantedLeft = p.carried == p.wanted;
  for (int c = 1; c <= pellwick::kSide; ++c)
    for (int r = 1; r <= pellwick::kSide; ++r) p.wantedLeft += p.board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] == p.wanted;
  return p;
}

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t w : k) h = (h ^ w) * 0xBF58476D1CE4E5B9ull, h ^= h >> 31;
    return static_cast<std::size_t>(h);
  }
};

// The actions worth trying from a position: pick-ups of the wanted letter or the box on top of
// a column, drops on a column with room, the delivery of the wanted letter, and every pull.
inline std::vector<Action> Candidates(const PellwickGame::Position& p, bool liftBox) {
  using namespace pellwick;
  std::vector<Action> actions;
  for (int c = 1; c <= kSide; ++c) {
    const auto& column = p.board[static_cast<std::size_t>(c)];
    int top = 1;
    while (top <= kSide && column[static_cast<std::size_t>(top)] == kEmpty) ++top;
    if (p.carried == kEmpty) {
      const int code = top <= kSide ? column[static_cast<std::size_t>(top)] : kEmpty;
      if (code == p.wanted || (code == kBox && liftBox)) actions.push_back({'P', c});
    } else if (top >= 2) {
      actions.push_back({'D', c});
    }
  }
  if (p.carried != kEmpty && p.carried == p.wanted) actions.push_back({'X', 0});
  for (int r = 1; r <= kSide; ++r) {
    actions.push_back({'L', r});
    actions.push_back({'R', r});
  }
  return actions;
}

struct Result {
  bool solvable = false;
  bool settled = false;  // every reachable position was visited, or a solution found
  std::size_t states = 0;
  std::vector<Action> actions;
};

// A game on the single level text, started.
inline PellwickGame Loaded(const std::string& level) {
  thread_local shell::RandomSource random;
  PellwickGame game(random, pellwick::LevelTable{level});
  game.startLevel(1);
  return game;
}

// The letters still to deliver, on the board and on the magnet.
inline int LettersLeft(const PellwickGame::Position& p) {
  int left = p.carried <= pellwick::kLetterCount;
  for (int c = 1; c <= pellwick::kSide; ++c)
    for (int r = 1; r <= pellwick::kSide; ++r) left += p.board[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] <= pellwick::kLetterCount;
  return left;
}

enum class Order { Shortest, Eager };

// Searches from the level's start up to `cap` positions. Shortest goes breadth first, so that
// the first solved position has a shortest list of actions and a settled search without one
// proves the level unsolvable; Eager always goes on from a position with the fewest letters
// left, which finds some solution of a large level long before the breadth would. Without
// `liftBox` the box is never picked up, which tells whether a level needs it.
inline Result Search(const std::string& level, std::size_t cap, Order order = Order::Shortest, bool liftBox = true) {
  PellwickGame game = Loaded(level);
  // The keys live in the map, whose nodes never move; the list of positions points at them.
  struct Node {
    const Key* key;
    std::uint32_t parent, depth;
    Action action;
  };
  std::unordered_map<Key, std::uint32_t, KeyHash> seen;
  std::vector<Node> nodes{{&seen.emplace(KeyOf(game.position()), 0).first->first, 0, 0, {}}};
  // Eager's frontier: the fewest letters left first, then the fewest actions.
  using Entry = std::pair<std::uint64_t, std::uint32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  frontier.push({0, 0});
  std::size_t fifo = 0;
  Result result;
  const auto path = [&](std::uint32_t at) {
    std::vector<Action> actions;
    for (; at != 0; at = nodes[at].parent) actions.insert(actions.begin(), nodes[at].action);
    return actions;
  };
  for (;;) {
    std::uint32_t next = 0;
    if (order == Order::Shortest) {
      if (fifo == nodes.size()) break;
      next = static_cast<std::uint32_t>(fifo++);
    } else {
      if (frontier.empty()) break;
      next = frontier.top().second;
      frontier.pop();
    }
    const PellwickGame::Position from = PositionOf(*nodes[next].key);
    for (const Action& a : Candidates(from, liftBox)) {
      game.resume(from);
      Play(game, a);
      if (game.ended() && !game.solved()) continue;
      const PellwickGame::Position to = game.position();
      if (to == from) continue;
      const auto index = static_cast<std::uint32_t>(nodes.size());
      const auto [at, fresh] = seen.emplace(KeyOf(to), index);
      if (!fresh) continue;
      nodes.push_back({&at->first, next, nodes[next].depth + 1, a});
      if (game.solved()) {
        result.solvable = result.settled = true;
        result.states = nodes.size();
        result.actions = path(index);
        return result;
      }
      if (nodes.size() >= cap) {
        result.states = nodes.size();
        return result;
      }
      if (order == Order::Eager) frontier.push({(static_cast<std::uint64_t>(LettersLeft(to)) << 32) | nodes.back().depth, index});
    }
  }
  result.settled = true;
  result.states = nodes.size();
  return result;
}

inline Result Shortest(const std::string& level, std::size_t cap, bool liftBox = true) {
  return Search(level, cap, Order::Shortest, liftBox);
}

}  // namespace pellwick_search
