/*
 * Generates a fill-in crossword and judges the player's placements. A new crossword fills
 * solution_ with free and blocked cells, lays unused words at random in two passes, turns whatever
 * is not a letter black, and derives board_ and listRows_ from the result. Placing a word changes
 * only those two, so a retry can rebuild them from solution_ and wordUsed_. linePass_ and the free
 * cells must be set before placeRounds runs, because the choice of line and slot depends on them.
 */
#include "games/logic/sallowen/sallowen_rules.h"

#include <algorithm>
#include <cctype>

#include "games/logic/common/word_list.h"

namespace sallowen {
namespace {

// kFree occurs only while generating. kBlocked is a cell no word may cross in solution_, but an
// empty white cell in board_. Every other character counts as a letter, so words must not hold any
// of these three.
constexpr char kFree = ' ';
constexpr char kBlocked = '_';
constexpr char kBlack = '0';

bool IsLetter(char c) { return c != kFree && c != kBlocked && c != kBlack; }

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperCase(std::string word) {
  for (char& c : word) c = Upper(c);
  return word;
}

}  // namespace

SallowenGame::SallowenGame(shell::RandomSource& random)
    : SallowenGame(logic::BuiltInWords(0, kLongestBucket), random) {}

SallowenGame::SallowenGame(const std::vector<std::string>& words, shell::RandomSource& random) : random_(random) {
  // The bucket index is the word's length, so words above 18 letters are dropped rather than
  // indexed past the array.
  for (const std::string& word : words)
    if (word.size() <= static_cast<std::size_t>(kLongestBucket)) wordsByLength_[word.size()].push_back(word);
  for (std::size_t length = 0; length < wordsByLength_.size(); ++length)
    wordUsed_[length].assign(wordsByLength_[length].size(), false);
  solution_.assign(static_cast<std::size_t>(n_ * n_), kBlack);
  board_ = solution_;
}

Effects SallowenGame::setGridSize(int n) {
  if (std::find(kGridSizes.begin(), kGridSizes.end(), n) == kGridSizes.end()) return {};
  n_ = n;
  return newCrossword();
}

Effects SallowenGame::newCrossword() {
  frozen_ = false;
  linePass_ = 0;
  placements_.clear();
  // With the odd crossings blocked, odd lines have no two free cells side by side, so only even
  // lines can take words in the first pass.
  solution_.assign(static_cast<std::size_t>(n_ * n_), kFree);
  for (int r = 1; r < n_; r += 2)
    for (int c = 1; c < n_; c += 2) solution_[index(r, c)] = kBlocked;
  for (std::vector<bool>& used : wordUsed_) std::fill(used.begin(), used.end(), false);
  fillPass();
  finishCrossword();
  Effects effects{shell::CaptionEffect({})};
  const Effects shown = showCrossword(false);
  effects.insert(effects.end(), shown.begin(), shown.end());
  return effects;
}

void SallowenGame::fillPass() {
  // Long words go first, while the lines are still open. On a 9 x 9 grid the lengths run from 6
  // down to 2.
  for (int length = (n_ + 3) / 2; length >= 2; --length) placeRounds(length);
}

void SallowenGame::finishCrossword() {
  // Leftover free cells are closed first, so the crossings opened below are the only free cells
  // and each second-pass word has to run through one.
  std::replace(solution_.begin(), solution_.end(), kFree, kBlocked);
  // A blocked crossing between two blocked cells frees a way for a short word across the
  // odd-numbered line it stands on; the letters above and below (or left and right) it join it.
  for (int r = 1; r < n_; r += 2)
    for (int c = 1; c < n_; c += 2) {
      const bool acrossOpen = solution(r, c - 1) == kBlocked && solution(r, c + 1) == kBlocked;
      const bool downOpen = solution(r - 1, c) == kBlocked && solution(r + 1, c) == kBlocked;
      if (acrossOpen || downOpen) solution_[index(r, c)] = kFree;
    }
  linePass_ = 1;
  placeRounds(3);
  placeRounds(2);
  for (char& c : solution_)
    if (!IsLetter(c)) c = kBlack;
}

// Both directions are tried in each round, whatever the first returns. The loop ends because every
// success uses up a word of a finite bucket.
void SallowenGame::placeRounds(int length) {
  for (;;) {
    const bool down = placeLineWord(true, length);
    const bool across = placeLineWord(false, length);
    if (!down && !across) return;
  }
}

std::string SallowenGame::lineText(bool down, int line) const {
  std::string text;
  for (int i = 0; i < n_; ++i) text += down ? solution(i, line) : solution(line, i);
  return text;
}

// Starts at a random line and a random word and wraps round both, so no pair is tried twice in a
// call. With n_ 7 and line0 5 in the first pass, the lines tried are 6, 0, 2 and 4.
bool SallowenGame::placeLineWord(bool down, int length) {
  const int line0 = random_.below(n_);
  const std::vector<std::string>& bucket = wordsByLength_[static_cast<std::size_t>(length)];
  const int k = static_cast<int>(bucket.size());
  if (k == 0) return false;
  const int w0 = random_.below(k);
  for (int i = 0; i < n_; ++i) {
    const int line = (line0 + i) % n_;
    if (line % 2 != linePass_) continue;
    const std::string text = lineText(down, line);
    if (text.find(kFree) == std::string::npos) continue;
    for (int j = 0; j < k; ++j) {
      const auto w = static_cast<std::size_t>((w0 + j) % k);
      if (wordUsed_[static_cast<std::size_t>(length)][w]) continue;
      const std::string& word = bucket[w];
      const int pos = findSlot(text, word);
      if (pos < 0) continue;
      for (int at = 0; at < length; ++at) cell(down, line, pos + at) = word[static_cast<std::size_t>(at)];
      // findSlot has made sure that neither neighbour is a letter, so closing them destroys
      // nothing and keeps later words from running on into this one.
      if (pos > 0) cell(down, line, pos - 1) = kBlocked;
      if (pos + length < n_) cell(down, line, pos + length) = kBlocked;
      wordUsed_[static_cast<std::size_t>(length)][w] = true;
      placements_.push_back({word, down, line, pos, linePass_});
      return true;
    }
  }
  return false;
}

// Scans from a random end for a position where the word meets only free cells or its own letters.
// On a line of c, free, t and four free cells, "cat" fits at 0; "at" is refused at 1 because c
// would touch it, and lands at 4 going forwards or 5 going backwards.
int SallowenGame::findSlot(const std::string& text, const std::string& word) const {
  const int length = static_cast<int>(word.size());
  const bool forwards = random_.below(2) == 0;
  auto taken = [&](int pos) {
    bool anyFree = false;
    for (int at = 0; at < length; ++at) {
      const char c = text[static_cast<std::size_t>(pos + at)];
      if (c == kBlocked) return false;
      if (c == kFree) anyFree = true;
      else if (c != word[static_cast<std::size_t>(at)]) return false;
    }
    if (!anyFree) return false;
    if (pos > 0 && IsLetter(text[static_cast<std::size_t>(pos - 1)])) return false;
    return pos + length >= n_ || !IsLetter(text[static_cast<std::size_t>(pos + length)]);
  };
  const int last = n_ - length;
  for (int i = 0; i <= last; ++i) {
    const int pos = forwards ? i : last - i;
    if (taken(pos)) return pos;
  }
  return -1;
}

Effects SallowenGame::showCrossword(bool showSolution) {
  board_ = solution_;
  if (showSolution) {
    for (char& c : board_) c = Upper(c);
  } else {
    for (char& c : board_)
      if (c != kBlack) c = kBlocked;
  }
  listRows_.clear();
  for (int length = (n_ + 3) / 2; length >= 2; --length) {
    const auto l = static_cast<std::size_t>(length);
    for (std::size_t w = 0; w < wordsByLength_[l].size(); ++w)
      if (wordUsed_[l][w]) listRows_.push_back(UpperCase(wordsByLength_[l][w]));
  }
  frozen_ = showSolution;
  return {};
}

Effects SallowenGame::retry() {
  Effects effects{shell::CaptionEffect({})};
  showCrossword(false);
  return effects;
}

Effects SallowenGame::showSolution() {
  Effects effects{shell::CaptionEffect("Solution")};
  showCrossword(true);
  return effects;
}

// The cell at (r, c) must not be black. Word and run must be equally long: a run over cells 2 to 6
// takes 5 letters and returns 2. Letters already shown must agree, so a run filled entirely by
// crossing words still accepts its own word.
int SallowenGame::fit(bool down, int r, int c, const std::string& word) const {
  auto at = [&](int i) { return down ? board(i, c) : board(r, i); };
  const int here = down ? r : c;
  int first = here, last = here;
  while (first > 0 && at(first - 1) != kBlack) --first;
  while (last + 1 < n_ && at(last + 1) != kBlack) ++last;
  if (last - first + 1 != static_cast<int>(word.size())) return -1;
  for (int i = first; i <= last; ++i) {
    const char shown = at(i);
    if (shown != kBlocked && shown != word[static_cast<std::size_t>(i - first)]) return -1;
  }
  return first;
}

Effects SallowenGame::placeWord(int x, int y, int listRow) {
  if (frozen_) return {};
  const int c = x - offset(), r = y - offset();
  if (c < 0 || r < 0 || c >= n_ || r >= n_ || board(r, c) == kBlack) return {};
  if (listRow < 0 || listRow >= static_cast<int>(listRows_.size())) return {};
  std::string& row = listRows_[static_cast<std::size_t>(listRow)];
  if (row.empty()) return {};
  const int downFirst = fit(true, r, c, row);
  const int acrossFirst = downFirst < 0 ? fit(false, r, c, row) : -1;
  if (downFirst < 0 && acrossFirst < 0) return {};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int at = static_cast<int>(i) + (downFirst >= 0 ? downFirst : acrossFirst);
    board_[downFirst >= 0 ? index(at, c) : index(r, at)] = row[i];
  }
  // row is a reference into listRows_, so it is emptied only after its letters are copied; keeping
  // the empty row preserves the other rows' indexes.
  row.clear();
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (solved()) {
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return effects;
}

bool SallowenGame::solved() const {
  return std::all_of(listRows_.begin(), listRows_.end(), [](const std::string& row) { return row.empty(); });
}

}  // namespace sallowen
