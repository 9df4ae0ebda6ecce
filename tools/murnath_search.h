#pragma once
// The weighted search behind tools/murnath_solver and its bench (the novelty-first one in
// murnath_width_search.h builds on the pieces here): a best-first search over whole Murnath
// positions, led by the master's distance to its corner with the blobs in its way (Distances
// below), so that it runs towards the corner and clears blobs only where they stand in the way.
//
// Positions are packed into 32 bytes and kept once in a flat open-addressed table of node
// numbers, so that tens of millions fit in a few gigabytes; a search stops at its position
// budget or its time limit and says which, with the positions it stored and expanded.
//
// Most of the time goes into the master's distance table, measured once a position is
// taken from the queue; Distances keeps its planes between measures and stops its walk once
// the master's own moves are settled. Two optional narrowings: among positions of equal
// promise the newest first, and a reach that lets only the blobs about the master's
// cheapest walk move.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "games/sliding/murnath/murnath_rules.h"

namespace murnath::search {

// Every blob in 13 bits (shape 2, x 6, y 5); eighteen blobs fill 234 of the 256.
using Key = std::array<std::uint64_t, 4>;

inline Key KeyOf(const MurnathGame& game) {
  Key key{};
  for (int i = 0; i < game.blobCount(); ++i) {
    const Blob& b = game.blob(i);
    const std::uint64_t packed = static_cast<std::uint64_t>(b.shape) << 11 | static_cast<std::uint64_t>(b.x) << 5 |
                                 static_cast<std::uint64_t>(b.y);
    const int bit = 13 * i;
    key[static_cast<std::size_t>(bit / 64)] |= packed << (bit % 64);
    if (bit % 64 > 64 - 13) key[static_cast<std::size_t>(bit / 64 + 1)] |= packed >> (64 - bit % 64);
  }
  return key;
}

inline Blob BlobOf(const Key& key, int i) {
  const int bit = 13 * i;
  std::uint64_t packed = key[static_cast<std::size_t>(bit / 64)] >> (bit % 64);
  if (bit % 64 > 64 - 13) packed |= key[static_cast<std::size_t>(bit / 64 + 1)] << (64 - bit % 64);
  packed &= 0x1fff;
  return {static_cast<int>(packed >> 11), static_cast<int>(packed >> 5 & 63), static_cast<int>(packed & 31)};
}

inline void Restore(MurnathGame& game, const MurnathGame& level, const Key& key) {
  std::vector<Blob> blobs;
  for (int i = 0; i < level.blobCount(); ++i) blobs.push_back(BlobOf(key, i));
  game.setPosition(level.boardW(), level.boardH(), blobs);
}

// How far the master still is from its corner, with the blobs in its way: the cheapest walk
// of the master, a unit or a reshape at a time, from where it stands to a corner form, where
// every position costs one move and `overlap` more for each blob the master would overlap
// there. Pushing a blob out of the master's way therefore brings the distance down step by step.
//
// The search measures one position per expansion, so the tables live in the object and are
// filled anew by measure() without allocating: that walk is most of the search's time.
class Distances {
 public:
  explicit Distances(int overlap) : overlap_(overlap) {}

  void measure(const MurnathGame& game) {
    if (game.boardW() != boardW_ || game.boardH() != boardH_) Lay(game.boardW(), game.boardH());
    std::fill(cost_.begin(), cost_.end(), 1);
    // Each blob in the way adds its cost to every master position it overlaps: the offsets
    // at which a master of one shape overlaps a blob of another, made once. The planes have a
    // margin as wide as the farthest offset, so no stamp needs a bounds test.
    for (int i = 1; i < game.blobCount(); ++i) {
      const Blob& b = game.blob(i);
      for (int shape = 0; shape < 3; ++shape) {
        int* centre = cost_.data() + Padded(shape, b.x, b.y);
        for (const int offset : clashOffsets_[static_cast<std::size_t>(3 * shape + b.shape)]) centre[offset] += overlap_;
      }
    }
    std::fill(dist_.begin(), dist_.end(), kFar);
    // Dijkstra with a ring of buckets, one per distance modulo a power of two above the
    // heaviest step: the costs are small whole numbers, so a bucket ahead never wraps onto
    // one still in use.
    std::size_t ringSize = 1;
    while (ringSize <= static_cast<std::size_t>(1 + overlap_ * game.blobCount())) ringSize <<= 1;
    if (ring_.size() != ringSize) ring_.assign(ringSize, {});
    const std::size_t ringMask = ringSize - 1;
    std::size_t pending = 0;
    for (int shape = 0; shape < 3; ++shape) {
      const HalfSize half = BoxHalf(shape);
      const int state = Padded(shape, half.w, boardH_ - half.h);
      dist_[static_cast<std::size_t>(state)] = cost_[static_cast<std::size_t>(state)];
      ring_[static_cast<std::size_t>(dist_[static_cast<std::size_t>(state)]) & ringMask].push_back(state);
      ++pending;
    }
    // The search asks only for the master where it stands and a move away from there, so the
    // walk stops once those are settled.
    const Blob& master = game.blob(0);
    const int at = Padded(master.shape, master.x, master.y);
    const int* const around = &neighbours_[static_cast<std::size_t>(at) * 6];
    const auto settled = [&](std::size_t d) {
      if (static_cast<std::size_t>(dist_[static_cast<std::size_t>(at)]) > d) return false;
      for (const int* to = around; to < around + 6 && *to >= 0; ++to)
        if (static_cast<std::size_t>(dist_[static_cast<std::size_t>(*to)]) > d) return false;
      return true;
    };
    for (std::size_t d = 0; pending > 0; ++d) {
      std::vector<int>& bucket = ring_[d & ringMask];
      for (std::size_t k = 0; k < bucket.size(); ++k) {
        const int state = bucket[k];
        --pending;
        if (static_cast<std::size_t>(dist_[static_cast<std::size_t>(state)]) != d) continue;
        const int* const end = &neighbours_[static_cast<std::size_t>(state) * 6 + 6];
        for (const int* to = end - 6; to < end && *to >= 0; ++to) {
          const int through = static_cast<int>(d) + cost_[static_cast<std::size_t>(*to)];
          if (through < dist_[static_cast<std::size_t>(*to)]) {
            dist_[static_cast<std::size_t>(*to)] = through;
            ring_[static_cast<std::size_t>(through) & ringMask].push_back(*to);
            ++pending;
          }
        }
      }
      bucket.clear();
      if (settled(d)) break;
    }
    for (auto& rest : ring_) rest.clear();
  }

  // Final for the master measured and its moves; an upper bound elsewhere.
  int of(const Blob& master) const {
    if (!inside(master.shape, master.x, master.y)) return kFar;
    return dist_[static_cast<std::size_t>(Padded(master.shape, master.x, master.y))];
  }

  // The master's cheapest walk from the position measured to its corner, one placement a
  // step (each step goes to the neighbour nearest the corner; all of them are settled).
  std::vector<Blob> Walk(const Blob& master) const {
    std::vector<Blob> walk{master};
    int at = Padded(master.shape, master.x, master.y);
    const int plane = w_ * h_;
    while (dist_[static_cast<std::size_t>(at)] > cost_[static_cast<std::size_t>(at)]) {
      const int* const end = &neighbours_[static_cast<std::size_t>(at) * 6 + 6];
      int best = -1;
      for (const int* to = end - 6; to < end && *to >= 0; ++to)
        if (best < 0 || dist_[static_cast<std::size_t>(*to)] < dist_[static_cast<std::size_t>(best)]) best = *to;
      if (best < 0 || dist_[static_cast<std::size_t>(best)] >= dist_[static_cast<std::size_t>(at)]) break;
      at = best;
      walk.push_back({at / plane, (at / h_) % w_ - kMargin, at % h_ - kMargin});
    }
    return walk;
  }

 private:
  static constexpr int kFar = 1 << 28;
  static constexpr int kMargin = 12;  // the farthest a master's centre overlapping a blob lies from it

  // The planes, offsets and moves of one board size, made when the size changes.
  void Lay(int boardW, int boardH) {
    boardW_ = boardW;
    boardH_ = boardH;
    w_ = boardW + 1 + 2 * kMargin;
    h_ = boardH + 1 + 2 * kMargin;
    const std::size_t states = static_cast<std::size_t>(3 * w_ * h_);
    cost_.assign(states, 1);
    dist_.assign(states, kFar);
    for (int ms = 0; ms < 3; ++ms)
      for (int bs = 0; bs < 3; ++bs) {
        std::vector<int>& offsets = clashOffsets_[static_cast<std::size_t>(3 * ms + bs)];
        offsets.clear();
        for (int dx = -kMargin; dx <= kMargin; ++dx)
          for (int dy = -kMargin; dy <= kMargin; ++dy)
            if (!PairFits({ms, 20 + dx, 20 + dy}, {bs, 20, 20})) offsets.push_back(dx * h_ + dy);
      }
    // Up to six moves a position: a unit each way and the two other shapes in place; -1 ends the list.
    neighbours_.assign(states * 6, -1);
    for (int shape = 0; shape < 3; ++shape)
      for (int x = 0; x <= boardW; ++x)
        for (int y = 0; y <= boardH; ++y) {
          if (!inside(shape, x, y)) continue;
          int* out = &neighbours_[static_cast<std::size_t>(Padded(shape, x, y)) * 6];
          const int next[6][3] = {{shape, x - 1, y}, {shape, x + 1, y},      {shape, x, y - 1},
                                  {shape, x, y + 1}, {(shape + 1) % 3, x, y}, {(shape + 2) % 3, x, y}};
          for (const auto& n : next)
            if (inside(n[0], n[1], n[2])) *out++ = Padded(n[0], n[1], n[2]);
        }
  }

  int Padded(int shape, int x, int y) const { return (shape * w_ + x + kMargin) * h_ + y + kMargin; }
  bool inside(int shape, int x, int y) const {
    const HalfSize half = BoxHalf(shape);
    return x - half.w >= 0 && x + half.w <= boardW_ && y - half.h >= 0 && y + half.h <= boardH_;
  }

  int overlap_;
  int boardW_ = 0, boardH_ = 0, w_ = 0, h_ = 0;
  std::vector<int> cost_, dist_, neighbours_;
  std::array<std::vector<int>, 9> clashOffsets_;
  std::vector<std::vector<int>> ring_;
};

inline constexpr char kMoveLetters[] = "LRUDS";
inline constexpr int kStepX[] = {-1, 1, 0, 0};
inline constexpr int kStepY[] = {0, 0, -1, 1};

// A move as the player makes it: the blob must be one a press can pick where it stands.
inline bool Apply(MurnathGame& game, int blob, int kind) {
  if (game.GripPixel(blob).first < 0) return false;
  return kind == 4 ? game.reshapeCycle(blob) : game.stepBlob(blob, kStepX[kind], kStepY[kind]);
}

// The positions a search has stored, each once, with the move that reached it from its
// parent: a flat list of nodes and an open-addressed table of node numbers over their keys,
// so that tens of millions fit in a few gigabytes.
class Positions {
 public:
  struct Node {
    Key key;
    std::int32_t parent;
    std::uint8_t blob, kind;
    std::uint16_t moves;
  };

  void reset(std::size_t budget) {
    nodes_.clear();
    nodes_.reserve(budget + 128);
    std::size_t slots = 1;
    while (slots < 2 * budget) slots <<= 1;
    table_.assign(slots, 0);
    mask_ = slots - 1;
  }

  std::size_t size() const { return nodes_.size(); }
  const Node& operator[](std::size_t n) const { return nodes_[n]; }

  // Stores a new position; false when it was seen before.
  bool remember(const Key& key, std::int32_t parent, int blob, int kind, int moves) {
    for (std::size_t slot = HashOf(key) & mask_;; slot = (slot + 1) & mask_) {
      const std::uint32_t held = table_[slot];
      if (held == 0) {
        nodes_.push_back({key, parent, static_cast<std::uint8_t>(blob), static_cast<std::uint8_t>(kind),
                          static_cast<std::uint16_t>(moves)});
        table_[slot] = static_cast<std::uint32_t>(nodes_.size());
        return true;
      }
      if (nodes_[held - 1].key == key) return false;
    }
  }

  // The moves from the first position stored to node n.
  std::string ListTo(std::uint32_t n) const {
    std::string list;
    for (; nodes_[n].parent >= 0; n = static_cast<std::uint32_t>(nodes_[n].parent)) {
      const Node& node = nodes_[n];
      list = std::to_string(node.blob) + kMoveLetters[node.kind] + (list.empty() ? "" : " ") + list;
    }
    return list;
  }

  static std::size_t HashOf(const Key& k) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t part : k) {
      h ^= part;
      h *= 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    }
    return static_cast<std::size_t>(h);
  }

 private:
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> table_;
  std::size_t mask_ = 0;
};

struct Settings {
  int weight = 5;          // the heuristic's weight against the moves made
  int overlap = 3;         // the cost of a blob in the master's way, per position of its walk
  std::size_t budget = 20000000;  // positions stored
  double seconds = 600;    // time limit
  bool newestFirst = false;  // among positions of equal promise, the one found last first
  int reach = -1;          // rings of blobs around the master's walk that may move; -1: every blob
};

struct Outcome {
  std::string list;  // empty when the search ran out
  std::size_t stored = 0, expanded = 0;
  double seconds = 0;
  bool outOfTime = false, outOfPositions = false, exhausted = false;
};

// A search's stop rules and its figures: the position budget, the time limit, and at the end
// the outcome, with the list to the last position stored when the search found one.
class Limits {
 public:
  Limits(std::size_t budget, double seconds)
      : budget_(budget), seconds_(seconds), started_(std::chrono::steady_clock::now()) {}

  // True when the search must stop now, with the reason marked in `out`.
  bool Reached(const Positions& positions, Outcome& out) const {
    if (positions.size() >= budget_) out.outOfPositions = true;
    else if ((out.expanded & 1023) == 0 && Elapsed() > seconds_) out.outOfTime = true;
    return out.outOfPositions || out.outOfTime;
  }

  Outcome Finish(const Positions& positions, Outcome out, bool found) const {
    out.stored = positions.size();
    out.seconds = Elapsed();
    if (found) out.list = positions.ListTo(static_cast<std::uint32_t>(positions.size() - 1));
    return out;
  }

 private:
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  }

  std::size_t budget_;
  double seconds_;
  std::chrono::steady_clock::time_point started_;
};

// What a best-first search is run with.
struct Frame {
  std::size_t budget;
  double seconds;
  int overlap;
  bool newestFirst;  // among equal ranks, the position found last first
};

struct QueueEntry {
  std::int64_t rank;
  std::uint32_t node;
  bool measured;
};

// The loop both best-first searches run over the stored positions. A position is queued with
// a rank estimated from its parent's distance table; once taken from the queue its own table
// is measured, and when that ranks it later it goes back once with the measured rank. From a
// position taken for good, every move of every blob the order lets move is tried. The order
// gives: Rerank(entry, node, distances, master) the rank from the position's own table,
// Expanding(position, distances) before its moves, Moves(blob), and Child(node, blob, child
// position, distances) the rank of a new position.
template <typename Order>
Outcome BestFirst(const MurnathGame& start, const Frame& frame, Positions& positions, Order& order) {
  const Limits limits(frame.budget, frame.seconds);
  Outcome out;
  positions.reset(frame.budget);
  positions.remember(KeyOf(start), -1, 0, 0, 0);
  // Among equals the newest first: across a plateau of the rank the search then follows one
  // line deep instead of widening over all of them.
  const auto later = [newestFirst = frame.newestFirst](const QueueEntry& a, const QueueEntry& b) {
    return a.rank > b.rank || (a.rank == b.rank && newestFirst && a.node < b.node);
  };
  std::vector<QueueEntry> heap;
  heap.reserve(frame.budget + 1024);
  std::priority_queue<QueueEntry, std::vector<QueueEntry>, decltype(later)> open(later, std::move(heap));
  open.push({0, 0, false});
  MurnathGame game, here;
  Distances distances(frame.overlap);
  while (!open.empty()) {
    if (limits.Reached(positions, out)) return limits.Finish(positions, out, false);
    const QueueEntry top = open.top();
    open.pop();
    const Positions::Node at = positions[top.node];
    Restore(here, start, at.key);
    distances.measure(here);
    if (!top.measured) {
      const std::int64_t rank = order.Rerank(top, at, distances, here.blob(0));
      if (rank > top.rank) {
        open.push({rank, top.node, true});
        continue;
      }
    }
    ++out.expanded;
    order.Expanding(here, distances);
    for (int blob = 0; blob < start.blobCount(); ++blob)
      for (int kind = 0; kind < 5 && order.Moves(blob); ++kind) {
        game = here;
        if (!Apply(game, blob, kind)) continue;
        if (!positions.remember(KeyOf(game), static_cast<std::int32_t>(top.node), blob, kind, at.moves + 1)) continue;
        if (game.masterHome()) return limits.Finish(positions, out, true);
        open.push({order.Child(at, blob, game, distances), static_cast<std::uint32_t>(positions.size() - 1), false});
      }
  }
  out.exhausted = true;
  return limits.Finish(positions, out, false);
}

class Search {
 public:
  Search(int level, const Settings& settings) : level_(level), settings_(settings) {}

  Outcome run() {
    MurnathGame start;
    start.GoToLevel(level_);
    return BestFirst(start, {settings_.budget, settings_.seconds, settings_.overlap, settings_.newestFirst},
                     positions_, *this);
  }

 private:
  template <typename Order>
  friend Outcome BestFirst(const MurnathGame&, const Frame&, Positions&, Order&);

  // The ranks and moves BestFirst asks for: moves made plus the weighted distance.
  std::int64_t Rerank(const QueueEntry&, const Positions::Node& at, const Distances& distances, const Blob& master) const {
    return at.moves + static_cast<std::int64_t>(settings_.weight) * distances.of(master);
  }
  void Expanding(const MurnathGame& here, const Distances& distances) { movable_ = Relevant(here, distances); }
  bool Moves(int blob) const { return movable_[static_cast<std::size_t>(blob)]; }
  std::int64_t Child(const Positions::Node& at, int, const MurnathGame& game, const Distances& distances) {
    return at.moves + 1 + static_cast<std::int64_t>(settings_.weight) * distances.of(game.blob(0));
  }

  // The blobs worth moving: the master, the blobs on its cheapest walk, and those within
  // `reach` rings of blobs standing close to them (closer than a unit's gap between boxes).
  // Blobs elsewhere only multiply the positions without bringing the master nearer.
  std::vector<bool> Relevant(const MurnathGame& game, const Distances& distances) const {
    const int n = game.blobCount();
    std::vector<bool> in(static_cast<std::size_t>(n), settings_.reach < 0);
    if (settings_.reach < 0) return in;
    in[0] = true;
    for (const Blob& step : distances.Walk(game.blob(0)))
      for (int i = 1; i < n; ++i)
        if (!PairFits(step, game.blob(i))) in[static_cast<std::size_t>(i)] = true;
    const auto close = [](const Blob& a, const Blob& b) {
      const HalfSize ha = BoxHalf(a.shape), hb = BoxHalf(b.shape);
      return std::abs(a.x - b.x) <= ha.w + hb.w + 1 && std::abs(a.y - b.y) <= ha.h + hb.h + 1;
    };
    for (int ring = 0; ring < settings_.reach; ++ring) {
      std::vector<bool> grown = in;
      for (int i = 0; i < n; ++i)
        for (int j = 1; j < n && in[static_cast<std::size_t>(i)]; ++j)
          if (close(game.blob(i), game.blob(j))) grown[static_cast<std::size_t>(j)] = true;
      in = grown;
    }
    return in;
  }

  int level_;
  Settings settings_;
  Positions positions_;
  std::vector<bool> movable_;
};

// Plays the list as a player would: a press on the blob, a pull of one unit, the release;
// or a right-click. True when every move changed the board and the last solved it.
inline bool Replays(MurnathGame game, const std::string& list) {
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
      game.mouseMove(true, static_cast<float>(px + kUnit * kStepX[kind]), static_cast<float>(py + kUnit * kStepY[kind]));
    }
    game.mouseUp();
    if (game.selBlob() != blob || game.blob(blob) == before) return false;
  }
  return game.solved();
}

inline bool Replays(int level, const std::string& list) {
  MurnathGame game;
  game.GoToLevel(level);
  return Replays(game, list);
}

}  // namespace murnath::search
