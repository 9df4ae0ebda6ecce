#pragma once
// Hanoi, the towers for one player: 3 to 7 discs start on tower 1; the top disc of a tower is
// lifted with the mouse, follows the pointer from tower to tower and is dropped on an empty
// tower or on a bigger disc. Solved when all discs stand on tower 2 or 3.
// Positions are the window's pixels; each disc is a 10-pixel bar whose line runs at y.
#include "shell/core/effects.h"

#include <array>

namespace hanoi {

using shell::Effects;

inline constexpr int kTowers = 3;
inline constexpr int kMinDiscs = 3;
inline constexpr int kMaxDiscs = 7;
inline constexpr int kDefaultDiscs = 5;
inline constexpr std::array<int, kTowers + 1> towerX{0, 80, 232, 384};  // towers 1 to 3
inline constexpr int kBaseY = 136;
inline constexpr int kPoleTopY = 8;
inline constexpr int kBaseLeft = 8;
inline constexpr int kBaseRight = 456;
inline constexpr int kLevelPitch = 16;
inline constexpr int kLiftedY = 16;
inline constexpr int kTowerBias = 76;
inline constexpr int kDiscThickness = 10;
inline constexpr int kAnimateFall = 1;  // the window lets the dropped disc fall, then calls landDisc

// The line of disc k at the height of stack level h (1 at the bottom).
constexpr int LevelY(int level) { return kBaseY - kLevelPitch * level; }
// The tower the pointer's x chooses while a disc hangs over the towers.
int TowerUnder(int x);

struct DiscLine {
  int x1 = 0;
  int x2 = 0;
  int y = 0;
  bool visible = false;
};

class HanoiGame {
 public:
  HanoiGame();

  int discCount() const { return discCount_; }
  int towerHeight(int tower) const { return towerHeight_[std::size_t(tower)]; }
  int towerStack(int tower, int level) const { return towerStack_[std::size_t(tower)][std::size_t(level)]; }
  int discTower(int disc) const { return discTower_[std::size_t(disc)]; }
  const DiscLine& line(int disc) const { return line_[std::size_t(disc)]; }
  int moveCount() const { return moveCount_; }
  bool solved() const { return solved_; }
  bool lifted() const { return lifted_; }
  bool falling() const { return lifted_ && falling_; }
  int dragDisc() const { return dragDisc_; }
  int dragTower() const { return dragTower_; }

  // Tower 1 holds all discs again; the caption cleared.
  Effects NewTowers();
  // The "Number of discs" choice, then a new game.
  Effects setDiscCount(int count);

  // The left button pressed at (x, y): lifts the top disc under it, with the woosh.
  Effects press(int x, int y);
  // The pointer moved with a disc lifted: it hangs over the tower x chooses.
  void moveTo(int x);
  // The button let go: a legal drop starts the disc's fall (kAnimateFall); a drop on a smaller
  // disc sends it home at once with the groan, uncounted.
  Effects release();
  // One pixel of the fall; false once the disc has reached its level.
  bool fallStep();
  // Ends the fall where it stands: the disc lies on its tower, the move counted and reported.
  Effects landDisc();

 private:
  int discUnder(int x, int y) const;
  void centreOn(int disc, int tower);
  void stack(int disc, int tower);

  int discCount_ = kDefaultDiscs;
  std::array<int, kTowers + 1> towerHeight_{};
  std::array<std::array<int, kMaxDiscs + 1>, kTowers + 1> towerStack_{};
  std::array<int, kMaxDiscs + 1> discTower_{};
  std::array<DiscLine, kMaxDiscs + 1> line_{};
  int moveCount_ = 0;
  bool solved_ = false;
  bool lifted_ = false;
  bool falling_ = false;
  int dragDisc_ = 0;
  int dragTower_ = 0;
  int fromTower_ = 0;
};

// The width of disc k and its line's design place, centred on tower 1.
constexpr int DiscWidth(int disc) { return 16 + 16 * disc; }
constexpr int DesignY(int disc) { return 8 + 16 * disc; }

}  // namespace hanoi
