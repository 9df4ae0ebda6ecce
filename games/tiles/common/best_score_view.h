#pragma once
// The best score of a line game as its "Hiscore:" label shows it: read from the pack store
// whenever a game starts or the option it is kept for changes, and saved there by the game's
// "Save score" button only when the score beats the one shown. The button works at any time,
// in the middle of a game too.
#include <QString>

#include <optional>

#include "shell/core/effects.h"
#include "shell/store/game_settings.h"

class QLabel;

namespace tiles {

class BestScoreLabel {
 public:
  explicit BestScoreLabel(QLabel* label) : label_(label) {}

  // Reads the best score of owner and key (0 while none was saved, or when the stored value
  // is not a whole number) and shows it.
  int read(const QString& owner, const QString& key);
  // "Save score": false when the best shown is not below score (the caller beeps); else
  // score is shown and stored as the new best.
  bool save(int score);
  int shown() const { return best_; }

 private:
  QLabel* label_;
  std::optional<shell::BestResult> result_;
  int best_ = 0;
};

// "Save score" as a command: the beep when the score does not beat the best shown.
shell::Effects SaveScore(BestScoreLabel& best, int score);

}  // namespace tiles
