#include "games/tiles/gondral/gondral_rules.h"

#include <cmath>

#include "shell/core/board10.h"

namespace gondral {
namespace {

constexpr int kSmallestGroup = 3;
// The empty value CountGroup is given: no cell holds it, since the board is full when clicked.
constexpr std::int16_t kNoEmptyValue = -1000;

int Whole(double x) { return static_cast<int>(std::floor(x)); }

}  // namespace

std::int16_t DrawRefillValue(const std::function<float()>& rnd) {
  const double r1 = rnd();
  const double r2 = rnd();
  // The spread runs from 5 to 6 in tenths, so the sixth value comes up only now and then.
  const int a = Whole(r2 * (5 + Whole(r1 * 11) / 10.0));
  if (a < kJoker) return static_cast<std::int16_t>(a);
  if (Whole(rnd() * 4) != 0) return kJoker;
  return static_cast<std::int16_t>(kBomb + Whole(rnd() * 4));
}

GondralGame::GondralGame(shell::RandomSource& random) : random_(&random) {
  overlay_.fill(kNoOverlay);
  newGame();
}

Effects GondralGame::newGame() {
  if (busy()) return {shell::BeepEffect()};
  score_ = 0;
  cells_.fill(kEmpty);
  marks_.fill(0);
  overlay_.fill(kNoOverlay);
  refill();
  return {};
}

void GondralGame::refill() {
  for (auto& v : cells_)
    if (v == kEmpty) v = DrawRefillValue([this] { return random_->rnd(); });
}

Effects GondralGame::click(int cell) {
  if (busy() || cell < 0 || cell >= kCells || cells_[cell] == kEmpty) return {};
  marks_.fill(0);
  const std::int16_t value = cells_[cell];
  if (value >= kBomb && value <= kVerticalLadder) {
    // The bomb blasts its 3 x 3 block, the ladders their row or column, each with the piece.
    const int kind = value - kBomb + 1;
    for (int hit : shell::BlastHitCells(cells_, cell, kind)) marks_[hit] = -1;
    const shell::BlastEffect effect = shell::BlastEffectOf(kind);
    startRemoval(static_cast<std::int16_t>(effect.picture));
    return {shell::WaitingSoundEffect(effect.sound)};
  }
  if (shell::CountGroup(marks_, 0, cells_, static_cast<std::int16_t>(cell), kNoEmptyValue, kJoker) < kSmallestGroup) {
    marks_.fill(0);
    return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  }
  // The points are the group's, not its cells'.
  score_ += value == kGem ? kGemGroupPoints : kGroupPoints;
  startRemoval(kMoneyBag);
  return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
}

void GondralGame::startRemoval(std::int16_t picture) {
  for (int i = 0; i < kCells; ++i)
    if (marks_[i] == -1) overlay_[i] = picture;
  phase_ = Phase::Removing;
}

Effects GondralGame::turn(Turn t) {
  if (busy()) return {};
  pendingTurn_ = t;
  phase_ = Phase::Turning;
  return {shell::OwnEffect(static_cast<int>(t))};
}

Effects GondralGame::step() {
  switch (phase_) {
    case Phase::Idle: return {};
    case Phase::Removing:
      overlay_.fill(kNoOverlay);
      fall_.start(cells_, marks_);
      phase_ = Phase::Falling;
      return {};
    case Phase::Falling:
      if (fall_.step(cells_, marks_)) return {};
      // Columns never close: every gap is filled where it is.
      refill();
      phase_ = Phase::Idle;
      return {};
    case Phase::Turning:
      drop::TurnBoard(cells_, pendingTurn_);
      marks_.fill(0);
      refill();
      phase_ = Phase::Idle;
      return {shell::WaitingSoundEffect(shell::SND_ROTATE)};
  }
  return {};
}

void GondralGame::setCells(const Cells& cells) {
  cells_ = cells;
  marks_.fill(0);
  overlay_.fill(kNoOverlay);
  phase_ = Phase::Idle;
  refill();
}

}  // namespace gondral
