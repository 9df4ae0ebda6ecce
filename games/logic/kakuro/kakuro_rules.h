#pragma once
// Kakuro: one of a level's stored puzzles, its white cells to fill from the digit menu so that
// every run meets its sum. Each entry shows in an ink that tells its state.
#include <array>
#include <string>

#include "games/logic/kakuro/kakuro_layout.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace kakuro {

using shell::Effects;

// White: nothing entered; Blue: entered or judged right; Red: judged wrong; Green: "Solution".
enum class Ink { White, Blue, Red, Green };

inline constexpr int kMaxLevelDraws = 100;

class KakuroGame {
 public:
  explicit KakuroGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // The load's level: list indexes drawn at random, again while 2 or 6 (at most 100 draws,
  // then "Level 1").
  int DrawListIndex();
  // "Level n" (by list index), then "New Game".
  Effects chooseLevel(int listIndex);
  // "New Game": one of the level's stored puzzles, every white cell empty.
  Effects newGame();
  // Lays out this solution on the current level, as newGame does; tests use it directly.
  void layOut(const Digits& solution);

  // A press on a cell: true when the digit menu opens.
  bool press(int cell, bool right);
  Effects chooseDigit(int digit);  // 1 to 9
  Effects deleteEntry();
  Effects hint();
  void checkForErrors();
  Effects showSolution();

  bool errorDetection = true;

  int listIndex() const { return listIndex_; }
  int levelNumber() const { return kLevelNumbers[listIndex_]; }
  const Layout& layout() const { return Layout::ForList(listIndex_); }
  int entry(int cell) const { return entry_[cell]; }
  Ink ink(int cell) const { return ink_[cell]; }
  int solution(int cell) const { return solution_[cell]; }
  const std::vector<int>& sums() const { return sums_; }
  bool finished() const { return finished_; }
  int selected() const { return selected_; }

 private:
  Effects CheckKakuroSolved();
  std::string status(const char* tail) const;

  shell::RandomSource& random_;
  int listIndex_ = 0;
  Digits solution_{};
  Digits entry_{};
  std::array<Ink, kCells> ink_{};
  std::vector<int> sums_;
  int selected_ = -1;
  bool finished_ = false;
};

// A sum as its box shows it, in "00" format.
std::string SumText(int sum);

}  // namespace kakuro
