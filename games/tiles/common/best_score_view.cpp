/*
 * Keeps the label, the cached best and the stored result in step; until read has been called, save
 * refuses every score.
 */
#include "games/tiles/common/best_score_view.h"

#include <QLabel>

namespace tiles {

int BestScoreLabel::read(const QString& owner, const QString& key) {
  result_.emplace(owner, key, 0);
  best_ = result_->stored();
  label_->setText(QString::number(best_));
  return best_;
}

bool BestScoreLabel::save(int score) {
  // An equal score is refused too: with 120 shown, 120 returns false and 121 is saved.
  if (!result_ || best_ >= score) return false;
  result_->saveIfBeaten(score);
  best_ = score;
  label_->setText(QString::number(best_));
  return true;
}

shell::Effects SaveScore(BestScoreLabel& best, int score) {
  if (best.save(score)) return {};
  return {shell::BeepEffect()};
}

}  // namespace tiles
