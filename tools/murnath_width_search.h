#pragma once
// A second Murnath search: best first by novelty before distance. The weighted search in
// murnath_search.h drowns on the plateaus of its estimate, where the blobs far from the
// master shuffle about in countless ways that all measure the same. Here a position counts
// as new when its moved blob stands where no blob of that number has stood before among the
// positions reached from parents of the same estimate; every new position goes before every
// one that is not, and only then does the estimate order them. So across a plateau the
// search tries each blob in each place once before it tries combinations, and a long chain
// of pushes (a blob made room for by another, made room for by a third) comes up early.
// Novelty only orders the positions, it prunes none: a search that runs dry has visited every
// position the level can reach.
#include <algorithm>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "tools/murnath_search.h"

namespace murnath::search {

struct WidthSettings {
  int overlap = 2;  // lower than the weighted search's: novelty, not the estimate, leads here
  std::size_t budget = 20000000;  // positions stored
  double seconds = 600;
};

class WidthSearch {
 public:
  WidthSearch(int level, const WidthSettings& settings) : settings_(settings) { start_.GoToLevel(level); }
  // From a position laid out by hand.
  WidthSearch(const MurnathGame& start, const WidthSettings& settings) : settings_(settings), start_(start) {}

  Outcome run() {
    const Limits limits(settings_.budget, settings_.seconds);
    Outcome out;
    const MurnathGame& start = start_;
    placements_ = static_cast<std::size_t>(3 * (start.boardW() + 1) * (start.boardH() + 1));
    boardW_ = start.boardW();
    boardH_ = start.boardH();
    blobCount_ = start.blobCount();
    seen_.clear();
    positions_.reset(settings_.budget);
    positions_.remember(KeyOf(start), -1, 0, 0, 0);
    struct Entry {
      std::uint32_t rank;  // novelty (0 new, 1 not) above the estimate
      std::uint32_t node;
      bool measured;
    };
    const auto later = [](const Entry& a, const Entry& b) {
      return a.rank > b.rank || (a.rank == b.rank && a.node < b.node);
    };
    std::vector<Entry> heap;
    heap.reserve(settings_.budget + 1024);
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later, std::move(heap));
    open.push({0, 0, false});
    MurnathGame game, here;
    Distances distances(settings_.overlap);
    const auto finish = [&](bool found) { return limits.Finish(positions_, out, found); };
    while (!open.empty()) {
      if (limits.Reached(positions_, out)) return finish(false);
      const Entry top = open.top();
      open.pop();
      const Positions::Node at = positions_[top.node];
      Restore(here, start, at.key);
      distances.measure(here);
      const int estimate = distances.of(here.blob(0));
      const std::uint32_t novelty = top.rank >> kNoveltyShift;
      if (!top.measured) {
        const std::uint32_t rank = Rank(novelty, estimate);
        if (rank > top.rank) {
          open.push({rank, top.node, true});
          continue;
        }
      }
      ++out.expanded;
      std::vector<bool>& seen = SeenAt(estimate);
      for (int blob = 0; blob < blobCount_; ++blob)
        for (int kind = 0; kind < 5; ++kind) {
          game = here;
          if (!Apply(game, blob, kind)) continue;
          if (!positions_.remember(KeyOf(game), static_cast<std::int32_t>(top.node), blob, kind, 0)) continue;
          if (game.masterHome()) return finish(true);
          const std::size_t atom = Atom(blob, game.blob(blob));
          const std::uint32_t isNew = seen[atom] ? 1 : 0;
          seen[atom] = true;
          open.push({Rank(isNew, distances.of(game.blob(0))), static_cast<std::uint32_t>(positions_.size() - 1), false});
        }
    }
    out.exhausted = true;
    return finish(false);
  }

 private:
  static constexpr int kNoveltyShift = 30;

  static std::uint32_t Rank(std::uint32_t novelty, int estimate) {
    return novelty << kNoveltyShift | static_cast<std::uint32_t>(std::min(estimate, (1 << kNoveltyShift) - 1));
  }

  std::size_t Atom(int blob, const Blob& b) const {
    return static_cast<std::size_t>(blob) * placements_ +
           static_cast<std::size_t>((b.shape * (boardW_ + 1) + b.x) * (boardH_ + 1) + b.y);
  }

  // The places each blob has stood in, among the children of parents of that estimate.
  std::vector<bool>& SeenAt(int estimate) {
    const auto at = static_cast<std::size_t>(std::max(estimate, 0));
    if (seen_.size() <= at) seen_.resize(at + 1);
    if (seen_[at].empty()) seen_[at].assign(static_cast<std::size_t>(blobCount_) * placements_, false);
    return seen_[at];
  }

  WidthSettings settings_;
  MurnathGame start_;
  Positions positions_;
  std::vector<std::vector<bool>> seen_;
  std::size_t placements_ = 0;
  int boardW_ = 0, boardH_ = 0, blobCount_ = 0;
};

}  // namespace murnath::search
