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
    placements_ = static_cast<std::size_t>(3 * (start_.boardW() + 1) * (start_.boardH() + 1));
    boardW_ = start_.boardW();
    boardH_ = start_.boardH();
    blobCount_ = start_.blobCount();
    seen_.clear();
    return BestFirst(start_, {settings_.budget, settings_.seconds, settings_.overlap, true}, positions_, *this);
  }

 private:
  template <typename Order>
  friend Outcome BestFirst(const MurnathGame&, const Frame&, Positions&, Order&);

  static constexpr int kNoveltyShift = 32;

  static std::int64_t Rank(std::int64_t novelty, int estimate) { return novelty << kNoveltyShift | estimate; }

  // The ranks and moves BestFirst asks for: novelty (0 new, 1 not) above the distance.
  std::int64_t Rerank(const QueueEntry& top, const Positions::Node&, const Distances& distances,
                      const Blob& master) const {
    return Rank(top.rank >> kNoveltyShift, distances.of(master));
  }
  void Expanding(const MurnathGame& here, const Distances& distances) { seen_at_ = &SeenAt(distances.of(here.blob(0))); }
  bool Moves(int) const { return true; }
  std::int64_t Child(const Positions::Node&, int blob, const MurnathGame& game, const Distances& distances) {
    std::vector<bool>& seen = *seen_at_;
    const std::size_t atom = Atom(blob, game.blob(blob));
    const int isNew = seen[atom] ? 1 : 0;
    seen[atom] = true;
    return Rank(isNew, distances.of(game.blob(0)));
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
  std::vector<bool>* seen_at_ = nullptr;  // the places for the estimate of the position expanded
  std::size_t placements_ = 0;
  int boardW_ = 0, boardH_ = 0, blobCount_ = 0;
};

}  // namespace murnath::search
