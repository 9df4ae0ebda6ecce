/*
 * Holds the whole state of a Ludo game and applies its rules. Rolls and clicks check whether they
 * are allowed and then start something, while walking and waiting happen in Tick, which advances
 * the current phase by one step. After a roll come up to two moves, then a pass that waits and
 * hands the turn on; a computer player is asked through a callback after its roll and again for
 * its second die. Captured seeds are not moved back singly: their field is overwritten and
 * CheckSeedCount refills the prison. Sounds and messages are returned as Effects.
 */
#include "games/race/ludo/ludo_rules.h"

#include <algorithm>

namespace ludo {
namespace {

using shell::MessageEffect;
using shell::SoundEffect;
using shell::WaitingSoundEffect;

constexpr int kMostCheckRounds = 4;

}  // namespace

// At the player's entry field the path leaves the ring for the first home field; other players
// walk on round. Inside the home run the number just counts up until StepSeed sees homeNumber.
int NextField(int player, int field) {
  if (field >= kRingFields) return field + 1;
  const int next = (field + 1) % kRingFields;
  return next == kPlayerTable[player].entryField ? kPlayerTable[player].firstHomeField : next;
}

LudoGame::LudoGame(shell::RandomSource& random) : random_(&random) { ResetGame(); }

// Puts all seeds in prison and leaves gameOver_ set, so rolls and clicks do nothing until
// StartGame. The computer callback is not cleared and carries over into the next game.
void LudoGame::ResetGame() {
  fields_.fill(Field{});
  for (auto& prison : inPrison_) prison.fill(true);
  homeCount_.fill(0);
  hotList_.fill({});
  crossed_.fill(false);
  label2_.clear();
  label3_ = "Your turn to roll the dice";
  phase_ = Phase::Idle;
  phaseTicks_ = 0;
  finishedCount_ = 0;
  curPlayer_ = 1;
  dieA_ = dieB_ = moveDie_ = nextDie_ = diceUsed_ = 0;
  movingField_ = -1;
  mover_ = kNobody;
  stepsLeft_ = 0;
  rolled_ = freeRoll_ = started_ = rollEnabled_ = false;
  computerToPlay_ = computerActing_ = forcedPass_ = messageShown_ = false;
  gameOver_ = true;
}

Effects LudoGame::StartGame(int count, const std::array<std::string, kMostPlayers + 1>& names,
                            const std::array<int, kMostPlayers + 1>& types) {
  ResetGame();
  // A count outside 2 to 4 is pulled into range. Names and types are indexed by player number from
  // 1.
  numPlayers_ = std::clamp(count, 2, kMostPlayers);
  names_ = names;
  types_ = types;
  curPlayer_ = 1;
  computerToPlay_ = types_[1] == kComputer;
  rollEnabled_ = true;
  gameOver_ = false;
  started_ = true;
  return {};
}

// Gives the turn to a player without the wait of a pass. Seeds, dice and the free-roll flag stay
// as they are.
void LudoGame::setTurn(int player) {
  curPlayer_ = player;
  started_ = true;
  gameOver_ = false;
  rollEnabled_ = true;
  rolled_ = false;
  computerToPlay_ = types_[player] == kComputer;
  phase_ = Phase::Idle;
}

int LudoGame::prisonCount(int player) const {
  return int(std::count(inPrison_[player].begin(), inPrison_[player].end(), true));
}

int LudoGame::onBoard(int player) const {
  int seeds = 0;
  for (const Field& f : fields_)
    if (f.owner == player) seeds += f.seeds;
  return seeds;
}

bool LudoGame::canPlay() const {
  // A seed on the board can use any die, since one that reaches home early just loses the
  // remaining steps.
  if (onBoard(curPlayer_) > 0) return true;
  if (prisonCount(curPlayer_) == 0) return false;
  // Only a bring-out is left, and it needs a 6: either die before the first is used.
  return diceUsed_ == 0 ? dieA_ == 6 || dieB_ == 6 : moveDie_ == 6;
}

// Counts fields, not seeds, so a pile of three counts as one.
int LudoGame::fieldsHeld(int player) const {
  return int(std::count_if(fields_.begin(), fields_.end(), [player](const Field& f) { return f.owner == player; }));
}

// Keeps a person from playing the computer's seeds. computerActing_ is set while the computer
// plays its turn, which lets its own clicks through the same methods.
bool LudoGame::refusedForComputer() {
  if (types_[curPlayer_] != kComputer || computerActing_) return false;
  label2_ = "That's computer's seed";
  return true;
}

// --- the roll

Effects LudoGame::Roll() {
  if (gameOver_) return {shell::BeepEffect()};
  if (moving()) {
    label2_ = "Waiting";
    return {};
  }
  if (!rollEnabled_) return {};
  Effects effects{WaitingSoundEffect(shell::SND_ROLL)};
  label2_.clear();
  forcedPass_ = false;
  rolled_ = false;
  // A draw of 0.5 gives int(4.0) = 4. The min holds the result at 6 should the draw reach 1.
  const auto die = [this] { return std::min(6, int(double(random_->rnd()) * 6 + 1)); };
  // The first die is drawn in its own statement because the order in which call arguments are
  // evaluated is not fixed; drawn together, the same random sequence could give swapped dice.
  const int a = die();
  setDice(a, die());
  return effects;
}

void LudoGame::setDice(int a, int b) {
  dieA_ = a;
  dieB_ = b;
  rolled_ = true;
  diceUsed_ = 0;
  crossed_.fill(false);
  if (a == 6 || b == 6) label3_ = "You can move out a seed";
  // This may start a pass at once when the roll has nothing to play, which is why passing() is
  // tested below before the computer's pause is set.
  EvaluateRoll();
  rollEnabled_ = false;
  if (computerToPlay_) {
    computerToPlay_ = false;
    if (!passing()) {
      phase_ = Phase::ComputerPause;
      phaseTicks_ = kComputerPauseTicks;
    }
  }
}

// Decides which die is played first. With seeds on the board it is the first die; with none out it
// must be a 6, so dice 3 and 6 are taken as 6, then 3. A double six is remembered until the turn
// is passed, where it gives the same player another roll.
void LudoGame::EvaluateRoll() {
  freeRoll_ = dieA_ == 6 && dieB_ == 6;
  if (onBoard(curPlayer_) > 0) {
    label3_ = "Make a move";
    moveDie_ = dieA_;
    nextDie_ = dieB_;
  } else if (dieA_ == 6) {
    moveDie_ = dieA_;
    nextDie_ = dieB_;
  } else if (dieB_ == 6) {
    moveDie_ = dieB_;
    nextDie_ = dieA_;
  } else {
    label3_ = "You need a 6 to move out a seed";
    StartPass();
  }
}

Effects LudoGame::ChooseDie(int picture) {
  // Once one die is used there is nothing left to choose between.
  if (!rolled_ || diceUsed_ == 1 || moving()) return {};
  moveDie_ = picture == 1 ? dieA_ : dieB_;
  nextDie_ = picture == 1 ? dieB_ : dieA_;
  return {SoundEffect(shell::SND_WOOSH)};
}

// --- bringing a seed out

Effects LudoGame::ClickPrison(int player, int index) {
  // A click that hits no seed in a running game is ignored without a word; the refusals after it
  // explain themselves in label2_.
  if (!started_ || gameOver_ || player < 1 || player > numPlayers_ || index < 0 || index >= kSeeds ||
      !inPrison_[player][index])
    return {};
  if (!rolled_) {
    label2_ = "Roll the dice";
    return {};
  }
  if (moving()) {
    label2_ = "Waiting";
    return {};
  }
  if (player != curPlayer_) {
    label2_ = "Not turn yet, click on right seed";
    return {};
  }
  if (refusedForComputer()) return {};
  // A 6 on the second die brings a seed out without the dice being reordered first.
  const bool sixOnSecond = dieB_ == 6 && diceUsed_ != 1;
  if (!sixOnSecond && moveDie_ != 6) {
    label2_ = "Can't move this seed with a roll of " + std::to_string(moveDie_);
    return {};
  }
  // With dice 3 and 6 the 6 is taken for the bring-out and the 3 is left as nextDie_.
  if (sixOnSecond) {
    moveDie_ = 6;
    nextDie_ = dieA_;
  }
  Effects effects{WaitingSoundEffect(shell::SND_YAHOO)};
  ++diceUsed_;
  // The index in crossed_ is the same picture number that ChooseDie takes: 1 for the first die, 0
  // for the second.
  if (diceUsed_ >= 2)
    crossed_.fill(true);
  else
    crossed_[dieA_ == 6 ? 1 : 0] = true;
  inPrison_[player][index] = false;
  Field& start = fields_[kPlayerTable[player].startField];
  if (!freeRoll_ && onBoard(player) == 0) {
    // The first seed of a plain roll goes on at once by the other die.
    if (start.owner != kNobody) {
      // The owner has to be noted before the field is cleared, and the field cleared before the
      // count, or CheckSeedCount would find nobody missing.
      const int victim = start.owner;
      start = {};
      effects.push_back(WaitingSoundEffect(shell::SND_BOTTLE));
      effects.push_back(MessageEffect("Seed has been captured by " + names_[player] + "."));
      CheckSeedCount(victim);
    }
    start = {player, 1};
    moveDie_ = nextDie_;
    // The bring-out has used one die and StartMove counts the second, so EndMove will close the
    // turn. Clearing rolled_ stops other seeds from being clicked meanwhile.
    StartMove(kPlayerTable[player].startField);
    rolled_ = false;
    return effects;
  }
  if (start.owner == player) {
    start.seeds = std::min(kSeeds, start.seeds + 1);
  } else if (start.owner == kNobody) {
    start = {player, 1};
  } else {
    const int victim = start.owner;
    // Overwriting the field drops the whole pile that stood there. CheckSeedCount then finds the
    // victim short and puts as many seeds back in prison.
    start = {player, 1};
    CheckSeedCount(victim);
    ReportCapture(victim, effects);
  }
  // After the first die the other becomes the one to play. After the second no seed is walking
  // that could end the turn through EndMove, so UseRoll does it.
  if (diceUsed_ == 1)
    moveDie_ = nextDie_;
  else
    UseRoll();
  return effects;
}

void LudoGame::UseRoll() {
  rolled_ = false;
  diceUsed_ = 0;
  dieA_ = dieB_ = 0;
  StartPass();
}

// --- moving a seed

Effects LudoGame::ClickField(int field) {
  if (field < 0 || field >= kFields || !started_ || gameOver_) return {};
  // The first matching reason is the one shown, so before a roll any click on the board says to
  // roll.
  const char* refusal = nullptr;
  if (!rolled_)
    refusal = "Roll the dice";
  else if (fields_[field].seeds == 0)
    refusal = "Click on a seed";
  else if (moving())
    refusal = "Waiting";
  else if (fields_[field].owner != curPlayer_)
    refusal = "Not turn yet";
  if (refusal) {
    label2_ = refusal;
    return {};
  }
  if (refusedForComputer()) return {};
  // With every seed on one field, the 6 is kept for a bring-out or the second move.
  if (fieldsHeld(curPlayer_) == 1 && diceUsed_ == 0 && moveDie_ == 6) {
    moveDie_ = nextDie_;
    nextDie_ = 6;
  }
  StartMove(field);
  return {};
}

// Lifts one seed off its field and sets up the walk that Tick carries out. Until it lands the seed
// belongs to no field, prison or home count, so the mover's seeds must not be counted with
// CheckSeedCount in between.
void LudoGame::StartMove(int field) {
  phase_ = Phase::Moving;
  forcedPass_ = false;
  ++diceUsed_;
  if (diceUsed_ >= 2)
    crossed_.fill(true);
  else
    crossed_[moveDie_ == dieB_ ? 0 : 1] = true;
  Field& from = fields_[field];
  // The owner is read before the last seed leaves, because the next line then empties the field.
  mover_ = from.owner;
  if (--from.seeds == 0) from = {};
  movingField_ = field;
  stepsLeft_ = moveDie_;
  messageShown_ = false;
}

Effects LudoGame::Tick() {
  switch (phase_) {
    case Phase::Idle:
      return {};
    case Phase::Moving:
      return StepSeed();
    case Phase::Passing:
      // The count is lowered before the test, so a wait of n ticks ends on the nth call.
      if (--phaseTicks_ > 0) return {};
      return PassTurn();
    case Phase::ComputerPause:
      if (--phaseTicks_ > 0) return {};
      // The phase is cleared before the computer is asked, so that a move or pass it starts is not
      // overwritten here.
      phase_ = Phase::Idle;
      if (!computerPlayer_) return {};
      computerActing_ = true;
      return computerPlayer_(*this);
  }
  return {};
}

Effects LudoGame::StepSeed() {
  Effects effects;
  const int next = NextField(mover_, movingField_);
  // With a 5 and home two steps away, the seed is home on the second tick and three steps are
  // lost.
  if (next == kPlayerTable[mover_].homeNumber) {
    // Home at once: the rest of the die is lost.
    movingField_ = -1;
    SeedHome(effects);
  } else {
    movingField_ = next;
    // A die of 3 takes three ticks, and the seed lands on the third. Fields passed on the way are
    // not touched, so seeds standing there are not captured.
    if (--stepsLeft_ > 0) return effects;
    LandSeed(effects);
  }
  EndMove(effects);
  return effects;
}

void LudoGame::LandSeed(Effects& effects) {
  Field& to = fields_[movingField_];
  movingField_ = -1;
  if (to.owner == mover_) {
    to.seeds = std::min(kSeeds, to.seeds + 1);
  } else if (to.owner == kNobody) {
    to = {mover_, 1};
  } else {
    const int victim = to.owner;
    // As with a bring-out, the victim is noted first, the pile is replaced, and CheckSeedCount
    // sends its seeds back.
    to = {mover_, 1};
    CheckSeedCount(victim);
    ReportCapture(victim, effects);
  }
}

void LudoGame::ReportCapture(int victim, Effects& effects) {
  effects.push_back(WaitingSoundEffect(shell::SND_BOTTLE));
  effects.push_back(MessageEffect(names_[curPlayer_] + " has captured " + names_[victim] + "'s seed."));
  // Tells EndMove that this move already has its own sound and message, so the plain click is left
  // out.
  messageShown_ = true;
}

void LudoGame::SeedHome(Effects& effects) {
  // The first three seeds get home without a message; the fourth finishes the player.
  if (++homeCount_[mover_] < kSeeds) return;
  effects.push_back(WaitingSoundEffect(shell::SND_CLICK));
  effects.push_back(MessageEffect(names_[mover_] + " completed it's course."));
  ++finishedCount_;
  ShowHotList(effects);
  messageShown_ = true;
}

void LudoGame::ShowHotList(Effects& effects) {
  hotList_[finishedCount_ - 1] = names_[mover_];
  // The last player left need not finish: with four players the game ends when the third is home.
  // finishedCount_ must already include the mover.
  if (finishedCount_ >= numPlayers_ - 1) {
    gameOver_ = true;
    phase_ = Phase::Idle;
    rollEnabled_ = false;
  }
  std::string text = "Hot list of " + std::to_string(finishedCount_) + "/" + std::to_string(numPlayers_) +
                     " players:\r\n";
  for (int place = 0; place < finishedCount_; ++place)
    text += std::to_string(place + 1) + ". " + hotList_[place] + "\r\n";
  text += gameOver_ ? "\r\nGame is over!" : "\r\nGame is not over yet!";
  if (gameOver_) effects.push_back(WaitingSoundEffect(shell::SND_OVER));
  effects.push_back(MessageEffect(text));
}

void LudoGame::EndMove(Effects& effects) {
  // This comes first because the code below may start a pass or the computer's next move, and
  // either sets its own phase.
  phase_ = Phase::Idle;
  label2_.clear();
  if (!messageShown_) effects.push_back(WaitingSoundEffect(shell::SND_CLICK));
  // One die is used, so the turn goes on with the other. A person then clicks again, while a
  // computer player is asked at once and its effects are added to those of this move.
  if (diceUsed_ == 1) {
    moveDie_ = nextDie_;
    if (gameOver_) return;
    if (!canPlay()) {
      // The last seed out has gone home and the die left cannot bring one out: nobody,
      // person or computer, could end this turn but by the menu.
      label3_ = prisonCount(curPlayer_) > 0 ? "You need a 6 to move out a seed" : "All your seeds are home";
      PassWhenStuck();
      return;
    }
    if (types_[curPlayer_] == kComputer && computerActing_ && computerPlayer_) {
      const Effects more = computerPlayer_(*this);
      effects.insert(effects.end(), more.begin(), more.end());
    }
    return;
  }
  // Both dice are used. When the last move has ended the game no pass is started, so the turn
  // stays where it is.
  rolled_ = false;
  diceUsed_ = 0;
  if (!gameOver_) StartPass();
}

// --- passing the turn

Effects LudoGame::ForcedPass() {
  if (gameOver_) return {shell::BeepEffect()};
  if (moving()) return {};
  forcedPass_ = true;
  // Asking again while a pass is already waiting starts its countdown afresh.
  PassWhenStuck();
  return {};
}

void LudoGame::PassWhenStuck() {
  // Nothing more is played of this turn while the pass waits.
  rolled_ = false;
  rollEnabled_ = false;
  StartPass();
}

// Plays the clicks through the same methods a person's clicks use, so the same rules are checked.
// Effects are joined in click order.
Effects LudoGame::PlayComputerClicks(const std::vector<ComputerClick>& clicks) {
  Effects effects;
  for (const ComputerClick& click : clicks) {
    Effects more;
    switch (click.kind) {
      case ComputerClick::Kind::Die:
        more = ChooseDie(click.index);
        break;
      case ComputerClick::Kind::Prison:
        more = ClickPrison(curPlayer_, click.index);
        break;
      case ComputerClick::Kind::Field:
        more = ClickField(click.index);
        break;
      case ComputerClick::Kind::Pass:
        // A pass is dropped while a seed is walking, because EndMove will settle what follows.
        if (!moving()) PassWhenStuck();
        break;
    }
    effects.insert(effects.end(), more.begin(), more.end());
  }
  return effects;
}

void LudoGame::StartPass() {
  phase_ = Phase::Passing;
  phaseTicks_ = kPassTicks;
}

Effects LudoGame::PassTurn() {
  phase_ = Phase::Idle;
  if (forcedPass_) {
    forcedPass_ = false;
    computerToPlay_ = false;
  }
  rollEnabled_ = true;
  computerActing_ = false;
  // Finished players are skipped; the bound ends a game with nobody left to play.
  for (int tries = 0;; ++tries) {
    if (tries > numPlayers_) {
      gameOver_ = true;
      rollEnabled_ = false;
      return {};
    }
    // A free roll keeps the turn with the same player; otherwise player 4 of 4 is followed by 4 %
    // 4 + 1 = 1.
    if (!freeRoll_) curPlayer_ = curPlayer_ % numPlayers_ + 1;
    if (onBoard(curPlayer_) > 0 || prisonCount(curPlayer_) > 0) break;
    // A player with no seeds on the board or in prison loses the free roll too; otherwise the loop
    // would stay on that player.
    freeRoll_ = false;
  }
  computerToPlay_ = types_[curPlayer_] == kComputer;
  BeginTurn();
  return {};
}

void LudoGame::BeginTurn() {
  crossed_.fill(false);
  rolled_ = false;
  label3_ = freeRoll_ ? "You have a free roll" : "Your turn to roll the dice";
  label2_.clear();
  dieA_ = dieB_ = 0;
  diceUsed_ = 0;
  // Adds the corrections this check had to make; the sum stays at 0 as long as the seeds add up at
  // the start of turns.
  turnStartRepairs_ += CheckSeedCount(curPlayer_);
}

// Restores the rule that a player's seeds on the board, in prison and home add up to four. A
// capture relies on it: a lost pile of two, with one seed in prison and one home, gives a total of
// 2, and two rounds put two seeds back. Returns the number of rounds that changed something, 0
// when the count was right.
int LudoGame::CheckSeedCount(int player) {
  int rounds = 0;
  for (; rounds < kMostCheckRounds; ++rounds) {
    const int prison = prisonCount(player);
    const int total = onBoard(player) + prison + homeCount_[player];
    if (total == kSeeds) break;
    auto& images = inPrison_[player];
    // Missing seeds go into the highest free prison places, one a round.
    if (total < kSeeds) {
      for (int i = kSeeds - 1; i >= 0; --i)
        if (!images[i]) {
          images[i] = true;
          break;
        }
    } else if (prison > 0) {
      for (int i = kSeeds - 1; i >= 0; --i)
        if (images[i]) {
          images[i] = false;
          break;
        }
    } else {
      // With too many seeds and none in prison, a whole field of the player is emptied. If that
      // takes away too many, the next rounds fill the prison up again.
      for (Field& f : fields_)
        if (f.owner == player) {
          f = {};
          break;
        }
    }
  }
  return rounds;
}

}  // namespace ludo
