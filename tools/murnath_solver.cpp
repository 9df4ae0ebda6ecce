// Finds a move list that solves each Murnath level and writes them: murnath_solver <out file>
// makes solutions.inc, one text a level of moves "<blob><L|R|U|D|S>" (a one-unit drag step, or
// the right-click reshape), each replayed through the game's mouse before it is written.
//
// The search is a weighted best-first search over whole positions, led by the master's
// distance to its corner with the blobs in its way (Distances below), so that it runs towards
// the corner and clears blobs only where they stand in the way. A level whose search runs out
// of positions is reported and left empty.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/sliding/murnath/murnath_rules.h"

namespace {

using murnath::Blob;
using murnath::MurnathGame;

constexpr int kKeyBytes = 2 * murnath::kMostBlobs;
using Key = std::array<std::uint8_t, kKeyBytes>;

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : k) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

Key KeyOf(const MurnathGame& game) {
  Key key{};
  for (int i = 0; i < game.blobCount(); ++i) {
    key[static_cast<std::size_t>(2 * i)] = static_cast<std::uint8_t>(game.blob(i).shape * 64 + game.blob(i).x);
    key[static_cast<std::size_t>(2 * i + 1)] = static_cast<std::uint8_t>(game.blob(i).y);
  }
  return key;
}

void Restore(MurnathGame& game, const MurnathGame& level, const Key& key) {
  std::vector<Blob> blobs;
  for (int i = 0; i < level.blobCount(); ++i) {
    const int packed = key[static_cast<std::size_t>(2 * i)];
    blobs.push_back({packed / 64, packed % 64, key[static_cast<std::size_t>(2 * i + 1)]});
  }
  game.setPosition(level.boardW(), level.boardH(), blobs);
}

// How far the master still is from its corner, with the blobs in its way: the cheapest walk
// of the master, a unit or a reshape at a time, from where it stands to a corner form, where
// every position costs one move and a few more for each blob the master would overlap there.
// Pushing a blob out of the master's way therefore brings the distance down step by step.
class Distances {
 public:
  explicit Distances(const MurnathGame& game) : game_(game) {
    w_ = game.boardW() + 1;
    h_ = game.boardH() + 1;
    cost_.assign(static_cast<std::size_t>(3 * w_ * h_), -1);
    dist_.assign(cost_.size(), kFar);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int shape = 0; shape < 3; ++shape) {
      const murnath::HalfSize half = murnath::BoxHalf(shape);
      const int state = index(shape, half.w, game.boardH() - half.h);
      dist_[static_cast<std::size_t>(state)] = cost(state);
      open.push({dist_[static_cast<std::size_t>(state)], state});
    }
    while (!open.empty()) {
      const auto [d, state] = open.top();
      open.pop();
      if (d != dist_[static_cast<std::size_t>(state)]) continue;
      const int shape = state / (w_ * h_), x = (state / h_) % w_, y = state % h_;
      const int next[6][3] = {{shape, x - 1, y}, {shape, x + 1, y},           {shape, x, y - 1},
                              {shape, x, y + 1}, {(shape + 1) % 3, x, y}, {(shape + 2) % 3, x, y}};
      for (const auto& n : next) {
        if (!inside(n[0], n[1], n[2])) continue;
        const int to = index(n[0], n[1], n[2]);
        const int through = d + cost(to);
        if (through < dist_[static_cast<std::size_t>(to)]) {
          dist_[static_cast<std::size_t>(to)] = through;
          open.push({through, to});
        }
      }
    }
  }

  int of(const Blob& master) const {
    if (!inside(master.shape, master.x, master.y)) return kFar;
    return dist_[static_cast<std::size_t>(index(master.shape, master.x, master.y))];
  }

 private:
  static constexpr int kFar = 1 << 28;
  static constexpr int kOverlap = 3;

  int index(int shape, int x, int y) const { return (shape * w_ + x) * h_ + y; }
  bool inside(int shape, int x, int y) const {
    const murnath::HalfSize half = murnath::BoxHalf(shape);
    return x - half.w >= 0 && x + half.w <= game_.boardW() && y - half.h >= 0 && y + half.h <= game_.boardH();
  }
  int cost(int state) {
    int& c = cost_[static_cast<std::size_t>(state)];
    if (c < 0) {
      const Blob master{state / (w_ * h_), (state / h_) % w_, state % h_};
      c = 1;
      for (int i = 1; i < game_.blobCount(); ++i)
        if (!murnath::PairFits(master, game_.blob(i))) c += kOverlap;
    }
    return c;
  }

  const MurnathGame& game_;
  int w_ = 0, h_ = 0;
  std::vector<int> cost_;
  std::vector<int> dist_;
};

constexpr char kMoveLetters[] = "LRUDS";
constexpr int kStepX[] = {-1, 1, 0, 0};
constexpr int kStepY[] = {0, 0, -1, 1};

bool Apply(MurnathGame& game, int blob, int kind) {
  if (game.GripPixel(blob).first < 0) return false;  // the player could not pick it there
  return kind == 4 ? game.reshapeCycle(blob) : game.stepBlob(blob, kStepX[kind], kStepY[kind]);
}

struct Node {
  Key key;
  int parent;
  int blob;
  int kind;
  int moves;
};

bool Replays(int level, const std::string& list);

// The list for one level, or empty when every search ran out of positions.
std::string Solve(int level, int weight, std::size_t budget);

std::string SolveLevel(int level, std::vector<int> weights = {2, 3, 4}) {
  for (int weight : weights) {
    std::string list = Solve(level, weight, 4000000);
    if (!list.empty() && Replays(level, list)) return list;
    std::cerr << "level " << level + 1 << ": weight " << weight << " found nothing\n";
  }
  return {};
}

std::string ListTo(const std::vector<Node>& nodes, int n) {
  std::string list;
  for (; nodes[static_cast<std::size_t>(n)].parent >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
    const Node& node = nodes[static_cast<std::size_t>(n)];
    list = std::to_string(node.blob) + kMoveLetters[node.kind] + (list.empty() ? "" : " ") + list;
  }
  return list;
}

// Weighted best-first search with the distances made only for the positions it takes up: a
// new position is queued with its parent's distances, which are right when it moved the
// master, and measured afresh when it comes up; if it is then worse it goes back in line.
std::string Solve(int level, int weight, std::size_t budget) {
  MurnathGame start;
  start.GoToLevel(level);
  std::vector<Node> nodes{{KeyOf(start), -1, 0, 0, 0}};
  std::unordered_map<Key, int, KeyHash> seen{{nodes[0].key, 0}};
  struct Entry {
    int priority, node;
    bool measured;
    bool operator>(const Entry& o) const { return priority > o.priority; }
  };
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({0, 0, false});
  MurnathGame game, here;
  while (!open.empty() && nodes.size() < budget) {
    const Entry top = open.top();
    open.pop();
    Restore(here, start, nodes[static_cast<std::size_t>(top.node)].key);
    const Distances distances(here);
    const int g = nodes[static_cast<std::size_t>(top.node)].moves;
    if (!top.measured) {
      const int priority = g + weight * distances.of(here.blob(0));
      if (priority > top.priority) {
        open.push({priority, top.node, true});
        continue;
      }
    }
    for (int blob = 0; blob < start.blobCount(); ++blob)
      for (int kind = 0; kind < 5; ++kind) {
        game = here;
        if (!Apply(game, blob, kind)) continue;
        const Key key = KeyOf(game);
        if (seen.count(key)) continue;
        seen.emplace(key, static_cast<int>(nodes.size()));
        nodes.push_back({key, top.node, blob, kind, g + 1});
        if (game.masterHome()) return ListTo(nodes, static_cast<int>(nodes.size()) - 1);
        open.push({g + 1 + weight * distances.of(game.blob(0)), static_cast<int>(nodes.size()) - 1, false});
      }
  }
  return {};
}

// Plays the list as a player would: a press on the blob, a pull of one unit, the release;
// or a right-click. True when every move changed the board and the last solved it.
bool Replays(int level, const std::string& list) {
  MurnathGame game;
  game.GoToLevel(level);
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t used = 0;
    const int blob = std::stoi(list.substr(at), &used);
    const char letter = list[at + used];
    at += used + 2;
    const auto [px, py] = game.GripPixel(blob);
    const Blob before = game.blob(blob);
    if (letter == 'S') {
      game.mouseDown(MurnathGame::Button::Right, static_cast<float>(px), static_cast<float>(py));
    } else {
      const int kind = static_cast<int>(std::string(kMoveLetters).find(letter));
      game.mouseDown(MurnathGame::Button::Left, static_cast<float>(px), static_cast<float>(py));
      game.mouseMove(true, static_cast<float>(px + murnath::kUnit * kStepX[kind]),
                     static_cast<float>(py + murnath::kUnit * kStepY[kind]));
    }
    game.mouseUp();
    if (game.selBlob() != blob || game.blob(blob) == before) return false;
  }
  return game.solved();
}

}  // namespace

int main(int argc, char** argv) {
  // One level alone, its list on the standard output: murnath_solver --level <1..15> [weight]
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--level") {
    const std::string list =
        argc == 4 ? SolveLevel(std::atoi(argv[2]) - 1, {std::atoi(argv[3])}) : SolveLevel(std::atoi(argv[2]) - 1);
    std::cout << list << "\n";
    return list.empty() ? 1 : 0;
  }
  if (argc != 2) {
    std::cerr << "usage: murnath_solver <out file> | --level <n>\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Made by tools/murnath_solver: per level, moves \"<blob><L|R|U|D|S>\" that solve it.\n";
  int failed = 0;
  for (int level = 0; level < murnath::kLevelCount; ++level) {
    const std::string list = SolveLevel(level);
    if (list.empty()) {
      std::cerr << "level " << level + 1 << ": no move list found\n";
      ++failed;
    } else {
      std::cerr << "level " << level + 1 << ": " << std::count(list.begin(), list.end(), ' ') + 1 << " moves\n";
    }
    out << "    \"" << list << "\",\n";
  }
  return failed == 0 ? 0 : 1;
}
