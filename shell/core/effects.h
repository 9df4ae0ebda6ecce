#pragma once
// What a game's rules ask their window to do after a command, in order: play one of the pack's
// sounds (at once, or waiting until it has played), beep, show a message box, set the caption
// status, or something of the game's own (an animation, say) that its window knows. The rules
// return these instead of calling the screen, so that a test can play a whole game without one.
#include <string>
#include <utility>
#include <vector>

namespace shell {

inline constexpr int kPackSoundCount = 18;

// The pack's numbered sounds.
enum PackSound {
  SND_BOTTLE = 1, SND_BOMB, SND_WATER, SND_OVER, SND_YAHOO, SND_ROTATE, SND_WOOSH, SND_OVATION, SND_CLICK,
  SND_O_NO, SND_KLOP, SND_TRUMPET, SND_ROLL, SND_HELLO, SND_SHUFFLE, SND_THROW, SND_PICKUP, SND_DROP,
};

struct Effect {
  enum class Kind {
    Sound,         // value: the pack sound, played without waiting
    SoundAndWait,  // value: the pack sound; the window goes on once it has played
    Beep,          // the shell's beep for a refused command
    Message,       // text: shown in the pack's message box, titled with the game
    Caption,       // text: the caption status
    Own,           // value: an effect of the game's own, carried out by its window
  };
  Effect(Kind k, int v = 0, std::string t = {}) : kind(k), value(v), text(std::move(t)) {}

  Kind kind;
  int value;
  std::string text;
  friend bool operator==(const Effect&, const Effect&) = default;
};
using Effects = std::vector<Effect>;

inline Effect SoundEffect(int sound) { return {Effect::Kind::Sound, sound, {}}; }
inline Effect WaitingSoundEffect(int sound) { return {Effect::Kind::SoundAndWait, sound, {}}; }
inline Effect BeepEffect() { return {Effect::Kind::Beep, 0, {}}; }
inline Effect MessageEffect(std::string text) { return {Effect::Kind::Message, 0, std::move(text)}; }
inline Effect CaptionEffect(std::string text) { return {Effect::Kind::Caption, 0, std::move(text)}; }
inline Effect OwnEffect(int what) { return {Effect::Kind::Own, what, {}}; }

}  // namespace shell
