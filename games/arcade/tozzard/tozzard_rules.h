#pragma once
// Tozzard: squares fall one at a time down a random column of a 21 x 21 grid, leaving a trail
// of squares behind them; the player walks a cell a frame, cleans the squares it walks over and
// catches the falling one before it passes the bottom row. A caught square becomes a flower or
// a present, both in the way; a flower can be pushed, and pushed onto a present it makes a bag
// worth a point. The game ends when a square gets past the bottom row.
//
// A frame takes the skill's frame time of game time, which step(ms) advances, so that any step
// size plays the same game; the square falls a row every few frames.
#include <array>
#include <functional>
#include <string>

#include "games/arcade/common/frame_clock.h"
#include "games/arcade/common/held_keys.h"
#include "games/arcade/common/sprite_strip.h"
#include "shell/core/effects.h"

namespace tozzard {

using shell::Effects;

inline constexpr int kCells = 21;  // rows and columns
inline constexpr int kLast = kCells - 1;
inline constexpr int kCell = 16;   // pixels
inline constexpr int kStartColumn = 10;
inline constexpr int kStartRow = 16;

enum Item : int { kEmpty = 0, kSquare = 1, kFlower = 2, kPresent = 3, kBag = 4 };
enum Facing : int { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };

struct Skill {
  int framesPerRow;
  int frameMs;
};
inline constexpr std::array<Skill, 3> kSkills{{{4, 120}, {3, 100}, {2, 80}}};
inline constexpr int kEasy = 0;
inline constexpr int kMedium = 1;
inline constexpr int kHard = 2;

using Grid = std::array<std::array<int, kCells>, kCells>;  // [row][column]

struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

// The caption of a finished game: "S 12 - Game Over".
std::string GameOverText(int score);

class TozzardGame {
 public:
  enum class Phase { Waiting, Running, Paused, Over };

  explicit TozzardGame(Draw draw = {});

  void chooseSkill(int skill);  // 0..2; takes effect at the reset that follows
  int skill() const { return skill_; }

  // An empty grid, the player at column 10, row 16, a square waiting at the top: waiting.
  Effects reset();
  // "Continue": plays on from where the last reset left the game.
  Effects start();
  Effects step(int ms);
  void pause();
  void resume();
  void keyDown(int key);
  void keyUp(int key);

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Running; }
  bool paused() const { return phase_ == Phase::Paused; }
  bool over() const { return phase_ == Phase::Over; }

  const Grid& grid() const { return grid_; }
  Cell falling() const { return falling_; }
  Cell player() const { return player_; }
  int facing() const { return facing_; }
  int playerSprite() const { return sprite_; }
  int fallPhase() const { return fallPhase_; }
  int score() const { return score_; }
  const arcade::HeldKeys& keys() const { return keys_; }

  // Tests lay out the grid and the players.
  Grid& gridForTest() { return grid_; }
  void placePlayer(Cell at) { player_ = periodStart_ = at; }
  void placeFalling(Cell at) { falling_ = at; }

 private:
  void frame(Effects& effects);
  void movePlayer();
  void collect(Effects& effects);
  int& at(Cell c) { return grid_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)]; }

  Draw draw_;
  int skill_ = kMedium;
  Skill params_ = kSkills[kMedium];
  Phase phase_ = Phase::Waiting;
  Grid grid_{};
  Cell falling_;
  Cell player_{kStartRow, kStartColumn};
  Cell periodStart_{kStartRow, kStartColumn};
  int facing_ = kRight;
  int sprite_ = arcade::kFacingRight;
  int fallPhase_ = 0;
  int score_ = 0;
  arcade::HeldKeys keys_;
  arcade::FrameClock clock_;
};

}  // namespace tozzard
