#pragma once
// A level puzzle small enough to show what the level frame does, for the frame's own tests.
// A level is a row of cells: "." empty, "x" a bomb, "#" filled. A move fills one cell: an empty
// one with a click, a bomb fails the level; the level is solved once no cell is empty. While
// `pulling` is set, as while a real game's magnet pulls, it refuses every level command.
#include "shell/core/level_game.h"

#include <string>
#include <vector>

namespace shell_test {

class StandInLevelGame : public shell::LevelGame {
 public:
  // Without levels of its own, level n is a row of 1 + (n - 1) % 4 empty cells.
  StandInLevelGame(const shell::LevelVariant& variant, shell::RandomSource& random,
                   std::vector<std::string> levels = {})
      : LevelGame(variant, random), levels_(std::move(levels)) {
    for (int n = static_cast<int>(levels_.size()) + 1; n <= variant.levelCount; ++n)
      levels_.push_back(std::string(static_cast<std::size_t>(1 + (n - 1) % 4), '.'));
    startLevel(1);
  }

  shell::Effects fill(int cell) {
    if (ended() || cell < 0 || cell >= static_cast<int>(board_.size()) || board_[cell] == '#') return {};
    if (board_[cell] == 'x') return failedEnd();
    board_[cell] = '#';
    if (board_.find('.') == std::string::npos) return solvedEnd();
    return {shell::SoundEffect(shell::SND_CLICK)};
  }

  const std::string& board() const { return board_; }
  const std::string& levelText(int level) const { return levels_[static_cast<std::size_t>(level - 1)]; }
  bool pulling = false;

 protected:
  void layOut(int level) override { board_ = levelText(level); }
  bool refuses(shell::LevelCommand) const override { return pulling; }

 private:
  std::vector<std::string> levels_;
  std::string board_;
};

}  // namespace shell_test
