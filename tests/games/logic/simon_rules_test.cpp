/*
 * Checks the rules of the game without a window, a sound device or real waiting. The fixture's
 * clock and the game advance together, and the recording output stamps each message with that
 * clock, so whole message lists can be compared to the millisecond. A test starts a game, steps
 * until the sequence has played, presses and releases buttons as the player, and then looks at the
 * phase, the lights and what was sent. Releasing the last button of a round begins the next
 * playback at once. The final test looks at the sound waves by themselves.
 */
#include "games/logic/simon/simon_rules.h"
#include "games/logic/simon/simon_tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace simon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A message and the time it went out, on the fake clock.
struct Sent {
  int atMs;
  Bytes message;
  bool operator==(const Sent&) const = default;
};

class RecordingOutput final : public NoteOutput {
 public:
  // Keeps a reference to the clock, not its value, so each message gets the time at the moment of
  // sending; the clock has to outlive this object.
  explicit RecordingOutput(const int& now) : now_(now) {}
  void Send(const Bytes& message) override { sent.push_back({now_, message}); }
  std::vector<Sent> sent;

 private:
  const int& now_;
};

// The game on a fake clock stepped a millisecond at a time, so that every pause shows exactly.
class SimonTest : public ::testing::Test {
 protected:
  // The clock moves before the game does, so a message sent during the advance carries the
  // millisecond in which it falls due.
  void step(int ms) {
    for (int i = 0; i < ms; ++i) {
      ++now;
      game.advance(1);
    }
  }
  // Steps until the player's turn, and hands back how long that took.
  int playUntilWaiting() {
    const int from = now;
    while (game.timed()) step(1);
    return now - from;
  }
  // Repeats the whole sequence as the player, button down and up.
  shell::Effects repeatSequence() {
    // Walks a copy of the sequence, because the release that completes the round makes the
    // sequence longer. Hands back the effects of that last release, the one that shows the score.
    shell::Effects last;
    for (const char digit : std::string(game.sequence())) {
      game.press(digit - '0');
      last = game.release(digit - '0');
    }
    return last;
  }
  // Takes the button after the one expected next, wrapping round: with four buttons, an expected 3
  // gives 0.
  int wrongButton() const { return (game.sequence()[game.pressCount()] - '0' + 1) % kButtons; }
  // The times, relative to `from`, at which the button went lit and dark while stepping ms.
  std::vector<std::pair<int, bool>> lightsOf(int button, int ms) {
    // Records changes and not the state at the outset: a button already lit first appears with the
    // time it goes dark.
    std::vector<std::pair<int, bool>> changes;
    const int from = now;
    bool was = game.lit(button);
    for (int i = 0; i < ms; ++i) {
      step(1);
      if (game.lit(button) != was) changes.emplace_back(now - from, was = game.lit(button));
    }
    return changes;
  }

  // Members are built in this order and destroyed in reverse: the output refers to the clock and
  // the game is given the output, so both must stand before the game.
  int now = 0;
  bool soundOn = true;
  RecordingOutput notes{now};
  shell::RandomSource random{7};
  SimonGame game{&notes, [this] { return soundOn; }, random};
};

Bytes ProgramChange(int program) { return {kProgramChange, static_cast<std::uint8_t>(program)}; }
Bytes On(int note) { return {kNoteOn, static_cast<std::uint8_t>(note), 127}; }
Bytes Off(int note) { return {kNoteOff, static_cast<std::uint8_t>(note), 0}; }

// What playback sends from `start`: 300 ms, program 35, then each step 233 ms, on, 700 ms, off.
std::vector<Sent> Playback(int start, const std::string& sequence) {
  // For start 0 and sequence "2" this gives the program at 300, note 55 on at 533 and off at 1233.
  // The running time carries over, so a second step's note would start at 1466.
  std::vector<Sent> expected{{start + 300, ProgramChange(35)}};
  int at = start + 300;
  for (const char digit : sequence) {
    const int note = 45 + 5 * (digit - '0');
    expected.push_back({at += 233, On(note)});
    expected.push_back({at += 700, Off(note)});
  }
  return expected;
}

TEST_F(SimonTest, RoundsPlayTheirNotesOnTheirPausesAndGrowByOne) {
  EXPECT_EQ(game.start(), shell::Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.phase(), kPlaying);
  EXPECT_EQ(playUntilWaiting(), 300 + 233 + 700);
  ASSERT_EQ(game.sequence().size(), 1u);
  EXPECT_EQ(notes.sent, Playback(0, game.sequence()));
  EXPECT_EQ(game.phase(), kWaiting);

  notes.sent.clear();
  step(5000);  // the player may take as long as they like
  EXPECT_TRUE(notes.sent.empty());
  const int b = game.sequence()[0] - '0';
  game.press(b);
  EXPECT_TRUE(game.lit(b));
  EXPECT_EQ(game.release(b), shell::Effects{shell::CaptionEffect("S 1")});
  EXPECT_FALSE(game.lit(b));
  // Presses and releases take no time on the fake clock, so the player's note goes on and off at
  // this same millisecond, from which the second playback is also counted.
  const int round2 = now;
  ASSERT_EQ(game.sequence().size(), 2u);
  EXPECT_EQ(game.sequence()[0] - '0', b);
  EXPECT_EQ(playUntilWaiting(), 300 + 2 * (233 + 700));
  std::vector<Sent> expected{{round2, On(NoteOf(b))}, {round2, Off(NoteOf(b))}};
  const std::vector<Sent> playback = Playback(round2, game.sequence());
  expected.insert(expected.end(), playback.begin(), playback.end());
  EXPECT_EQ(notes.sent, expected);

  EXPECT_EQ(repeatSequence(), shell::Effects{shell::CaptionEffect("S 2")});
  EXPECT_EQ(game.sequence().size(), 3u);
}

TEST_F(SimonTest, AButtonIsLitExactlyWhileItsNoteSounds) {
  game.start();
  step(300);
  const int b = game.sequence()[0] - '0';
  EXPECT_EQ(lightsOf(b, 933), (std::vector<std::pair<int, bool>>{{233, true}, {933, false}}));
}

TEST_F(SimonTest, AMistakeFlashesTheExpectedButtonWithTheMistakeToneAndGoesBackToIdle) {
  game.start();
  playUntilWaiting();
  repeatSequence();
  playUntilWaiting();
  const int expectedButton = game.sequence()[0] - '0';
  notes.sent.clear();
  const int at = now;
  game.press(wrongButton());
  EXPECT_EQ(game.phase(), kStarting);
  EXPECT_EQ(notes.sent, (std::vector<Sent>{{at, ProgramChange(55)}, {at, On(45)}}));
  EXPECT_TRUE(game.lit(expectedButton));
  // The button is lit from the press itself, so the first change is to dark. Four flashes of 200
  // ms with 150 ms between them begin at 0, 350, 700 and 1050, the last ending at 1250.
  EXPECT_EQ(lightsOf(expectedButton, 1900), (std::vector<std::pair<int, bool>>{
                                                {200, false}, {350, true}, {550, false}, {700, true},
                                                {900, false}, {1050, true}, {1250, false}}));
  EXPECT_EQ(notes.sent.back(), (Sent{at + 1250 + 150 + 500, Off(45)}));
  EXPECT_EQ(notes.sent.size(), 3u);
  EXPECT_EQ(game.phase(), kIdle);

  // Once idle again, a release starts a new game.
  EXPECT_EQ(game.release(wrongButton()), shell::Effects{shell::CaptionEffect("")});
}

TEST_F(SimonTest, PressesCountOnlyOnThePlayersTurnAndStartsOnlyWhenIdle) {
  game.press(0);
  EXPECT_FALSE(game.lit(0));
  game.start();
  const std::string first = game.sequence();
  game.press(0);
  game.press(1);
  EXPECT_EQ(game.release(2), shell::Effects{});
  EXPECT_EQ(game.releaseOutside(), shell::Effects{});
  EXPECT_EQ(game.start(), shell::Effects{});
  EXPECT_EQ(game.sequence(), first);
  // The ignored calls must not restart or delay the playback: it still takes 300 + 233 + 700 ms.
  EXPECT_EQ(playUntilWaiting(), 1233);
  EXPECT_EQ(game.releaseOutside(), shell::Effects{});
  EXPECT_EQ(game.phase(), kWaiting);
}

TEST_F(SimonTest, AReleaseWhileIdleStartsTheGameOnAButtonOrBesideThem) {
  EXPECT_EQ(game.release(3), shell::Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.phase(), kPlaying);
  SimonGame other{&notes, [] { return true; }, random};
  other.releaseOutside();
  EXPECT_EQ(other.phase(), kPlaying);
}

TEST_F(SimonTest, WithSoundOffNoNoteSoundsButTheRestGoesOutAndTheGamePlaysTheSame) {
  soundOn = false;
  game.start();
  EXPECT_EQ(playUntilWaiting(), 1233);
  repeatSequence();
  playUntilWaiting();
  game.press(wrongButton());
  step(1900);
  EXPECT_EQ(game.phase(), kIdle);
  int programs = 0, offs = 0;
  for (const Sent& s : notes.sent) {
    EXPECT_NE(s.message[0], kNoteOn);
    programs += s.message[0] == kProgramChange;
    offs += s.message[0] == kNoteOff;
  }
  // One program change for each of the two playbacks and one for the mistake tone.
  EXPECT_EQ(programs, 3);
  EXPECT_EQ(offs, 1 + 1 + 2 + 1);  // round 1, the player's press, round 2, the mistake tone
}

TEST_F(SimonTest, WithNoOutputTheGamePlaysTheSame) {
  SimonGame silent{nullptr, [] { return true; }, random};
  // Steps of 10 ms do not land on the end of a 233 ms pause, so the game must also get through its
  // pauses when an advance overshoots them.
  silent.start();
  while (silent.timed()) silent.advance(10);
  EXPECT_EQ(silent.phase(), kWaiting);
  const int b = silent.sequence()[0] - '0';
  silent.press(b);
  EXPECT_EQ(silent.release(b), shell::Effects{shell::CaptionEffect("S 1")});
}

TEST_F(SimonTest, TheAttractLightMovesEvery333MsOnlyWhileIdle) {
  step(332);
  EXPECT_EQ(game.attractPos(), 0);
  step(1);
  EXPECT_EQ(game.attractPos(), 1);
  EXPECT_TRUE(game.lit(1));
  // Four more moves bring the light once round the four buttons and back to button 1.
  step(333 * 4);
  EXPECT_EQ(game.attractPos(), 1);
  EXPECT_TRUE(game.lit(1));
  EXPECT_FALSE(game.lit(0) || game.lit(2) || game.lit(3));

  game.start();
  EXPECT_FALSE(game.lit(1));
  playUntilWaiting();
  step(1000);
  EXPECT_EQ(game.attractPos(), 1);
}

TEST_F(SimonTest, ExitStopsEveryStepAndSilencesTheLastNote) {
  game.start();
  playUntilWaiting();
  repeatSequence();
  // The first note starts 533 ms into the playback, so at 633 ms it has sounded for 100 of its 700
  // ms and exit has a note to end.
  step(300 + 233 + 100);  // the second round's first note sounds
  notes.sent.clear();
  game.exitGame();
  EXPECT_EQ(game.phase(), kUnloading);
  EXPECT_FALSE(game.timed());
  const int last = game.sequence()[0] - '0';
  EXPECT_EQ(notes.sent, (std::vector<Sent>{{now, Off(NoteOf(last))}}));
  step(5000);
  EXPECT_EQ(notes.sent.size(), 1u);
  EXPECT_EQ(game.release(0), shell::Effects{});
}

TEST(SimonTones, NotesAreWaveImagesAtTheirPitch) {
  EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
  EXPECT_NEAR(NoteFrequency(45), 110.0, 1e-9);
  for (const int program : {35, 55}) {
    const std::vector<std::uint8_t> wave = NoteWave(program, 50);
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    // Long enough for the longest hold: the mistake tone's 1.9 seconds.
    EXPECT_GT((wave.size() - 44) / 2, static_cast<std::size_t>(1.9 * kToneRate));
    // Loud enough to hear, never clipped at full scale.
    int peak = 0;
    // Samples are 16 bits with the low byte first, after 44 bytes of header. The cast to a signed
    // 16-bit value restores the sign: bytes 0 and 128 make -32768, not 32768.
    for (std::size_t i = 44; i + 1 < wave.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wave[i] | wave[i + 1] << 8))));
    EXPECT_GT(peak, 8000) << program;
    EXPECT_LT(peak, 32767) << program;
  }
}

}  // namespace
}  // namespace simon
