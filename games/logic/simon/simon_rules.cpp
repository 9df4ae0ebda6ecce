/*
 * Turns clicks and elapsed milliseconds into lights, note messages and captions. Playback and the
 * mistake display queue delayed steps in script_, and advance() runs them when due. The last step
 * of either sets the next phase, which decides whether press() and release() act. A round closes
 * in release(), which queues the next one.
 */
#include "games/logic/simon/simon_rules.h"

#include <utility>

namespace simon {

SimonGame::SimonGame(NoteOutput* output, std::function<bool()> soundOn, shell::RandomSource& random)
    : output_(output), soundOn_(std::move(soundOn)), random_(random) {}

void SimonGame::send(std::vector<std::uint8_t> message) {
  if (output_) output_->Send(message);
}

void SimonGame::noteOn(std::uint8_t note) {
  if (soundOn_()) send({kNoteOn, note, 127});
}

void SimonGame::then(int delayMs, std::function<void()> action) {
  script_.push_back({delayMs, std::move(action)});
}

shell::Effects SimonGame::start() {
  if (phase_ != kIdle) return {};
  phase_ = kStarting;
  lit_ = {};
  sequence_.clear();
  playSequence();
  return {shell::CaptionEffect("")};
}

void SimonGame::playSequence() {
  phase_ = kPlaying;
  sequence_ += static_cast<char>('0' + random_.below(kButtons));
  script_.clear();
  sinceLast_ = 0;
  then(kStartPauseMs, [this] { send({kProgramChange, kPlaybackProgram}); });
  // Every step keeps the same pace however long the sequence grows.
  for (const char digit : sequence_) {
    const int b = digit - '0';
    // 700 / 3 gives 233, so a one-button round takes 300 + 233 + 700 = 1233 ms before the player's
    // turn.
    then(kStepDelayMs / 3, [this, b] {
      lit_[b] = true;
      noteOn(NoteOf(b));
    });
    then(kStepDelayMs, [this, b] {
      lit_[b] = false;
      lastButton_ = b;
      send({kNoteOff, NoteOf(b), 0});
    });
  }
  then(0, [this] {
    pressCount_ = 0;
    phase_ = kWaiting;
  });
}

void SimonGame::press(int button) {
  if (phase_ != kWaiting || button < 0 || button >= kButtons) return;
  if (button == expected()) {
    lit_[button] = true;
    noteOn(NoteOf(button));
    ++pressCount_;
  } else {
    mistake();
  }
}

void SimonGame::mistake() {
  // In kStarting, press() and release() ignore clicks and timed() is true, so the clock runs until
  // the last step returns to kIdle.
  phase_ = kStarting;
  const int shown = expected();
  send({kProgramChange, kMistakeProgram});
  noteOn(kMistakeNote);
  script_.clear();
  sinceLast_ = 0;
  lit_[shown] = true;
  for (int flash = 1; flash <= kFlashes; ++flash) {
    then(kFlashLitMs, [this, shown] { lit_[shown] = false; });
    if (flash < kFlashes) then(kFlashDarkMs, [this, shown] { lit_[shown] = true; });
  }
  // The last flash queues no dark pause of its own, so it is added here: 150 + 500 = 650 ms, and
  // 1900 ms for the whole display.
  then(kFlashDarkMs + kMistakeHoldMs, [this] {
    send({kNoteOff, kMistakeNote, 0});
    phase_ = kIdle;  // the caption keeps the last length repeated
  });
}

shell::Effects SimonGame::release(int button) {
  if (phase_ == kIdle) return start();  // a click on a button starts the game too
  if (phase_ != kWaiting || button < 0 || button >= kButtons) return {};
  lit_[button] = false;
  send({kNoteOff, NoteOf(button), 0});
  // The round ends on the release, not the press, so the last button is dark before the next
  // playback is queued.
  if (pressCount_ != static_cast<int>(sequence_.size())) return {};
  shell::Effects effects{shell::CaptionEffect("S " + std::to_string(pressCount_))};
  playSequence();
  return effects;
}

shell::Effects SimonGame::releaseOutside() { return phase_ == kIdle ? start() : shell::Effects{}; }

void SimonGame::advance(int ms) {
  sinceLast_ += ms;
  if (phase_ == kIdle) {
    for (; sinceLast_ >= kAttractMs; sinceLast_ -= kAttractMs) {
      lit_[attractPos_] = false;
      attractPos_ = (attractPos_ + 1) % kButtons;
      lit_[attractPos_] = true;
    }
    return;
  }
  while (!script_.empty() && sinceLast_ >= script_.front().delayMs) {
    Step step = std::move(script_.front());
    script_.pop_front();
    // The surplus counts towards the next step: with 10 ms ticks a 233 ms step runs at 240 and 7
    // ms carry over, so rounding does not add up.
    sinceLast_ -= step.delayMs;
    step.action();
  }
  if (script_.empty()) sinceLast_ = 0;  // the attract light or the player starts afresh
}

void SimonGame::exitGame() {
  if (phase_ == kUnloading) return;
  script_.clear();
  phase_ = kUnloading;
  send({kNoteOff, NoteOf(lastButton_), 0});
}

}  // namespace simon
