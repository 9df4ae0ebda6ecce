/*
 * Runs the chase in steps of sixteen one-pixel frames. step() adds up game time and runs the
 * frames that have come due: the first frame of a step fixes the ways of food and player, the
 * following ones carry them out, and the last one settles catches and burns down traps. Positions
 * lie on whole squares only between steps, which is why decisions and catches are made there. Game
 * time paces the frames, while the separate clock gives the seconds shown.
 */
#include "games/arcade/ulmarsk/ulmarsk_rules.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace ulmarsk {
namespace {

constexpr int kTriesPerRound = 200;
// A food this close to the player runs from it.
constexpr int kNearX = 79;
constexpr int kNearY = 80;

struct Walls {
  bool bottom, right, top, left;
  // The food may go that way: it does not stand at that edge.
  bool open(int way) const {
    switch (way) {
      case kDown: return !bottom;
      case kRight: return !right;
      case kUp: return !top;
      default: return !left;
    }
  }
};

// Draws up to 200 ways and takes the first that `takes` accepts; kStand when none is.
template <typename Takes>
int Round(const Draw& draw, Takes takes) {
  // The limit ends the search when no way is acceptable, as for a food shut in a corner.
  for (int i = 0; i < kTriesPerRound; ++i) {
    const int way = draw(4);
    if (takes(way)) return way;
  }
  return kStand;
}

// Exact comparison is enough because this is asked between steps, when the food lies on a whole
// square.
bool AtHeadingEdge(const Food& food) {
  switch (food.direction) {
    case kUp: return food.y == 0;
    case kDown: return food.y == kLastPlace;
    case kLeft: return food.x == 0;
    case kRight: return food.x == kLastPlace;
    default: return false;
  }
}

void Move(Food& food) {
  static constexpr int kDx[] = {0, 1, 0, -1};
  static constexpr int kDy[] = {1, 0, -1, 0};
  // kStand is 5 and would index past the tables.
  if (food.direction < kDown || food.direction > kLeft) return;
  food.x += kDx[food.direction];
  food.y += kDy[food.direction];
}

}  // namespace

// A threat at (224, 256) and a food at (256, 256) leave down, right and up for the first round,
// since being level counts as away. In the corner (464, 464) with the threat at (400, 448), both
// ways away are closed; the second round then allows up, as the threat is 64 pixels off across and
// 16 down.
int ChooseFoodDirection(const Draw& draw, int threatX, int threatY, int foodX, int foodY, bool mustMove) {
  const int dx = foodX - threatX;
  const int dy = foodY - threatY;
  const Walls at{foodY > kLastPlace - 1, foodX > kLastPlace - 1, foodY < 1, foodX < 1};
  // First the ways that do not lead towards the threat.
  const bool away[4] = {foodY >= threatY, foodX >= threatX, threatY >= foodY, threatX >= foodX};
  int way = Round(draw, [&](int t) { return away[t] && at.open(t); });
  if (way != kStand) return way;
  // Then sideways past a threat in the same row or column.
  way = Round(draw, [&](int t) {
    const bool vertical = t == kDown || t == kUp;
    return at.open(t) && (vertical ? std::abs(dx) > 16 && std::abs(dy) <= 31 : std::abs(dy) > 16 && std::abs(dx) <= 31);
  });
  if (way != kStand) return way;
  // Being within two squares on either axis is enough to stand. A food in the corner (464, 464)
  // with the player at (432, 432) gets here and stays put.
  if (!mustMove && (std::abs(dx) <= 32 || std::abs(dy) <= 32)) return kStand;
  return Round(draw, [&](int t) { return at.open(t); });
}

// 37499 ms gives "37 seconds" and 37500 ms gives "38 seconds".
std::string SecondsText(long long ms) {
  // Rounded half away from zero, so that a clock gone backwards reads as its negative.
  const long long seconds = ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
  return std::to_string(seconds) + " seconds";
}

UlmarskGame::UlmarskGame(Draw draw, Clock clock) : draw_(std::move(draw)), clock_(std::move(clock)) {
  // Both defaults have to be in place before reset(), which draws the food and reads the clock.
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  if (!clock_)
    clock_ = [] {
      using namespace std::chrono;
      return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
  reset();
}

void UlmarskGame::chooseSkill(int skill) {
  if (skill >= kEasy && skill <= kHard) skill_ = skill;
}

Effects UlmarskGame::reset() {
  phase_ = Phase::Waiting;
  params_ = kSkills[static_cast<std::size_t>(skill_)];
  eaten_ = 0;
  startMs_ = clock_();
  // New foods stand, so the first step picks a way for them.
  foods_.assign(static_cast<std::size_t>(params_.foods), Food{});
  for (Food& food : foods_) {
    food.sprite = draw_(kFoodKinds) + kFirstFoodSprite;
    food.x = draw_(kSquares) * kSquare;
    food.y = draw_(kSquares) * kSquare;  // foods may share a square
  }
  traps_ = {};
  sprite_ = kFacingLeft;
  x_ = fromX_ = kStartX;
  y_ = fromY_ = kStartY;
  frame_ = dx_ = dy_ = 0;
  timeText_ = SecondsText(0);
  keys_.releaseAll();
  return {shell::CaptionEffect({})};
}

Effects UlmarskGame::start() {
  // Works from any phase, and places the food anew rather than keeping what the last reset laid
  // out.
  Effects effects = reset();
  phase_ = Phase::Running;
  // A frame is shown once its time has passed.
  gameMs_ = 0;
  dueMs_ = params_.frameMs;
  return effects;
}

Effects UlmarskGame::step(int ms) {
  Effects effects;
  if (!playing() || ms <= 0) return effects;
  gameMs_ += ms;
  // At 9 ms a frame, step(20) runs the frames due at 9 and 18 and leaves 2 ms towards the one at
  // 27. A frame can win the game, so playing() is asked again each time round.
  while (playing() && gameMs_ >= dueMs_) {
    runFrame(effects);
    dueMs_ += params_.frameMs;
  }
  return effects;
}

Effects UlmarskGame::pause() {
  Effects effects;
  if (!playing()) return effects;
  while (frame_ != 0 && playing()) runFrame(effects);
  // The frames run above may have won the game; that phase must not be overwritten.
  if (playing()) phase_ = Phase::Paused;
  return effects;
}

void UlmarskGame::resume() {
  if (!paused()) return;
  phase_ = Phase::Running;
  // The next frame gets its full time again, whatever part of it had passed before the pause.
  dueMs_ = gameMs_ + params_.frameMs;
}

void UlmarskGame::keyDown(int key) {
  arcade::SetMoveFlag(keys_, key, true, {x_ <= 0, x_ >= kLastPlace, y_ <= 0, y_ >= kLastPlace});
}

void UlmarskGame::keyUp(int key) { arcade::SetMoveFlag(keys_, key, false, {}); }

void UlmarskGame::decideDirection(Food& food) {
  // Both limits shut out a distance of 80 pixels, five squares: x is tested with <= 79, y with <
  // 80.
  bool mustChoose = (std::abs(food.x - x_) <= kNearX && std::abs(food.y - y_) < kNearY) || AtHeadingEdge(food);
  // Foods on one square part, and a standing food starts off away from the first other food.
  for (const Food& other : foods_) {
    if (&other == &food || other.eaten) continue;
    if ((other.x == food.x && other.y == food.y) || food.direction == kStand)
      food.direction = ChooseFoodDirection(draw_, other.x, other.y, food.x, food.y, true);
  }
  // Still standing here means that no other food is left or that none of the draws gave a way, so
  // the player decides.
  if (food.direction == kStand) mustChoose = true;
  if (mustChoose) food.direction = ChooseFoodDirection(draw_, x_, y_, food.x, food.y, false);
  // Comes last so that a trap overrides any way chosen above. The food chooses afresh once the
  // trap has burnt out.
  if (trapAt(food.x, food.y) > 0) food.direction = kStand;
}

void UlmarskGame::beginStep() {
  for (Food& food : foods_)
    if (!food.eaten) decideDirection(food);
  const int across = keys_.horizontal.direction();
  const int down = keys_.vertical.direction();
  // Tested once for the whole step: from a whole square short of the edge, sixteen pixels end at
  // the edge at most.
  dx_ = (across < 0 && x_ > 0) || (across > 0 && x_ < kLastPlace) ? across : 0;
  dy_ = (down < 0 && y_ > 0) || (down > 0 && y_ < kLastPlace) ? down : 0;
  fromX_ = x_;
  fromY_ = y_;
  timeText_ = SecondsText(elapsedMs());
  if (dx_ > 0) sprite_ = kFacingRight;
  if (dx_ < 0) sprite_ = kFacingLeft;
}

void UlmarskGame::runFrame(Effects& effects) {
  if (frame_ == 0) beginStep();
  x_ += dx_;
  y_ += dy_;
  // The player has moved eight pixels by now, half a square. An old trap there is set back to full
  // strength, not added to.
  if (frame_ == kTrapFrame && (dx_ != 0 || dy_ != 0)) trapAt(fromX_, fromY_) = params_.trapStrength;
  for (Food& food : foods_)
    if (!food.eaten) Move(food);
  // Has to follow the moves, as the catch test compares exact positions.
  if (frame_ == kLastFrame) endStep(effects);
  frame_ = (frame_ + 1) % kFramesPerStep;
}

void UlmarskGame::endStep(Effects& effects) {
  for (Food& food : foods_) {
    if (food.eaten) continue;
    // Food that ran onto the square just left is caught too.
    if ((food.x == x_ && food.y == y_) || (food.x == fromX_ && food.y == fromY_)) {
      food.eaten = true;
      ++eaten_;
      effects.push_back(shell::SoundEffect(shell::SND_KLOP));
    }
  }
  // The text was last set when the step began, so the time is taken again for the result.
  if (eaten_ == static_cast<int>(foods_.size())) {
    phase_ = Phase::Won;
    timeText_ = SecondsText(elapsedMs());
    effects.push_back(shell::CaptionEffect(timeText_ + " :-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  // Two foods on a trap of strength 6 burn it out in three steps. The test against 0 keeps a
  // second food from taking it below zero.
  for (const Food& food : foods_)
    if (!food.eaten && trapAt(food.x, food.y) > 0) --trapAt(food.x, food.y);
}

}  // namespace ulmarsk
