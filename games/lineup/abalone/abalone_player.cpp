#include "games/lineup/abalone/abalone_player.h"

#include <vector>

namespace abalone {
namespace {

constexpr int kWeightByDistance[] = {54, 54, 53, 50, 45};
constexpr double kWorst = -10000;

// An edge cell and a direction pointing inwards from it: the place behind it, against the
// direction, is off the board, so a line standing inwards and pushing outwards ejects it.
struct EdgePair {
  Cell edge;
  Step inward;
};

std::vector<EdgePair> BuildEdgePairs() {
  std::vector<EdgePair> pairs;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const Cell c{x, y};
      if (!IsBoardCell(c) || DistanceFromCentre(c) != 4) continue;
      for (const Step& d : kSteps)
        if (!IsBoardCell(x - d.dx, y - d.dy)) pairs.push_back({c, d});
    }
  return pairs;
}

const std::vector<EdgePair>& EdgePairs() {
  static const std::vector<EdgePair> pairs = BuildEdgePairs();
  return pairs;
}

Cell Inward(const EdgePair& e, int k) { return {e.edge.x + k * e.inward.dx, e.edge.y + k * e.inward.dy}; }

// Whether the marble of `victim` on the edge could be pushed off by the other side's line
// behind it: two against one, or three against the victim's two.
bool Pushable(const AbaloneBoard& board, const EdgePair& e, int victim) {
  const int pusher = OpponentOf(victim);
  const auto holds = [&](int k, int player) { return board.At(Inward(e, k)) == player; };
  if (holds(1, pusher) && holds(2, pusher)) return true;
  return holds(1, victim) && holds(2, pusher) && holds(3, pusher) && holds(4, pusher);
}

int GroupSize(const Move& m) {
  if (!m.last.isSet()) return 1;
  return DirectionOf(m.last.x - m.first.x, m.last.y - m.first.y) >= 0 ? 2 : 3;
}

}  // namespace

int RingWeight(Cell c) { return IsBoardCell(c) ? kWeightByDistance[DistanceFromCentre(c)] : 0; }

int EvaluateAbalone(const AbaloneBoard& board, int p) {
  const int o = OpponentOf(p);
  int s = 0;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const int code = board.AbaloneCellAt(x, y);
      if (code == p) s += RingWeight({x, y});
      if (code == o) s -= RingWeight({x, y});
    }
  for (const EdgePair& e : EdgePairs()) {
    const int onEdge = board.At(e.edge);
    if (onEdge == p && Pushable(board, e, p)) s -= kEdgeDanger;
    if (onEdge == o && Pushable(board, e, o)) s += kEdgeThreat;
  }
  return s;
}

std::optional<Move> AbalonePlayer::ChooseAbaloneMove(const AbaloneBoard& board, int p, shell::RandomSource& random,
                                                     const lineup::SearchHooks& hooks) const {
  std::optional<Move> chosen;
  double best = kWorst;
  AbaloneBoard abSaved = board;
  abSaved.abToMove = p;
  for (const Move& move : board.LegalMoves(p)) {
    hooks.Yield();
    if (hooks.Stopped()) return std::nullopt;
    AbaloneBoard trial = abSaved;
    trial.Select(move.first, move.last);
    const Step step = kSteps[move.direction];
    if (!trial.ApplyAbaloneMove(step.dx, step.dy)) continue;
    const double score = EvaluateAbalone(trial, p) + (noise ? GroupSize(move) * double(random.rnd()) : 0.0);
    if (score > best) {
      best = score;
      chosen = move;
    }
  }
  return chosen;
}

}  // namespace abalone
