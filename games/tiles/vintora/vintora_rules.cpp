#include "games/tiles/vintora/vintora_rules.h"

#include <algorithm>
#include <cstdlib>

#include "shell/core/board10.h"

namespace vintora {
namespace {

constexpr int kWhiteValues = 5;
// A value no cell holds, for the group count's joker.
constexpr std::int16_t kNoJoker = -1000;

}  // namespace

PieceType TypeOf(std::int16_t value) {
  if (value < 1 || value > kPieceValues) return PieceType::None;
  return static_cast<PieceType>(value > kWhiteValues ? value - kWhiteValues : value);
}

Colour ColourOf(std::int16_t value) {
  if (value < 1 || value > kPieceValues) return Colour::None;
  return value > kWhiteValues ? Colour::Black : Colour::White;
}

std::int16_t ValueOf(PieceType type, Colour colour) {
  if (type == PieceType::None || colour == Colour::None) return kEmpty;
  return static_cast<std::int16_t>(static_cast<int>(type) + (colour == Colour::Black ? kWhiteValues : 0));
}

bool MoveMatches(PieceType type, int from, int to) {
  if (from < 0 || from >= kCells || to < 0 || to >= kCells || from == to) return false;
  const int dr = std::abs(from / kSide - to / kSide), dc = std::abs(from % kSide - to % kSide);
  switch (type) {
    case PieceType::King: return dr < 2 && dc < 2;
    case PieceType::Queen: return dr == 0 || dc == 0 || dr == dc;
    case PieceType::Rook: return dr == 0 || dc == 0;
    case PieceType::Bishop: return dr == dc;
    case PieceType::Knight: return dr * dr + dc * dc == 5;
    case PieceType::None: break;
  }
  return false;
}

std::vector<std::vector<int>> FindTypeGroups(const Board& board, int k) {
  Board types{};
  for (int cell = 0; cell < kCells; ++cell) types[cell] = static_cast<std::int16_t>(TypeOf(board[cell]));
  Board mark{};
  std::array<bool, kCells> taken{};
  std::vector<std::vector<int>> groups;
  for (int cell = 0; cell < kCells; ++cell) {
    if (taken[cell]) continue;
    const int size = shell::CountGroup(mark, 0, types, static_cast<std::int16_t>(cell), kEmpty, kNoJoker);
    if (size < k || size == 0) continue;
    std::vector<int> group;
    for (int c = 0; c < kCells; ++c)
      if (mark[c] == -1) {
        group.push_back(c);
        taken[c] = true;
      }
    groups.push_back(std::move(group));
  }
  return groups;
}

VintoraGame::VintoraGame(shell::RandomSource& random) : random_(&random) {}

void VintoraGame::setOption(int index) {
  option_ = std::clamp(index, 0, static_cast<int>(kCollectOptions.size()) - 1);
}

void VintoraGame::setSkill(int index) { skill_ = std::clamp(index, 0, kSkills - 1); }

Effects VintoraGame::newGame() {
  board_.fill(kEmpty);
  removing_.fill(false);
  blasted_.fill(false);
  source_ = kNoSource;
  armed_ = Helper::None;
  purse_ = drop::Purse{};
  score_ = 0;
  groups_.clear();
  blink_.stop();
  phase_ = Phase::Idle;
  continueShown_ = true;
  return {};
}

Effects VintoraGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  addNewPieces();
  return {};
}

void VintoraGame::startDrag(int cell) {
  if (continueShown_ || busy() || source_ != kNoSource) return;
  if (cell < 0 || cell >= kCells || board_[cell] == kEmpty) return;
  source_ = cell;
}

Effects VintoraGame::drop(int cell) {
  if (continueShown_ || busy() || source_ == kNoSource || cell < 0 || cell >= kCells) {
    source_ = kNoSource;
    return {};
  }
  const int from = source_;
  source_ = kNoSource;
  if (armed_ != Helper::None) {
    const int kind = static_cast<int>(armed_);
    armed_ = Helper::None;
    blasted_.fill(false);
    for (int hit : shell::BlastHitCells(board_, cell, kind))
      if (board_[hit] != kEmpty) blasted_[hit] = true;
    const shell::BlastEffect effect = shell::BlastEffectOf(kind);
    blastPicture_ = effect.picture;
    phase_ = Phase::Blasting;
    return {shell::WaitingSoundEffect(effect.sound)};
  }
  const std::int16_t piece = board_[from];
  const std::int16_t target = board_[cell];
  const bool fits = MoveMatches(TypeOf(piece), from, cell) &&
                    (target == kEmpty || ColourOf(target) != ColourOf(piece));
  if (!fits) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  const bool capture = target != kEmpty;
  board_[cell] = piece;
  board_[from] = kEmpty;
  startCollecting(capture ? Then::Rest : Then::AddPieces);
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects VintoraGame::buyHelper(Helper h) {
  if (continueShown_ || busy() || !purse_.buy(h, newPieces())) return {};
  armed_ = h;
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

void VintoraGame::startCollecting(Then then) {
  removing_.fill(false);
  groups_ = FindTypeGroups(board_, k());
  groupsShown_ = 0;
  then_ = then;
  phase_ = Phase::Collecting;
}

void VintoraGame::addNewPieces() {
  blink_.start(tiles::RefillEmptyCells(board_, kPieceValues, *random_, newPieces()));
  if (blink_.running()) {
    phase_ = Phase::Blinking;
  } else {
    startCollecting(Then::Rest);
  }
}

int VintoraGame::stepMs() const {
  switch (phase_) {
    case Phase::Collecting: return groupsShown_ == 0 ? 0 : kGroupPauseMs;  // the first group goes at once
    case Phase::Blinking: return tiles::NewImageBlink::kStepMs;
    case Phase::Blasting: return 0;  // the blast's sound has already been its pause
    case Phase::Idle: break;
  }
  return 0;
}

Effects VintoraGame::collectNextGroup() {
  // The group shown last has had its pause: its cells are empty now.
  for (int cell = 0; cell < kCells; ++cell)
    if (removing_[cell]) board_[cell] = kEmpty;
  removing_.fill(false);
  if (groupsShown_ < groups_.size()) {
    const std::vector<int>& group = groups_[groupsShown_++];
    for (int cell : group) removing_[cell] = true;
    const int size = static_cast<int>(group.size());
    purse_.cash += size;
    score_ += size;
    return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  }
  groups_.clear();
  if (then_ == Then::AddPieces) {
    addNewPieces();
  } else {
    phase_ = Phase::Idle;
  }
  return {};
}

Effects VintoraGame::step() {
  switch (phase_) {
    case Phase::Collecting: return collectNextGroup();
    case Phase::Blasting:
      for (int cell = 0; cell < kCells; ++cell)
        if (blasted_[cell]) board_[cell] = kEmpty;  // cleared pieces pay nothing
      blasted_.fill(false);
      addNewPieces();
      return {};
    case Phase::Blinking:
      blink_.step();
      if (!blink_.running()) startCollecting(Then::Rest);
      return {};
    case Phase::Idle: break;
  }
  return {};
}

void VintoraGame::settle() {
  while (busy()) step();
}

void VintoraGame::setPosition(const Board& board, int cash) {
  board_ = board;
  purse_.cash = cash;
  removing_.fill(false);
  blasted_.fill(false);
  source_ = kNoSource;
  groups_.clear();
  blink_.stop();
  phase_ = Phase::Idle;
  continueShown_ = false;
}

}  // namespace vintora
