/*
 * Chooses the clicks that play a computer player's dice and returns them as a list for the game to
 * carry out. Decide makes its clicks on a copy of the game as it goes, so it sees the board after
 * a bring-out before choosing what comes next. A field click leaves the copy in mid-move, and the
 * copy is not ticked on, so the second die is decided in a later call, once the real move has
 * ended. Flags kept in the object carry the plan between those calls, so the same object must get
 * both calls of a roll.
 */
#include "games/race/ludo/ludo_computer.h"

#include <algorithm>
#include <array>

namespace ludo {
namespace {

constexpr std::array<int, 4> kStartFields{0, 13, 26, 39};
constexpr int kLookAround = 12;     // fields looked at before and after a seed
constexpr int kMostRecords = 4;     // targets kept
constexpr int kMostPrisonDraws = 100;
constexpr int kLastField = kFields - 1;

bool OnStartField(int field) { return std::find(kStartFields.begin(), kStartFields.end(), field) != kStartFields.end(); }

// One step as the computer counts it: the home runs are not entered, a seed in one counts on.
int StepOn(int field) { return field == kRingFields - 1 ? 0 : field + 1; }

// The field n such steps from field.
int RingTarget(int field, int n) { return field < kRingFields ? (field + n) % kRingFields : field + n; }

}  // namespace

// The source is kept by pointer and must outlive this object.
LudoComputer::LudoComputer(shell::RandomSource& random) : random_(&random) {}

// The game keeps a callback that points at this object, so the object must stay alive and in place
// while the game can still ask it. The game asks after the roll's pause and again when a move
// leaves one die.
void LudoComputer::PlayFor(LudoGame& game) {
  game.setComputerPlayer([this](LudoGame& g) { return g.PlayComputerClicks(Decide(g)); });
}

std::vector<ComputerClick> LudoComputer::Decide(const LudoGame& game) {
  // The copy also takes over computerActing_, which Tick sets before asking. Without it
  // refusedForComputer would turn down the clicks tried here.
  board_ = game;
  board_.setComputerPlayer(nullptr);
  clicks_.clear();
  me_ = game.curPlayer();
  choseNothing_ = false;
  // With no die used this is a fresh roll and the carried flags are cleared; otherwise they still
  // describe the plan made for the first die.
  if (game.diceUsed() == 0)
    PlayComputerRoll();
  else
    ContinueAfterMove();
  // A die that nothing was played with goes to the general choice; when that finds nothing
  // either, the turn is given up rather than left waiting.
  if (playedNothing() && !choseNothing_) ChooseComputerMove();
  if (playedNothing()) clicks_.push_back({ComputerClick::Kind::Pass});
  return clicks_;
}

// After a bring-out the roll is still open and nothing is walking, so this is true again and
// Decide goes on to use the second die in the same list.
bool LudoComputer::playedNothing() const { return board_.rolled() && !board_.moving() && !board_.passing(); }

void LudoComputer::PlayComputerRoll() {
  firstCaptureSeed_ = secondCaptureSeed_ = kNoField;
  chooseAgain_ = 0;
  secondCapturePending_ = playRemainingDie_ = broughtOut_ = sixPlayed_ = false;
  // Two sixes are a free roll, for which ClickPrison just sets the seed on its start field. The
  // second 6 is then still to play: it brings out another seed, or moves one if the prison is
  // empty.
  const bool twoSixes = board_.dieA() == 6 && board_.dieB() == 6;
  if (board_.onBoard(me_) == 0 && board_.prisonCount(me_) > 0) {
    clickPrison(firstPrisonSeed());
    if (!twoSixes) return;  // the rules move the new seed on by the other die
    if (board_.prisonCount(me_) > 0)
      clickPrison(firstPrisonSeed());
    else
      PlayComputerDice();
    return;
  }
  if (board_.dieA() == 6 || board_.dieB() == 6) {
    // The order is the priority, and the first plan that returns true ends the search. A plan that
    // returns false has made no click.
    if (BringOutToCapture() || BringOutCapturing() || CaptureWithSix() || BringOutThenCapture() ||
        BringOutThenMove())
      return;
  }
  PlayComputerDice();
}

void LudoComputer::ContinueAfterMove() {
  // The value 2 means that neither die could capture, so the second die also goes to the general
  // choice.
  if (chooseAgain_ == 2) {
    ChooseComputerMove();
    chooseAgain_ = 0;
  }
  if (playRemainingDie_ || secondCapturePending_ || sixPlayed_) PlayComputerDice();
}

// The 6 brings a seed out and the other die takes it straight on to an opponent. With the start on
// 13 and dice 6 and 4, field 17 is the one looked at.
bool LudoComputer::BringOutToCapture() {
  const int start = kPlayerTable[me_].startField;
  if (board_.prisonCount(me_) == 0 || !opponent(start + otherDie())) return false;
  clickPrison(randomPrisonSeed());
  clickField(start);
  return true;
}

// Coming out captures the opponent standing on the start field. broughtOut_ then makes
// PlayComputerDice look for captures with the other die alone.
bool LudoComputer::BringOutCapturing() {
  if (board_.prisonCount(me_) == 0 || !opponent(kPlayerTable[me_].startField)) return false;
  broughtOut_ = true;
  clickPrison(randomPrisonSeed());
  PlayComputerDice();
  broughtOut_ = false;
  return true;
}

bool LudoComputer::CaptureWithSix() {
  // With a single seed out, ClickField would set the 6 aside and move by the other die instead, so
  // the planned capture would not happen.
  if (board_.onBoard(me_) < 2) return false;
  for (int i = 0; i + 6 <= kLastField; ++i) {
    if (!own(i) || !opponent(RingTarget(i, 6))) continue;
    if (board_.moveDie() != 6) swapDice();
    sixPlayed_ = true;
    clickField(i);
    return true;
  }
  return false;
}

// The 6 goes to a bring-out, which leaves the other die as the one to play, and the seed on j
// captures with it.
bool LudoComputer::BringOutThenCapture() {
  if (board_.prisonCount(me_) == 0) return false;
  const int other = otherDie();
  for (int j = 0; j + other <= kLastField; ++j) {
    if (!own(j) || !opponent(RingTarget(j, other))) continue;
    clickPrison(firstPrisonSeed());
    clickField(j);
    return true;
  }
  return false;
}

bool LudoComputer::BringOutThenMove() {
  if (board_.prisonCount(me_) == 0) return false;
  clickPrison(firstPrisonSeed());
  broughtOut_ = true;
  PlayComputerDice();
  return true;
}

void LudoComputer::PlayComputerDice() {
  // The first call found a capture for both dice; this is the second, and its seed was noted then.
  if (secondCapturePending_) {
    secondCapturePending_ = false;
    clickField(secondCaptureSeed_);
    return;
  }
  if (playRemainingDie_) {
    chooseAgain_ = 1;
    ChooseComputerMove();
    playRemainingDie_ = false;
    return;
  }
  firstCaptureSeed_ = secondCaptureSeed_ = kNoField;
  int first = board_.moveDie(), second = board_.nextDie();
  // After a bring-out both searches use the die that is left: 4 for a roll of 6 and 4, or 6 for
  // two sixes. Being equal, they can find a capture for the first die but not one for the second.
  if (broughtOut_) first = second = board_.moveDie() != 6 ? board_.moveDie() : board_.nextDie();
  bool firstFound = false, secondFound = false;
  for (int i = 0; i <= kRingFields; ++i) {
    if (!own(i)) continue;
    if (opponent(RingTarget(i, first))) {
      firstCaptureSeed_ = i;
      firstFound = true;
    } else if (opponent(RingTarget(i, second))) {
      secondCaptureSeed_ = i;
      secondFound = true;
    }
    if (!broughtOut_ && !sixPlayed_) {
      // A seed whose two moves together reach an opponent moves first; the general choice
      // finds the capture for the second die.
      if (opponent(RingTarget(i, first + second))) firstCaptureSeed_ = i;
      if (firstFound && secondFound) break;
    }
  }
  if (firstFound && secondFound) {
    // One move runs at a time, so the second capture waits until ContinueAfterMove is reached for
    // the remaining die.
    secondCapturePending_ = true;
    clickField(firstCaptureSeed_);
  } else if (broughtOut_ || sixPlayed_) {
    if (firstFound) {
      clickField(firstCaptureSeed_);
    } else {
      chooseAgain_ = 1;
      ChooseComputerMove();
    }
    broughtOut_ = sixPlayed_ = false;
  } else if (!firstFound && !secondFound) {
    chooseAgain_ = 2;
    ChooseComputerMove();
  } else {
    playRemainingDie_ = true;
    if (firstFound) {
      clickField(firstCaptureSeed_);
    } else {
      // The capture belongs to the second die, and a field click moves by moveDie_, so that die
      // has to be brought forward first.
      swapDice();
      clickField(secondCaptureSeed_);
    }
  }
}

// Picks a seed for the die to play when no planned capture applies. A capture found in the scan is
// played at once; otherwise seeds are marked safe or not and tried in order of preference, lowest
// field first.
void LudoComputer::ChooseComputerMove() {
  const int die = board_.moveDie();
  struct Candidate {
    int field;
    bool safe;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i <= kLastField; ++i) {
    if (!own(i)) continue;
    const int r = i % kRingFields;
    if (r + die <= kLastField && opponent(r + die)) return clickField(i);
    candidates.push_back({i, true});
  }
  for (Candidate& c : candidates) {
    const int landing = c.field + die;
    // Landing on a start field, or on the field after the ring's last, is not safe.
    c.safe = !(OnStartField(landing) || landing == kRingFields);
    // An opponent on any field stepped over, or on the landing field, makes the move unsafe. From
    // field 50 with a 4 the fields tested are 51, 0, 1 and 2.
    for (int step = 1, at = c.field; step <= die && c.safe; ++step) {
      at = StepOn(at);
      if (at > kLastField) break;
      if (opponent(at)) c.safe = false;
    }
  }
  // Returns the lowest candidate that fits, or -1. With stopAtGap the search ends at the first
  // unsafe seed: if 3 and 20 are safe and 10 is not, 20 is not tried.
  const auto firstWhere = [&candidates](bool safeOnly, bool stopAtGap, auto&& wanted) {
    for (const Candidate& c : candidates) {
      if (safeOnly && !c.safe) {
        if (stopAtGap) break;
        continue;
      }
      if (wanted(c.field)) return c.field;
    }
    return -1;
  };
  const auto play = [this](int field) {
    if (field < 0) return false;
    clickField(field);
    return true;
  };
  const auto behind = [this](int field) { return opponentBehind(field); };
  const int start = kPlayerTable[me_].startField;
  const bool anySafe = std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.safe; });
  // An empty candidate list ends up here too, as any_of is false for it. choseNothing_ then keeps
  // Decide from asking again, and the turn is passed.
  if (!anySafe) {
    if (play(firstWhere(false, false, OnStartField)) || play(firstWhere(false, false, behind)) ||
        play(firstWhere(false, false, [start](int c) { return c > start && c <= 45; })))
      return;
    if (candidates.empty()) {
      choseNothing_ = true;
      return;
    }
    clickField(candidates.front().field);  // the scan found them lowest first
    return;
  }
  struct Record {
    int seed;
    int distance;
  };
  std::vector<Record> records;
  for (const Candidate& c : candidates) {
    if (!c.safe) continue;
    // Looks up to 12 fields past the landing for opponents to chase. The limit of four records is
    // shared by all seeds, and lower seeds fill it first.
    for (int distance = 1, at = c.field + die; distance <= kLookAround && int(records.size()) < kMostRecords;
         ++distance) {
      at = StepOn(at);
      if (at > kLastField) break;
      if (opponent(at)) records.push_back({c.field, distance});
    }
  }
  if (records.empty()) {
    if (play(firstWhere(true, false, OnStartField))) return;
    const int chased = firstWhere(true, true, behind);
    if (chased >= 0) {
      if (broughtOut_ && board_.moveDie() == 6) swapDice();
      clickField(chased);
      return;
    }
    // True for a seed one to six fields past a start field, for example 14 to 19 after field 13.
    const auto justOut = [](int s) {
      return std::any_of(kStartFields.begin(), kStartFields.end(), [s](int t) { return t < s && s <= t + 6; });
    };
    if (play(firstWhere(true, true, justOut))) return;
    // Candidates run upwards, so the last safe one is the highest; anySafe guarantees that there
    // is one.
    int highest = -1;
    for (const Candidate& c : candidates)
      if (c.safe) highest = c.field;
    clickField(highest);
    return;
  }
  if (records.size() == 1) return clickField(records.front().seed);
  // The last two records decide, and a tie goes to the earlier. With records of seed 5 at
  // distances 9 and 11 and seed 20 at 3, the 11 is compared with the 3 and seed 20 moves.
  const Record& earlier = records[records.size() - 2];
  const Record& later = records.back();
  clickField(later.distance < earlier.distance ? later.seed : earlier.seed);
}

void LudoComputer::clickPrison(int index) {
  clicks_.push_back({ComputerClick::Kind::Prison, index});
  board_.ClickPrison(me_, index);
  choseNothing_ = false;
}

void LudoComputer::clickField(int field) {
  clicks_.push_back({ComputerClick::Kind::Field, field});
  board_.ClickField(field);
  choseNothing_ = false;
}

void LudoComputer::swapDice() {
  // The die click: a die that is not the one to play becomes it.
  if (board_.moveDie() == board_.nextDie()) return;
  // Picture 1 stands for dieA and 0 for dieB in ChooseDie, so this names the die not being played.
  // With dice 3 and 5 and the 3 to play it gives 0, which brings the 5 forward.
  const int picture = board_.moveDie() == board_.dieA() ? 0 : 1;
  clicks_.push_back({ComputerClick::Kind::Die, picture});
  board_.ChooseDie(picture);
}

bool LudoComputer::own(int field) const { return board_.field(field).owner == me_; }

bool LudoComputer::opponent(int field) const {
  // Fields off the board count as empty, so callers may look past the last field.
  if (field < 0 || field > kLastField) return false;
  const int owner = board_.field(field).owner;
  return owner != kNobody && owner != me_;
}

bool LudoComputer::opponentBehind(int field) const {
  for (int back = 1; back <= kLookAround; ++back) {
    const int at = field - back;
    // Looking back from the ring's low fields wraps round: 5 before field 3 is -2, which becomes
    // field 50.
    if (opponent(at < 0 ? at + kRingFields : at)) return true;
  }
  return false;
}

int LudoComputer::firstPrisonSeed() const {
  for (int i = 0; i < kSeeds; ++i)
    if (board_.inPrison(me_, i)) return i;
  return -1;
}

int LudoComputer::randomPrisonSeed() {
  // Draws are repeated until one hits a seed still in prison. The limit guarantees an end, and the
  // first seed is the fallback; an empty prison gives -1.
  for (int draw = 0; draw < kMostPrisonDraws; ++draw) {
    const int i = random_->below(kSeeds);
    if (board_.inPrison(me_, i)) return i;
  }
  return firstPrisonSeed();
}

// Meaningful for a roll that holds a 6, which both callers are sure of; two sixes give 6.
int LudoComputer::otherDie() const { return board_.dieA() == 6 ? board_.dieB() : board_.dieA(); }

}  // namespace ludo
