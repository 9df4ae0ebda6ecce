#pragma once
// Bekkaro: letters, digits and food fall onto a 480 x 480 field, each at its own pace (a pixel
// every first to fourth frame); the player walks along the ground a square of 16 pixels at a
// key press. Catching the letters of the shown sequence in order pays ten for each letter once
// the sequence is whole; a wrong letter costs ten and restarts the sequence; digits pay their
// value; one food on the player's head ends the game.
//
// A frame lasts 11 ms of game time, which step(ms) advances, so that any step size plays the
// same game. Keys move at once and test for catches and hits on the spot.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/arcade/common/sprite_strip.h"
#include "shell/core/effects.h"

namespace bekkaro {

using shell::Effects;

inline constexpr int kField = 480;
inline constexpr int kSquare = 16;
inline constexpr int kColumns = kField / kSquare;
inline constexpr int kLastX = kField - kSquare;
inline constexpr int kPlayerY = 456;
inline constexpr int kStartX = 240;
inline constexpr int kFrameMs = 11;
inline constexpr int kTickCycle = 24000;
inline constexpr int kLetters = 5;        // A..E
inline constexpr int kLetterPoints = 10;
inline constexpr int kWrongLetterCost = 10;
inline constexpr int kRestartY = 513;     // an object this low starts again at the top
inline constexpr int kCaughtY = 528;      // a caught symbol is put here, below the field
inline constexpr std::array<int, 3> kSkillObjects{22, 26, 32};
inline constexpr int kMedium = 1;

using arcade::kFacingLeft;
using arcade::kFacingRight;
using arcade::kFirstFoodSprite;
using arcade::kFoodKinds;

struct Faller {
  int x = 0;
  int y = 0;
  int period = 1;  // falls a pixel every period-th frame
};
// kind 0 a digit of `value` 1..5, kinds 1..5 the letters A..E.
struct Symbol : Faller {
  int kind = 0;
  int value = 1;
};
struct FoodFaller : Faller {
  int sprite = kFirstFoodSprite;
};
struct Objects {
  Symbol symbol;
  FoodFaller a;
  FoodFaller b;
};

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

class BekkaroGame {
 public:
  enum class Phase { Waiting, Running, Paused, Over };

  explicit BekkaroGame(Draw draw = {});

  void chooseSkill(int skill);  // 0..2; shows at the next reset
  int skill() const { return skill_; }

  // Score 0, the player in the middle, a new sequence, nothing falling: waiting.
  Effects reset();
  // "Continue": the objects placed above the field, falling.
  Effects start();
  Effects step(int ms);
  void pause();
  void resume();

  // K and L move one square at once; any key tests for catches and hits (key 0 is the
  // frame's own test). Other keys do nothing else.
  Effects keyDown(int key);

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Running; }
  bool paused() const { return phase_ == Phase::Paused; }
  bool over() const { return phase_ == Phase::Over; }

  int score() const { return score_; }
  int bonus() const { return bonus_; }
  const std::string& sequence() const { return sequence_; }  // the letters still to catch
  const std::string& wholeSequence() const { return whole_; }
  int playerX() const { return x_; }
  int playerSprite() const { return sprite_; }
  int tick() const { return tick_; }
  const std::vector<Objects>& objects() const { return objects_; }

  // Tests lay out the objects and the sequence.
  std::vector<Objects>& objectsForTest() { return objects_; }
  void setSequence(const std::string& letters);
  void setScore(int score) { score_ = score; }
  void setTick(int tick) { tick_ = tick; }
  void placePlayer(int x) { x_ = x; }

 private:
  void newSequence();
  void restartSymbol(Symbol& symbol);
  void restartFood(FoodFaller& food);
  void place(Faller& faller, int y);
  void frame(Effects& effects);
  void test(Effects& effects);
  void catchSymbol(Symbol& symbol, Effects& effects);

  Draw draw_;
  int skill_ = kMedium;
  Phase phase_ = Phase::Waiting;
  std::vector<Objects> objects_;
  std::string sequence_;
  std::string whole_;
  int bonus_ = 0;
  int target_ = 0;
  int score_ = 0;
  int x_ = kStartX;
  int testedX_ = kStartX;
  int sprite_ = kFacingLeft;
  int tick_ = 0;
  long long gameMs_ = 0;
  long long dueMs_ = 0;
};

}  // namespace bekkaro
