#pragma once
// Micro Mastermind: a hidden four-digit code of the digits 1 to 6 (repeats allowed) and eight
// guesses to find it. Each scored guess gets its pegs: black for a right digit in its place,
// white for a right digit elsewhere, the black ones first.
#include <array>
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace micromm {

inline constexpr int kRowCount = 8;
inline constexpr int kCodeLength = 4;
inline constexpr int kPegCount = kRowCount * kCodeLength;
inline constexpr const char* kHiddenText = "????";

enum class Peg { Unscored, Black, White };

// "X" for each digit in its place, then "O" for each other guess digit that finds a code digit
// equal to it not yet used, taking the code's positions from the first.
std::string ScoreGuess(const std::string& code, const std::string& guess);

// The guess box takes only the digits 1 to 6; other characters (0, 7, 8, 9, letters) are dropped.
bool IsGuessDigit(char c);
// The longest start of text that a guess box may hold: at most four digits 1 to 6.
std::string GuessPrefix(const std::string& text);

class MicroMMGame {
 public:
  // The window's load: no game runs, the pegs are hidden, and the OK that follows starts one.
  shell::Effects load(shell::RandomSource& random);
  // OK: starts a game when none runs, else scores the current row's guess (ignored while it is
  // shorter than four digits).
  shell::Effects ok(const std::string& guessText, shell::RandomSource& random);
  // A new hidden code, the rows emptied and row 0 open.
  shell::Effects newSecret(shell::RandomSource& random);

  bool running() const { return solutionText_ == kHiddenText; }
  // Empty before the first game, "????" while one runs, the code once it has ended.
  const std::string& solutionText() const { return solutionText_; }
  const std::string& code() const { return code_; }
  int row() const { return row_; }
  bool rowShown(int r) const { return shown_[std::size_t(r)]; }
  bool rowEnabled(int r) const { return enabled_[std::size_t(r)]; }
  bool pegsShown() const { return pegsShown_; }
  Peg peg(int i) const { return pegs_[std::size_t(i)]; }
  // Rows emptied by the last new game; the window clears its boxes when it changes.
  int gamesStarted() const { return gamesStarted_; }

  void setCodeForTests(const std::string& code) { code_ = code; }

 private:
  std::string code_;
  std::string solutionText_;
  int row_ = 0;
  int gamesStarted_ = 0;
  bool pegsShown_ = false;
  std::array<bool, kRowCount> shown_{};
  std::array<bool, kRowCount> enabled_{};
  std::array<Peg, kPegCount> pegs_{};
};

}  // namespace micromm
