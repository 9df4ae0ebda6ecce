/*
 * Turns note messages into playback of ready-made WAVE images, one note at a time. Send() keeps
 * the current program and the note last started; a note on plays its tone and a matching note off
 * replaces it with silence.
 */
#include "games/logic/simon/simon_sound_view.h"

#include "games/logic/simon/simon_tones.h"
#include "shell/media/audio_sink.h"

#include <QByteArray>

#include <map>
#include <utility>

namespace simon {
namespace {

QByteArray BytesOf(const std::vector<std::uint8_t>& wave) {
  return {reinterpret_cast<const char*>(wave.data()), static_cast<qsizetype>(wave.size())};
}

class ToneNoteOutput final : public NoteOutput {
 public:
  ToneNoteOutput() : sink_(shell::MakeSystemAudioSink()), silence_(BytesOf(SilenceWave())) {}

  void Send(const std::vector<std::uint8_t>& message) override {
    if (message.size() < 2) return;
    const int status = message[0], value = message[1];
    if (status == kProgramChange) {
      program_ = value;
    } else if (status == kNoteOn && message.size() >= 3 && message[2] > 0) {
      sounding_ = value;
      sink_->Play(toneOf(value));
    } else if ((status == kNoteOff || status == kNoteOn) && value == sounding_) {
      // Only the note last started gets here, so a late note off for an earlier note leaves the
      // newer tone alone.
      sounding_ = -1;
      sink_->Play(silence_);  // cuts the held tone off
    }
  }

 private:
  const QByteArray& toneOf(int note) {
    // The program is part of the key because note 45 is both button 0 and the mistake tone.
    const std::pair key{program_, note};
    auto found = tones_.find(key);
    if (found == tones_.end()) found = tones_.emplace(key, BytesOf(NoteWave(program_, note))).first;
    return found->second;
  }

  std::unique_ptr<shell::AudioSink> sink_;
  QByteArray silence_;
  std::map<std::pair<int, int>, QByteArray> tones_;
  int program_ = kPlaybackProgram;
  int sounding_ = -1;
};

}  // namespace

std::unique_ptr<NoteOutput> MakeToneNoteOutput() { return std::make_unique<ToneNoteOutput>(); }

}  // namespace simon
