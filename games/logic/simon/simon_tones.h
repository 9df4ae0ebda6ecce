#pragma once
// The game's own instrument: each note as a WAVE image made here, so that the notes sound
// through the pack's audio output with no synthesiser on the machine.
#include <cstdint>
#include <vector>

namespace simon {

inline constexpr int kToneRate = 22050;

// Pitch of a note number, 69 being the A of 440 Hz.
double NoteFrequency(int note);

// A 16-bit mono WAVE image of the note as the program plays it: the playback program a soft
// plucked tone that rings for a while, the mistake program a short harsh chord. It is long
// enough for the longest hold; the note's end cuts it off.
std::vector<std::uint8_t> NoteWave(int program, int note);
// A few milliseconds of silence, played to cut a sounding note off.
std::vector<std::uint8_t> SilenceWave();

}  // namespace simon
