#pragma once
// Trenwyk 2048: a 4 x 4 board played with the arrow keys. A key slides every tile to one side,
// equal neighbours merge into their double, and a new 2 lands on an empty cell after every key
// that changed the board. The game ends when no key can change the board or a tile reaches 2048.
#include <array>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace trenwyk {

using shell::Effects;

inline constexpr int kSide = 4;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kGoal = 2048;
inline constexpr int kMaxTileDraws = 10000;  // the draws for an empty cell, before the fallback

// The directions, and the key codes that play them.
enum Direction { kNone = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
// The direction of a key code; kNone for any other key.
int DirectionOfKey(int keyCode);

// The effect after a key's click: the window lets the rules add the new tile.
inline constexpr int kAddTileEffect = 1;

using Tiles = std::array<std::array<int, kSide>, kSide>;  // [column][row]: 0 empty, else 2 to 2048

class TrenwykGame {
 public:
  explicit TrenwykGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": an empty board with two new tiles, the score 0 and the caption status cleared.
  Effects newGame();
  // A key pressed. A key that changed the board asks, after its click, for the own effect
  // kAddTileEffect, whose handler is addTileAndEndTest; keys wait until it has run.
  Effects PlayKey(int keyCode);
  Effects addTileAndEndTest();

  // A board of the caller's, in play with the score 0 (tests and replays).
  void layOut(const Tiles& tiles);

  int tile(int column, int row) const { return tiles_[column][row]; }
  // A tile added since the board was last drawn, shown light.
  bool fresh(int column, int row) const { return fresh_[column][row]; }
  int score() const { return score_; }
  bool over() const { return over_; }
  bool busy() const { return busyDir_ != kNone; }

 private:
  bool AddTile();
  bool SlideStep(int direction, bool apply);
  bool MergePass(int direction, bool apply);
  bool blocked() const;
  Effects endTest();
  void DrawTiles() { fresh_ = {}; }

  shell::RandomSource& random_;
  Tiles tiles_{};
  std::array<std::array<bool, kSide>, kSide> fresh_{};
  int score_ = 0;
  bool over_ = true;
  int busyDir_ = kNone;
};

}  // namespace trenwyk
