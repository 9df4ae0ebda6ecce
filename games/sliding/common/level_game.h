#pragma once
// What the stored-level arrow-key games share in their rules: the level being played and the
// level commands, each of which lays its level out afresh and sets the caption status "L n".
// A solved level's caption is "L n :-)".
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace sliding {

class LevelGame {
 public:
  LevelGame(int levelCount, shell::RandomSource& random) : levelCount_(levelCount), random_(&random) {}
  virtual ~LevelGame() = default;

  // Level 1 to levelCount (any other number starts level 1).
  shell::Effects startLevel(int level);
  shell::Effects nextLevel() { return startLevel(level_ % levelCount_ + 1); }
  shell::Effects retry() { return startLevel(level_); }
  shell::Effects randomLevel() { return startLevel(random_->below(levelCount_) + 1); }
  // An arrow key, as a wall bit naming its direction.
  virtual shell::Effects key(int direction) = 0;

  int level() const { return level_; }

 protected:
  virtual void layOut(int level) = 0;
  std::string caption(bool solved) const { return "L " + std::to_string(level_) + (solved ? " :-)" : ""); }

 private:
  int levelCount_;
  shell::RandomSource* random_;
  int level_ = 1;
};

// Whether the direction is one of the four wall bits.
bool IsArrow(int direction);

}  // namespace sliding
