/*
 * Moves a game from level to level and reports its end as effects. A command works out the target
 * level, then either starts it at once or, in variants with requests, stores it until
 * carryOutRequest. Starting a level clears the stored request and the end state, so a new end can
 * be reported.
 */
#include "shell/core/level_game.h"

namespace shell {

LevelGame::LevelGame(const LevelVariant& variant, RandomSource& random) : variant_(&variant), random_(&random) {}

Effects LevelGame::command(LevelCommand which, int level) {
  // A second Next is refused while one is waiting; other commands may still replace the stored
  // target.
  const bool nextPending = nextPending_ && which == LevelCommand::Next;
  if (refuses(which) || nextPending) return variant_->refusalBeeps ? Effects{BeepEffect()} : Effects{};
  // A request not carried out yet already counts as the current level: next goes on from it.
  const int from = requestPending_ ? requested_ : level_;
  int target = from;
  switch (which) {
    case LevelCommand::GoTo: target = level; break;
    // The last level leads back to the first: of 50 levels, 49 gives 50 and 50 gives 1.
    case LevelCommand::Next: target = from % levelCount() + 1; break;
    case LevelCommand::Random: target = drawLevel(); break;
    case LevelCommand::Retry: break;
  }
  if (!variant_->requests) return startLevel(target);
  requested_ = target;
  requestPending_ = true;
  if (which == LevelCommand::Next) nextPending_ = true;
  return {};
}

Effects LevelGame::startLevel(int level) {
  // A number outside the range starts level 1.
  level_ = level < 1 || level > levelCount() ? 1 : level;
  requestPending_ = false;
  nextPending_ = false;
  end_ = End::None;
  ++levelStarts_;
  layOut(level_);
  return {CaptionEffect(caption(false))};
}

Effects LevelGame::carryOutRequest() { return requestPending_ ? startLevel(requested_) : Effects{}; }

Effects LevelGame::solvedEnd() {
  // Only the first end of a level counts, so its sound and caption are not repeated.
  if (ended()) return {};
  end_ = End::Solved;
  return {CaptionEffect(caption(true)),
          variant_->solvedSoundWaits ? WaitingSoundEffect(SND_OVATION) : SoundEffect(SND_OVATION)};
}

Effects LevelGame::failedEnd() {
  if (ended()) return {};
  end_ = End::Failed;
  const Effect sad = CaptionEffect(status(" :-("));
  const int sound = variant_->failSound;
  if (sound == 0) return {sad};
  const Effect played = variant_->failSoundWaits ? WaitingSoundEffect(sound) : SoundEffect(sound);
  return variant_->failSoundFirst ? Effects{played, sad} : Effects{sad, played};
}

}  // namespace shell
