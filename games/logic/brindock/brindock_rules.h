#pragma once
// Brindock: a 7 x 7 grid of random letters. The player clicks a chain of letters, each a
// neighbour of the one before in the eight directions (anywhere with "Connect anywhere" on), to
// spell a word of 3 to 13 letters from the built-in list, and presses "OK": the word scores its
// length and its cells get new letters. There is no end; "New Game" starts the score again.
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace brindock {

using shell::Effects;

inline constexpr int kGridSize = 7;
inline constexpr int kShortestWord = 3;
inline constexpr int kLongestWord = 13;

// The letters new cells are drawn from, the common ones more than once (78 in all).
inline constexpr std::string_view kLetterBag =
    "aaaaaabbcccddeeeeeeeeeffgghhhiiiiijklllmmnnnnnoooooppqrrrrrrssssttttttuuvwwxyz";

// The letter number (1 = 'a' to 26 = 'z') that a draw of thousandths 0 to 999 gives.
int LetterOfDraw(int thousandths);
// A letter number drawn from the bag.
int RandomLetter(shell::RandomSource& random);

class BrindockGame {
 public:
  // `words` are the words that score (the built-in list's of 3 to 13 letters by default).
  explicit BrindockGame(shell::RandomSource& random = shell::SharedRandom());
  BrindockGame(const std::vector<std::string>& words, shell::RandomSource& random);

  // New letters everywhere, no word in progress and the score 0.
  Effects newLetterGrid();
  // A press on column x, row y. The first letter of a word may be any cell; after it a taken
  // cell, a 14th letter and (unless connecting anywhere) a cell that does not touch the last
  // one are ignored.
  Effects takeLetter(int x, int y);
  // "OK": scores the word in progress when the list holds it.
  Effects submitWord();
  // The cells of the word in progress get their letters back; the score stays.
  Effects undoWord();
  void setConnectAnywhere(bool on) { connectAnywhere_ = on; }

  bool connectAnywhere() const { return connectAnywhere_; }
  // Column x, row y: its letter number, 0 while taken into the word in progress.
  int letter(int x, int y) const { return letters_[index(x, y)]; }
  const std::string& currentWord() const { return currentWord_; }
  bool building() const { return lastX_ >= 0; }
  int score() const { return score_; }

 private:
  static int index(int x, int y) { return kGridSize * x + y; }
  Effects scoreCaption() const;
  void endWord();

  shell::RandomSource& random_;
  std::unordered_set<std::string> upperWords_;
  std::array<int, kGridSize * kGridSize> letters_{};
  std::array<int, kGridSize * kGridSize> savedLetters_{};
  int lastX_ = -1;
  int lastY_ = -1;
  std::string currentWord_;
  int score_ = 0;
  bool connectAnywhere_ = false;
};

}  // namespace brindock
