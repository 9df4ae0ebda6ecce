/*
 * Makes Skorrel levels by playing backwards from one peg, then runs the player's jumps on them.
 * GenerateLevel fills the cells and notes the solution, and ShowJumpBoard rebuilds the peg list
 * from the cells and decides whether the level is won, lost or still open. A move is startDrag,
 * which stores the legal landing places, followed by drop, which passes a matching one to
 * MakeJump.
 */
#include "games/rotation/skorrel/skorrel_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace skorrel {
namespace {

// Up, down, right, left: the order of the generator's directions and of a peg's targets.
constexpr int kStepX[4] = {0, 0, 1, -1};
// Paired with kStepX by index: direction 2 is (1, 0), one step right.
constexpr int kStepY[4] = {-1, 1, 0, 0};

// A level whose every backward jump failed is made again; each try fails only when all of
// its first pass's eight attempts do, so a few tries always suffice.
constexpr int kMostGenerations = 100;

int IntOf(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

SkorrelGame::SkorrelGame(shell::RandomSource& random) : random_(&random) { ClearJumpBoard(); }

int SkorrelGame::codeAt(int x, int y) const {
  // Everything off the grid reads as wall, so callers may look two steps from a peg without
  // checking bounds.
  if (x < 1 || x > kGridSide || y < 1 || y > kGridSide) return kWall;
  return jumpCell_[std::size_t(Box(x, y))];
}

Effects SkorrelGame::goToLevel(int k) {
  // Choices 0 to 3 start at levels 1, 11, 21 and 31.
  levelNumber_ = 10 * std::clamp(k, 0, 3) + 1;
  return retryDifferentPositions();
}

Effects SkorrelGame::nextLevel() {
  levelNumber_ = std::min(levelNumber_ + 1, kLevelCount);
  return retryDifferentPositions();
}

Effects SkorrelGame::retrySamePositions() {
  reuseSeed_ = 1;
  return retryDifferentPositions();
}

Effects SkorrelGame::retryDifferentPositions() {
  levelOver_ = false;
  dragBox_ = -1;
  jumpTargets_.fill(kNoPlace);
  for (int tries = 0; tries < kMostGenerations; ++tries) {
    ClearJumpBoard();
    if (GenerateLevel(levelNumber_)) break;
  }
  // A level that was placed has at least two pegs and the first jump of its solution open, so no
  // ending is reported here.
  Effects effects = ShowJumpBoard();
  effects.push_back(shell::CaptionEffect("L " + std::to_string(levelNumber_)));
  return effects;
}

void SkorrelGame::ClearJumpBoard() {
  for (int y = 1; y <= kGridSide; ++y)
    for (int x = 1; x <= kGridSide; ++x)
      jumpCell_[std::size_t(Box(x, y))] = (x == 1 || y == 1 || x == kGridSide || y == kGridSide) ? kWall : kUnused;
}

bool SkorrelGame::GenerateLevel(int level) {
  pegList_.clear();
  madeSolution_.clear();
  shell::SeedRandom(levelSeed_, reuseSeed_, *random_);
  const int firstX = IntOf(8 * random_->rnd() + 2);
  const int firstY = IntOf(8 * random_->rnd() + 2);
  // The first peg is only listed, not written to the cells; the first backward jump turns its cell
  // into a hole.
  pegList_.push_back({firstX, firstY});
  bool placed = false;
  // Each pass tries to undo one jump, adding one peg, so level 5 has at most 6 pegs. A pass whose
  // eight attempts all fail adds nothing, and the next one still runs.
  for (int pass = 0; pass < level; ++pass)
    for (int attempt = 0; attempt < 8; ++attempt) {
      const int pick = IntOf(static_cast<float>(pegList_.size()) * random_->rnd() + 1) - 1;
      const int way = IntOf(4 * random_->rnd() + 1) - 1;
      const Place peg = pegList_[std::size_t(pick)];
      const Place near{peg.x + kStepX[way], peg.y + kStepY[way]};
      const Place far{peg.x + 2 * kStepX[way], peg.y + 2 * kStepY[way]};
      const int nearCode = codeAt(near.x, near.y), farCode = codeAt(far.x, far.y);
      // Both cells must be free of pegs and walls; unused cells are allowed, and that is how the
      // board's shape grows.
      if ((nearCode != kUnused && nearCode != kHole) || (farCode != kUnused && farCode != kHole)) continue;
      pegList_.erase(pegList_.begin() + pick);
      pegList_.push_back(near);
      pegList_.push_back(far);
      jumpCell_[std::size_t(Box(peg.x, peg.y))] = kHole;
      jumpCell_[std::size_t(Box(near.x, near.y))] = kPeg;
      jumpCell_[std::size_t(Box(far.x, far.y))] = kPeg;
      // The jump is stored forwards and put in front, because the last one made backwards is the
      // first to play. Stepping right from (5, 5) puts pegs on (6, 5) and (7, 5) and stores (7, 5)
      // to (5, 5).
      madeSolution_.insert(madeSolution_.begin(), Jump{far, peg});
      placed = true;
      break;
    }
  return placed;
}

int SkorrelGame::pegCount() const { return static_cast<int>(std::count(jumpCell_.begin(), jumpCell_.end(), kPeg)); }

Effects SkorrelGame::ShowJumpBoard() {
  // The list must be rebuilt first, since both the win test and AnyJumpLeft read it.
  pegList_.clear();
  for (int box = 0; box < kBoxCount; ++box)
    if (jumpCell_[std::size_t(box)] == kPeg) pegList_.push_back(PlaceOf(box));
  const std::string level = "L " + std::to_string(levelNumber_);
  // Winning is tested before the lack of jumps, because a single peg has no jump either and would
  // count as a loss.
  if (pegList_.size() == 1) {
    levelOver_ = true;
    return {shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(level + " :-)"),
            shell::WaitingSoundEffect(shell::SND_OVATION)};
  }
  if (!AnyJumpLeft()) {
    levelOver_ = true;
    return {shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(level + " :-("),
            shell::WaitingSoundEffect(shell::SND_OVER)};
  }
  return {};
}

std::vector<Place> SkorrelGame::FindJumps(int box) const {
  std::vector<Place> jumps;
  if (box < 0 || box >= kBoxCount || jumpCell_[std::size_t(box)] != kPeg) return jumps;
  const Place at = PlaceOf(box);
  // Landing needs a real hole, not an unused cell. There is at most one place for each direction,
  // so jumpTargets_ never receives more than four.
  for (int way = 0; way < 4; ++way)
    if (codeAt(at.x + kStepX[way], at.y + kStepY[way]) == kPeg &&
        codeAt(at.x + 2 * kStepX[way], at.y + 2 * kStepY[way]) == kHole)
      jumps.push_back({at.x + 2 * kStepX[way], at.y + 2 * kStepY[way]});
  return jumps;
}

bool SkorrelGame::AnyJumpLeft() const {
  return std::any_of(pegList_.begin(), pegList_.end(),
                     [this](Place peg) { return !FindJumps(Box(peg.x, peg.y)).empty(); });
}

bool SkorrelGame::isTarget(int box) const {
  return box >= 0 && box < kBoxCount && std::find(jumpTargets_.begin(), jumpTargets_.end(), PlaceOf(box)) != jumpTargets_.end();
}

void SkorrelGame::ClearTargets() {
  jumpTargets_.fill(kNoPlace);
  dragBox_ = -1;
}

bool SkorrelGame::startDrag(int box) {
  if (levelOver_) return false;
  // Clearing first means that a press on a peg without jumps also ends any earlier drag.
  ClearTargets();
  const std::vector<Place> jumps = FindJumps(box);
  if (jumps.empty()) return false;
  std::copy(jumps.begin(), jumps.end(), jumpTargets_.begin());
  dragBox_ = box;
  return true;
}

Effects SkorrelGame::drop(int box) {
  // The start box and the target test must be taken before ClearTargets, which wipes both; a drop
  // anywhere ends the drag.
  const int from = dragBox_;
  const bool onTarget = from >= 0 && isTarget(box);
  ClearTargets();
  if (!onTarget) return {};
  return MakeJump(PlaceOf(from), PlaceOf(box));
}

Effects SkorrelGame::MakeJump(Place from, Place to) {
  jumpCell_[std::size_t(Box(from.x, from.y))] = kHole;
  jumpCell_[std::size_t(Box(to.x, to.y))] = kPeg;
  // The jumped peg lies midway: from (7, 5) to (5, 5) it is (6, 5). The jump is not checked here,
  // so callers must pass a legal one.
  jumpCell_[std::size_t(Box((from.x + to.x) / 2, (from.y + to.y) / 2))] = kHole;
  Effects effects = ShowJumpBoard();
  // When the level ends, ShowJumpBoard has already put the click before the closing sound, so it
  // is added only while play goes on.
  if (!levelOver_) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  return effects;
}

}  // namespace skorrel
