/*
 * Holds the letter grid, the word being spelled and its score. Taking a letter sets its cell in
 * letters_ to 0 while savedLetters_ keeps the original, so undoWord can put it back and submitWord
 * knows which cells to refill. newLetterGrid has to run before the first press, as the cells start
 * at 0.
 */
#include "games/logic/brindock/brindock_rules.h"

#include <algorithm>
#include <cstdlib>

#include "games/logic/common/word_list.h"

namespace brindock {
namespace {

char LetterChar(int number) { return static_cast<char>('a' + number - 1); }

}  // namespace

int LetterOfDraw(int thousandths) {
  // The remainder wraps the draw round the 78 letters of the bag: 80 gives index 2, an 'a', so
  // letter 1. As 1000 = 12 * 78 + 64, the first 64 places come up for 13 draws each and the rest
  // for 12.
  return kLetterBag[static_cast<std::size_t>(thousandths % static_cast<int>(kLetterBag.size()))] - 'a' + 1;
}

int RandomLetter(shell::RandomSource& random) {
  // In double precision, so that no draw just below 1 rounds up to 1000.
  const int thousandths = static_cast<int>(static_cast<double>(random.rnd()) * 1000.0);
  return LetterOfDraw(std::clamp(thousandths, 0, 999));
}

BrindockGame::BrindockGame(shell::RandomSource& random)
    : BrindockGame(logic::BuiltInWords(kShortestWord, kLongestWord), random) {}

BrindockGame::BrindockGame(const std::vector<std::string>& words, shell::RandomSource& random) : random_(random) {
  for (const std::string& word : words)
    if (word.size() >= static_cast<std::size_t>(kShortestWord) && word.size() <= static_cast<std::size_t>(kLongestWord))
      upperWords_.insert(logic::UpperCaseWord(word));
}

Effects BrindockGame::scoreCaption() const { return {shell::CaptionEffect("S " + std::to_string(score_))}; }

void BrindockGame::endWord() {
  // A negative lastX_ is what building() reads as no word in progress.
  lastX_ = lastY_ = -1;
  currentWord_.clear();
}

Effects BrindockGame::newLetterGrid() {
  for (int& cell : letters_) cell = RandomLetter(random_);
  // Must follow the draw, or undo would bring back letters of the previous grid.
  savedLetters_ = letters_;
  endWord();
  score_ = 0;
  return scoreCaption();
}

Effects BrindockGame::takeLetter(int x, int y) {
  if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return {};
  int& cell = letters_[index(x, y)];
  if (building()) {
    // With the last letter at (3, 3), (4, 4) touches it, while (5, 3) is two columns away and
    // apart.
    const bool apart = std::abs(x - lastX_) > 1 || std::abs(y - lastY_) > 1;
    if (cell == 0 || (!connectAnywhere_ && apart) || currentWord_.size() >= static_cast<std::size_t>(kLongestWord))
      return {};
  }
  // cell refers into letters_, so its letter has to be read before it is set to 0 below.
  currentWord_ += LetterChar(cell);
  lastX_ = x;
  lastY_ = y;
  cell = 0;
  return {shell::SoundEffect(shell::SND_CLICK)};
}

Effects BrindockGame::submitWord() {
  // A refused word, too short or not in the list, stays in progress, so the player can extend or
  // undo it.
  if (currentWord_.size() < static_cast<std::size_t>(kShortestWord)) return {shell::SoundEffect(shell::SND_O_NO)};
  if (!upperWords_.contains(logic::UpperCaseWord(currentWord_))) return {shell::MessageEffect("Not in the word list!")};
  // Counted before endWord, which empties the word.
  score_ += static_cast<int>(currentWord_.size());
  endWord();
  for (std::size_t i = 0; i < letters_.size(); ++i)
    if (letters_[i] == 0) letters_[i] = savedLetters_[i] = RandomLetter(random_);
  Effects effects = scoreCaption();
  effects.push_back(shell::SoundEffect(shell::SND_BOTTLE));
  return effects;
}

Effects BrindockGame::undoWord() {
  for (std::size_t i = 0; i < letters_.size(); ++i)
    if (letters_[i] == 0 && savedLetters_[i] > 0) letters_[i] = savedLetters_[i];
  endWord();
  return {};
}

}  // namespace brindock
