#pragma once
// Simon Says: the game plays a sequence of lit buttons with their notes, one step longer each
// round, and the player repeats it. The pauses of playback and of a mistake are phases of the
// model that advance() steps through on the window's timers, so that no wait ever blocks.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace simon {

inline constexpr int kButtons = 4;
inline constexpr int kAttractMs = 333;      // the attract light moves on while idle
inline constexpr int kStartPauseMs = 300;   // before each playback
inline constexpr int kStepDelayMs = 700;    // a played button stays lit this long
inline constexpr int kFlashLitMs = 200;     // a mistake flashes the expected button...
inline constexpr int kFlashDarkMs = 150;    // ...with these pauses between
inline constexpr int kFlashes = 4;
inline constexpr int kMistakeHoldMs = 500;  // the mistake tone lasts this long after the flashes

// The note messages, all on the 16th channel.
inline constexpr std::uint8_t kProgramChange = 0xCF;
inline constexpr std::uint8_t kNoteOn = 0x9F;
inline constexpr std::uint8_t kNoteOff = 0x8F;
inline constexpr std::uint8_t kPlaybackProgram = 35;
inline constexpr std::uint8_t kMistakeProgram = 55;
inline constexpr std::uint8_t kMistakeNote = 45;
constexpr std::uint8_t NoteOf(int button) { return static_cast<std::uint8_t>(45 + 5 * button); }

// Where the notes go: a message of one status byte and its data bytes (one for a program
// change, two for the notes).
class NoteOutput {
 public:
  virtual ~NoteOutput() = default;
  virtual void Send(const std::vector<std::uint8_t>& message) = 0;
};

enum Phase : int { kIdle = 0, kPlaying = 1, kWaiting = 2, kStarting = 3, kUnloading = 1000 };

class SimonGame {
 public:
  // soundOn tells whether notes may sound (the pack's sound switch); program changes and note
  // offs go out either way.
  SimonGame(NoteOutput* output, std::function<bool()> soundOn, shell::RandomSource& random);

  void setOutput(NoteOutput* output) { output_ = output; }

  // A start from idle: the lights go dark, the caption clears and the first round plays.
  shell::Effects start();
  // The player's left button going down and up on a button.
  void press(int button);
  shell::Effects release(int button);
  // The left button let go on the body outside the buttons.
  shell::Effects releaseOutside();
  // Moves the clock on by ms: the attract light while idle, the steps of playback and of a
  // mistake otherwise; nothing while the player is to repeat the sequence.
  void advance(int ms);
  // Stops everything for good and silences the last note played.
  void exitGame();

  int phase() const { return phase_; }
  bool timed() const { return phase_ == kPlaying || phase_ == kStarting; }
  bool idle() const { return phase_ == kIdle; }
  bool lit(int button) const { return lit_[button]; }
  const std::string& sequence() const { return sequence_; }
  int pressCount() const { return pressCount_; }
  int attractPos() const { return attractPos_; }

 private:
  struct Step {
    int delayMs;  // after the step before
    std::function<void()> action;
  };
  void playSequence();
  void mistake();
  void then(int delayMs, std::function<void()> action);
  void send(std::vector<std::uint8_t> message);
  void noteOn(std::uint8_t note);
  int expected() const { return sequence_[pressCount_] - '0'; }

  NoteOutput* output_;
  std::function<bool()> soundOn_;
  shell::RandomSource& random_;
  int phase_ = kIdle;
  std::string sequence_;
  int pressCount_ = 0;
  int lastButton_ = 0;
  int attractPos_ = 0;
  std::array<bool, kButtons> lit_{};
  std::deque<Step> script_;
  int sinceLast_ = 0;  // ms since the last step ran (or the attract light last moved)
};

}  // namespace simon
