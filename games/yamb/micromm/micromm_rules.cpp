/*
 * Runs the game as a small state machine whose state is solutionText_: empty, the hidden text, or
 * the code itself. ok starts a game through newSecret when none runs; otherwise it scores the open
 * row, then opens the next one or ends the game by revealing the code. load empties the text so
 * that its own call of ok starts a game.
 */
#include "games/yamb/micromm/micromm_rules.h"

namespace micromm {

std::string ScoreGuess(const std::string& code, const std::string& guess) {
  std::array<bool, kCodeLength> codeUsed{};
  std::array<bool, kCodeLength> guessUsed{};
  std::string result;
  for (int i = 0; i < kCodeLength; ++i)
    if (guess[std::size_t(i)] == code[std::size_t(i)]) {
      codeUsed[std::size_t(i)] = guessUsed[std::size_t(i)] = true;
      result += 'X';
    }
  // Exact matches are all taken out before this pass, so a misplaced digit can't use one up. Code
  // 1123 and guess 2111 give XOO: the second digit is exact, the 2 and the next 1 find a place,
  // and the last 1 finds none left.
  for (int i = 0; i < kCodeLength; ++i) {
    if (guessUsed[std::size_t(i)]) continue;
    for (int j = 0; j < kCodeLength; ++j)
      if (!codeUsed[std::size_t(j)] && code[std::size_t(j)] == guess[std::size_t(i)]) {
        codeUsed[std::size_t(j)] = true;
        result += 'O';
        break;
      }
  }
  return result;
}

bool IsGuessDigit(char c) { return c >= '1' && c <= '6'; }

std::string GuessPrefix(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && n < std::size_t(kCodeLength) && IsGuessDigit(text[n])) ++n;
  // The text is cut at the first bad character, not filtered: 12a4 gives 12, and 7123 gives
  // nothing.
  return text.substr(0, n);
}

shell::Effects MicroMMGame::load(shell::RandomSource& random) {
  solutionText_.clear();
  pegsShown_ = false;
  return ok("", random);
}

shell::Effects MicroMMGame::newSecret(shell::RandomSource& random) {
  solutionText_ = kHiddenText;
  row_ = 0;
  code_.clear();
  for (int i = 0; i < kCodeLength; ++i) code_ += char('1' + random.below(6));
  shown_.fill(false);
  enabled_.fill(true);
  shown_[0] = true;
  ++gamesStarted_;
  return {shell::CaptionEffect("")};
}

shell::Effects MicroMMGame::ok(const std::string& guessText, shell::RandomSource& random) {
  if (!running()) {
    shell::Effects effects = newSecret(random);
    pegs_.fill(Peg::Unscored);
    pegsShown_ = true;
    return effects;
  }
  if (guessText.size() < std::size_t(kCodeLength)) return {};
  const std::string result = ScoreGuess(code_, guessText.substr(0, kCodeLength));
  // A result shorter than four leaves the remaining places Unscored: in row 2, XOO fills pegs 8, 9
  // and 10 but not 11.
  for (std::size_t j = 0; j < result.size(); ++j)
    pegs_[std::size_t(row_ * kCodeLength) + j] = result[j] == 'X' ? Peg::Black : Peg::White;
  enabled_[std::size_t(row_)] = false;
  const bool solved = result == "XXXX";
  if (!solved && row_ < kRowCount - 1) {
    shown_[std::size_t(++row_)] = true;
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  // Replacing the hidden text makes running() false, so the next OK starts a new game.
  solutionText_ = code_;
  // The status comes first, with the pegs: a New Game taken during the sounds clears it for good.
  return {shell::CaptionEffect(solved ? ":-)" : ":-("), shell::WaitingSoundEffect(shell::SND_CLICK),
          shell::WaitingSoundEffect(solved ? shell::SND_OVATION : shell::SND_OVER)};
}

}  // namespace micromm
