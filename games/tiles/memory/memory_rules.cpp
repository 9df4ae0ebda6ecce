/*
 * Drives the memory game through phases. Clicks and "Continue" act only while the phase is Idle;
 * the last card of a group sets Pausing, and the next step() removes or covers the cards and
 * passes the turn. When the turn falls to the computer, further steps turn its cards one at a
 * time, chosen by player_ from table_, whose known flags turnCard sets. The caller therefore has
 * to keep calling step() while busy() holds.
 */
#include "games/tiles/memory/memory_rules.h"

#include <algorithm>

#include "games/tiles/common/shift_board.h"

namespace memory {

MemoryGame::MemoryGame(shell::RandomSource& random) : random_(&random), player_(random) {}

void MemoryGame::setGroupSize(int g) { table_.groupSize = std::clamp(g, kSmallestGroup, kLargestGroup); }
// The upper limit keeps the table within its array: 10 x 10 = kMostCells. The cards themselves
// stay as they lie until deal() runs.
void MemoryGame::setSide(int side) { table_.side = std::clamp(side, kSmallestSide, kLargestSide); }

Effects MemoryGame::newGame() {
  table_.turned.clear();
  moves_ = 0;
  over_ = computerAttempt_ = false;
  continueShown_ = true;
  phase_ = Phase::Idle;
  return deal();
}

// The number of images is rounded down, so cells can stay empty: a 5 x 5 table with pairs has 25 /
// 2 = 12 images, 24 cards and one cell left at kNoCard.
Effects MemoryGame::deal() {
  scores_ = {0, 0};
  table_.cards.fill(Card{});
  table_.turned.clear();
  const int cells = table_.cells();
  for (int copy = 0; copy < table_.groupSize; ++copy)
    for (int image = 0; image < table_.images(); ++image) {
      const int cell = tiles::FirstFreeFrom(random_->below(cells), cells,
                                            [this](int c) { return table_.cards[c].value != kNoCard; });
      if (cell >= 0) table_.cards[cell].value = static_cast<std::int16_t>(image);
    }
  return {shell::CaptionEffect("")};
}

Effects MemoryGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  // A lone player needs neither a first mover nor a caption; the phase stays Idle and the table is
  // open to clicks.
  if (!twoPlayers()) return {};
  switch (first_) {
    case FirstPlayer::You: toMove_ = kYou; break;
    case FirstPlayer::Opponent: toMove_ = kOpponent; break;
    case FirstPlayer::Random: toMove_ = random_->below(2); break;
  }
  afterAttempt();
  return turnCaption();
}

Effects MemoryGame::press(int cell) {
  if (continueShown_ || busy() || over_ || cell < 0 || cell >= table_.cells()) return {};
  // A cell without a card, a removed card and a turned one take no click.
  if (!table_.inPlay(cell) || !table_.cards[cell].covered) return {};
  computerAttempt_ = false;
  return turnCard(cell);
}

Effects MemoryGame::turnCard(int cell) {
  Card& card = table_.cards[cell];
  card.covered = false;
  // Level 1 remembers a card with a chance of one in two, levels 2 and 3 always.
  if (computerOpponent() && random_->below(3 - static_cast<int>(opponent_)) == 0) card.known = true;
  table_.turned.push_back(cell);
  if (static_cast<int>(table_.turned.size()) == table_.groupSize) phase_ = Phase::Pausing;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

Effects MemoryGame::endOfAttempt() {
  const std::vector<int> turned = std::move(table_.turned);
  table_.turned.clear();
  // all_of is true for an empty range, so without the first test an attempt with no cards turned
  // would score as a match.
  const bool match = !turned.empty() && std::all_of(turned.begin(), turned.end(), [&](int c) {
    return table_.cards[c].value == table_.cards[turned.front()].value;
  });
  Effects effects;
  ++moves_;
  if (match) {
    for (int c : turned) table_.cards[c].removed = true;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
    ++scores_[toMove_];
    // The change of turn below then brings the turn back: the same player goes on.
    if (skipOnHit_ && twoPlayers()) toMove_ = 1 - toMove_;
  } else {
    for (int c : turned) table_.cards[c].covered = true;
  }
  // Tested after the cards are removed and before the turn passes, so the last match ends the game
  // in Idle and afterAttempt does not start another computer turn.
  if (table_.done()) {
    over_ = true;
    phase_ = Phase::Idle;
    computerAttempt_ = false;
    if (twoPlayers()) {
      const char* result = scores_[kYou] > scores_[kOpponent]   ? "You won  "
                           : scores_[kYou] < scores_[kOpponent] ? "You lost  "
                                                                : "Draw  ";
      effects.push_back(shell::CaptionEffect(result + scores()));
      effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
    } else {
      effects.push_back(shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"));
      effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
    }
    return effects;
  }
  if (twoPlayers()) {
    toMove_ = 1 - toMove_;
    for (const shell::Effect& e : turnCaption()) effects.push_back(e);
  }
  afterAttempt();
  return effects;
}

// Between attempts: the computer plays when the turn is its own, else the board waits.
void MemoryGame::afterAttempt() {
  computerAttempt_ = twoPlayers() && computerOpponent() && toMove_ == kOpponent && !over_;
  phase_ = computerAttempt_ ? Phase::ComputerThinking : Phase::Idle;
}

Effects MemoryGame::computerStep() {
  if (over_ || table_.done()) {
    phase_ = Phase::Idle;
    computerAttempt_ = false;
    return {};
  }
  const int cell = player_.nextCard(table_);
  // No covered card left to turn: the attempt ends with what it has.
  if (cell < 0) return endOfAttempt();
  Effects effects = turnCard(cell);
  // turnCard may just have set Pausing, which must stand. With groups of three, the first two
  // cards leave ComputerTurning and the third leaves Pausing, so the next step ends the attempt.
  if (phase_ != Phase::Pausing) phase_ = Phase::ComputerTurning;
  return effects;
}

Effects MemoryGame::step() {
  switch (phase_) {
    case Phase::Pausing: return endOfAttempt();
    case Phase::ComputerThinking:
    case Phase::ComputerTurning: return computerStep();
    case Phase::Idle: break;
  }
  return {};
}

// The effects of each step are dropped here, so neither sounds nor captions reach the caller.
void MemoryGame::settle() {
  while (busy()) step();
}

std::string MemoryGame::scores() const {
  return std::to_string(scores_[kYou]) + " : " + std::to_string(scores_[kOpponent]);
}

Effects MemoryGame::turnCaption() const {
  return {shell::CaptionEffect((toMove_ == kYou ? "Your turn  " : "Oppo's turn  ") + scores())};
}

void MemoryGame::setCards(const std::array<std::int16_t, kMostCells>& values, int toMove) {
  table_.cards.fill(Card{});
  for (int cell = 0; cell < kMostCells; ++cell) table_.cards[cell].value = cell < table_.cells() ? values[cell] : kNoCard;
  table_.turned.clear();
  moves_ = 0;
  scores_ = {0, 0};
  // over_ and toMove_ must be set before afterAttempt reads them; with kOpponent to move and a
  // computer opponent, the phase becomes ComputerThinking at once.
  over_ = continueShown_ = false;
  toMove_ = toMove;
  afterAttempt();
}

}  // namespace memory
