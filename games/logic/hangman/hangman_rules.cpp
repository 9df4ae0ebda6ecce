/*
 * Keeps one game of Hangman: the hidden word, the mask of uncovered letters, the letters taken and
 * the counts. newGame() picks a word and retry() keeps it; both go through start(), which resets
 * the rest. guess() then changes the state and returns the effects for the window to play.
 */
#include "games/logic/hangman/hangman_rules.h"

#include <cctype>

#include "games/logic/common/word_list.h"

namespace hangman {
namespace {

bool IsKey(char letter) { return letter >= 'A' && letter <= 'Z'; }

std::string UpperCase(std::string word) {
  // guess() compares with capitals only. The cast is needed because toupper() is undefined for
  // negative char values.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace

HangmanGame::HangmanGame(shell::RandomSource& random)
    : HangmanGame(logic::BuiltInWords(kShortestWord, kLongestWord), random) {}

HangmanGame::HangmanGame(std::vector<std::string> words, shell::RandomSource& random)
    : words_(std::move(words)), random_(random) {}

Effects HangmanGame::newGame() {
  hiddenWord_.clear();
  if (!words_.empty())
    hiddenWord_ = UpperCase(words_[static_cast<std::size_t>(random_.below(static_cast<double>(words_.size())))]);
  return start();
}

Effects HangmanGame::retry() { return start(); }

Effects HangmanGame::start() {
  // An empty word counts as a finished game, so guess() ignores every click.
  gameOver_ = hiddenWord_.empty();
  maskedWord_.assign(hiddenWord_.size(), '?');
  shownWord_ = maskedWord_;
  lettersClicked_.clear();
  taken_.fill(false);
  totalClicks_ = 0;
  misses_ = 0;
  return {shell::CaptionEffect({})};
}

bool HangmanGame::letterOnKeyboard(char letter) const {
  return IsKey(letter) && !taken_[static_cast<std::size_t>(letter - 'A')];
}

Effects HangmanGame::guess(char letter) {
  if (gameOver_ || !letterOnKeyboard(letter)) return {};
  taken_[static_cast<std::size_t>(letter - 'A')] = true;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  bool hit = false;
  for (std::size_t i = 0; i < hiddenWord_.size(); ++i)
    if (hiddenWord_[i] == letter) {
      maskedWord_[i] = letter;
      hit = true;
    }
  ++totalClicks_;
  shownWord_ = maskedWord_;
  lettersClicked_ += ' ';
  lettersClicked_ += letter;
  if (!hit) ++misses_;
  // With LEVEL hidden, a guess of E makes the mask ?E?E? and adds no miss.
  if (maskedWord_ == hiddenWord_) {
    gameOver_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  } else if (misses_ >= kMissesToLose) {
    gameOver_ = true;
    // Only the shown word is revealed; the mask stays incomplete, which keeps won() false.
    shownWord_ = hiddenWord_;
    effects.push_back(shell::CaptionEffect(":-("));
    effects.push_back(shell::SoundEffect(shell::SND_OVER));
  }
  return effects;
}

}  // namespace hangman
