#pragma once
// The rules' side of a level puzzle: the level being played, the level commands of the "Game"
// menu with the game's guards, and the level's end. Every level start lays its level out
// afresh from the game's untouched level table and sets the caption status "L n"; a solved
// level's caption is "L n :-)", a failed one's "L n :-(", and after either the board takes no
// moves until a level starts again. The game never moves on to another level by itself.
#include <string>

#include "shell/core/effects.h"
#include "shell/core/level_variant.h"
#include "shell/core/random.h"

namespace shell {

enum class LevelCommand { GoTo, Next, Random, Retry };

class LevelGame {
 public:
  // The variant must outlive the game (LevelVariantOf's are for ever).
  explicit LevelGame(const LevelVariant& variant, RandomSource& random = SharedRandom());
  virtual ~LevelGame() = default;

  const LevelVariant& variant() const { return *variant_; }
  int levelCount() const { return variant_->levelCount; }

  // A level command: GoTo starts `level` (1 to N), Next the level after the current one (1
  // after N), Random one drawn from all N (it may be the current one), Retry the current one
  // afresh. A command the game refuses at this moment changes nothing and gives only the beep
  // where the game has one. Where the game takes requests, a command only asks for its level,
  // which carryOutRequest starts.
  Effects command(LevelCommand which, int level = 0);
  Effects goToLevel(int level) { return command(LevelCommand::GoTo, level); }
  Effects nextLevel() { return command(LevelCommand::Next); }
  Effects randomLevel() { return command(LevelCommand::Random); }
  Effects retry() { return command(LevelCommand::Retry); }

  // Starts a level at once, whatever the guards and requests: level 1 to N (any other number
  // starts level 1). The window's load starts its random level this way, a replay its restart.
  Effects startLevel(int level);
  Effects startRandomLevel() { return startLevel(drawLevel()); }

  // A level asked for and not started yet; the game's frame starts it.
  bool requestPending() const { return requestPending_; }
  Effects carryOutRequest();

  int level() const { return level_; }                               // 1 to N, as the player sees it
  int current() const { return level_ - 1 + variant_->firstIndex; }  // as the game counts it
  // Counts the level starts: a move that let a level command in during its waits finds the
  // count changed, and ends without touching the new level.
  int levelStarts() const { return levelStarts_; }

  bool solved() const { return end_ == End::Solved; }
  bool failed() const { return end_ == End::Failed; }
  bool ended() const { return end_ != End::None; }

 protected:
  // Lays level 1 to N out afresh from the untouched level table.
  virtual void layOut(int level) = 0;
  // Whether the game refuses the level command at this moment (a replay or a pull under way).
  virtual bool refuses(LevelCommand) const { return false; }

  // The level's end, reported once: the caption status and the game's sound. The board then
  // takes no moves until a level starts.
  Effects solvedEnd();
  Effects failedEnd();
  // For a board laid out again by other means than a level start.
  void clearEnd() { end_ = End::None; }

  std::string caption(bool solved) const { return status(solved ? " :-)" : ""); }

 private:
  enum class End { None, Solved, Failed };

  int drawLevel() { return random_->below(levelCount()) + 1; }
  std::string status(const char* end) const { return "L " + std::to_string(level_) + end; }

  const LevelVariant* variant_;
  RandomSource* random_;
  int level_ = 1;
  int levelStarts_ = 0;
  End end_ = End::None;
  bool requestPending_ = false;
  bool nextPending_ = false;
  int requested_ = 1;
};

}  // namespace shell
