#include "games/board/chinese/chinese_computer.h"

#include <array>

namespace chinese {
namespace {

// The directions that lead towards a target point, each pair in the order tried.
struct Heading {
  std::array<Dir, 2> jumps;
  std::array<Dir, 2> steps;
  std::array<Dir, 2> sideways;  // for jumps and steps alike
};

constexpr std::array<Heading, kSeats> kHeadings{{
    {{Dir::DownLeft, Dir::DownRight}, {Dir::DownLeft, Dir::DownRight}, {Dir::Left, Dir::Right}},  // to seat 1
    {{Dir::Left, Dir::DownLeft}, {Dir::Left, Dir::DownLeft}, {Dir::UpLeft, Dir::DownRight}},      // to seat 2
    {{Dir::Left, Dir::UpLeft}, {Dir::UpLeft, Dir::Left}, {Dir::UpRight, Dir::DownLeft}},          // to seat 3
    {{Dir::UpLeft, Dir::UpRight}, {Dir::UpRight, Dir::UpLeft}, {Dir::Left, Dir::Right}},          // to seat 4
    {{Dir::UpRight, Dir::Right}, {Dir::Right, Dir::UpRight}, {Dir::UpLeft, Dir::DownRight}},      // to seat 5
    {{Dir::Right, Dir::DownRight}, {Dir::DownRight, Dir::Right}, {Dir::UpRight, Dir::DownLeft}},  // to seat 6
}};

constexpr int kJumpGain = 2;
constexpr int kStepGain = 1;
// The best move is played for sure only from a chain of two jumps on.
constexpr int kSureGain = 3;

class CandidateList {
 public:
  CandidateList(const Board& board, int seat)
      : board_(board), seat_(seat), heading_(kHeadings[std::size_t(OppositeSeat(seat) - 1)]) {}

  void addForward(int marble) {
    const Cell cell = board_.marbleCell(marble);
    if (board_.at(cell) != seat_) return;
    forwardJumps(marble, cell, std::nullopt, 0);
    addSteps(marble, cell, heading_.steps);
  }

  void addSideways(int marble) {
    const Cell cell = board_.marbleCell(marble);
    if (board_.at(cell) != seat_) return;
    for (Dir d : heading_.sideways) tryChainJump(marble, JumpLanding(cell, d), cell, std::nullopt, 0);
    addSteps(marble, cell, heading_.sideways);
  }

  std::vector<Candidate> take() { return std::move(list_); }

 private:
  int lastGain() const { return list_.empty() ? 0 : list_.back().gain; }

  // Follows the forward jumps from a cell. The cell is kept as a chain's end where the second
  // forward direction goes no further, when its gain is at least the last one listed.
  void forwardJumps(int marble, Cell cell, std::optional<Cell> previous, int gain) {
    tryChainJump(marble, JumpLanding(cell, heading_.jumps[0]), cell, previous, gain);
    const bool continued = tryChainJump(marble, JumpLanding(cell, heading_.jumps[1]), cell, previous, gain);
    if (continued || gain == 0 || gain < lastGain()) return;
    MarbleMove move{marble, via_, cell};
    move.via.pop_back();  // the chain's last landing is where it ends
    list_.push_back({std::move(move), gain});
  }

  bool tryChainJump(int marble, Cell landing, Cell from, std::optional<Cell> previous, int gain) {
    if (previous && landing == *previous) return false;
    if (!board_.IsJumpOrStep(from, landing) || !MayStopAt(landing, seat_)) return false;
    via_.push_back(landing);
    forwardJumps(marble, landing, from, gain + kJumpGain);
    via_.pop_back();
    return true;
  }

  void addSteps(int marble, Cell cell, const std::array<Dir, 2>& dirs) {
    for (Dir d : dirs) {
      const Cell next = Neighbour(cell, d);
      if (board_.CanStepOrJump(cell, next) && MayStopAt(next, seat_)) list_.push_back({{marble, {}, next}, kStepGain});
    }
  }

  const Board& board_;
  int seat_;
  const Heading& heading_;
  std::vector<Cell> via_;  // the landings from the marble's cell to the one being looked at
  std::vector<Candidate> list_;
};

int FirstMarble(int seat) { return (seat - 1) * kMarblesPerSeat + 1; }
int LastMarble(int seat) { return seat * kMarblesPerSeat; }

}  // namespace

std::vector<Candidate> ForwardCandidates(const Board& board, int seat) {
  CandidateList list(board, seat);
  for (int m = FirstMarble(seat); m <= LastMarble(seat); ++m) list.addForward(m);
  return list.take();
}

std::vector<Candidate> SidewaysCandidates(const Board& board, int seat) {
  CandidateList list(board, seat);
  for (int m = FirstMarble(seat); m <= LastMarble(seat); ++m) list.addSideways(m);
  return list.take();
}

std::optional<MarbleMove> ComputerMarbleMove(const Board& board, int seat, shell::RandomSource& random) {
  std::vector<Candidate> candidates = ForwardCandidates(board, seat);
  if (candidates.empty()) candidates = SidewaysCandidates(board, seat);
  if (candidates.empty()) {
    // Blocked ahead and to the sides: any move it may make, so that the game goes on.
    std::vector<MarbleMove> any;
    for (int m = FirstMarble(seat); m <= LastMarble(seat); ++m) {
      std::vector<MarbleMove> moves = board.ReachableMoves(m, seat);
      any.insert(any.end(), moves.begin(), moves.end());
    }
    if (any.empty()) return std::nullopt;
    return any[std::size_t(random.below(static_cast<double>(any.size())))];
  }
  const Candidate* best = &candidates.front();
  for (const Candidate& c : candidates)
    if (c.gain > best->gain) best = &c;
  if (best->gain > kSureGain) return best->move;
  const int k = static_cast<int>(random.rnd() * 100) % static_cast<int>(candidates.size());
  return candidates[std::size_t(k)].move;
}

}  // namespace chinese
