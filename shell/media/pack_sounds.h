#pragma once
// The pack's 18 numbered sounds, each held in memory from its first use to the end of the run.
#include "shell/core/effects.h"
#include "shell/media/audio_sink.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

namespace shell {

// Resource names in number order: entry 0 is sound 1.
extern const std::array<const char*, kPackSoundCount> kPackSoundNames;

// Loads the 18 stored sounds in number order now, instead of at their first use; one that
// cannot be loaded stays empty.
void LoadPackSounds();
// One stored sound with its head unscrambled; empty when it is missing or too short.
QByteArray LoadSoundRes(const QString& name);
// The image of sound 1..18, loaded when first asked for; empty for other numbers.
QByteArray PackSoundImage(int number);

// With sound on: yields to pending input, then plays sound 1..18 (any other number plays
// nothing); a waiting call returns when it has played. With sound off a waiting call
// pauses 300 ms instead, so that animations paced by sounds keep their rhythm.
void PlayPackSound(int number, bool wait);
void BeepIfSound();

// Replaces the audio output (tests pass a fake); a null pointer goes back to the system's.
void SetPackAudioSink(std::unique_ptr<AudioSink> sink);

}  // namespace shell
