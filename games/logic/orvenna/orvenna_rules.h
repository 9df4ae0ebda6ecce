#pragma once
// Orvenna: the letters of a word of 6 to 9 letters are scattered over a 3 x 3 grid, and the
// player clicks them in the order that spells the word. A letter clicked stays taken; a wrong
// order is only undone by laying the same word out again. Nothing is stored.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace orvenna {

using shell::Effects;

inline constexpr int kGridSize = 3;
inline constexpr int kCells = kGridSize * kGridSize;
inline constexpr int kShortestWord = 6;
inline constexpr int kLongestWord = kCells;
inline constexpr int kPlacementSwaps = 108;

class OrvennaGame {
 public:
  // `words` are the words to hide (the built-in list's of 6 to 9 letters by default).
  explicit OrvennaGame(shell::RandomSource& random = shell::SharedRandom());
  OrvennaGame(std::vector<std::string> words, shell::RandomSource& random);

  // "New Game": another word than the last one (the same with a list of one word), on a
  // placement shuffled further from the last game's and turned or not.
  Effects newWord();
  // "Retry the same Game": the same word, placement and turn, every letter untaken.
  Effects retry();
  // "Solution": the word is shown and the grid takes no more presses.
  Effects showSolution();
  // A press on column x, row y; empty and taken cells, and every press after "Solution", do
  // nothing.
  Effects clickLetter(int x, int y);

  const std::vector<std::string>& words() const { return words_; }
  int wordIndex() const { return wordIndex_; }
  const std::string& hiddenWord() const { return hiddenWord_; }
  // Column x, row y: a letter still to click (lower case), "_" once clicked, "" for no letter.
  const std::string& cell(int x, int y) const { return grid_[static_cast<std::size_t>(kGridSize * y + x)]; }
  const std::string& clicked() const { return clicked_; }
  bool solutionShown() const { return solutionShown_; }
  bool solved() const { return !hiddenWord_.empty() && clicked_ == hiddenWord_; }
  // What the caption panel shows: the letters clicked, or the word once the solution is shown.
  std::string shownWord() const;

 private:
  Effects layOut();

  std::vector<std::string> words_;
  shell::RandomSource& random_;
  int wordIndex_ = -1;
  std::string hiddenWord_;
  std::array<int, kCells> placement_{0, 1, 2, 3, 4, 5, 6, 7, 8};
  bool turned_ = false;
  std::array<std::string, kCells> grid_;
  std::string clicked_;
  bool solutionShown_ = false;
};

}  // namespace orvenna
