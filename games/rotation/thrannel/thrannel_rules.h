#pragma once
// Thrannel: a row of eight fields holding six balls of two or three colours and a gap of two
// adjacent empty fields. A move puts two adjacent balls, in their order, into the gap, and their
// fields become the gap. The row is grouped when, read from the left past the gap, colour 1
// comes first, then 2, then 3. Each new row is solved at once by iterative deepening, which
// finds the first shortest solution in the order of the pairs; "Solution" replays it.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace thrannel {

using shell::Effects;

inline constexpr int kFieldCount = 8;
inline constexpr int kPairCount = kFieldCount - 1;
// The deepest search; every row the generator accepts is solved well before it.
inline constexpr int kMostDepth = 10;

// 0 an empty field, else the ball's colour 1..3.
using Row = std::array<int, kFieldCount>;
// Moves by the left field of the moved pair.
using MovePath = std::array<int, kMostDepth>;

bool IsGrouped(const Row& row);
// Moves the pair at p into the gap; the field where the gap began (the pair's new place), or
// -1 when the pair holds an empty field. Moving the pair at the returned field takes it back.
int MovePair(Row& row, int p);
// Whether every colour 1..colours stands on two fields at least and the row is not grouped.
bool AcceptedRow(const Row& row, int colours);
// Tries depth limits 1 to kMostDepth in turn, each pair 0..6 on every level; the first
// solution found is a shortest one. Its length, or 0 when none lies within reach.
int ShortestSolution(Row row, MovePath& path);

class ThrannelGame {
 public:
  explicit ThrannelGame(shell::RandomSource& random = shell::SharedRandom());

  // NewRow modes.
  enum Mode { kSameRow = 0, kReplayRow = 1, kNewRow = 2 };
  Effects NewRow(Mode mode);
  Effects newGame();
  Effects retry();
  Effects setColorCount(int colours);
  // A row given from the start, solved as a new row is.
  Effects startWith(const Row& start);

  // The pointer over arrow i, and a click on it; both ignored while the row is locked.
  void pointAt(int arrow);
  Effects clickArrow(int arrow);

  // Solution: the start again, locked; each replayStep makes the next move of the solution.
  void beginReplay() { NewRow(kReplayRow); }
  void replayStep();

  const Row& fieldColor() const { return fieldColor_; }
  const Row& startColor() const { return startColor_; }
  int colorCount() const { return colorCount_; }
  int moveCount() const { return moveCount_; }
  int bestDepth() const { return bestDepth_; }
  const MovePath& solutionPath() const { return solutionPath_; }
  bool locked() const { return locked_; }
  bool replaying() const { return replaying_; }
  bool arrowShown(int arrow) const { return arrowShown_[static_cast<std::size_t>(arrow)]; }

 private:
  void ShowArrow(int arrow);
  Effects PlayerMove();
  void clearArrows() { arrowShown_.fill(false); }
  Row drawRow();

  shell::RandomSource* random_;
  int colorCount_ = 2;
  Row fieldColor_{};
  Row startColor_{};
  int moveCount_ = 0;
  int bestDepth_ = 0;
  MovePath solutionPath_{};
  int pairPos_ = 0;
  int lastPair_ = -1;
  bool locked_ = false;
  bool replaying_ = false;
  std::array<bool, kPairCount> arrowShown_{};
};

}  // namespace thrannel
