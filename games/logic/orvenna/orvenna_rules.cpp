/*
 * Chooses a word, scatters its letters over the grid and judges the clicks that spell it. Both
 * newWord and retry end in layOut, which rebuilds the grid from the stored word, placement and
 * turn, so a retry repeats the same board. Clicks gather in clicked_, and the game is won when
 * that string equals the hidden word.
 */
#include "games/logic/orvenna/orvenna_rules.h"

#include <utility>

#include "games/logic/common/word_list.h"

namespace orvenna {
OrvennaGame::OrvennaGame(shell::RandomSource& random)
    : OrvennaGame(logic::BuiltInWords(kShortestWord, kLongestWord), random) {}

OrvennaGame::OrvennaGame(std::vector<std::string> words, shell::RandomSource& random)
    : words_(std::move(words)), random_(random) {}

Effects OrvennaGame::newWord() {
  const int count = static_cast<int>(words_.size());
  if (count > 0) {
    // A list of one word has no other to draw: it gives that word again.
    const int previous = wordIndex_;
    do {
      wordIndex_ = random_.below(count);
    } while (count > 1 && wordIndex_ == previous);
    hiddenWord_ = words_[static_cast<std::size_t>(wordIndex_)];
  }
  // Swapping keeps placement_ a permutation, so no two letters can land on one cell.
  for (int i = 0; i < kPlacementSwaps; ++i) {
    const int a = random_.below(kCells), b = random_.below(kCells);
    std::swap(placement_[static_cast<std::size_t>(a)], placement_[static_cast<std::size_t>(b)]);
  }
  turned_ = random_.below(2) == 1;
  return layOut();
}

Effects OrvennaGame::retry() { return layOut(); }

Effects OrvennaGame::layOut() {
  solutionShown_ = false;
  for (int k = 0; k < kCells; ++k) {
    // Letter k goes to cell c: with c = 5 that is column 2, row 1, or column 0, row 1 when turned,
    // which is grid index 3.
    const int c = placement_[static_cast<std::size_t>(k)];
    int x = c % kGridSize, y = c / kGridSize;
    if (turned_) {
      x = kGridSize - 1 - x;
      y = kGridSize - 1 - y;
    }
    grid_[static_cast<std::size_t>(kGridSize * y + x)] =
        k < static_cast<int>(hiddenWord_.size()) ? std::string(1, hiddenWord_[static_cast<std::size_t>(k)]) : "";
  }
  clicked_.clear();
  return {shell::CaptionEffect("")};
}

Effects OrvennaGame::showSolution() {
  solutionShown_ = true;
  return {shell::CaptionEffect("Solution")};
}

Effects OrvennaGame::clickLetter(int x, int y) {
  if (solutionShown_ || x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return {};
  std::string& text = grid_[static_cast<std::size_t>(kGridSize * y + x)];
  if (text.empty() || text == "_") return {};
  // text refers to the grid cell itself, so the letter must be appended before the cell becomes
  // "_".
  clicked_ += text;
  text = "_";
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (solved()) {
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return effects;
}

std::string OrvennaGame::shownWord() const { return logic::UpperCaseWord(solutionShown_ ? hiddenWord_ : clicked_); }

}  // namespace orvenna
