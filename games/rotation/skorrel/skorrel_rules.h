#pragma once
// Skorrel: peg jumping on a 10 x 10 grid whose outer ring is wall. Level n (1 to 40) is made
// by n backward jumps from a single peg at random, so each level can be solved back down to
// one peg; the places the backward jumps touched are the level's holes and pegs, all other
// places stay hidden. The player drags a peg over a neighbour into the empty hole behind it.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace skorrel {

using shell::Effects;

inline constexpr int kGridSide = 10;
inline constexpr int kBoxCount = kGridSide * kGridSide;
inline constexpr int kLevelCount = 40;
inline constexpr int kFirstLevel = 31;

// Codes of jumpCell.
inline constexpr int kWall = 256;
inline constexpr int kUnused = 1;
inline constexpr int kHole = 2;
inline constexpr int kPeg = 4;

struct Place {
  int x = -1;  // column 1..10
  int y = -1;  // row 1..10
  friend bool operator==(const Place&, const Place&) = default;
};
inline constexpr Place kNoPlace{};

struct Jump {
  Place from;
  Place to;
};

// Box numbers 10 (y - 1) + (x - 1) index the places.
using JumpBoard = std::array<int, kBoxCount>;
inline constexpr int Box(int x, int y) { return kGridSide * (y - 1) + (x - 1); }
inline constexpr Place PlaceOf(int box) { return {box % kGridSide + 1, box / kGridSide + 1}; }
// A place of the grid whose level uses it: a hole or a peg.
inline constexpr bool Shown(int code) { return code == kHole || code == kPeg; }

class SkorrelGame {
 public:
  explicit SkorrelGame(shell::RandomSource& random = shell::SharedRandom());

  // "Level 1", "Level 11", "Level 21", "Level 31" for k = 0..3.
  Effects goToLevel(int k);
  // One level up, staying at 40.
  Effects nextLevel();
  // The last level's seed again: the same positions.
  Effects retrySamePositions();
  // The level start: a newly generated board of the current level.
  Effects retryDifferentPositions();

  // A press on a box: the old marks go; true, with the box's targets marked, when its peg
  // can jump. Refused once the level is over.
  bool startDrag(int box);
  // The drop on a box (any number outside 0..99 for a drop off the boxes): the jump when the
  // box is a target of the dragged peg, otherwise only the marks go.
  Effects drop(int box);
  void ClearTargets();

  const JumpBoard& board() const { return jumpCell_; }
  const std::array<Place, 4>& jumpTargets() const { return jumpTargets_; }
  bool isTarget(int box) const;
  int levelNumber() const { return levelNumber_; }
  bool levelOver() const { return levelOver_; }
  std::int16_t levelSeed() const { return levelSeed_; }
  // The next level start replays this seed (the same positions).
  void reuseLevelSeed(std::int16_t seed) {
    levelSeed_ = seed;
    reuseSeed_ = 1;
  }
  int pegCount() const;
  bool AnyJumpLeft() const;
  // The generator's backward jumps played forwards: they take the level down to one peg.
  const std::vector<Jump>& madeSolution() const { return madeSolution_; }
  // The jumps of a peg in the order up, down, right, left; empty for a box without a peg.
  std::vector<Place> FindJumps(int box) const;

 private:
  void ClearJumpBoard();
  // False when every pass failed and only the first peg, never placed, is left.
  bool GenerateLevel(int level);
  Effects ShowJumpBoard();
  Effects MakeJump(Place from, Place to);
  int codeAt(int x, int y) const;

  shell::RandomSource* random_;
  JumpBoard jumpCell_{};
  std::vector<Place> pegList_;
  std::vector<Jump> madeSolution_;
  std::array<Place, 4> jumpTargets_{};
  int dragBox_ = -1;
  int levelNumber_ = kFirstLevel - 1;
  bool levelOver_ = false;
  std::int16_t reuseSeed_ = 0;
  std::int16_t levelSeed_ = 0;
};

}  // namespace skorrel
