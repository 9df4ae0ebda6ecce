/*
 * Runs a throw as a small state machine over a 10 x 10 array. throwPiece puts a piece in its entry
 * cell and makes the game busy; each step moves it one cell until land decides between an image, a
 * helper hit and a lost helper. Cells due to vanish are first only marked in overlay_, and the
 * following step empties them. Throws, purchases and board turns are refused while busy, so the
 * caller must keep calling step, or call settle, before the next one.
 */
#include "games/tiles/kolvash/kolvash_rules.h"

#include "shell/core/board10.h"

namespace kolvash {
namespace {

// The empty value CountGroup refuses: no cell holds it, so every landed image is counted.
constexpr std::int16_t kNoRefusedValue = -1000;

bool IsHelperPiece(std::int16_t v) { return v > kHelperPiece && v <= kHelperPiece + 4; }

}  // namespace

KolvashGame::KolvashGame(shell::RandomSource& random) : random_(&random) { newGame(); }

Effects KolvashGame::newGame() {
  newNextAndPortholes();
  armed_ = Helper::None;
  purse_ = drop::Purse{};
  score_ = 0;
  skillMenuEnabled_ = true;
  cells_.fill(kEmpty);
  overlay_.fill(kNoOverlay);
  phase_ = Phase::Idle;
  piece_ = -1;
  return {};
}

void KolvashGame::newNextAndPortholes() {
  // Eleven images alike: the five pictures, the joker and the five of the second set.
  const auto v = static_cast<std::int16_t>(random_->below(11));
  // Draws 6..10 become 15..19, stepping over the values for empty, effects and helpers: 6 gives 15
  // and 10 gives 19.
  next_ = v >= 6 ? static_cast<std::int16_t>(v + 9) : v;
  top_.fill(false);
  right_.fill(false);
  for (int draw = 0; draw < PortholeDraws(skill_); ++draw) {
    top_[random_->below(kSide)] = true;
    right_[random_->below(kSide)] = true;
  }
}

void KolvashGame::setSkill(Skill s) {
  if (!skillMenuEnabled_) return;
  skill_ = s;
  newNextAndPortholes();
}

Effects KolvashGame::throwPiece(Side side, int line) {
  if (busy() || line < 0 || line >= kSide) return {};
  if (!(side == Side::Top ? top_ : right_)[line]) return {};
  // Column 4 enters at cell 4; row 3 enters at its right end, 3 x 10 + 9 = 39.
  const int entry = side == Side::Top ? line : line * kSide + kSide - 1;
  if (cells_[entry] != kEmpty) return {};
  newNextAfter_ = armed_ == Helper::None;
  cells_[entry] = newNextAfter_ ? next_ : static_cast<std::int16_t>(kHelperPiece + static_cast<int>(armed_));
  piece_ = entry;
  side_ = side;
  phase_ = Phase::Travelling;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects KolvashGame::step() {
  switch (phase_) {
    case Phase::Idle: return {};
    case Phase::Travelling: {
      const bool atEdge = side_ == Side::Top ? piece_ / kSide == kSide - 1 : piece_ % kSide == 0;
      const int ahead = side_ == Side::Top ? piece_ + kSide : piece_ - 1;
      // atEdge has to be tested first: going down from cell 95, ahead is 105, outside the array,
      // and going left from cell 40 it is 39, the end of the row above.
      if (atEdge || cells_[ahead] != kEmpty) return land();
      cells_[ahead] = cells_[piece_];
      cells_[piece_] = kEmpty;
      piece_ = ahead;
      return {};
    }
    case Phase::Removing:
      for (int i = 0; i < kCells; ++i)
        if (overlay_[i] != kNoOverlay) cells_[i] = kEmpty;
      overlay_.fill(kNoOverlay);
      // The spent helper goes whether or not the blast marked its own cell.
      if (IsHelperPiece(cells_[piece_])) cells_[piece_] = kEmpty;
      if (newNextAfter_) newNextAndPortholes();
      break;
    case Phase::Lost:
      cells_[piece_] = kEmpty;
      break;
  }
  phase_ = Phase::Idle;
  return {};
}

// The loop ends because each travelling step nears the edge and the other phases return to Idle in
// one step. The effects of these steps are dropped.
void KolvashGame::settle() {
  while (busy()) step();
}

Effects KolvashGame::land() {
  if (!IsHelperPiece(cells_[piece_])) return landImage();
  const bool atEdge = side_ == Side::Top ? piece_ / kSide == kSide - 1 : piece_ % kSide == 0;
  if (!atEdge) return hitWithHelper(side_ == Side::Top ? piece_ + kSide : piece_ - 1);
  armed_ = Helper::None;
  phase_ = Phase::Lost;
  return {};
}

Effects KolvashGame::landImage() {
  skillMenuEnabled_ = false;
  std::array<std::int16_t, kCells> marks{};
  const int count = shell::CountGroup(marks, 0, cells_, static_cast<std::int16_t>(piece_), kNoRefusedValue, kJoker);
  // A lone image stays on the board and the next throw is ready at once; a group waits in
  // Removing, and step draws the next image there.
  if (count < 2) {
    newNextAndPortholes();
    phase_ = Phase::Idle;
    return {};
  }
  for (int i = 0; i < kCells; ++i)
    if (marks[i] == -1) overlay_[i] = kMoneyBag;
  purse_.cash += count;
  score_ += count;
  phase_ = Phase::Removing;
  return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
}

Effects KolvashGame::hitWithHelper(int target) {
  // The kind comes from armed_, not from the piece's value, so armed_ must stay unchanged during
  // the travel and may be cleared only after this read.
  const int kind = static_cast<int>(armed_);
  const shell::BlastEffect effect = shell::BlastEffectOf(kind);
  for (int i : shell::BlastHitCells(cells_, target, kind)) overlay_[i] = static_cast<std::int16_t>(effect.picture);
  armed_ = Helper::None;
  phase_ = Phase::Removing;
  return {shell::WaitingSoundEffect(effect.sound)};
}

Effects KolvashGame::buyHelper(Helper h) {
  if (busy() || !purse_.buy(h, skillStep())) return {};
  armed_ = h;  // a helper armed before is lost, not refunded
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

Effects KolvashGame::flipBoard(Flip f) {
  // A turn during a throw would move the pieces but not piece_, which is a plain cell index.
  if (busy() || purse_.cash < skillStep()) return {};
  purse_.cash -= skillStep();
  switch (f) {
    case Flip::RotateRight: shell::RotateBoardRight(cells_); break;
    case Flip::RotateLeft: shell::RotateBoardLeft(cells_); break;
    case Flip::Horizontal: shell::FlipBoardCols(cells_); break;
    case Flip::Vertical: shell::FlipBoardRows(cells_); break;
  }
  return {shell::WaitingSoundEffect(shell::SND_ROTATE)};
}

// Score, armed helper, next image, portholes and skill stay as they were.
void KolvashGame::setPosition(const Cells& cells, int cash) {
  cells_ = cells;
  overlay_.fill(kNoOverlay);
  purse_.cash = cash;
  phase_ = Phase::Idle;
}

void KolvashGame::setPortholes(const Portholes& top, const Portholes& right) {
  top_ = top;
  right_ = right;
}

}  // namespace kolvash
