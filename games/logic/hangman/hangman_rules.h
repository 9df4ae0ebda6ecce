#pragma once
// Hangman: a word of 2 to 9 letters from the built-in list is shown as question marks; each
// letter clicked on the keyboard uncovers it wherever it stands, or adds a part to the gallows.
// The twelfth miss loses. Nothing is stored.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace hangman {

using shell::Effects;

inline constexpr int kShortestWord = 2;
inline constexpr int kLongestWord = 9;
inline constexpr int kMissesToLose = 12;
inline constexpr int kGallowsParts = 11;

class HangmanGame {
 public:
  // `words` are the words to pick from (the built-in list's of 2 to 9 letters by default).
  explicit HangmanGame(shell::RandomSource& random = shell::SharedRandom());
  HangmanGame(std::vector<std::string> words, shell::RandomSource& random);

  // A new word; with none to pick from, no game: an empty word and a keyboard that does nothing.
  Effects newGame();
  // The same word again from the start.
  Effects retry();
  // A click on the keyboard's letter 'A' to 'Z'; a letter already taken, and every click once the
  // game is over, do nothing.
  Effects guess(char letter);

  const std::vector<std::string>& words() const { return words_; }
  const std::string& hiddenWord() const { return hiddenWord_; }
  // The word as shown: the masked word in play, the whole word once lost.
  const std::string& shownWord() const { return shownWord_; }
  // Every letter clicked, in order, each after a blank.
  const std::string& lettersClicked() const { return lettersClicked_; }
  int totalClicks() const { return totalClicks_; }
  int misses() const { return misses_; }
  int gallowsPartsShown() const { return misses_ < kGallowsParts ? misses_ : kGallowsParts; }
  bool gameOver() const { return gameOver_; }
  bool won() const { return gameOver_ && !hiddenWord_.empty() && maskedWord_ == hiddenWord_; }
  // Whether the keyboard still offers the letter.
  bool letterOnKeyboard(char letter) const;

 private:
  Effects start();

  std::vector<std::string> words_;
  shell::RandomSource& random_;
  std::string hiddenWord_;
  std::string maskedWord_;
  std::string shownWord_;
  std::string lettersClicked_;
  std::array<bool, 26> taken_{};
  int totalClicks_ = 0;
  int misses_ = 0;
  bool gameOver_ = true;
};

}  // namespace hangman
