/*
 * Plays the game from two inputs, elapsed time and key presses. Time is cut into fixed frames; a
 * frame moves the objects and then goes through the same key routine as a real key press, which
 * tests for catches and hits. Random choices go through one draw function, so a scripted one
 * replays a game as long as the order of the draws is kept. Sounds are returned to the caller as
 * effects.
 */
#include "games/arcade/bekkaro/bekkaro_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace bekkaro {
namespace {

constexpr int kCatchReach = 15;  // a symbol within this of the player's head is caught
constexpr int kHeadY = 452;

// The fall period is taken off the height: a symbol of period 1 is caught at y 438 to 468.
int Distance(const Faller& faller) { return std::abs(faller.y - faller.period - kHeadY); }

}  // namespace

BekkaroGame::BekkaroGame(Draw draw) : draw_(std::move(draw)) {
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  sprite_ = draw_(2) + kFacingLeft;
  reset();
}

void BekkaroGame::chooseSkill(int skill) {
  if (skill >= 0 && skill < static_cast<int>(kSkillObjects.size())) skill_ = skill;
}

void BekkaroGame::newSequence() {
  // Five to ten letters, so the target is 50 to 100 points.
  const int length = draw_(6) + 5;
  sequence_.clear();
  for (int i = 0; i < length; ++i) sequence_ += static_cast<char>('A' + draw_(kLetters));
  target_ = kLetterPoints * length;
  whole_ = sequence_;
}

void BekkaroGame::setSequence(const std::string& letters) {
  sequence_ = whole_ = letters;
  target_ = kLetterPoints * static_cast<int>(letters.size());
  bonus_ = 0;
}

Effects BekkaroGame::reset() {
  phase_ = Phase::Waiting;
  score_ = bonus_ = 0;
  x_ = testedX_ = kStartX;
  objects_.clear();
  newSequence();
  return {};
}

void BekkaroGame::place(Faller& faller, int y) {
  // Objects stand on the player's grid of 16 pixels, which is why the catch test can compare x for
  // equality.
  faller.x = draw_(kColumns) * kSquare;
  faller.y = y;
  faller.period = draw_(4) + 1;
}

void BekkaroGame::restartSymbol(Symbol& symbol) {
  place(symbol, 0);
  symbol.kind = draw_(6);
  if (symbol.kind == 0) symbol.value = draw_(5) + 1;
}

void BekkaroGame::restartFood(FoodFaller& food) {
  place(food, 0);
  food.sprite = draw_(kFoodKinds) + kFirstFoodSprite;
}

Effects BekkaroGame::start() {
  // Ignored during a game, so a paused one is not thrown away.
  if (phase_ == Phase::Running || phase_ == Phase::Paused) return {};
  score_ = 0;
  x_ = testedX_ = kStartX;
  // Each entry holds one symbol and two foods: medium skill has 26 symbols and 52 foods.
  objects_.assign(static_cast<std::size_t>(kSkillObjects[static_cast<std::size_t>(skill_)]), Objects{});
  for (Objects& o : objects_) {
    o.symbol.kind = draw_(6);
    if (o.symbol.kind == 0) o.symbol.value = draw_(5) + 1;
    // Above the field, up to 31 squares high, so that they arrive one by one.
    for (Faller* f : {static_cast<Faller*>(&o.symbol), static_cast<Faller*>(&o.a), static_cast<Faller*>(&o.b)})
      place(*f, draw_(32) * -kSquare);
    o.a.sprite = draw_(kFoodKinds) + kFirstFoodSprite;
    o.b.sprite = draw_(kFoodKinds) + kFirstFoodSprite;
  }
  tick_ = 0;
  phase_ = Phase::Running;
  // A frame is shown once its time has passed.
  gameMs_ = 0;
  dueMs_ = kFrameMs;
  return {};
}

Effects BekkaroGame::step(int ms) {
  Effects effects;
  if (!playing() || ms <= 0) return effects;
  gameMs_ += ms;
  // Time left over counts towards the next frame: step(30) plays the frames due at 11 and 22, and
  // the one due at 33 needs 3 ms more. A hit ends the loop early.
  while (playing() && gameMs_ >= dueMs_) {
    frame(effects);
    dueMs_ += kFrameMs;
  }
  return effects;
}

void BekkaroGame::pause() {
  if (playing()) phase_ = Phase::Paused;
}

void BekkaroGame::resume() {
  if (!paused()) return;
  phase_ = Phase::Running;
  // The first frame after a pause waits its full time again.
  dueMs_ = gameMs_ + kFrameMs;
}

void BekkaroGame::frame(Effects& effects) {
  // The limit is tested even in frames where the object does not move, so a caught symbol, put at
  // 528, restarts in the next frame whatever its period.
  const auto falls = [this](Faller& f) {
    if (tick_ % f.period == 0) ++f.y;
    return f.y >= kRestartY;
  };
  for (Objects& o : objects_)
    if (falls(o.symbol)) restartSymbol(o.symbol);
  for (Objects& o : objects_) {
    if (falls(o.a)) restartFood(o.a);
    if (falls(o.b)) restartFood(o.b);
  }
  Effects tested = keyDown(0);
  effects.insert(effects.end(), tested.begin(), tested.end());
  // After 24000 comes 1. As 24000 divides by 1, 2, 3 and 4, the wrap does not disturb the rhythm
  // of any period.
  tick_ = tick_ % kTickCycle + 1;
  if (over()) effects.push_back(shell::SoundEffect(shell::SND_BOMB));
}

Effects BekkaroGame::keyDown(int key) {
  Effects effects;
  if (!playing()) return effects;
  // Standing still, the player is tested every fourth frame; after a move, at once.
  if (x_ != testedX_ || tick_ % 4 == 0) test(effects);
  // The test precedes the move, so the new column is tested by the next key or frame. Two quick
  // presses of L therefore still test the column between.
  testedX_ = x_;
  if (over()) return effects;
  if (key == arcade::kKeyK && x_ > 0) {
    x_ -= kSquare;
    sprite_ = kFacingLeft;
  } else if (key == arcade::kKeyL && x_ < kLastX) {
    x_ += kSquare;
    sprite_ = kFacingRight;
  }
  return effects;
}

void BekkaroGame::test(Effects& effects) {
  for (Objects& o : objects_) {
    if (o.symbol.x == x_ && Distance(o.symbol) <= kCatchReach) catchSymbol(o.symbol, effects);
    for (const FoodFaller* food : {&o.a, &o.b})
      if (food->x == x_ && Distance(*food) < kCatchReach) phase_ = Phase::Over;
  }
}

void BekkaroGame::catchSymbol(Symbol& symbol, Effects& effects) {
  int sound = shell::SND_TRUMPET;
  if (symbol.kind == 0) {
    score_ += symbol.value;
  } else if (!sequence_.empty() && sequence_.front() == static_cast<char>('A' + symbol.kind - 1)) {
    sequence_.erase(0, 1);
    bonus_ += kLetterPoints;
    // A sequence of five letters has the target 50: four catches hold 40 back as bonus, and the
    // fifth pays all 50 at once.
    if (bonus_ >= target_) {
      score_ += bonus_;
      bonus_ = 0;
      newSequence();
      sound = shell::SND_YAHOO;
    }
  } else {
    // The held bonus is lost too, and the score stops at 0.
    score_ = std::max(0, score_ - kWrongLetterCost);
    sequence_ = whole_;
    bonus_ = 0;
    sound = shell::SND_ROTATE;
  }
  // Out of reach at once, so that the next test cannot catch it again.
  symbol.y = kCaughtY;
  effects.push_back(shell::SoundEffect(sound));
}

}  // namespace bekkaro
