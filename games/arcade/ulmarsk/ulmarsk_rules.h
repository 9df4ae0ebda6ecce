#pragma once
// Ulmarsk: forty to seventy pieces of food run away from the player over a field of 30 x 30
// squares of 16 pixels. The player walks a square a step, also diagonally, and leaves a fire
// trap on the square it left; food on a trap stands until the trap has burnt out, one strength
// for each food on it at each step's end. The game is won when all the food is eaten, and
// timed in seconds on a monotonic clock that keeps running through pauses.
//
// A step is sixteen frames of one pixel; each frame takes the skill's frame time of game time,
// which step(ms) advances, so that any step size plays the same game.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/arcade/common/held_keys.h"
#include "games/arcade/common/sprite_strip.h"
#include "shell/core/effects.h"

namespace ulmarsk {

using shell::Effects;

inline constexpr int kField = 480;     // pixels, both ways
inline constexpr int kSquare = 16;
inline constexpr int kSquares = kField / kSquare;
inline constexpr int kLastPlace = kField - kSquare;  // the last square's left or top edge
inline constexpr int kFramesPerStep = kSquare;
inline constexpr int kTrapFrame = 7;
inline constexpr int kLastFrame = kFramesPerStep - 1;
inline constexpr int kStartX = 224;
inline constexpr int kStartY = 256;

// The food's ways; a standing food has kStand.
enum Direction : int { kDown = 0, kRight = 1, kUp = 2, kLeft = 3, kStand = 5 };

using arcade::kFacingLeft;
using arcade::kFacingRight;
using arcade::kFirstFoodSprite;
using arcade::kFlameSprite;
using arcade::kFoodKinds;

struct Skill {
  int foods;
  int trapStrength;
  int frameMs;
};
inline constexpr std::array<Skill, 3> kSkills{{{40, 8, 10}, {60, 6, 9}, {70, 4, 8}}};
inline constexpr int kEasy = 0;
inline constexpr int kMedium = 1;
inline constexpr int kHard = 2;

struct Food {
  int x = 0;
  int y = 0;
  int direction = kStand;
  int sprite = kFirstFoodSprite;
  bool eaten = false;
};

using Traps = std::array<std::array<int, kSquares>, kSquares>;  // [column][row], 0 for none

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;
// Milliseconds on a clock that only goes forward.
using Clock = std::function<long long()>;

// The way a food at (foodX, foodY) runs from a threat, never towards an edge it stands at:
// three rounds of at most 200 draws, from the plain ways away to any way open; kStand when
// none is taken, or when the threat is close and the food need not move.
int ChooseFoodDirection(const Draw& draw, int threatX, int threatY, int foodX, int foodY, bool mustMove);

// The whole elapsed seconds, rounded: "37 seconds".
std::string SecondsText(long long ms);

class UlmarskGame {
 public:
  enum class Phase { Waiting, Running, Paused, Won };

  explicit UlmarskGame(Draw draw = {}, Clock clock = {});

  // Shows at the next reset.
  void chooseSkill(int skill);
  int skill() const { return skill_; }

  // The skill's food placed at random squares, no traps, the player at its start: waiting.
  Effects reset();
  // "Continue": a new game whose clock starts now, running.
  Effects start();
  // Advances game time by ms while running.
  Effects step(int ms);
  // Esc while running: the step under way ends at once (positions back on the squares), then
  // the game stands. Esc again resumes.
  Effects pause();
  void resume();

  // W, S, K, L set and clear the held flags; other keys do nothing.
  void keyDown(int key);
  void keyUp(int key);

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Running; }
  bool paused() const { return phase_ == Phase::Paused; }
  bool won() const { return phase_ == Phase::Won; }

  int playerX() const { return x_; }
  int playerY() const { return y_; }
  int playerSprite() const { return sprite_; }
  const std::vector<Food>& foods() const { return foods_; }
  const Traps& traps() const { return traps_; }
  int eaten() const { return eaten_; }
  int frame() const { return frame_; }  // the next frame of the step, 0 between steps
  const std::string& timeText() const { return timeText_; }
  const arcade::HeldKeys& keys() const { return keys_; }

  // Tests lay out the food, the traps and the player.
  std::vector<Food>& foodsForTest() { return foods_; }
  Traps& trapsForTest() { return traps_; }
  void placePlayer(int x, int y) { x_ = x; y_ = y; }

 private:
  void beginStep();
  void decideDirection(Food& food);
  void runFrame(Effects& effects);
  void endStep(Effects& effects);
  int& trapAt(int x, int y) { return traps_[static_cast<std::size_t>(x / kSquare)][static_cast<std::size_t>(y / kSquare)]; }
  long long elapsedMs() const { return clock_() - startMs_; }

  Draw draw_;
  Clock clock_;
  int skill_ = kMedium;
  Skill params_ = kSkills[kMedium];
  Phase phase_ = Phase::Waiting;

  std::vector<Food> foods_;
  Traps traps_{};
  int eaten_ = 0;
  int x_ = kStartX;
  int y_ = kStartY;
  int sprite_ = kFacingLeft;
  arcade::HeldKeys keys_;

  // The step under way.
  int frame_ = 0;
  int dx_ = 0;
  int dy_ = 0;
  int fromX_ = kStartX;
  int fromY_ = kStartY;

  long long startMs_ = 0;
  std::string timeText_ = "0 seconds";
  long long gameMs_ = 0;  // game time
  long long dueMs_ = 0;   // when the next frame is due
};

}  // namespace ulmarsk
